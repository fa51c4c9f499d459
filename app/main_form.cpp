/*
 * Runs the main window. The form owns the loaded menu model, its plugin engine and the previews
 * made from them, and works on one translation document. A load reads a new model aside, swaps it
 * in with ReplaceModel, opens the language file and rebuilds the previews; the old model waits in
 * load_.RetiredMenus until that rebuild. An answer goes to the document, whose signals then bring
 * previews, title and save commands up to date. Saving first settles what another program did to
 * the file, then writes. Questions to the user go through the functions in questions_.
 */
#include "main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "box_placement.h"
#include "checks_pane.h"
#include "debug_memo.h"
#include "definitions/menu_reader.h"
#include "document/document_journal.h"
#include "document_follower.h"
#include "glossmith_version.h"
#include "message_box.h"
#include "messages/error_texts.h"
#include "platform/code_page_display.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "preview/preview_builder.h"
#include "release_changes.h"
#include "texts_model.h"
#include "texts_pane.h"
#include "translate_box.h"
#include "window_settings.h"

namespace glossmith {

// Points to the form constructed last. The destructor clears it just when it still points to the
// form being destroyed, so closing an older window leaves a newer one's pointer in place.
TMainForm* MainForm = nullptr;

namespace {

// A whole question per occasion, so that each language words it its own way.
QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, QStringLiteral("Glossmith"), question,
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}

TDiskChoice AskChangedOnDiskBox(QWidget* parent, const QString& fileName) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Glossmith"),
                  TMainForm::tr("%1 was changed by another program since you opened it.").arg(fileName),
                  QMessageBox::Cancel, parent);
  QPushButton* merge = box.addButton(TMainForm::tr("Merge"), QMessageBox::AcceptRole);
  QPushButton* overwrite = box.addButton(TMainForm::tr("Overwrite"), QMessageBox::DestructiveRole);
  box.setInformativeText(
      TMainForm::tr("Merge keeps the other program's lines and puts your changes on top of them; Overwrite "
                    "replaces the file with your translation."));
  box.setDefaultButton(merge);
  box.exec();
  if (box.clickedButton() == merge) return TDiskChoice::Merge;
  if (box.clickedButton() == overwrite) return TDiskChoice::Overwrite;
  // Cancel and Escape both end here, and SettleDiskChange turns the result into a save that does
  // not happen.
  return TDiskChoice::Cancel;
}

bool AskRestoreBox(QWidget* parent, const QString& fileName, int count) {
  const QString name = QFileInfo(fileName).fileName();
  const QString text =
      TMainForm::tr("Glossmith was not closed properly. %n answer(s) made after the last save of %1 can be restored.",
                    nullptr, count)
          .arg(name);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Glossmith"), text, QMessageBox::NoButton, parent);
  QPushButton* restore = box.addButton(TMainForm::tr("Restore"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Discard);
  box.setDefaultButton(restore);
  box.exec();
  return box.clickedButton() == restore;
}

bool AskReplaceFileBox(QWidget* parent, const QString& fileName) {
  return QMessageBox::question(parent, QStringLiteral("Glossmith"),
                               TMainForm::tr("%1 exists already. Replace it?").arg(fileName),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool AskKeepTranslationsBox(QWidget* parent, const QString& fileName, int count) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Glossmith"),
                  TMainForm::tr("%1 does not exist. Start an empty translation, or keep the %n translation(s) in "
                                "memory to save them there?",
                                nullptr, count)
                      .arg(fileName),
                  QMessageBox::NoButton, parent);
  QPushButton* empty = box.addButton(TMainForm::tr("Start empty"), QMessageBox::AcceptRole);
  box.addButton(TMainForm::tr("Keep translations"), QMessageBox::RejectRole);
  box.setDefaultButton(empty);
  // Escape counts as Start empty. Without this line Qt would take the single button with the
  // reject role, Keep translations, and dismissing the box would carry the old lines into the new
  // file.
  box.setEscapeButton(empty);
  box.exec();
  return box.clickedButton() != empty;
}

bool AskRemoveLinesBox(QWidget* parent, const QStringList& lines) {
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("Glossmith"),
      TMainForm::tr("Remove %n translation line(s) that no menu text uses?", nullptr, static_cast<int>(lines.size())),
      QMessageBox::NoButton, parent);
  box.setInformativeText(TMainForm::tr("The lines are listed under Show Details. Undo puts them back."));
  box.setDetailedText(lines.join(QLatin1Char('\n')));
  QPushButton* remove = box.addButton(TMainForm::tr("Remove"), QMessageBox::DestructiveRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == remove;
}

// Lines that translate something: "original=translation" with both parts.
int CountTranslationLines(const TStringList& lines) {
  int count = 0;
  for (const std::string& line : lines.Lines()) {
    // Splits at the first '='. "a=b" counts (1 > 0 and 2 < 3); "a=" does not, as 2 < 2 fails, and
    // neither does "=b", where eq is 0.
    const size_t eq = line.find('=');
    if (eq != std::string::npos && eq > 0 && eq + 1 < line.size()) ++count;
  }
  return count;
}

}  // namespace

