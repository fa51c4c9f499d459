// The Details pane follows the text chosen in the Texts list and the item
// opened in its menu (a Find result, a problem, Next untranslated).
#include <QTableView>
#include <QTimer>

#include "checks/menu_checks.h"
#include "details_pane.h"
#include "main_form.h"
#include "platform/code_page_display.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"
#include "texts_model.h"
#include "texts_pane.h"
#include "translate_box.h"
#include "wording_aids.h"

namespace glossmith {

void TMainForm::CreateDetailsPane() {
  DetailsPane = new TDetailsPane(*document_, this);
  AddPane(DetailsPane, 2);
  connect(DetailsPane, &TDetailsPane::Answered, this, [this](const std::string& original) {
    // On to the next text of the list, as Enter in the list goes on; an
    // answered text that left the filter gave its row to the next one.
    const int row = TextsModel->RowOf(original);
    const int current = TextsPane->View()->currentIndex().row();
    const int next = std::min(row >= 0 ? row + 1 : current, TextsModel->rowCount() - 1);
    if (next < 0) return;
    TextsPane->View()->setCurrentIndex(TextsModel->index(next, TTextsModel::TranslationColumn));
    ShowDetailsOf(TextsModel->OriginalAt(next), nullptr);
  });
  connect(document_, &TTranslationDocument::TranslationChanged, this, [this](const std::string& original) {
    if (original == DetailsPane->Original()) ShowDetailsOf(original, nullptr);
  });
  // The item highlighted in a menu, once the highlight rests: walking a long
  // menu with the arrow keys gathers no facts on the way.
  navigation_.HighlightTimer = new QTimer(this);
  navigation_.HighlightTimer->setSingleShot(true);
  navigation_.HighlightTimer->setInterval(120);
  connect(navigation_.HighlightTimer, &QTimer::timeout, this, [this] {
    if (navigation_.Highlighted) ShowDetailsOf(navigation_.Highlighted->Tag->Text, navigation_.Highlighted);
  });
  connect(&hooks_, &TPreviewHooks::ItemHighlighted, this, [this](TPreviewItem* item) {
    navigation_.Highlighted = item;
    navigation_.HighlightTimer->start();
  });
}

void TMainForm::ShowDetailsOf(const std::string& original, const TPreviewItem* item) {
  const int row = TextsModel->RowOf(original);
  if (!item && row >= 0) item = TextsModel->FirstItemAt(row);
  const std::string caption =
      row >= 0 ? TextsModel->CaptionAt(row) : (item ? item->Caption() : document_->GetTranslation(original));
  DetailsPane->ShowText(original, caption.empty() ? original : caption, FactsAboutText(original, item));
}

// Every place showing the text, and the item's own shortcut and problems.
TTextFacts TMainForm::FactsAboutText(const std::string& original, const TPreviewItem* item) {
  TTextFacts facts;
  facts.Suggestions = SuggestionsWithMemoryFor(original, TTranslateBox::kMaxSuggestions);
  facts.Reference = ReferenceLine(original);
  for (QString& path : PathsOfText(Roots(), original)) facts.Places.append(std::move(path));
  AddPreviousFacts(original, facts);
  facts.Terms = wordingAids_->TermLines(ToDisplay(original));
  facts.Speller = [this] { return wordingAids_->Speller(); };
  facts.WordsChanged = [this] { ChecksStale(); };
  if (!item) return facts;
  if (item->ShortCut()) facts.ShortCut = ShortCutToText(*item->ShortCut());
  const QString tip = problemTips_.TipOf(item);
  if (!tip.isEmpty()) facts.Problems = tip.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (HasKeyClash(*item)) facts.FreeKeys = FreeKeyLetters(ToDisplay(item->Caption()), KeysTakenBeside(*item));
  return facts;
}

bool TMainForm::HasKeyClash(const TPreviewItem& item) const {
  for (const TMenuProblem& problem : problemTips_.Problems()) {
    if (problem.Check != kDuplicateAccessKey) continue;
    for (const void* ref : problem.Refs) {
      if (ref == &item) return true;
    }
  }
  return false;
}

// The access keys of the other items of the menu `item` is in.
QString TMainForm::KeysTakenBeside(const TPreviewItem& item) const {
  QString taken;
  for (const QObject* holder : item.associatedObjects()) {
    const auto* menu = qobject_cast<const QWidget*>(holder);
    if (!menu) continue;
    for (const QAction* other : menu->actions()) {
      const auto* sibling = dynamic_cast<const TPreviewItem*>(other);
      if (!sibling || sibling == &item) continue;
      const QString caption = ToDisplay(sibling->Caption());
      for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
           i = caption.indexOf(QLatin1Char('&'), i + 2)) {
        if (caption[i + 1] != QLatin1Char('&')) taken.append(caption[i + 1]);
      }
    }
  }
  return taken;
}

}  // namespace glossmith
