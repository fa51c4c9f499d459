// How the panes share the window: the context-menu panels and the plugin
// list compact at the left, the Texts list taking the spare width, the
// Details and Checks panes at its right, the Debug log hidden until asked
// for. F6 and Shift+F6 go from pane to pane. What the user changes (a pane
// shown or hidden, a splitter, the list's columns and filter) is stored at
// once, so a restart finds the window as it was left.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableView>

#include "checks_pane.h"
#include "debug_memo.h"
#include "details_pane.h"
#include "main_form.h"
#include "preview/popups.h"
#include "texts_model.h"
#include "texts_pane.h"
#include "window_settings.h"

namespace glossmith {

namespace {

QSplitter* NewColumn(QWidget* parent, const char* name) {
  auto* column = new QSplitter(Qt::Vertical, parent);
  column->setObjectName(QLatin1String(name));
  column->setChildrenCollapsible(false);
  return column;
}

// The panes the View menu lists and F6 visits: every widget a splitter
// holds that is no splitter itself, left to right, top to bottom.
void CollectPanes(QSplitter* splitter, QList<QWidget*>& panes) {
  for (int i = 0; i < splitter->count(); ++i) {
    QWidget* widget = splitter->widget(i);
    if (auto* inner = qobject_cast<QSplitter*>(widget)) {
      CollectPanes(inner, panes);
    } else {
      panes.append(widget);
    }
  }
}

const char* const kSplitters[] = {"PaneSplitter", "SideSplitter", "DetailsSplitter"};

}  // namespace

void TMainForm::ArrangePanes() {
  QWidget* previews = findChild<QWidget*>(QStringLiteral("PreviewScroll"));
  QWidget* plugins = findChild<QWidget*>(QStringLiteral("PluginPane"));
  QWidget* debug = findChild<QWidget*>(QStringLiteral("DebugPane"));
  QSplitter* side = NewColumn(PaneSplitter, "SideSplitter");
  side->addWidget(previews);
  side->addWidget(plugins);
  side->setStretchFactor(0, 3);
  side->setStretchFactor(1, 1);
  QSplitter* right = NewColumn(PaneSplitter, "DetailsSplitter");
  right->addWidget(DetailsPane);
  right->addWidget(ChecksPane);
  right->setStretchFactor(0, 1);
  right->setStretchFactor(1, 1);
  PaneSplitter->insertWidget(0, side);
  PaneSplitter->insertWidget(1, TextsPane);
  PaneSplitter->insertWidget(2, right);
  PaneSplitter->insertWidget(3, debug);
  // The spare width goes to the list; the others keep what they were given.
  for (int i = 0; i < PaneSplitter->count(); ++i) PaneSplitter->setStretchFactor(i, 0);
  PaneSplitter->setStretchFactor(PaneSplitter->indexOf(TextsPane), 1);
  debug->hide();

  auto* next = new QAction(this);
  next->setObjectName(QStringLiteral("NextPaneAction"));
  next->setShortcut(QKeySequence(Qt::Key_F6));
  connect(next, &QAction::triggered, this, [this] { CyclePanes(true); });
  auto* previous = new QAction(this);
  previous->setObjectName(QStringLiteral("PreviousPaneAction"));
  previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
  connect(previous, &QAction::triggered, this, [this] { CyclePanes(false); });
  addActions({next, previous});
}

// The panes as F6 visits them: the previews (menu bar and panels), then the
// Texts list, the panes beside it, the plugins and the file boxes.
QList<QWidget*> TMainForm::PanesInCycle() const {
  QWidget* plugins = findChild<QWidget*>(QStringLiteral("PluginPane"));
  QList<QWidget*> panes;
  panes.append(findChild<QWidget*>(QStringLiteral("PreviewScroll")));
  panes.append(TextsPane);
  for (QWidget* pane : Panes()) {
    if (!panes.contains(pane) && pane != plugins) panes.append(pane);
  }
  panes.append(plugins);
  panes.append(Files);
  return panes;
}

QList<QWidget*> TMainForm::Panes() const {
  QList<QWidget*> panes;
  CollectPanes(PaneSplitter, panes);
  return panes;
}

namespace {

// Where the focus goes in `pane`: its list, table or field, else its first stop.
QWidget* FocusTargetIn(QWidget* pane) {
  const auto takes = [pane](QWidget* widget) {
    return widget->isVisibleTo(pane) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
  };
  const QList<QWidget*> inside = pane->findChildren<QWidget*>();
  for (QWidget* widget : inside) {
    if (takes(widget) && qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QHeaderView*>(widget)) return widget;
  }
  for (QWidget* widget : inside) {
    if (takes(widget) && qobject_cast<QLineEdit*>(widget)) return widget;
  }
  for (QWidget* widget : inside) {
    if (takes(widget)) return widget;
  }
  return nullptr;
}

}  // namespace

void TMainForm::CyclePanes(bool forward) {
  const QList<QWidget*> panes = PanesInCycle();
  qsizetype at = -1;
  for (qsizetype i = 0; i < panes.size(); ++i) {
    if (panes[i] && QApplication::focusWidget() &&
        (panes[i] == QApplication::focusWidget() || panes[i]->isAncestorOf(QApplication::focusWidget()))) {
      at = i;
    }
  }
  for (qsizetype step = 1; step <= panes.size(); ++step) {
    const qsizetype i =
        ((at < 0 ? (forward ? -1 : 0) : at) + (forward ? step : -step) + panes.size() * 2) % panes.size();
    QWidget* pane = panes[i];
    if (!pane || !pane->isVisible()) continue;
    if (pane == findChild<QWidget*>(QStringLiteral("PreviewScroll"))) {
      FocusPreviewPanels();
      return;
    }
    if (QWidget* target = FocusTargetIn(pane)) {
      target->setFocus(Qt::ShortcutFocusReason);
      return;
    }
  }
}

void TMainForm::FocusPreviewPanels() {
  for (int i = 0; i < popups_->Count(); ++i) {
    if (QWidget* panel = (*popups_)[i]->Panel) return panel->setFocus(Qt::ShortcutFocusReason);
  }
}

void TMainForm::RememberPanes() {
  TWindowSettings settings;
  QStringList hidden;
  for (QWidget* pane : Panes()) {
    if (pane->isHidden()) hidden.append(pane->objectName());
  }
  settings.SetPaneValue(QStringLiteral("hidden"), hidden);
  for (const char* name : kSplitters) {
    if (auto* splitter = findChild<QSplitter*>(QLatin1String(name))) {
      settings.SetPaneValue(QLatin1String(name), splitter->saveState());
    }
  }
  settings.SetPaneValue(QStringLiteral("textsColumns"), TextsPane->View()->horizontalHeader()->saveState());
  settings.SetPaneValue(QStringLiteral("textsFilter"), TextsPane->FilterChoice()->currentData());
  settings.SetPaneValue(QStringLiteral("textsTextFilter"), TextsPane->TextFilter()->text());
}

// At first start the Debug log is hidden and the list gets what the side
// panes leave; later, everything as it was left.
void TMainForm::RestorePanes() {
  TWindowSettings settings;
  const QVariant hidden = settings.PaneValue(QStringLiteral("hidden"));
  if (hidden.isValid()) {
    const QStringList names = hidden.toStringList();
    for (QWidget* pane : Panes()) pane->setVisible(!names.contains(pane->objectName()));
  }
  bool restored = false;
  for (const char* name : kSplitters) {
    auto* splitter = findChild<QSplitter*>(QLatin1String(name));
    const QByteArray state = settings.PaneValue(QLatin1String(name)).toByteArray();
    if (splitter && !state.isEmpty()) restored = splitter->restoreState(state) || restored;
  }
  if (!restored) {
    const int total = std::max(width() - 8, 600);
    auto* side = findChild<QSplitter*>(QStringLiteral("SideSplitter"));
    auto* right = findChild<QSplitter*>(QStringLiteral("DetailsSplitter"));
    const int sideWidth = side->minimumSizeHint().width();
    const int rightWidth = std::max(right->minimumSizeHint().width(), total * 18 / 100);
    PaneSplitter->setSizes({sideWidth, std::max(total - sideWidth - rightWidth, 200), rightWidth, 0});
    // Details and Checks share the column's height.
    right->setSizes({height() / 2, height() / 2});
  }
  QHeaderView* header = TextsPane->View()->horizontalHeader();
  const QByteArray columns = settings.PaneValue(QStringLiteral("textsColumns")).toByteArray();
  if (columns.isEmpty() || !header->restoreState(columns)) ShapeTextsColumns();
  TextsModel->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
  const QVariant filter = settings.PaneValue(QStringLiteral("textsFilter"));
  if (filter.isValid()) {
    const int index = TextsPane->FilterChoice()->findData(filter);
    if (index >= 0) TextsPane->FilterChoice()->setCurrentIndex(index);
  }
  TextsPane->TextFilter()->setText(settings.PaneValue(QStringLiteral("textsTextFilter")).toString());

  // Stored as soon as they change.
  for (const char* name : kSplitters) {
    if (auto* splitter = findChild<QSplitter*>(QLatin1String(name))) {
      connect(splitter, &QSplitter::splitterMoved, this, &TMainForm::RememberPanes);
    }
  }
  connect(header, &QHeaderView::sectionResized, this, &TMainForm::RememberPanes);
  connect(header, &QHeaderView::sectionMoved, this, &TMainForm::RememberPanes);
  connect(header, &QHeaderView::sortIndicatorChanged, this, &TMainForm::RememberPanes);
  connect(TextsPane->FilterChoice(), &QComboBox::currentIndexChanged, this, &TMainForm::RememberPanes);
  connect(TextsPane->TextFilter(), &QLineEdit::textChanged, this, &TMainForm::RememberPanes);
}

// Original and Translation share the spare width; State shows its icon,
// Places a count and Shortcut a key combination, whatever their titles'
// length in the interface language (a title is whole in its tooltip).
void TMainForm::ShapeTextsColumns() {
  QHeaderView* header = TextsPane->View()->horizontalHeader();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionResizeMode(TTextsModel::OriginalColumn, QHeaderView::Stretch);
  header->setSectionResizeMode(TTextsModel::TranslationColumn, QHeaderView::Stretch);
  header->setMinimumSectionSize(24);
  const QFontMetrics metrics(TextsPane->View()->font());
  const int padding = 2 * metrics.averageCharWidth() + 4;
  const int icon = TextsPane->View()->style()->pixelMetric(QStyle::PM_SmallIconSize);
  // Room for the icon and a short title ("State", "Status").
  header->resizeSection(TTextsModel::StateColumn, icon + padding + metrics.horizontalAdvance(QStringLiteral("Sta")));
  header->resizeSection(TTextsModel::PlacesColumn, metrics.horizontalAdvance(QStringLiteral("99999")) + padding);
  header->resizeSection(TTextsModel::ShortCutColumn,
                        metrics.horizontalAdvance(QStringLiteral("Shift+Ctrl+W")) + padding);
}

}  // namespace glossmith
