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
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>

#include "app/box_placement.h"
#include "app/checks_pane.h"
#include "app/debug_memo.h"
#include "app/message_box.h"
#include "app/translate_box.h"
#include "definitions/menu_reader.h"
#include "glossmith_version.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "preview/answer_command.h"
#include "preview/codepage.h"
#include "preview/preview_builder.h"

namespace glossmith {

TMainForm* MainForm = nullptr;

namespace {

const char* const kNotice =
    "A translator's workbench for the menus of the Vesprel web browser.\r\n"
    "Made by the Glossmith developers. Free to use, share and change.";

QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const char* before) {
  return QMessageBox::question(
      parent, QStringLiteral("Glossmith"),
      QStringLiteral("The translation has unsaved changes. Save them before %1?").arg(QLatin1String(before)),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}

bool AskKeepTranslationsBox(QWidget* parent, const QString& fileName, int count) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Glossmith"),
                  QStringLiteral("%1 does not exist. Start an empty translation, or keep the %2 translations in "
                                 "memory to save them there?")
                      .arg(fileName)
                      .arg(count),
                  QMessageBox::NoButton, parent);
  QPushButton* empty = box.addButton(QStringLiteral("Start empty"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("Keep translations"), QMessageBox::RejectRole);
  box.setDefaultButton(empty);
  box.setEscapeButton(empty);
  box.exec();
  return box.clickedButton() != empty;
}

// Lines that translate something: "original=translation" with both parts.
int CountTranslationLines(const TStringList& lines) {
  int count = 0;
  for (const std::string& line : lines.Lines()) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && eq > 0 && eq + 1 < line.size()) ++count;
  }
  return count;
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
    return AskTranslationBox(this, prompt, caption, askPlace_);
  };
  ChooseFile = [this](const QString& current) { return RunOpenDialog(current); };
  AskSaveOnClose = [this] { return AskSaveChanges(this, "closing"); };
  AskSaveBeforeLoad = [this] { return AskSaveChanges(this, "loading the files"); };
  AskKeepTranslations = [this](const QString& fileName, int count) {
    return AskKeepTranslationsBox(this, fileName, count);
  };
  UndoStack = new QUndoStack(this);
  CreateComponents();
  CreateCommands();
  CreateNavigation();
  CreateChecks();
  CreateCodePageChoice();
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
  connect(&hooks_, &TPreviewHooks::CommandClicked, this, &TMainForm::menuClick);
  connect(&hooks_, &TPreviewHooks::HintChanged, this, &TMainForm::ApplicationHint);
  connect(&hooks_, &TPreviewHooks::F2Pressed, this, &TMainForm::TranslateSubmenu);
  hooks_.AttachMenu(TestMainMenu);
  hooks_.ShowTipsFrom(&problemTips_);
}

void TMainForm::FormCreate() {
  Menus = std::make_unique<TVPMenu>();
  Translations = std::make_unique<TTranslationTable>();
  PluginEngine = std::make_unique<TPluginEngine>([this](std::string_view line) { DebugLog(line); });
  Popups = std::make_unique<TVPPopups>(PreviewPane, hooks_);
  for (const std::string& name : ContextMenuNames()) Popups->AddPopup(name);
  RestoreWindowState();
}

void TMainForm::FormDestroy() {
  // Closing the window moves the focus; nothing of this form may hear of it.
  disconnect(qApp, nullptr, this, nullptr);
  // The history refers to the table and the previews going now.
  UndoStack->disconnect(this);
  UndoStack->clear();
  shortcuts_.Clear();
  ShowProblems({});  // they name the previews' items and the model's texts
  retiredMenus_.reset();
  Menus.reset();
  Translations.reset();
  PluginEngine.reset();
  Popups.reset();
}

TPreviewContext TMainForm::Context() {
  return TPreviewContext{*Menus,        *Translations, *PluginEngine,
                         MenuImageList, hooks_,        [this](std::string_view line) { DebugLog(line); }};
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
  // The problems shown may name texts of the model freed here; they are
  // found again once the window is idle, should the load stop before its
  // refresh.
  ShowProblems({});
  if (!retiredMenus_) retiredMenus_ = std::move(Menus);
  Menus = std::move(menus);
  PluginEngine = std::move(engine);
  ScheduleChecks();
}

void TMainForm::FillPluginCheckList() {
  const std::set<std::string> ticked = PluginTicksToKeep();
  fillingPluginList_ = true;
  PluginCheckList->clear();
  for (int i = 0; i < PluginEngine->Plugins.Count(); ++i) {
    const std::string name = PluginEngine->Plugins.Names(i);
    auto* item = new QListWidgetItem(ToDisplay(name), PluginCheckList);
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool on = ticked.count(name) > 0;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    if (on) PluginEngine->SetPluginEnabled(name, true);
  }
  fillingPluginList_ = false;
}

void TMainForm::LoadButtonClick() {
  // Saved where they came from: the box may name the file about to be loaded.
  if (!ResolveUnsavedChanges(AskSaveBeforeLoad, loadedLanguageFile_)) return;
  Guarded([this] { LoadFiles(); });
}

