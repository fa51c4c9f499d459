#include "checks_pane.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "checks/problem_texts.h"

namespace glossmith {

// The problems as lines, each described when the view shows it: a large
// menu file has tens of thousands of problems, and a line each up front
// made a refresh slow.
class TProblemList : public QAbstractListModel {
 public:
  explicit TProblemList(QObject* parent) : QAbstractListModel(parent) {}

  void Reset(std::vector<TMenuProblem> problems, int codePage, TTranslationLookup translationOf) {
    beginResetModel();
    problems_ = std::move(problems);
    codePage_ = codePage;
    translationOf_ = std::move(translationOf);
    endResetModel();
  }
  // The sentences are worded anew in the new language.
  void Reword() {
    if (!problems_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
  }
  const std::vector<TMenuProblem>& Problems() const { return problems_; }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(problems_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const bool shown = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (!shown || !index.isValid() || index.row() >= rowCount()) return {};
    return ProblemText(problems_[static_cast<size_t>(index.row())], translationOf_, codePage_);
  }

 private:
  std::vector<TMenuProblem> problems_;
  int codePage_ = kWesternCodePage;
  TTranslationLookup translationOf_;
};

TChecksPane::TChecksPane(QWidget* parent)
    : QWidget(parent), problems_(new TProblemList(this)), title_(new QLabel(this)), list_(new QListView(this)) {
  setObjectName(QStringLiteral("ChecksPane"));
  list_->setObjectName(QStringLiteral("ChecksList"));
  list_->setModel(problems_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One line's height stands for all: the view then asks only for the lines it shows.
  list_->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  title_->setText(tr("Checks"));
  layout->addWidget(title_);
  layout->addWidget(list_);
  // activated covers both a double click and Enter on the current line.
  connect(list_, &QListView::activated, this, &TChecksPane::Choose);
}

namespace {

bool SameProblem(const TMenuProblem& a, const TMenuProblem& b) {
  return a.Check == b.Check && a.Menu == b.Menu && a.Key == b.Key && a.Texts == b.Texts;
}

}  // namespace

// The chosen problem stays chosen while it is still there, so an answer that
// fixes another one does not lose the user's place in the list.
void TChecksPane::ShowProblems(std::vector<TMenuProblem> problems, int codePage, TTranslationLookup translationOf) {
  const QModelIndex current = list_->currentIndex();
  std::optional<TMenuProblem> chosen;
  if (current.isValid() && current.row() < ProblemCount()) {
    chosen = problems_->Problems()[static_cast<size_t>(current.row())];
  }
  problems_->Reset(std::move(problems), codePage, std::move(translationOf));
  if (!chosen) return;
  const std::vector<TMenuProblem>& now = problems_->Problems();
  const auto again =
      std::find_if(now.begin(), now.end(), [&](const TMenuProblem& p) { return SameProblem(p, *chosen); });
  if (again != now.end()) list_->setCurrentIndex(problems_->index(static_cast<int>(again - now.begin())));
}

void TChecksPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    title_->setText(tr("Checks"));
    problems_->Reword();
  }
  QWidget::changeEvent(event);
}

int TChecksPane::ProblemCount() const { return problems_->rowCount(); }

void TChecksPane::ChooseNext(bool forward) {
  const int count = ProblemCount();
  if (count == 0) return;
  const int current = list_->currentIndex().isValid() ? list_->currentIndex().row() : (forward ? -1 : count);
  const int next = ((forward ? current + 1 : current - 1) % count + count) % count;  // round the list
  const QModelIndex line = problems_->index(next);
  list_->setCurrentIndex(line);
  Choose(line);
}

void TChecksPane::Choose(const QModelIndex& line) {
  if (!line.isValid() || line.row() >= ProblemCount()) return;
  // A copy: the receiver may show new problems, replacing this list.
  const TMenuProblem chosen = problems_->Problems()[static_cast<size_t>(line.row())];
  emit ProblemChosen(chosen);
}

}  // namespace glossmith
