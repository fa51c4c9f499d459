#include "app/checks_pane.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace glossmith {

TChecksPane::TChecksPane(QWidget* parent) : QWidget(parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("ChecksPane"));
  list_->setObjectName(QStringLiteral("ChecksList"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Checks"), this));
  layout->addWidget(list_);
  // itemActivated covers both a double click and Enter on the current line.
  connect(list_, &QListWidget::itemActivated, this, &TChecksPane::Choose);
}

void TChecksPane::ShowProblems(const std::vector<TMenuProblem>& problems, int codePage) {
  problems_ = problems;
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(problems_.size()));
  for (const TMenuProblem& problem : problems_)
    lines.append(QString::fromStdString(DescribeProblem(problem, codePage)));
  list_->clear();
  list_->addItems(lines);
}

void TChecksPane::Choose(QListWidgetItem* line) {
  const int row = list_->row(line);
  if (row < 0 || row >= ProblemCount()) return;
  // A copy: the receiver may show new problems, replacing this list.
  const TMenuProblem chosen = problems_[static_cast<size_t>(row)];
  emit ProblemChosen(chosen);
}

}  // namespace glossmith
