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