QString FileNameText(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }

std::string FileNameBytes(const QString& typed) {
#ifdef _WIN32
  return typed.toLocal8Bit().toStdString();
#else
  return QFile::encodeName(typed).toStdString();
#endif
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  MainForm = this;
  // The handlers call most of these without testing them, so they must be set before a command can
  // run. AskAndAnswer does test AskTranslation and opens its own box when that is empty.
  questions_.ChooseFile = [this](const QString& current) { return RunOpenDialog(current); };
  questions_.ChooseSaveFile = [this](const QString& current) -> std::optional<QString> {
    // The dialog's own overwrite question is off: SaveTranslationAs asks through AskReplaceFile
    // instead, and leaves the question out when the chosen file is the current one.
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save translation as"), current, QString(), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  };
  questions_.AskReplaceFile = [this](const QString& fileName) { return AskReplaceFileBox(this, fileName); };
  questions_.AskChangedOnDisk = [this](const QString& fileName) { return AskChangedOnDiskBox(this, fileName); };
  questions_.AskRestore = [this](const QString& fileName, int count) { return AskRestoreBox(this, fileName, count); };
  questions_.AskSaveOnClose = [this] {
    return AskSaveChanges(this, tr("The translation has unsaved changes. Save them before closing?"));
  };
  questions_.AskSaveBeforeLoad = [this] {
    return AskSaveChanges(this, tr("The translation has unsaved changes. Save them before loading the files?"));
  };
  questions_.AskKeepTranslations = [this](const QString& fileName, int count) {
    return AskKeepTranslationsBox(this, fileName, count);
  };
  questions_.AskRemoveLines = [this](const QStringList& lines) { return AskRemoveLinesBox(this, lines); };
  CreateJournalQuestions();
  // Made before the parts that use it: displayPage_ and the follower below both reach for the
  // document, and ConnectDocument connects to its signals. As a child of the form it outlives
  // FormDestroy.
  document_ = new TTranslationDocument(this);
  document_->SetCodePage(DisplayCodePage());  // a window opened beside another shows its page until a load
  displayPage_.emplace([this] { return document_->CodePage(); });
  follower_ = new TDocumentFollower(
      *document_, find_.Index, {[this] { ShowProgress(); }, [this] { ShowTextsAnew(); }, [this] { UpdateChecks(); }},
      this);
  CreateComponents();
  CreateCommands();
  CreateNavigation();
  CreateChecks();
  CreateTextsPane();
  CreateDetailsPane();
  ArrangePanes();
  CreateCodePageChoice();
  ConnectHandlers();
  ConnectDocument();
  // Makes the model, the plugin engine and the preview panels. FocusPreviews at the end
  // dereferences popups_, so it has to come later than this.
  FormCreate();
  RetranslateUi();
  FitMinimumToTexts();
  SetTabOrder();
  FocusPreviews();
}

// Where the work is, never on a button a stray Space would press: the texts
// list, else the first panel.
void TMainForm::FocusPreviews() {
  // isHidden tells whether the pane itself was hidden. isVisible would be false when the
  // constructor calls this, because the window is not shown yet, and the focus would go to a panel
  // instead.
  if (TextsPane && !TextsPane->isHidden()) return TextsPane->View()->setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < popups_->Count(); ++i) {
    if (QWidget* panel = (*popups_)[i]->Panel) return panel->setFocus(Qt::OtherFocusReason);
  }
}

