// The window's components and where they sit.
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "app/anchor_layout.h"
#include "app/debug_memo.h"
#include "app/main_form.h"

namespace glossmith {

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// Labels size themselves to their text, as the desktop's font may be wider
// than the one the layout was drawn with.
QRect LabelRect(const QLabel* label, QRect design) {
  const QSize hint = label->sizeHint();
  return {design.x(), design.y(), std::max(design.width(), hint.width()), std::max(design.height(), hint.height())};
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QFrame* NewBevel(QWidget* parent, const char* name, QFrame::Shape shape) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameShape(shape);
  bevel->setFrameShadow(QFrame::Sunken);
  return bevel;
}

}  // namespace

void TMainForm::CreateComponents() {
  setObjectName(QStringLiteral("MainForm"));
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  setWindowTitle(QStringLiteral("Glossmith[*]"));
  setGeometry(200, 103, 620, 340);
  setMinimumSize(620, 330);

  TestMainMenu = new QMenuBar(this);
  TestMainMenu->setObjectName(QStringLiteral("TestMainMenu"));
  TestMainMenu->setNativeMenuBar(false);
  setMenuBar(TestMainMenu);
  vesprelmenucomeshere1 = new QAction(QStringLiteral("<vesprel menu comes here>"), TestMainMenu);
  vesprelmenucomeshere1->setObjectName(QStringLiteral("vesprelmenucomeshere1"));
  vesprelmenucomeshere1->setEnabled(false);
  TestMainMenu->addAction(vesprelmenucomeshere1);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  anchors_ = new TAnchorLayout(client, QSize(612, 294));

  Bevel1 = NewBevel(client, "Bevel1", QFrame::HLine);
  anchors_->Place(Bevel1, {0, 0, 612, 5}, akLeft | akTop | akRight);
  Label1 = NewLabel(client, "Label1", "Plugins:");
  anchors_->Place(Label1, LabelRect(Label1, {336, 8, 37, 13}));
  Bevel2 = NewBevel(client, "Bevel2", QFrame::VLine);
  anchors_->Place(Bevel2, {464, 8, 5, 217}, akLeft | akTop | akBottom);
  Label2 = NewLabel(client, "Label2", "Debug:");
  anchors_->Place(Label2, LabelRect(Label2, {472, 8, 35, 13}));

  DebugMemo = new TDebugMemo(client);
  DebugMemo->setObjectName(QStringLiteral("DebugMemo"));
  anchors_->Place(DebugMemo, {472, 24, 136, 201}, akLeft | akTop | akRight | akBottom);
  PluginCheckList = new QListWidget(client);
  PluginCheckList->setObjectName(QStringLiteral("PluginCheckList"));
  PluginCheckList->setUniformItemSizes(true);
  anchors_->Place(PluginCheckList, {336, 24, 121, 201}, akLeft | akTop | akBottom);

  Panel1 = new QFrame(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  anchors_->Place(Panel1, {0, 234, 612, 60}, akLeft | akRight | akBottom);
  CreatePanel1Components();

  OpenDialog = new QFileDialog(this);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setNameFilters({QStringLiteral("Config files (*.cfg)"), QStringLiteral("All files (*.*)")});
  OpenDialog->setDefaultSuffix(QStringLiteral("cfg"));
  OpenDialog->setFileMode(QFileDialog::AnyFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
}

void TMainForm::CreatePanel1Components() {
  panelAnchors_ = new TAnchorLayout(Panel1, QSize(612, 60));
  Label3 = NewLabel(Panel1, "Label3", "Menu file:");
  panelAnchors_->Place(Label3, LabelRect(Label3, {8, 12, 46, 13}));
  Label4 = NewLabel(Panel1, "Label4", "Language file:");
  panelAnchors_->Place(Label4, LabelRect(Label4, {8, 36, 67, 13}));
  LoadButton = NewButton(Panel1, "LoadButton", "&Load files");
  panelAnchors_->Place(LoadButton, {416, 8, 89, 21}, akTop | akRight);
  RefreshButton = NewButton(Panel1, "RefreshButton", "&Refresh menus");
  panelAnchors_->Place(RefreshButton, {512, 8, 89, 21}, akTop | akRight);
  SaveButton = NewButton(Panel1, "SaveButton", "&Save translation");
  panelAnchors_->Place(SaveButton, {416, 32, 89, 21}, akTop | akRight);
  AboutButton = NewButton(Panel1, "AboutButton", "&About");
  panelAnchors_->Place(AboutButton, {512, 32, 89, 21}, akTop | akRight);
  MenusFileEdit = new QLineEdit(QStringLiteral("menus.cfg"), Panel1);
  MenusFileEdit->setObjectName(QStringLiteral("MenusFileEdit"));
  panelAnchors_->Place(MenusFileEdit, {80, 8, 297, 21}, akLeft | akTop | akRight);
  LanguageFileEdit = new QLineEdit(QStringLiteral("language.cfg"), Panel1);
  LanguageFileEdit->setObjectName(QStringLiteral("LanguageFileEdit"));
  panelAnchors_->Place(LanguageFileEdit, {80, 32, 297, 21}, akLeft | akTop | akRight);
  SelectMenuButton = NewButton(Panel1, "SelectMenuButton", "...");
  panelAnchors_->Place(SelectMenuButton, {380, 8, 21, 21}, akTop | akRight);
  SelectLanguageButton = NewButton(Panel1, "SelectLanguageButton", "...");
  panelAnchors_->Place(SelectLanguageButton, {380, 32, 21, 21}, akTop | akRight);
}

void TMainForm::SetTabOrder() {
  const QList<QWidget*> order = {LoadButton,       RefreshButton,    SaveButton,           AboutButton,
                                 MenusFileEdit,    LanguageFileEdit, SelectMenuButton,     SelectLanguageButton,
                                 DebugMemo,        PluginCheckList};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace glossmith