void TMainForm::LoadFiles() {
  const std::string menusFile = FileNameBytes(MenusFileEdit->text());
  const std::string languageFile = FileNameBytes(LanguageFileEdit->text());
  if (FileKindOf(menusFile) == TFileKind::Missing) {
    ShowBox("Menus file does not exist. Check the file name and try again.", "Error", QMessageBox::Critical);
    return;
  }
  // Refused before anything is read or replaced: a folder, a device or a pipe.
  for (const std::string& name : {menusFile, languageFile}) {
    if (FileKindOf(name) == TFileKind::NotRegular) throw ENotRegularFileError(name);
  }
  auto menus = std::make_unique<TVPMenu>();
  auto engine = std::make_unique<TPluginEngine>([this](std::string_view line) { DebugLog(line); });
  LoadMenuFile(menusFile, *menus, *engine);
  ReplaceModel(std::move(menus), std::move(engine));
  FillPluginCheckList();
  SetCodePage(CodePageFor(languageFile));
  if (runCodePage_) RememberCodePage(languageFile);
  if (!Translations->LoadTranslations(languageFile)) {
    const int kept = CountTranslationLines(Translations->Translations());
    if (kept == 0) {
      ShowBox("Language file does not exist. It will be created when you save translation.", "Warning",
              QMessageBox::Warning);
    } else if (!AskKeepTranslations(LanguageFileEdit->text(), kept)) {
      Translations->ClearTranslations();
    }
  }
  Translations->NormalizeTranslations();
  loadedLanguageFile_ = languageFile;
  UndoStack->clear();
  UndoStack->setClean();
  UpdateTitle();
  RefreshButtonClick();
}

void TMainForm::RefreshButtonClick() {
  RefreshPreviews(Context(), TestMainMenu, *Popups);
  // The problems shown name the items just replaced, and maybe the texts of
  // the model going next; the checks run again once the window is idle.
  ShowProblems({});
  // The texts to count depend on the menu file alone: collected again only
  // when a load replaced (and retired) the model since the last refresh.
  if (retiredMenus_) progress_.SetMenus(*Menus, *Translations);
  retiredMenus_.reset();
  shortcuts_.Bind(
      this, TestMainMenu, [this](TPreviewItem* item) { menuClick(item); }, OwnShortcuts(),
      [this](std::string_view line) { DebugLog(line); });
  // Only the previews are new: the table is as it was last counted (a load
  // counts it above).
  ShowCounts();
  findIndex_.Invalidate();
  ScheduleChecks();
}

void TMainForm::SaveButtonClick() { SaveTranslation(FileNameBytes(LanguageFileEdit->text())); }

bool TMainForm::SaveTranslation(const std::string& fileName) {
  bool saved = false;
  Guarded([this, &saved, &fileName] {
    Translations->SaveTranslations(fileName);
    UndoStack->setClean();
    saved = true;
    statusBar()->showMessage(QStringLiteral("Translation saved."), 5000);
  });
  UpdateTitle();
  return saved;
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
  return "Glossmith, version " + std::string(kGlossmithVersion) + "\r\n\r\n" + kNotice;
}

void TMainForm::AboutButtonClick() {
  Guarded([this] { ShowBox(AboutText(), "About", QMessageBox::Information); });
}

void TMainForm::menuClick(TPreviewItem* item) {
  if (!item) return;
  askPlace_ = PlaceOfItem(item);
  lastVisited_ = item;  // Next untranslated goes on from here
  AfterAnswer(MenuClick(*Translations, Roots(), *item, AskTranslation));
}

void TMainForm::TranslateSubmenu(TPreviewItem* highlighted) {
  askPlace_ = PlaceOfItem(highlighted);
  if (highlighted) lastVisited_ = highlighted;
  AfterAnswer(glossmith::TranslateSubmenu(*Translations, Roots(), highlighted, AskTranslation));
}

void TMainForm::AfterAnswer(std::optional<TAnswered> answered) {
  if (!answered) return;
  // The answer is in place already; the step only remembers how to undo it.
  UndoStack->push(new TAnswerCommand(*Translations, Roots(), std::move(*answered)));
}

void TMainForm::PluginCheckListClickCheck() {
  std::vector<std::pair<std::string, bool>> lines;
  for (int i = 0; i < PluginCheckList->count(); ++i) {
    const QListWidgetItem* item = PluginCheckList->item(i);
    lines.emplace_back(item->data(Qt::UserRole).toByteArray().toStdString(), item->checkState() == Qt::Checked);
  }
  glossmith::PluginCheckListClickCheck(*PluginEngine, lines, Roots());
  findIndex_.Invalidate();  // the find lists only items the user can reach now
  ScheduleChecks();         // the count takes hidden items too, so only the checks change
}

bool TMainForm::HasUnsavedChanges() const { return !UndoStack->isClean(); }

void TMainForm::UpdateTitle() { setWindowModified(HasUnsavedChanges()); }

bool TMainForm::ResolveUnsavedChanges(const std::function<QMessageBox::StandardButton()>& ask,
                                      const std::string& fileName) {
  if (!Translations || !HasUnsavedChanges()) return true;
  switch (ask()) {
    case QMessageBox::Save:
      return SaveTranslation(fileName);
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (ResolveUnsavedChanges(AskSaveOnClose, FileNameBytes(LanguageFileEdit->text()))) {
    StoreWindowState();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace glossmith
