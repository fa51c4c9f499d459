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
#include "window_panes.h"

namespace glossmith {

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
  status_.JournalBanner = new QLabel(client);
  status_.JournalBanner->setObjectName(QStringLiteral("JournalBanner"));
  status_.JournalBanner->setWordWrap(true);
  status_.JournalBanner->setStyleSheet(
      QStringLiteral("QLabel#status_.JournalBanner { background: #fff3a0; color: #3a3000; border: 1px solid #c8a800; "
                     "padding: 4px; }"));
  status_.JournalBanner->hide();
  column->addWidget(status_.JournalBanner);

  PaneSplitter = new QSplitter(Qt::Horizontal, client);
  PaneSplitter->setObjectName(QStringLiteral("PaneSplitter"));
  PaneSplitter->setChildrenCollapsible(false);
  column->addWidget(PaneSplitter, 1);
  CreatePanes();
  PaneSplitter->setStretchFactor(0, 0);
  PaneSplitter->setStretchFactor(1, 0);
  PaneSplitter->setStretchFactor(2, 1);

  Files = new TFilesPane(client);
  column->addWidget(Files);

  Files->OpenDialog = new QFileDialog(this);
  Files->OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  Files->OpenDialog->setDefaultSuffix(QStringLiteral("cfg"));
  Files->OpenDialog->setFileMode(QFileDialog::AnyFile);
  Files->OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
}

void TMainForm::CreatePanes() {
  ContextMenus = new TContextMenusPane(PaneSplitter);
  PaneSplitter->addWidget(ContextMenus);
  Plugins = new TPluginsPane(PaneSplitter);
  PaneSplitter->addWidget(Plugins);
  Debug = new TDebugPane(PaneSplitter);
  PaneSplitter->addWidget(Debug);
}

void TMainForm::AddBesideLanguageFile(QWidget* label, QWidget* field) { Files->AddBesideLanguageFile(label, field); }

void TMainForm::AddPane(QWidget* pane, int stretch) {
  PaneSplitter->addWidget(pane);
  PaneSplitter->setStretchFactor(PaneSplitter->indexOf(pane), stretch);
}

// Nine tenths of the screen, within
// the screen and never below the smallest size the window allows.
QSize TMainForm::InitialSize() const {
  QSize wanted = sizeHint();
  if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QSize room = shown->availableGeometry().size();
    wanted = QSize(room.width() * 9 / 10, room.height() * 9 / 10);
  }
  return wanted.expandedTo(minimumSize());
}

// The file boxes and buttons whole: the grid would squeeze its buttons and
// labels below their texts before it asked the window for more room.
void TMainForm::FitMinimumToTexts() {
  const int files = Files->sizeHint().width() + centralWidget()->layout()->contentsMargins().left() +
                    centralWidget()->layout()->contentsMargins().right();
  setMinimumSize(minimumSize().expandedTo(minimumSizeHint()).expandedTo(QSize(files, 0)));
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
// right and top to bottom (panels, plugins, texts, details, checks, log),
// then the file boxes and the buttons last.
void TMainForm::SetTabOrder() {
  QList<QWidget*> order;
  AddTabStops(actions_.CommandBar, order);
  for (QWidget* pane : Panes()) AddTabStops(pane, order);
  AddTabStops(Files, order, TStops::Fields);
  AddTabStops(Files, order, TStops::Buttons);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace glossmith
