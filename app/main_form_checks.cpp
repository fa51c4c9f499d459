// The "Checks" pane: the problems of the menus as the previews show them now.
#include <QLabel>
#include <QStatusBar>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <utility>

#include "checks/language_file_checks.h"
#include "checks/problem_sentences.h"
#include "checks_pane.h"
#include "document_follower.h"
#include "main_form.h"
#include "preview/menu_check_levels.h"
#include "texts_model.h"
#include "wording_aids.h"

namespace glossmith {

void TMainForm::CreateChecks() {
  ChecksPane = new TChecksPane(this);
  ChecksPane->setObjectName(QStringLiteral("ChecksPane"));
  AddPane(ChecksPane, 1);
  status_.ProblemsLabel = new QLabel(this);
  status_.ProblemsLabel->setObjectName(QStringLiteral("ProblemsLabel"));
  statusBar()->addPermanentWidget(status_.ProblemsLabel);
  // Any change of the table may change the language file's own checks.
  connect(document_, &TTranslationDocument::TranslationChanged, this, [this] { load_.LanguageFileProblems.reset(); });
  connect(document_, &TTranslationDocument::TableReplaced, this, [this] { load_.LanguageFileProblems.reset(); });
  connect(ChecksPane, &TChecksPane::ProblemChosen, this, [this](const TMenuProblem& problem) {
    if (TPreviewItem* item = FirstItemOf(problem)) Reveal(item);
  });
}

namespace {
// Views of the same bytes are the same text, with nothing read.
bool SameTexts(const TProblemTexts& a, const TProblemTexts& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](std::string_view x, std::string_view y) {
    return (x.data() == y.data() && x.size() == y.size()) || x == y;
  });
}

// Problems in a row mostly name one path on either side: a pair of paths
// found equal is equal again, with no captions compared.
class TSameMenus {
 public:
  bool operator()(const TMenuPath& a, const TMenuPath& b) {
    const std::vector<std::string>* x = &a.Captions();
    const std::vector<std::string>* y = &b.Captions();
    if (x == lastA_ && y == lastB_) return true;
    if (!(a == b)) return false;
    lastA_ = x;
    lastB_ = y;
    return true;
  }

 private:
  const std::vector<std::string>* lastA_ = nullptr;
  const std::vector<std::string>* lastB_ = nullptr;
};

// The items first: problems that differ mostly differ there.
bool SameProblems(const std::vector<TMenuProblem>& a, const std::vector<TMenuProblem>& b) {
  if (a.size() != b.size()) return false;
  TSameMenus sameMenus;
  for (size_t i = 0; i < a.size(); ++i) {
    const TMenuProblem& x = a[i];
    const TMenuProblem& y = b[i];
    if (!(x.Refs == y.Refs) || x.Check != y.Check || x.Key != y.Key || !SameTexts(x.Texts, y.Texts) ||
        !sameMenus(x.Menu, y.Menu)) {
      return false;
    }
  }
  return true;
}
}  // namespace

void TMainForm::UpdateChecks() {
  TCheckReport report = CheckPreviews(Roots(), *menus_, CodePage());
  // The language file's own checks, as glossmith-cli lint reports them.
  const std::vector<TMenuProblem>& ofFile = LanguageFileProblems();
  report.Problems.insert(report.Problems.end(), ofFile.begin(), ofFile.end());
  // Spelling and terminology, with the dictionary and glossary chosen.
  for (TMenuProblem& problem : wordingAids_->Check(ReachableTextsOfLoad(), document_->Table(), CodePage())) {
    report.Problems.push_back(std::move(problem));
  }
  // Most answers leave the problems as they were; filling the list again
  // would cost more than finding them.
  if (!SameProblems(report.Problems, problemTips_.Problems())) ShowProblems(std::move(report.Problems));
}

const std::vector<TMenuProblem>& TMainForm::LanguageFileProblems() {
  if (!load_.LanguageFileProblems || load_.LanguageFilePage != CodePage()) {
    load_.LanguageFileProblems =
        CheckLanguageFile(ReachableTextsOfLoad(), document_->Table(), CodePage(), kGivenPlugins);
    load_.LanguageFilePage = CodePage();
  }
  return *load_.LanguageFileProblems;
}

void TMainForm::ChecksStale() {
  if (follower_) follower_->ChecksStale();
}

namespace {
// Tens of thousands of problems take milliseconds to free: the last owner
// frees them on a worker thread, off the window's. Freeing touches only
// their own memory (what they view belongs to the menus and previews).
void FreeAside(TSharedProblems problems) {
  if (problems.use_count() != 1) return;
  QThreadPool::globalInstance()->start([problems = std::move(problems)]() mutable { problems.reset(); });
}
}  // namespace

// One vector for the pane, the tooltips and the status bar.
void TMainForm::ShowProblems(std::vector<TMenuProblem> problems) {
  const auto shown = std::make_shared<const std::vector<TMenuProblem>>(std::move(problems));
  TSharedProblems before = problemTips_.Shared();
  TextsModel->SetProblems(shown);
  ChecksPane->ShowProblems(shown, CodePage(), TranslationsIn(document_->Table()));
  problemTips_.Show(shown, CodePage(), TranslationsIn(document_->Table()));
  FreeAside(std::move(before));
  const size_t count = shown->size();
  status_.ProblemsLabel->setText(tr("%n problem(s)", nullptr, static_cast<int>(count)));
}

}  // namespace glossmith
