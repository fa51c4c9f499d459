// The window's components and how they share its room: the context-menu
// panels, the plugin list and the debug pane side by side in a splitter, the
// file boxes and command buttons below. Everything sits in layouts, so no text
// is cut at any font size or scale factor.
#include <QAbstractButton>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "debug_memo.h"
#include "file_drop.h"
#include "main_form.h"
#include "preview/menu_bar_mark.h"

namespace glossmith {

namespace {

// Column of the file panel's grid: label, file box, "...", two button columns.
// A third row under the language file takes what belongs to that file.
enum TFileColumn { fcLabel, fcEdit, fcPick, fcButton1, fcButton2 };

// Labels and buttons are worded by RetranslateUi, like every text of the window.
QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Never a default button, and a click leaves the focus where the user was:
  // a Space or Enter meant for a menu or a box must never run a button.
  button->setAutoDefault(false);
  button->setDefault(false);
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

QLineEdit* NewFileEdit(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  AcceptDroppedConfigFiles(edit);
  return edit;
}

// Scrolls the panels up and down, but is always wide enough for them: a
// panel's text may grow at any time, so the width follows its content.
class TPanelScroll : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize minimumSizeHint() const override {
    const int content = widget() ? widget()->minimumSizeHint().width() : 0;
    return {content + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            QScrollArea::minimumSizeHint().height()};
  }
  QSize sizeHint() const override {
    const QSize content = widget() ? widget()->sizeHint() : QSize();
    return {minimumSizeHint().width(), content.height() + 2 * frameWidth()};
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::event(event);
  }
};

}  // namespace

void TMainForm::CreateComponents() {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Glossmith[*]"));

  TestMainMenu = new QMenuBar(this);
  TestMainMenu->setObjectName(QStringLiteral("TestMainMenu"));
  TestMainMenu->setNativeMenuBar(false);
  MarkUntranslatedTitles(TestMainMenu);
  setMenuBar(TestMainMenu);
  vesprelmenucomeshere1 = new QAction(TestMainMenu);
  vesprelmenucomeshere1->setObjectName(QStringLiteral("vesprelmenucomeshere1"));
  vesprelmenucomeshere1->setEnabled(false);
  TestMainMenu->addAction(vesprelmenucomeshere1);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(4, 0, 4, 4);
  Bevel1 = NewBevel(client, "Bevel1", QFrame::HLine);
  column->addWidget(Bevel1);
  JournalBanner = new QLabel(client);
  JournalBanner->setObjectName(QStringLiteral("JournalBanner"));
  JournalBanner->setWordWrap(true);
  JournalBanner->setStyleSheet(
      QStringLiteral("QLabel#JournalBanner { background: #fff3a0; color: #3a3000; border: 1px solid #c8a800; "
                     "padding: 4px; }"));
  JournalBanner->hide();
  column->addWidget(JournalBanner);

  PaneSplitter = new QSplitter(Qt::Horizontal, client);
  PaneSplitter->setObjectName(QStringLiteral("PaneSplitter"));
  PaneSplitter->setChildrenCollapsible(false);
  column->addWidget(PaneSplitter, 1);
  CreatePreviewPane();
  CreatePluginPane();
  CreateDebugPane();
  PaneSplitter->setStretchFactor(0, 0);
  PaneSplitter->setStretchFactor(1, 0);
  PaneSplitter->setStretchFactor(2, 1);

  Panel1 = new QFrame(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  column->addWidget(Panel1);
  CreatePanel1Components();

  OpenDialog = new QFileDialog(this);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setDefaultSuffix(QStringLiteral("cfg"));
  OpenDialog->setFileMode(QFileDialog::AnyFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
}

// The panels are made later, with the previews; they go into this grid. It
// scrolls rather than squeezing them when the window is short.
void TMainForm::CreatePreviewPane() {
  auto* scroll = new TPanelScroll(PaneSplitter);
  scroll->setObjectName(QStringLiteral("PreviewScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PreviewPane = NewPane(scroll, "PreviewPane");
  auto* grid = new QGridLayout(PreviewPane);
  grid->setContentsMargins(4, 8, 4, 4);
  grid->setSpacing(5);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setWidget(PreviewPane);
  PaneSplitter->addWidget(scroll);
}

void TMainForm::CreatePluginPane() {
  QWidget* pane = NewPane(PaneSplitter, "PluginPane");
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(4, 8, 4, 0);
  Label1 = NewLabel(pane, "Label1");
  layout->addWidget(Label1);
  PluginCheckList = new QListWidget(pane);
  PluginCheckList->setObjectName(QStringLiteral("PluginCheckList"));
  PluginCheckList->setUniformItemSizes(true);
  Label1->setBuddy(PluginCheckList);
  layout->addWidget(PluginCheckList, 1);
  PaneSplitter->addWidget(pane);
}

void TMainForm::CreateDebugPane() {
  QWidget* pane = NewPane(PaneSplitter, "DebugPane");
  auto* row = new QHBoxLayout(pane);
  row->setContentsMargins(0, 8, 0, 0);
  Bevel2 = NewBevel(pane, "Bevel2", QFrame::VLine);
  row->addWidget(Bevel2);
  auto* layout = new QVBoxLayout;
  Label2 = NewLabel(pane, "Label2");
  layout->addWidget(Label2);
  DebugMemo = new TDebugMemo(pane);
  DebugMemo->setObjectName(QStringLiteral("DebugMemo"));
  // A log to read and copy from; Tab moves on rather than typing into it.
  DebugMemo->setReadOnly(true);
  DebugMemo->setTabChangesFocus(true);
  Label2->setBuddy(DebugMemo);
  layout->addWidget(DebugMemo, 1);
  row->addLayout(layout, 1);
  PaneSplitter->addWidget(pane);
}

void TMainForm::CreatePanel1Components() {
  auto* grid = new QGridLayout(Panel1);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  Label3 = NewLabel(Panel1, "Label3");
  Label4 = NewLabel(Panel1, "Label4");
  MenusFileEdit = NewFileEdit(Panel1, "MenusFileEdit", "menus.cfg");
  LanguageFileEdit = NewFileEdit(Panel1, "LanguageFileEdit", "language.cfg");
  Label3->setBuddy(MenusFileEdit);
  Label4->setBuddy(LanguageFileEdit);
  SelectMenuButton = NewButton(Panel1, "SelectMenuButton", QStringLiteral("..."));
  SelectLanguageButton = NewButton(Panel1, "SelectLanguageButton", QStringLiteral("..."));
  LoadButton = NewButton(Panel1, "LoadButton");
  RefreshButton = NewButton(Panel1, "RefreshButton");
  SaveButton = NewButton(Panel1, "SaveButton");
  AboutButton = NewButton(Panel1, "AboutButton");
  const QList<QList<QWidget*>> rows = {{Label3, MenusFileEdit, SelectMenuButton, LoadButton, RefreshButton},
                                       {Label4, LanguageFileEdit, SelectLanguageButton, SaveButton, AboutButton}};
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c]) grid->addWidget(rows[r][c], r, c);
    }
  }
  grid->setColumnStretch(fcEdit, 1);
  grid->setColumnMinimumWidth(fcEdit, 160);
}

