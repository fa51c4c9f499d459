#include "app/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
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
#include "app/message_box.h"
#include "app/translate_box.h"
#include "app/version/version_info.h"
#include "definitions/menu_reader.h"
#include "platform/files.h"
#include "preview/codepage.h"
#include "preview/preview_builder.h"

namespace glossmith {

TMainForm* MainForm = nullptr;

namespace {

const char* const kNotice =
    "A translator's workbench for the menus of the Vesprel web browser.\r\n"
    "Made by the Glossmith developers. Free to use, share and change.";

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

std::string FileNameBytes(const QString& typed) {
#ifdef _WIN32
  return typed.toLocal8Bit().toStdString();
#else
  return QFile::encodeName(typed).toStdString();
#endif
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  MainForm = this;
  AskTranslation = [this](const std::string& prompt, const std::string& caption) {
    return AskTranslationBox(this, prompt, caption);
  };
  ChooseFile = [this](const QString& current) { return RunOpenDialog(current); };
  AskSaveOnClose = [this] {
    return QMessageBox::question(this, QStringLiteral("Glossmith"),
                                 QStringLiteral("The translation has unsaved changes. Save them before closing?"),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  };
  CreateComponents();
  SetTabOrder();
  ConnectHandlers();
  FormCreate();
}

TMainForm::~TMainForm() {
  FormDestroy();
  if (MainForm == this) MainForm = nullptr;
}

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

void TMainForm::ConnectHandlers() {
  connect(LoadButton, &QPushButton::clicked, this, &TMainForm::LoadButtonClick);
  connect(RefreshButton, &QPushButton::clicked, this, [this] { Guarded([this] { RefreshButtonClick(); }); });
  connect(SaveButton, &QPushButton::clicked, this, &TMainForm::SaveButtonClick);
  connect(AboutButton, &QPushButton::clicked, this, &TMainForm::AboutButtonClick);
  connect(SelectMenuButton, &QPushButton::clicked, this, &TMainForm::SelectMenuButtonClick);
  connect(SelectLanguageButton, &QPushButton::clicked, this, &TMainForm::SelectLanguageButtonClick);
  connect(PluginCheckList, &QListWidget::itemChanged, this, [this] {
    if (!fillingPluginList_) PluginCheckListClickCheck();
  });
  hooks_.OnClick = [this](TPreviewItem* item) { menuClick(item); };
  hooks_.OnHint = [this](const std::string& hint) { ApplicationHint(hint); };
  hooks_.OnF2 = [this](TPreviewItem* item) { TranslateSubmenu(item); };
  hooks_.AttachMenu(TestMainMenu);
}

void TMainForm::FormCreate() {
  Menus = std::make_unique<TVPMenu>();
  Translations = std::make_unique<TTranslationTable>();
  PluginEngine = std::make_unique<TPluginEngine>([this](std::string_view line) { DebugLog(line); });
  Popups = std::make_unique<TVPPopups>(centralWidget(), hooks_);
  for (const std::string& name : ContextMenuNames()) Popups->AddPopup(name);
}

void TMainForm::FormDestroy() {
  shortcuts_.Clear();
  retiredMenus_.reset();
  Menus.reset();
  Translations.reset();
  PluginEngine.reset();
  Popups.reset();
}

TPreviewContext TMainForm::Context() {
  return TPreviewContext{*Menus, *Translations, *PluginEngine, MenuImageList, hooks_,
                         [this](std::string_view line) { DebugLog(line); }};
}

TPreviewRoots TMainForm::Roots() { return TPreviewRoots{TestMainMenu, Popups.get()}; }

void TMainForm::DebugLog(std::string_view line) { DebugMemo->Append(line); }

void TMainForm::ShowBox(const std::string& text, const std::string& caption, QMessageBox::Icon icon) {
  ShowMessageBox(this, TMessageBox{text, caption, icon});
}

void TMainForm::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowBox(ErrorBoxText(error.what()), "Glossmith", QMessageBox::Critical);
  }
}

void TMainForm::LoadMenuFile(const std::string& fileName, TVPMenu& menus, TPluginEngine& engine) {
  glossmith::LoadMenuFile(fileName, menus, engine);
}

std::string TMainForm::GetTranslation(const std::string& original) const {
  return Translations->GetTranslation(original);
}

void TMainForm::ReplaceModel(std::unique_ptr<TVPMenu> menus, std::unique_ptr<TPluginEngine> engine) {
  // The previews refer either to the current model (refreshed since the last
  // load) or to the retired one; whichever they use must stay alive.
  if (!retiredMenus_) retiredMenus_ = std::move(Menus);
  Menus = std::move(menus);
  PluginEngine = std::move(engine);
}

void TMainForm::FillPluginCheckList() {
  fillingPluginList_ = true;
  PluginCheckList->clear();
  for (int i = 0; i < PluginEngine->Plugins.Count(); ++i) {
    const std::string name = PluginEngine->Plugins.Names(i);
    auto* item = new QListWidgetItem(ToDisplay(name), PluginCheckList);
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  fillingPluginList_ = false;
}

void TMainForm::LoadButtonClick() {
  Guarded([this] {
    const std::string menusFile = FileNameBytes(MenusFileEdit->text());
    if (!FileExists(menusFile)) {
      ShowBox("Menus file does not exist. Check the file name and try again.", "Error", QMessageBox::Critical);
      return;
    }
    auto menus = std::make_unique<TVPMenu>();
    auto engine = std::make_unique<TPluginEngine>([this](std::string_view line) { DebugLog(line); });
    LoadMenuFile(menusFile, *menus, *engine);
    ReplaceModel(std::move(menus), std::move(engine));
    FillPluginCheckList();
    if (!Translations->LoadTranslations(FileNameBytes(LanguageFileEdit->text()))) {
      ShowBox("Language file does not exist. It will be created when you save translation.", "Warning",
              QMessageBox::Warning);
    }
    Translations->NormalizeTranslations();
    UpdateTitle();
    RefreshButtonClick();
  });
}

void TMainForm::RefreshButtonClick() {
  RefreshPreviews(Context(), TestMainMenu, *Popups);
  retiredMenus_.reset();
  shortcuts_.Bind(this, TestMainMenu, [this](TPreviewItem* item) { menuClick(item); });
}

void TMainForm::SaveButtonClick() {
  Guarded([this] {
    Translations->SaveTranslations(FileNameBytes(LanguageFileEdit->text()));
    UpdateTitle();
    ShowBox("Translation saved.", "Information", QMessageBox::Information);
  });
}

std::optional<QString> TMainForm::RunOpenDialog(const QString& current) {
  if (!current.isEmpty()) OpenDialog->selectFile(current);
  if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return std::nullopt;
  return OpenDialog->selectedFiles().first();
}

void TMainForm::PickFileInto(QLineEdit* edit) {
  if (const auto chosen = ChooseFile(QString())) edit->setText(*chosen);
}

void TMainForm::SelectMenuButtonClick() { PickFileInto(MenusFileEdit); }
void TMainForm::SelectLanguageButtonClick() { PickFileInto(LanguageFileEdit); }

std::string TMainForm::AboutText() const {
  std::string versionPart;
  {
    const TVersionInfo info(FileNameBytes(QCoreApplication::applicationFilePath()));
    if (info.IsLoaded()) versionPart = ", version " + info.FileVersionText();
  }
  return "Glossmith" + versionPart + "\r\n\r\n" + kNotice;
}

void TMainForm::AboutButtonClick() {
  Guarded([this] { ShowBox(AboutText(), "About", QMessageBox::Information); });
}

void TMainForm::ApplicationHint(const std::string& hint) { LastHint = hint; }

void TMainForm::menuClick(TPreviewItem* item) {
  if (!item) return;
  MenuClick(*Translations, Roots(), *item, AskTranslation);
  UpdateTitle();
}

void TMainForm::TranslateSubmenu(TPreviewItem* highlighted) {
  glossmith::TranslateSubmenu(*Translations, Roots(), highlighted, AskTranslation);
  UpdateTitle();
}

void TMainForm::PluginCheckListClickCheck() {
  std::vector<std::pair<std::string, bool>> lines;
  for (int i = 0; i < PluginCheckList->count(); ++i) {
    const QListWidgetItem* item = PluginCheckList->item(i);
    lines.emplace_back(item->data(Qt::UserRole).toByteArray().toStdString(), item->checkState() == Qt::Checked);
  }
  glossmith::PluginCheckListClickCheck(*PluginEngine, lines, Roots());
}

void TMainForm::UpdateTitle() { setWindowModified(Translations && Translations->Modified()); }

bool TMainForm::SaveBeforeClosing() {
  bool saved = false;
  Guarded([this, &saved] {
    Translations->SaveTranslations(FileNameBytes(LanguageFileEdit->text()));
    saved = true;
  });
  UpdateTitle();
  return saved;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!Translations || !Translations->Modified()) {
    event->accept();
    return;
  }
  switch (AskSaveOnClose()) {
    case QMessageBox::Save:
      if (SaveBeforeClosing()) {
        event->accept();
      } else {
        event->ignore();
      }
      break;
    case QMessageBox::Discard:
      event->accept();
      break;
    default:
      event->ignore();
      break;
  }
}

}  // namespace glossmith