TMainForm::~TMainForm() {
  FormDestroy();
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::ConnectHandlers() {
  // Each button runs its command's one action and is enabled with it.
  const std::pair<QPushButton*, QAction*> commands[] = {{Files->LoadButton, actions_.LoadAction},
                                                        {Files->RefreshButton, actions_.RefreshAction},
                                                        {Files->SaveButton, actions_.SaveAction},
                                                        {Files->AboutButton, actions_.AboutAction}};
  for (const auto& [button, action] : commands) {
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // The state flows from action to button, so UpdateSaveCommands can set the actions alone and
    // the Save button follows.
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
  }
  connect(Files->SelectMenuButton, &QPushButton::clicked, this, &TMainForm::SelectMenuButtonClick);
  connect(Files->SelectLanguageButton, &QPushButton::clicked, this, &TMainForm::SelectLanguageButtonClick);
  connect(Plugins->PluginCheckList, &QListWidget::itemChanged, this, [this] {
    // FillPluginCheckList sets Filling while it builds the rows, because its setCheckState calls
    // emit itemChanged too. Without this test a half-filled list would be taken for the user's
    // choice, switched in the engine and stored in the settings.
    if (!Plugins->Filling) PluginCheckListClickCheck();
  });
  connect(&hooks_, &TPreviewHooks::CommandClicked, this, &TMainForm::menuClick);
  connect(&hooks_, &TPreviewHooks::HintChanged, this, &TMainForm::ApplicationHint);
  connect(&hooks_, &TPreviewHooks::F2Pressed, this, &TMainForm::TranslateSubmenu);
  connect(&hooks_, &TPreviewHooks::HostKeyPressed, this, &TMainForm::RunKeyFromMenu);
  hooks_.SetHostKeys(OwnShortcuts());
  hooks_.AttachMenu(TestMainMenu);
  hooks_.ShowTipsFrom(&problemTips_);
}

// Everything that shows the work follows the document.
void TMainForm::ConnectDocument() {
  // A single changed text goes to ShowTranslation with its original, while a replaced table makes
  // ShowDocumentAnew match the translations again and renew the title and the save commands.
  connect(document_, &TTranslationDocument::TranslationChanged, this, &TMainForm::ShowChangedTranslation);
  connect(document_, &TTranslationDocument::TableReplaced, this, &TMainForm::ShowDocumentAnew);
  connect(document_, &TTranslationDocument::ChangedOnDisk, this, [this] {
    statusBar()->showMessage(tr("%1 was changed by another program. Saving will ask what to do.")
                                 .arg(QFileInfo(FileNameText(document_->FileName())).fileName()));
  });
  connect(document_, &TTranslationDocument::JournalStateChanged, this, &TMainForm::ShowJournalState);
  FollowDocumentForSuggestions();
  // The signals report changes, so the state at the start has to be set by hand.
  UpdateSaveCommands();
}

void TMainForm::FormCreate() {
  // An empty model and an engine without plugins stand in until the first load, because Context
  // dereferences both pointers without a test.
  menus_ = std::make_unique<TVPMenu>();
  pluginEngine_ = std::make_unique<TPluginEngine>([this](std::string_view line) { DebugLog(line); });
  popups_ = std::make_unique<TVPPopups>(ContextMenus->Grid(), hooks_);
  for (const std::string& name : ContextMenuNames()) popups_->AddPopup(name);
  RestoreWindowState();
}

void TMainForm::FormDestroy() {
  // Closing the window moves the focus; nothing of this form may hear of it.
  disconnect(qApp, nullptr, this, nullptr);
  // The previews go now; the document stays until the window does, and
  // keeps its journal unless the work was saved or given up.
  document_->disconnect(this);
  document_->disconnect(follower_);
  shortcuts_.Clear();
  ShowProblems({});  // they name the previews' items and the model's texts
  load_.RetiredMenus.reset();
  previewIndex_.Clear();
  menus_.reset();
  pluginEngine_.reset();
  popups_.reset();
}

TPreviewContext TMainForm::Context() {
  // A load replaces the model and the engine, so the context is made afresh for a refresh and not
  // stored across loads.
  return TPreviewContext{*menus_,        document_->Table(),
                         *pluginEngine_, MenuImageList,
                         hooks_,         [this](std::string_view line) { DebugLog(line); }};
}

TPreviewRoots TMainForm::Roots() { return TPreviewRoots{TestMainMenu, popups_.get(), &previewIndex_}; }

void TMainForm::DebugLog(std::string_view line) { Debug->DebugMemo->Append(line); }

void TMainForm::ShowBox(const QString& text, const QString& caption, QMessageBox::Icon icon) {
  ShowMessageBox(this, TMessageBox{text, caption, icon});
}

void TMainForm::Guarded(const std::function<void()>& command) {
  // Qt does not support exceptions that leave a slot, so they end here in a box. A file error gets
  // a text about the file, another std::exception the text for unexpected failures. What the
  // command did before it threw stays done.
  try {
    command();
  } catch (const std::exception& error) {
    const auto* fileError = dynamic_cast<const EFileError*>(&error);
    ShowBox(fileError ? FileErrorText(*fileError) : UnexpectedFailureText(error), QStringLiteral("Glossmith"),
            QMessageBox::Critical);
  }
}

void TMainForm::LoadMenuFile(const std::string& fileName, TVPMenu& menus, TPluginEngine& engine) {
  // The namespace is needed: unqualified, the name would find this method and call it again
  // without end.
  glossmith::LoadMenuFile(fileName, menus, engine);
}

std::string TMainForm::GetTranslation(const std::string& original) const { return document_->GetTranslation(original); }

void TMainForm::ReplaceModel(std::unique_ptr<TVPMenu> menus, std::unique_ptr<TPluginEngine> engine) {
  // The previews refer either to the current model (refreshed since the last
  // load) or to the retired one; whichever they use must stay alive.
  // The problems shown may name texts of the model freed here; they are
  // found again once the window is idle, should the load stop before its
  // refresh.
  ShowProblems({});
  // Say the previews show model A and a load brings B but stops before its refresh. A is retired
  // and B is current. The next load brings C: A is still retired, so this line leaves it alone,
  // and the assignment below frees B, which the previews were not rebuilt from. Overwriting
  // RetiredMenus here would free A under the previews.
  if (!load_.RetiredMenus) load_.RetiredMenus = std::move(menus_);
  menus_ = std::move(menus);
  TextsModel->MenusReplaced();
  // These three were worked out from the old model. They are dropped here and not in the refresh,
  // since a load can stop between the two.
  load_.ReachableTexts.reset();
  load_.LanguageFileProblems.reset();
  suggestions_.reset();
  pluginEngine_ = std::move(engine);
  follower_->ChecksStale();
}

void TMainForm::FillPluginCheckList(const std::set<std::string>& ticked) {
  Plugins->Filling = true;
  Plugins->PluginCheckList->clear();
  for (int i = 0; i < pluginEngine_->Plugins.Count(); ++i) {
    const std::string name = pluginEngine_->Plugins.Names(i);
    auto* item = new QListWidgetItem(ToDisplay(name), Plugins->PluginCheckList);
    // The row shows a form of the name meant for display; the exact bytes are kept here, and
    // PluginCheckListClickCheck hands them back to the engine, so a name need not survive the
    // conversion to be found.
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool on = ticked.count(name) > 0;
    // Switched on before the state is read below, so the check mark comes from the engine: a
    // plugin that is on there shows as checked even when `ticked` does not name it.
    if (on) pluginEngine_->SetPluginEnabled(name, true);
    item->setCheckState(pluginEngine_->IsPluginOn(name) ? Qt::Checked : Qt::Unchecked);
  }
  Plugins->Filling = false;
}

void TMainForm::LoadButtonClick() {
  // On the answer Save this waits for SaveTranslation, and a save that fails or is cancelled keeps
  // the load from starting.
  if (!ResolveUnsavedChanges(questions_.AskSaveBeforeLoad)) return;
  Guarded([this] { LoadFiles(); });
}

// The menu file is read into a new model and engine, so a failure there leaves the window as it
// was. Once ReplaceModel has run, a failure in OpenLanguageFile leaves the new model current while
// the previews still show the old one, which RetiredMenus keeps alive for them.
void TMainForm::LoadFiles() {
  const std::string menusFile = FileNameBytes(Files->MenusFileEdit->text());
  const std::string typedLanguageFile = FileNameBytes(Files->LanguageFileEdit->text());
  if (FileKindOf(menusFile) == TFileKind::Missing) {
    ShowBox(tr("Menus file does not exist. Check the file name and try again."), tr("Error"), QMessageBox::Critical);
    return;
  }
  // Refused before anything is read or replaced: a folder, a device or a pipe.
  for (const std::string& name : {menusFile, typedLanguageFile}) {
    // An empty language file name means a new, nameless translation, and a missing file passes
    // here because OpenLanguageFile deals with it.
    if (!name.empty() && FileKindOf(name) == TFileKind::NotRegular) throw ENotRegularFileError(name);
  }
  auto menus = std::make_unique<TVPMenu>();
  auto engine = std::make_unique<TPluginEngine>([this](std::string_view line) { DebugLog(line); });
  LoadMenuFile(menusFile, *menus, *engine);
  // Asked while the old engine and the old list still stand; the two calls below replace them.
  const std::set<std::string> ticked = PluginTicksToKeep();
  ReplaceModel(std::move(menus), std::move(engine));
  FillPluginCheckList(ticked);
  document_->SetMenuFile(CanonicalFileName(menusFile));
  OpenLanguageFile(typedLanguageFile);
  WarnAboutLoadedFile();
  RememberFiles();
  UpdateTitle();
  shortcuts_.ForgetNotes();
  // Rebuilds the previews from the new model and frees the old one, so the comparison and the
  // recovery that follow find the window in step with the files.
  RefreshButtonClick();
  CompareWithPreviousRelease();
  OfferRecovery();
}

void TMainForm::OpenLanguageFile(const std::string& languageFile) {
  // A copy, because opening a file replaces the table. It is what Keep translations puts back
  // further down.
  const std::vector<std::string> before = document_->Table().Translations().Lines();
  const int previousPage = CodePage();
  // The page is set before the file is opened, so that its bytes are read by it. If opening
  // throws, the previous page returns, since the translation in memory is still the old one.
  SetCodePage(CodePageFor(languageFile));
  try {
    if (languageFile.empty()) {
      document_->StartNameless();
    } else {
      document_->Open(languageFile);
    }
  } catch (...) {
    SetCodePage(previousPage);
    throw;
  }
  // --encoding names the page of the file opened at start, never of the next one.
  if (load_.RunCodePage && !languageFile.empty()) RememberCodePage(languageFile);
  load_.RunCodePage.reset();
  if (languageFile.empty() || FileKindOf(languageFile) != TFileKind::Missing) return;
  TStringList kept;
  kept.Assign(before);
  const int count = CountTranslationLines(kept);
  // A journal waiting for the file is offered first: keeping the lines in
  // memory would otherwise set it aside.
  if (document_->RecoverableChanges() > 0) OfferRecovery();
  if (count == 0) {
    ShowBox(tr("Language file does not exist. It will be created when you save translation."), tr("Warning"),
            QMessageBox::Warning);
  } else if (questions_.AskKeepTranslations(Files->LanguageFileEdit->text(), count)) {
    // Puts back the old lines as they stood, including those CountTranslationLines passes over;
    // the count just decides whether to ask.
    document_->AddLines(before);
  }
}

void TMainForm::RefreshButtonClick() {
  RefreshPreviews(Context(), TestMainMenu, *popups_, TPreviewBuilder::kDefaultItemLimit, &previewIndex_);
  // The problems shown name the items just replaced, and maybe the texts of
  // the model going next; the checks run again once the window is idle.
  ShowProblems({});
  // The texts to count depend on the menu file alone: collected again only
  // when a load replaced (and retired) the model since the last refresh.
  if (load_.RetiredMenus) progress_.SetMenus(*menus_, document_->Table());
  // Not earlier: the previews pointed into this model until the rebuild above, and the test before
  // this line reads the pointer as the sign that a load took place.
  load_.RetiredMenus.reset();
  // The shortcuts run menuClick on items of the menu rebuilt above, so a refresh has to bind them
  // again.
  shortcuts_.Bind(
      this, TestMainMenu, [this](TPreviewItem* item) { menuClick(item); }, OwnShortcuts(),
      [this](const TUnboundShortcut& unbound) {
        Debug->DebugMemo->AppendNote([unbound] { return UnboundShortcutNote(unbound); });
      });
  // Only the previews are new: the table is as it was last counted (a load
  // counts it above).
  ShowCounts();
  follower_->PreviewsRebuilt();
  ShowTextsAnew();
}

void TMainForm::SaveButtonClick() {
  Guarded([this] { SaveTranslation(); });
}

void TMainForm::SaveAsClick() {
  Guarded([this] { SaveTranslationAs(); });
}

// True means the file was written; on false, ResolveUnsavedChanges stops the load or the close
// that asked. This method and SaveTranslationAs call each other: a nameless translation goes there
// for a name, and choosing the current file leads back here.
bool TMainForm::SaveTranslation() {
  if (!document_->IsOpen()) {
    statusBar()->showMessage(tr("Nothing to save: no translation is loaded."), 5000);
    return false;
  }
  if (document_->FileName().empty()) return SaveTranslationAs();
  if (!MaySaveDespiteNul()) return false;
  bool merged = false;
  try {
    if (!SettleDiskChange(merged)) return false;
  } catch (const EFileError& error) {
    // The file became a folder, a pipe, unreadable: the work stays unsaved.
    ShowSaveFailure(error);
    return false;
  }
  if (!WriteTo(document_->FileName())) return false;
  // Comes after WriteTo, so that this message replaces the shorter one shown there. It has no time
  // limit and stays until another message takes its place.
  if (merged) {
    statusBar()->showMessage(tr("Merged with the changes another program made to %1, and saved. Undo starts from here.")
                                 .arg(QFileInfo(FileNameText(document_->FileName())).fileName()));
  }
  return true;
}

bool TMainForm::SaveTranslationAs() {
  // SaveTranslation then says that there is nothing to save and returns false.
  if (!document_->IsOpen()) return SaveTranslation();
  const auto chosen = questions_.ChooseSaveFile(FileNameText(document_->FileName()));
  if (!chosen) return false;
  const std::string fileName = CanonicalFileName(FileNameBytes(*chosen));
  // Picking the current file is an ordinary save, so it goes through SettleDiskChange, which the
  // path below does not.
  if (fileName == document_->FileName()) return SaveTranslation();
  // A missing file needs no question, and a folder or a pipe is refused by WriteTo.
  if (FileKindOf(fileName) == TFileKind::Regular && !questions_.AskReplaceFile(*chosen)) return false;
  // Asked whether or not the file exists, because a journal can wait for a file that is gone.
  if (const size_t waiting = WaitingJournalRecords(fileName);
      waiting > 0 && !questions_.AskReplaceWaitingJournal(*chosen, static_cast<int>(waiting))) {
    return false;
  }
  if (!WriteTo(fileName)) return false;
  // Changed after the write succeeded, so a refused or failed save leaves the box with the name it
  // had.
  Files->LanguageFileEdit->setText(FileNameText(fileName));
  RememberCodePage(fileName);
  return true;
}

// A file deleted meanwhile is simply written again.
bool TMainForm::SettleDiskChange(bool& merged) {
  // The result is true to go on with the save and false to stop. `merged` is set by a merge and
  // otherwise left as it came, so the caller starts it at false.
  if (document_->CheckDisk() != TDiskChange::Changed) return true;
  switch (questions_.AskChangedOnDisk(QFileInfo(FileNameText(document_->FileName())).fileName())) {
    case TDiskChoice::Merge:
      // An empty file is more often a truncation than another program's work.
      if (FileKindOf(document_->FileName()) == TFileKind::Regular && ReadFileBytes(document_->FileName()).empty() &&
          !questions_.AskMergeIntoEmpty(QFileInfo(FileNameText(document_->FileName())).fileName())) {
        return false;
      }
      // Changes the table in memory; the file gets the merged lines from the WriteTo call that
      // follows in SaveTranslation.
      document_->MergeWithDisk();
      merged = true;
      return true;
    case TDiskChoice::Overwrite:
      return true;
    case TDiskChoice::Cancel:
      return false;
  }
  return false;
}

bool TMainForm::WriteTo(const std::string& fileName) {
  try {
    if (FileKindOf(fileName) == TFileKind::NotRegular) throw ENotRegularFileError(fileName);
    if (fileName == document_->FileName()) {
      document_->Save();
    } else {
      document_->SaveAs(fileName);
    }
  } catch (const EFileError& error) {
    // The failure is shown here and answered with false, so it does not reach Guarded and is not
    // reported a second time.
    UpdateTitle();
    ShowSaveFailure(error);
    return false;
  }
  RememberFiles();
  UpdateTitle();
  KeepSnapshotOfSave(fileName);
  statusBar()->showMessage(tr("Translation saved."), 5000);
  return true;
}

void TMainForm::ShowSaveFailure(const std::exception& error) {
  // Can come round again: SaveTranslationAs writes through WriteTo, which returns here after
  // another failure, until a save succeeds or the user gives up. The outcome of that second save
  // is not passed back, so the first one still reports false.
  if (AskSaveAsAfterFailure(this,
                            TMessageBox{FailureMessage(error), QStringLiteral("Glossmith"), QMessageBox::Critical})) {
    SaveTranslationAs();
  }
}

std::optional<QString> TMainForm::RunOpenDialog(const QString& current) {
  if (!current.isEmpty()) Files->OpenDialog->selectFile(current);
  if (Files->OpenDialog->exec() != QDialog::Accepted || Files->OpenDialog->selectedFiles().isEmpty())
    return std::nullopt;
  return Files->OpenDialog->selectedFiles().first();
}

void TMainForm::PickFileInto(QLineEdit* edit) {
  // The empty name makes RunOpenDialog leave the dialog's selection alone, and a cancelled dialog
  // leaves the box's text as it was.
  if (const auto chosen = questions_.ChooseFile(QString())) edit->setText(*chosen);
}

void TMainForm::SelectMenuButtonClick() { PickFileInto(Files->MenusFileEdit); }
void TMainForm::SelectLanguageButtonClick() { PickFileInto(Files->LanguageFileEdit); }

QString TMainForm::AboutText() const {
  return tr("Glossmith, version %1").arg(QLatin1String(kGlossmithVersion)) + QStringLiteral("\n\n") +
         tr("A translator's workbench for the menus of the Vesprel web browser.") + u'\n' +
         tr("Made by the Glossmith developers. Free to use, share and change.");
}

void TMainForm::AboutButtonClick() {
  Guarded([this] { ShowBox(AboutText(), tr("About"), QMessageBox::Information); });
}

void TMainForm::menuClick(TPreviewItem* item) {
  if (!item || !item->Tag) return;
  navigation_.LastVisited = item;  // Next untranslated goes on from here
  if (AskAndAnswer(*item)) StayInMenuOf(item);
}

void TMainForm::TranslateSubmenu(TPreviewItem* highlighted) {
  // F2 in a preview leads here. Entries other than submenus are ignored; their question comes
  // through menuClick.
  if (!highlighted || !highlighted->Tag || highlighted->Tag->ItemType != itMenu) return;
  navigation_.LastVisited = highlighted;
  if (AskAndAnswer(*highlighted)) StayInMenuOf(highlighted);
}

bool TMainForm::AskAndAnswer(TPreviewItem& item) {
  // Both texts are copies: Answer changes the table, and its signals then word the previews anew,
  // this item included.
  const std::string original = item.Tag->Text;
  const std::string caption = item.Caption();
  const TAnswer answer = questions_.AskTranslation
                             ? questions_.AskTranslation(original, caption)
                             : AskTranslationBox(this, original, caption, PlaceOfItem(&item), FactsAbout(item));
  const TAnswerOutcome outcome = document_->Answer(original, caption, answer);
  if (outcome == TAnswerOutcome::NoChange) statusBar()->showMessage(tr("No change."), 3000);
  // An answer that changes nothing still counts as given, so the menu opens again after it; a
  // cancelled question leaves it closed.
  return outcome != TAnswerOutcome::Cancelled;
}

// The next item of the same menu is usually next to translate: the menu
// opens again where the user was, once the answered one has closed.
void TMainForm::StayInMenuOf(TPreviewItem* item) {
  if (!actions_.StayInMenuAction->isChecked() || !isVisible()) return;
  // Runs once control is back in the event loop. The item may be deleted by then, which the
  // QPointer shows as null, and an open popup or dialog means that the user is already elsewhere.
  QTimer::singleShot(0, this, [this, item = QPointer<TPreviewItem>(item)] {
    if (item && !QApplication::activePopupWidget() && !QApplication::activeModalWidget()) Reveal(item);
  });
}

void TMainForm::ShowChangedTranslation(const std::string& original, const std::string& translation) {
  ShowTranslation(Roots(), original, translation);
}

void TMainForm::ShowDocumentAnew() {
  ShowTranslationsAsMatchedNow();
  UpdateSaveCommands();
  UpdateTitle();
}

void TMainForm::PluginCheckListClickCheck() {
  std::vector<std::pair<std::string, bool>> lines;
  // Reads the whole list and not just the row that changed, so SwitchPlugins gets the full state
  // of the plugins in the order of the list.
  for (int i = 0; i < Plugins->PluginCheckList->count(); ++i) {
    const QListWidgetItem* item = Plugins->PluginCheckList->item(i);
    lines.emplace_back(item->data(Qt::UserRole).toByteArray().toStdString(), item->checkState() == Qt::Checked);
  }
  SwitchPlugins(*pluginEngine_, lines, Roots());
  // Ticks are stored per menu file, so without a file name there is nothing to store them under.
  if (!load_.MenusFile.isEmpty()) TWindowSettings().SetTickedPlugins(load_.MenusFile, TickedPlugins());
  follower_->PluginsTicked();
}

bool TMainForm::HasUnsavedChanges() const { return document_->IsModified(); }

void TMainForm::UpdateTitle() {
  const std::string& file = document_->FileName();
  const QString program = QStringLiteral("Glossmith");
  // A file de.cfg gives "de.cfg[*] — Glossmith". Both strings go into one arg call below, so a
  // file name that contains "%2" is not filled in a second time.
  const QString name = file.empty() ? QString() : QFileInfo(FileNameText(file)).fileName();
  // "[*]" is where Qt shows the unsaved mark.
  setWindowTitle((name.isEmpty() ? program + QStringLiteral("[*]") : QStringLiteral("%1[*] — %2").arg(name, program)) +
                 JournalTitleMark());
  setWindowModified(HasUnsavedChanges());
}

void TMainForm::UpdateSaveCommands() {
  const bool open = document_->IsOpen();
  for (QAction* action : {actions_.SaveAction, actions_.SaveAsAction}) action->setEnabled(open);
  // Takes the opposite state of the two save actions, so it is enabled while no translation is
  // open.
  actions_.SaveUnavailable->setEnabled(!open);
}

bool TMainForm::ResolveUnsavedChanges(const std::function<QMessageBox::StandardButton()>& ask) {
  // True lets the caller go on: nothing was unsaved, it was saved now, or the user gave it up.
  // Nothing is dropped here; that is left to the load or the close.
  if (!HasUnsavedChanges()) return true;
  switch (ask()) {
    case QMessageBox::Save:
      return SaveTranslation();
    case QMessageBox::Discard:
      // Given up only once what replaces it is there: a load that fails
      // keeps the work and its journal.
      return true;
    default:
      return false;
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (ResolveUnsavedChanges(questions_.AskSaveOnClose)) {
    StoreWindowState();
    document_->Close();  // lets go of the file for whoever opens it next
    event->accept();
  } else {
    // An ignored close event keeps the window open, so after Cancel or a failed save the user goes
    // on with the work still in memory.
    event->ignore();
  }
}

}  // namespace glossmith
