/*
 * Builds the fixed widgets of the window's panes and lays them out. The const widget pointers are
 * filled in each constructor's initializer list, mostly through the small makers, and the
 * constructor body then only names, tunes and places them. Each widget gets its pane as parent, so
 * Qt deletes it with the pane and no destructor is needed. The scrolling pane also works out its
 * own size hints, which the layout around it must ask for again when its content changes.
 */
#include "window_panes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "debug_memo.h"
#include "file_drop.h"

namespace glossmith {

namespace {

// Column of the file panel's grid: label, file box, "...", two button columns.
// A third row under the language file takes what belongs to that file.
enum TFileColumn { fcLabel, fcEdit, fcPick, fcButton1, fcButton2 };

// The text is real content, not a placeholder, so reading the box before anyone types gives that
// file name.
QLineEdit* NewFileEdit(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  AcceptDroppedConfigFiles(edit);
  return edit;
}

}  // namespace

// Labels and buttons are worded by the window's RetranslateUi, like every text of the window.
QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // A Space or Enter meant for a menu or a box must never run a button.
  button->setAutoDefault(false);
  button->setDefault(false);
  // Tab focus leaves out click focus: the keyboard still reaches the button, but the mouse does
  // not pull the focus out of a box.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QFrame* NewBevel(QWidget* parent, const char* name, QFrame::Shape shape) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameShape(shape);
  bevel->setFrameShadow(QFrame::Sunken);
  return bevel;
}

QWidget* NewPane(QWidget* parent, const char* name) {
  auto* pane = new QWidget(parent);
  pane->setObjectName(QString::fromLatin1(name));
  return pane;
}

TContextMenusPane::TContextMenusPane(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("PreviewScroll"));
  setFrameShape(QFrame::NoFrame);
  // The inner pane follows the viewport's size but is never made smaller than its minimum; below
  // that height the vertical bar takes over.
  setWidgetResizable(true);
  setFocusPolicy(Qt::NoFocus);
  // With no horizontal bar, content wider than the viewport would be cut off out of reach, so
  // minimumSizeHint must keep the pane wide enough.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_ = NewPane(this, "PreviewPane");
  auto* grid = new QGridLayout(grid_);
  grid->setContentsMargins(4, 8, 4, 4);
  grid->setSpacing(5);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(grid_);
}

// Room for the vertical bar is counted even while it is hidden, so its appearing covers nothing:
// content 300 wide, a bar of 16 and no frame give 316. The height stays the base class's small
// one, which lets the pane become short and scroll.
QSize TContextMenusPane::minimumSizeHint() const {
  const int content = widget() ? widget()->minimumSizeHint().width() : 0;
  return {content + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
          QScrollArea::minimumSizeHint().height()};
}

// Asks for the content's full height, so that scrolling starts only when the window cannot give
// it.
QSize TContextMenusPane::sizeHint() const {
  const QSize content = widget() ? widget()->sizeHint() : QSize();
  return {minimumSizeHint().width(), content.height() + 2 * frameWidth()};
}

bool TContextMenusPane::event(QEvent* event) {
  // A panel that grows changes the hints above; without this call the surrounding layout would
  // keep the old minimum width. The base class must still see the event to adjust its scroll bars.
  if (event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::event(event);
}

TPluginsPane::TPluginsPane(QWidget* parent)
    : QWidget(parent), Label1(NewLabel(this, "Label1")), PluginCheckList(new QListWidget(this)) {
  setObjectName(QStringLiteral("PluginPane"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 8, 4, 0);
  layout->addWidget(Label1);
  PluginCheckList->setObjectName(QStringLiteral("PluginCheckList"));
  // The list measures one item and uses its size for the rest, so all items must be equally large.
  PluginCheckList->setUniformItemSizes(true);
  Label1->setBuddy(PluginCheckList);
  layout->addWidget(PluginCheckList, 1);
}

TDebugPane::TDebugPane(QWidget* parent)
    : QWidget(parent),
      Bevel2(NewBevel(this, "Bevel2", QFrame::VLine)),
      Label2(NewLabel(this, "Label2")),
      DebugMemo(new TDebugMemo(this)) {
  setObjectName(QStringLiteral("DebugPane"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 8, 0, 0);
  row->addWidget(Bevel2);
  // Made without a parent, as the pane already has its layout; addLayout below hands it to the
  // row. Nesting it lets the bevel run the full height beside both label and log.
  auto* layout = new QVBoxLayout;
  layout->addWidget(Label2);
  DebugMemo->setObjectName(QStringLiteral("DebugMemo"));
  // A log to read and copy from; Tab moves on rather than typing into it.
  DebugMemo->setReadOnly(true);
  DebugMemo->setTabChangesFocus(true);
  Label2->setBuddy(DebugMemo);
  layout->addWidget(DebugMemo, 1);
  row->addLayout(layout, 1);
}

// Members are made in the order the class declares them, and Qt's default Tab order follows
// creation: both file boxes, both "..." buttons, then the commands. Reordering the declarations
// changes that.
TFilesPane::TFilesPane(QWidget* parent)
    : QFrame(parent),
      Label3(NewLabel(this, "Label3")),
      Label4(NewLabel(this, "Label4")),
      MenusFileEdit(NewFileEdit(this, "MenusFileEdit", "menus.cfg")),
      LanguageFileEdit(NewFileEdit(this, "LanguageFileEdit", "language.cfg")),
      SelectMenuButton(NewButton(this, "SelectMenuButton", QStringLiteral("..."))),
      SelectLanguageButton(NewButton(this, "SelectLanguageButton", QStringLiteral("..."))),
      LoadButton(NewButton(this, "LoadButton")),
      RefreshButton(NewButton(this, "RefreshButton")),
      SaveButton(NewButton(this, "SaveButton")),
      AboutButton(NewButton(this, "AboutButton")) {
  setObjectName(QStringLiteral("Panel1"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  Label3->setBuddy(MenusFileEdit);
  Label4->setBuddy(LanguageFileEdit);
  const QList<QList<QWidget*>> rows = {{Label3, MenusFileEdit, SelectMenuButton, LoadButton, RefreshButton},
                                       {Label4, LanguageFileEdit, SelectLanguageButton, SaveButton, AboutButton}};
  // A widget's place in the list is its grid cell, so the lists must keep to TFileColumn's order:
  // SaveButton, at row 1 and index 3, lands under LoadButton in fcButton1.
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) grid->addWidget(rows[r][c], r, c);
  }
  grid->setColumnStretch(fcEdit, 1);
  grid->setColumnMinimumWidth(fcEdit, 160);
}

// The cast holds because the constructor installs a QGridLayout; it must not be swapped for
// another kind. Adding the widgets also makes them children of this pane.
void TFilesPane::AddBesideLanguageFile(QWidget* label, QWidget* field) {
  auto* grid = static_cast<QGridLayout*>(layout());
  grid->addWidget(label, 2, fcLabel);
  // Left alignment keeps the field at its own width instead of stretching it across the wide file
  // column.
  grid->addWidget(field, 2, fcEdit, 1, 1, Qt::AlignLeft);
}

}  // namespace glossmith