void TMainForm::AddBesideLanguageFile(QWidget* label, QWidget* field) {
  auto* grid = static_cast<QGridLayout*>(Panel1->layout());
  grid->addWidget(label, 2, fcLabel);
  grid->addWidget(field, 2, fcEdit, 1, 1, Qt::AlignLeft);
}

void TMainForm::AddPane(QWidget* pane, int stretch) {
  PaneSplitter->addWidget(pane);
  PaneSplitter->setStretchFactor(PaneSplitter->indexOf(pane), stretch);
}

// What the layouts need, grown to a comfortable share of the screen, within
// the screen and never below the smallest size the window allows.
QSize TMainForm::InitialSize() const {
  QSize wanted = sizeHint().expandedTo(minimumSize());
  if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QSize room = shown->availableGeometry().size();
    wanted = wanted.expandedTo(QSize(room.width() * 3 / 5, room.height() * 3 / 5)).boundedTo(room);
  }
  return wanted.expandedTo(minimumSize());
}

namespace {

enum class TStops { All, Fields, Buttons };

void AddTabStops(QWidget* within, QList<QWidget*>& order, TStops which = TStops::All) {
  for (QWidget* widget : within->findChildren<QWidget*>()) {
    const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
    if (!(widget->focusPolicy() & Qt::TabFocus) || (which == TStops::Fields && button) ||
        (which == TStops::Buttons && !button)) {
      continue;
    }
    order.push_back(widget);
  }
}

}  // namespace

// As the eye reads the window: the tool bar, then the panes from left to
// right (panels, plugins, lists, logs, checks), then the file boxes and the
// buttons last.
void TMainForm::SetTabOrder() {
  QList<QWidget*> order;
  AddTabStops(CommandBar, order);
  for (int i = 0; i < PaneSplitter->count(); ++i) AddTabStops(PaneSplitter->widget(i), order);
  AddTabStops(Panel1, order, TStops::Fields);
  AddTabStops(Panel1, order, TStops::Buttons);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace glossmith
