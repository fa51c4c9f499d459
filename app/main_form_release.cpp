// What changed in the menus since the last save: the status bar's count, the
// comparison with a named menu file, the previous translations as
// suggestions, and carrying over those whose wording stayed.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

#include "main_form.h"
#include "platform/code_page_display.h"
#include "platform/errors.h"
#include "release_changes.h"
#include "texts_model.h"
#include "translate_box.h"
#include "translations/same_text.h"

namespace glossmith {

namespace {

// The words of a caption as a reader sees them (no access key), each with
// its key for comparing: letter case and a closing ellipsis or colon aside.
struct TWords {
  explicit TWords(const std::string& caption) {
    Shown = ToDisplay(CaptionText(caption)).split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : Shown) {
      QString key = word.toCaseFolded();
      while (key.endsWith(u'.') || key.endsWith(u'\u2026') || key.endsWith(u':')) key.chop(1);
      Keys.append(key);
    }
  }
  QStringList Shown, Keys;
};

// `current` as rich text, the words outside the longest common run of words
// with `previous` in bold.
QString MarkedWords(const std::string& previous, const std::string& current) {
  const TWords before(previous);
  const TWords now(current);
  const auto n = static_cast<size_t>(before.Keys.size());
  const auto m = static_cast<size_t>(now.Keys.size());
  constexpr size_t kMaxCompared = 10000;  // word pairs: a caption of a million words is shown as it is
  if (n * m > kMaxCompared) return now.Shown.join(u' ').toHtmlEscaped();
  const auto same = [&](size_t i, size_t j) {
    return before.Keys[static_cast<qsizetype>(i)] == now.Keys[static_cast<qsizetype>(j)];
  };
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) {
      common[i][j] = same(i, j) ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  QStringList marked;
  const auto add = [&](size_t j, bool kept) {
    const QString word = now.Shown[static_cast<qsizetype>(j)].toHtmlEscaped();
    marked.append(kept ? word : QStringLiteral("<b>%1</b>").arg(word));
  };
  size_t i = 0;
  size_t j = 0;
  while (j < m) {
    if (i < n && same(i, j)) {
      add(j++, true);
      ++i;
    } else if (i < n && common[i + 1][j] >= common[i][j + 1]) {
      ++i;
    } else {
      add(j++, false);
    }
  }
  return marked.join(u' ');
}

}  // namespace

void TMainForm::CreateReleaseCommands() {
  release_.Changes = std::make_unique<TReleaseChanges>();
  actions_.CompareMenuFileAction = new QAction(this);
  actions_.CompareMenuFileAction->setObjectName(QStringLiteral("CompareMenuFileAction"));
  connect(actions_.CompareMenuFileAction, &QAction::triggered, this,
          [this] { Guarded([this] { CompareWithMenuFileClick(); }); });
  actions_.CarryOverAction = new QAction(this);
  actions_.CarryOverAction->setObjectName(QStringLiteral("CarryOverAction"));
  connect(actions_.CarryOverAction, &QAction::triggered, this, &TMainForm::CarryOverUnchangedWording);
  status_.ChangesLabel = new QLabel(this);
  status_.ChangesLabel->setObjectName(QStringLiteral("ChangesLabel"));
  status_.ChangesLabel->hide();
  statusBar()->addPermanentWidget(status_.ChangesLabel);
}

void TMainForm::RetranslateReleaseChanges() {
  actions_.CompareMenuFileAction->setText(tr("Compare with menu file..."));
  actions_.CompareMenuFileAction->setToolTip(tr("Show what changed since an older menu file"));
  actions_.CarryOverAction->setText(tr("Carry over unchanged wording"));
  actions_.CarryOverAction->setToolTip(
      tr("Fill every changed text whose change is only the access key, letter case, blanks or the ellipsis"));
  ShowChangesCount();
}

void TMainForm::SetPreviousMenuFile(const std::string& fileName) { release_.PreviousMenuFile = fileName; }

void TMainForm::CompareWithPreviousRelease() {
  try {
    release_.Changes->Compare(*menus_, document_->Table(), document_->FileName(), release_.PreviousMenuFile);
  } catch (const EFileError& error) {
    release_.Changes->Forget();
    DebugLog(std::string("ERROR: ") + error.what());
  }
  ShowReleaseChanges();
}

void TMainForm::CompareWithMenuFileClick() {
  const std::optional<QString> chosen = questions_.ChooseFile(FileNameText(release_.PreviousMenuFile));
  if (!chosen) return;
  release_.PreviousMenuFile = FileNameBytes(*chosen);
  release_.Changes->Compare(*menus_, document_->Table(), document_->FileName(), release_.PreviousMenuFile);
  ShowReleaseChanges();
}

void TMainForm::ShowReleaseChanges() {
  TextsModel->SetReleaseChanges(release_.Changes->Known() ? &release_.Changes->Pairing() : nullptr);
  ShowChangesCount();
}

void TMainForm::ShowChangesCount() {
  const bool known = release_.Changes->Known();
  status_.ChangesLabel->setVisible(known);
  actions_.CarryOverAction->setEnabled(known && document_->IsOpen());
  if (!known) return;
  const TMenuPairing& pairing = release_.Changes->Pairing();
  const std::string& file = release_.Changes->PreviousMenuFile();
  // Two sentences' worth of counts, each with its own plural form.
  const QString counts = tr("%n new", nullptr, pairing.New) + tr(", %n changed", nullptr, pairing.Changed);
  status_.ChangesLabel->setText(file.empty() ? tr("%1 since the last save").arg(counts)
                                             : tr("%1 since %2").arg(counts, QFileInfo(FileNameText(file)).fileName()));
}

void TMainForm::KeepSnapshotOfSave(const std::string& languageFile) {
  if (const std::optional<std::string> failed = release_.Changes->Saved(*menus_, languageFile)) {
    DebugLog("ERROR: " + *failed);
  }
}

void TMainForm::AddPreviousFacts(const std::string& text, TTextFacts& facts) {
  const TPairedText* paired = release_.Changes->NewOrChanged(text);
  if (!paired || paired->Change != TTextChange::Changed || !document_->GetTranslation(text).empty()) return;
  facts.PreviousEnglish = ToDisplay(CaptionText(paired->Previous));
  facts.MarkedEnglish = MarkedWords(paired->Previous, paired->Text);
  const std::string previous = PreviousTranslation(*paired, document_->Table());
  if (previous.empty()) return;
  std::erase_if(facts.Suggestions, [&](const TSuggestion& s) { return s.Translation == previous; });
  facts.Suggestions.insert(facts.Suggestions.begin(), {previous, paired->Previous, TSuggestionKind::Previous, 100});
}

bool TMainForm::FollowsReleaseChanges(const std::string& text) const {
  return TextsModel->Filter() != TTextsFilter::NewAndChanged || release_.Changes->NewOrChanged(text) != nullptr;
}

void TMainForm::CarryOverUnchangedWording() {
  std::vector<TNetChange> changes;
  for (const TPairedText& text : release_.Changes->Pairing().Texts) {
    if (!KeepsItsWording(text, CodePage()) || !document_->GetTranslation(text.Text).empty()) continue;
    const std::string translation = PreviousTranslation(text, document_->Table());
    if (!translation.empty()) changes.push_back({text.Text, translation});
  }
  if (!changes.empty()) document_->ApplyChanges(tr("Carry over unchanged wording"), changes);
  statusBar()->showMessage(
      tr("%n changed text(s) filled with their previous translation.", nullptr, static_cast<int>(changes.size())),
      5000);
}

}  // namespace glossmith
