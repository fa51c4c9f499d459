// The "Checks" pane: the problems of the menus as the previews show them now.
#include <QLabel>
#include <QStatusBar>

#include "app/checks_pane.h"
#include "app/main_form.h"
#include "preview/menu_check_levels.h"

namespace glossmith {

void TMainForm::CreateChecks() {
  ChecksPane = new TChecksPane(this);
  ChecksPane->setObjectName(QStringLiteral("ChecksPane"));
  AddPane(ChecksPane, 1);
  ProblemsLabel = new QLabel(this);
  ProblemsLabel->setObjectName(QStringLiteral("ProblemsLabel"));
  statusBar()->addPermanentWidget(ProblemsLabel);
  connect(ChecksPane, &TChecksPane::ProblemChosen, this, [this](const TMenuProblem& problem) {
    if (TPreviewItem* item = FirstItemOf(problem)) Reveal(item);
  });
}

void TMainForm::UpdateChecks() {
  const TCheckReport report = CheckPreviews(Roots(), *Menus, CodePage());
  ChecksPane->ShowProblems(report.Problems, CodePage());
  ShowProblemsInTooltips(Roots(), report.Problems, CodePage());
  const size_t count = report.Problems.size();
  ProblemsLabel->setText(count == 1 ? QStringLiteral("1 problem") : QStringLiteral("%1 problems").arg(count));
}

}  // namespace glossmith
