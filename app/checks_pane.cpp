#include "checks_pane.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "checks/problem_texts.h"
#include "menu_grouping.h"

namespace glossmith {

// The problems as lines, each described when the view shows it: a large
// menu file has tens of thousands of problems, and a line each up front
// made a refresh slow.
// Grouped by menu, in the order the menus first appear; the first line of
// each group carries its menu's heading (HeadingRole).
class TProblemList : public QAbstractListModel {
 public:
  static constexpr int HeadingRole = Qt::UserRole + 1;

  explicit TProblemList(QObject* parent) : QAbstractListModel(parent) {}

  void Reset(TSharedProblems problems, int codePage, TTranslationLookup translationOf) {
    beginResetModel();
    problems_ = std::move(problems);
    order_ = problems_ ? GroupedByMenu(*problems_) : std::vector<size_t>();
    codePage_ = codePage;
    translationOf_ = std::move(translationOf);
    endResetModel();
  }
  // The sentences are worded anew in the new language.
  void Reword() {
    if (!order_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
  }
  const TMenuProblem& At(size_t row) const { return (*problems_)[order_[row]]; }
  // The row showing a problem `same` takes for its own, or -1.
  template <typename TSame>
  int RowWhere(TSame same) const {
    for (size_t row = 0; row < order_.size(); ++row) {
      if (same(At(row))) return static_cast<int>(row);
    }
    return -1;
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const size_t row = static_cast<size_t>(index.row());
    if (role == HeadingRole || role == Qt::AccessibleDescriptionRole) {
      if (row > 0 && At(row - 1).Menu == At(row).Menu) return {};
      return TranslatedText(ProblemPlace(At(row), codePage_));
    }
    const bool shown = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (!shown) return {};
    return ProblemText(At(row), translationOf_, codePage_);
  }

 private:
  TSharedProblems problems_;
  std::vector<size_t> order_;  // the rows' problems, as indices into *problems_
  int codePage_ = kWesternCodePage;
  TTranslationLookup translationOf_;
};

namespace {

// Each line as tall as its sentence wrapped to the list's width, so that no
// sentence is cut whatever the pane's width. The first line of a menu's group
// shows the menu's heading above its sentence, in bold and never selected:
// the heading is no line of its own, so Enter, a double click, F8 and the
// arrow keys only ever reach sentences.
class TWrappedLineDelegate : public QStyledItemDelegate {
 public:
  TWrappedLineDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int width = std::max(view_->viewport()->width(), 40);
    const QRect text = option.fontMetrics.boundingRect(QRect(0, 0, width - 2 * kMargin, 1 << 20), Qt::TextWordWrap,
                                                       index.data().toString());
    return {width, HeadingHeight(option, index, width) + text.height() + 2 * kMargin};
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int headingHeight = HeadingHeight(option, index, option.rect.width());
    if (headingHeight > 0) {
      painter->save();
      painter->setFont(HeadingFont(option.font));
      painter->setPen(option.palette.color(QPalette::WindowText));
      painter->drawText(option.rect.adjusted(kMargin, kMargin + kHeadingGap, -kMargin, 0), Qt::TextWordWrap,
                        index.data(TProblemList::HeadingRole).toString());
      painter->restore();
    }
    QStyleOptionViewItem sentence = option;
    sentence.rect.setTop(option.rect.top() + headingHeight);
    PaintSentence(painter, sentence, index);
  }

 private:
  static QFont HeadingFont(QFont font) {
    font.setBold(true);
    return font;
  }
  static int HeadingHeight(const QStyleOptionViewItem& option, const QModelIndex& index, int width) {
    const QString heading = index.data(TProblemList::HeadingRole).toString();
    if (heading.isEmpty()) return 0;
    const QFontMetrics metrics(HeadingFont(option.font));
    return metrics.boundingRect(QRect(0, 0, width - 2 * kMargin, 1 << 20), Qt::TextWordWrap, heading).height() +
           kMargin + kHeadingGap;
  }
  void PaintSentence(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    plain.text.clear();
    QStyle* style = view_->style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view_);
    const bool chosen = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(option.palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::TextWordWrap, text);
    painter->restore();
  }

  static constexpr int kMargin = 3;
  static constexpr int kHeadingGap = 4;  // a little air above each heading
  QListView* view_;
};

}  // namespace

TChecksPane::TChecksPane(QWidget* parent)
    : QWidget(parent), problems_(new TProblemList(this)), title_(new QLabel(this)), list_(new QListView(this)) {
  setObjectName(QStringLiteral("ChecksPane"));
  list_->setObjectName(QStringLiteral("ChecksList"));
  list_->setModel(problems_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Each sentence whole, wrapped to the pane's width; laid out in batches,
  // so that tens of thousands of problems keep the window responsive.
  list_->setWordWrap(true);
  list_->setUniformItemSizes(false);
  list_->setResizeMode(QListView::Adjust);
  list_->setLayoutMode(QListView::Batched);
  list_->setBatchSize(100);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setItemDelegate(new TWrappedLineDelegate(list_));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  NameForReaders();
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
void TChecksPane::ShowProblems(TSharedProblems problems, int codePage, TTranslationLookup translationOf) {
  const QModelIndex current = list_->currentIndex();
  std::optional<TMenuProblem> chosen;
  if (current.isValid() && current.row() < ProblemCount()) chosen = problems_->At(static_cast<size_t>(current.row()));
  problems_->Reset(std::move(problems), codePage, std::move(translationOf));
  if (!chosen) return;
  const int again = problems_->RowWhere([&](const TMenuProblem& p) { return SameProblem(p, *chosen); });
  if (again >= 0) list_->setCurrentIndex(problems_->index(again));
}

void TChecksPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    NameForReaders();
    problems_->Reword();
  }
  QWidget::changeEvent(event);
}

void TChecksPane::NameForReaders() {
  title_->setText(tr("Checks"));
  setAccessibleName(tr("Checks"));
  list_->setAccessibleName(tr("Problems found"));
  list_->setAccessibleDescription(tr("One sentence per problem; Enter or a double click opens its item"));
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
  const TMenuProblem chosen = problems_->At(static_cast<size_t>(line.row()));
  emit ProblemChosen(chosen);
}

}  // namespace glossmith
