// The window's own commands (tool bar, find field, undo history) and the
// code-page choice.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "checks_pane.h"
#include "debug_memo.h"
#include "document/document_journal.h"
#include "document_follower.h"
#include "interface_language.h"
#include "main_form.h"
#include "platform/code_page_display.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "preview/popups.h"
#include "preview/preview_item.h"
#include "window_settings.h"
#include "wording_aids.h"

namespace glossmith {

namespace {

// Worded by RetranslateUi, like every text of the window.
QAction* NewCommand(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}

// The platform's keys for the command, then those the README documents
// where the platform lacks them.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& documented) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  for (const QKeySequence& key : documented) {
    if (!keys.contains(key)) keys.push_back(key);
  }
  return keys;
}

QMenu* NewSubmenu(QMenu* menu, const char* name) {
  QMenu* submenu = menu->addMenu(QString());
  submenu->setObjectName(QString::fromLatin1(name));
  return submenu;
}

}  // namespace

void TMainForm::CreateCommands() {
  CommandBar = addToolBar(QString());
  CommandBar->setObjectName(QStringLiteral("CommandBar"));
  CommandBar->setMovable(false);
  CommandBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

  LoadAction = NewCommand(this, "LoadAction", KeysOf(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}));
  SaveAction = NewCommand(this, "SaveAction", KeysOf(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)}));
  SaveAsAction =
      NewCommand(this, "SaveAsAction", KeysOf(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
  // Ctrl+S with nothing loaded: a word in the status bar, never a write.
  saveUnavailable_ = new QShortcut(SaveAction->shortcut(), this);
  saveUnavailable_->setObjectName(QStringLiteral("SaveUnavailableShortcut"));
  connect(saveUnavailable_, &QShortcut::activated, this, [this] { SaveTranslation(); });
  // F5 alone: the platform's Ctrl+R is the browser's Reload, which a preview shows.
  RefreshAction = NewCommand(this, "RefreshAction", {QKeySequence(Qt::Key_F5)});
  UndoAction = NewCommand(this, "UndoAction", KeysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
  RedoAction = NewCommand(
      this, "RedoAction",
      KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  NextUntranslatedAction = NewCommand(this, "NextUntranslatedAction", {QKeySequence(Qt::CTRL | Qt::Key_J)});
  PreviousUntranslatedAction = NewCommand(this, "PreviousUntranslatedAction", {QKeySequence(Qt::CTRL | Qt::Key_K)});
  FindAction = NewCommand(this, "FindAction", KeysOf(QKeySequence::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)}));
  CreateExchangeCommands();
  CreateSourceCommands();
  CreateReleaseCommands();
  RemoveUnusedAction = NewCommand(this, "RemoveUnusedAction", {});
  TranslateSameTextAction = NewCommand(this, "TranslateSameTextAction", {});
  NextProblemAction = NewCommand(this, "NextProblemAction", {QKeySequence(Qt::Key_F8)});
  PreviousProblemAction = NewCommand(this, "PreviousProblemAction", {QKeySequence(Qt::SHIFT | Qt::Key_F8)});
  AboutAction = NewCommand(this, "AboutAction", {});
  StayInMenuAction = NewCommand(this, "StayInMenuAction", {});
  StayInMenuAction->setCheckable(true);
  StayInMenuAction->setChecked(TWindowSettings().StayInMenu());
  connect(StayInMenuAction, &QAction::toggled, this, [](bool stay) { TWindowSettings().SetStayInMenu(stay); });

  FindEdit = new QLineEdit(CommandBar);
  FindEdit->setObjectName(QStringLiteral("FindEdit"));
  FindEdit->setClearButtonEnabled(true);
  FindEdit->setMaximumWidth(260);

  wordingAids_ = new TWordingAids(this);
  connect(wordingAids_, &TWordingAids::Changed, this, [this] { ChecksStale(); });
  connect(wordingAids_, &TWordingAids::GlossaryRefused, this,
          [this](const QString& message) { ShowBox(message, QStringLiteral("Glossmith"), QMessageBox::Warning); });
  // Load, Save and Refresh are in the window's menu and the file panel's buttons.
  RecoverAction = NewCommand(this, "RecoverAction", {});
  CreateWindowMenu();
  for (QAction* action : {UndoAction, RedoAction}) CommandBar->addAction(action);
  CommandBar->addSeparator();
  for (QAction* action : {PreviousUntranslatedAction, NextUntranslatedAction}) CommandBar->addAction(action);
  CommandBar->addSeparator();
  CommandBar->addWidget(FindEdit);

  ProgressLabel = new QLabel(this);
  ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
  statusBar()->addPermanentWidget(ProgressLabel);

  connect(LoadAction, &QAction::triggered, this, &TMainForm::LoadButtonClick);
  connect(AboutAction, &QAction::triggered, this, &TMainForm::AboutButtonClick);
  connect(NextProblemAction, &QAction::triggered, this, [this] { ChecksPane->ChooseNext(true); });
  connect(PreviousProblemAction, &QAction::triggered, this, [this] { ChecksPane->ChooseNext(false); });
  connect(SaveAction, &QAction::triggered, this, &TMainForm::SaveButtonClick);
  connect(SaveAsAction, &QAction::triggered, this, &TMainForm::SaveAsClick);
  connect(RecoverAction, &QAction::triggered, this, [this] { Guarded([this] { RecoverUnsavedWork(); }); });
  connect(RefreshAction, &QAction::triggered, this, [this] { Guarded([this] { RefreshButtonClick(); }); });
  connect(RemoveUnusedAction, &QAction::triggered, this, &TMainForm::RemoveUnusedTranslations);
  connect(TranslateSameTextAction, &QAction::triggered, this, &TMainForm::TranslateAllSameText);
  connect(UndoAction, &QAction::triggered, document_, &TTranslationDocument::Undo);
  connect(RedoAction, &QAction::triggered, document_, &TTranslationDocument::Redo);
  connect(document_, &TTranslationDocument::CanUndoChanged, UndoAction, &QAction::setEnabled);
  connect(document_, &TTranslationDocument::CanRedoChanged, RedoAction, &QAction::setEnabled);
  UndoAction->setEnabled(false);
  RedoAction->setEnabled(false);
  connect(document_, &TTranslationDocument::SavedChanged, this, &TMainForm::UpdateTitle);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
  connect(FindAction, &QAction::triggered, this, [this] {
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
  });
}

// The menu bar is the browser's preview, so the window's own commands live
// in a menu button at the start of the tool bar.
void TMainForm::CreateWindowMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("WindowMenu"));
  QMenu* file = NewSubmenu(menu, "FileMenu");
  for (QAction* action :
       {LoadAction, SaveAction, SaveAsAction, ExportAction, ImportAction, CompareMenuFileAction, RefreshAction}) {
    file->addAction(action);
  }
  file->addSeparator();
  file->addAction(ReferenceAction);
  file->addAction(RecoverAction);
  QMenu* edit = NewSubmenu(menu, "EditMenu");
  for (QAction* action : {UndoAction, RedoAction, FindAction}) edit->addAction(action);
  edit->addSeparator();
  for (QAction* action : {TranslateSameTextAction, CarryOverAction, RemoveUnusedAction}) edit->addAction(action);
  edit->addSeparator();
  edit->addAction(TranslationLanguageAction);
  edit->addAction(TranslationMemoryAction);
  edit->addSeparator();
  edit->addAction(StayInMenuAction);
  edit->addSeparator();
  wordingAids_->AddToMenu(edit);
  QMenu* go = NewSubmenu(menu, "GoMenu");
  for (QAction* action : {NextUntranslatedAction, PreviousUntranslatedAction}) go->addAction(action);
  go->addSeparator();
  for (QAction* action : {NextProblemAction, PreviousProblemAction}) go->addAction(action);
  viewMenu_ = NewSubmenu(menu, "ViewMenu");
  connect(viewMenu_, &QMenu::aboutToShow, this, &TMainForm::FillViewMenu);
  FillInterfaceLanguageMenu(NewSubmenu(menu, "InterfaceLanguageMenu"));
  NewSubmenu(menu, "HelpMenu")->addAction(AboutAction);
  auto* button = new QToolButton(CommandBar);
  button->setObjectName(QStringLiteral("WindowMenuButton"));
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setFocusPolicy(Qt::TabFocus);
  CommandBar->addWidget(button);
  CommandBar->addSeparator();
  // The usual keys for a window's menu, since its menu bar is the preview's.
  // Alt+F10 anywhere; the Menu key only on the tool bar, since elsewhere it
  // opens the focused widget's own context menu (a panel's preview).
  auto* anywhere = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F10), this);
  connect(anywhere, &QShortcut::activated, button, &QToolButton::showMenu);
  auto* onToolBar = new QShortcut(QKeySequence(Qt::Key_Menu), CommandBar);
  onToolBar->setContext(Qt::WidgetWithChildrenShortcut);
  connect(onToolBar, &QShortcut::activated, button, &QToolButton::showMenu);
}

// One entry per pane (its window title), ticked while the pane shows.
void TMainForm::FillViewMenu() {
  viewMenu_->clear();
  for (QWidget* pane : Panes()) {
    QAction* entry = viewMenu_->addAction(pane->windowTitle());
    entry->setObjectName(pane->objectName() + QStringLiteral("ViewAction"));
    entry->setCheckable(true);
    entry->setChecked(!pane->isHidden());
    connect(entry, &QAction::toggled, this, [this, pane](bool shown) {
      pane->setVisible(shown);
      RememberPanes();
    });
  }
}

std::set<int> TMainForm::OwnShortcuts() const {
  std::set<int> keys;
  for (const QAction* action : actions()) {
    for (const QKeySequence& sequence : action->shortcuts()) keys.insert(sequence[0].toCombined());
  }
  return keys;
}

// An open menu holds the keyboard, so the window's keys reach it there: the
// menus close first, as a click elsewhere would close them.
void TMainForm::RunKeyFromMenu(int key) {
  for (int open = 0; open < 16 && QApplication::activePopupWidget(); ++open) QApplication::activePopupWidget()->close();
  for (QAction* action : actions()) {
    for (const QKeySequence& sequence : action->shortcuts()) {
      if (sequence[0].toCombined() != key) continue;
      if (action->isEnabled()) return action->trigger();
      if (action == SaveAction) return void(SaveTranslation());  // says there is nothing to save
    }
  }
}

void TMainForm::FollowFocus(QWidget* now) {
  const bool typing = qobject_cast<QLineEdit*>(now) || qobject_cast<QPlainTextEdit*>(now) ||
                      qobject_cast<QTextEdit*>(now) || qobject_cast<QAbstractSpinBox*>(now);
  shortcuts_.SetEnabled(!typing);
}

void TMainForm::CreateCodePageChoice() {
  CodePageLabel = new QLabel(Panel1);
  CodePageLabel->setObjectName(QStringLiteral("CodePageLabel"));
  CodePageCombo = new QComboBox(Panel1);
  CodePageCombo->setObjectName(QStringLiteral("CodePageCombo"));
  CodePageLabel->setBuddy(CodePageCombo);
  AddBesideLanguageFile(CodePageLabel, CodePageCombo);
  for (const TCodePageInfo& page : KnownCodePages()) CodePageCombo->addItem(QString(), page.Number);
  CodePageCombo->setCurrentIndex(CodePageCombo->findData(CodePage()));
  AddBesideLanguageFile(CodePageLabel, CodePageCombo);
  connect(CodePageCombo, &QComboBox::currentIndexChanged, this, &TMainForm::CodePageComboChange);
}

int TMainForm::CodePage() const { return document_->CodePage(); }

namespace {
const QString kCodePages = QStringLiteral("codepages");
}  // namespace

int TMainForm::CodePageFor(const std::string& languageFile) const {
  if (runCodePage_) return *runCodePage_;
  // Keyed by the canonical name: a link reaches its target's page.
  const int remembered = TWindowSettings().FileValue(kCodePages, FileNameText(CanonicalFileName(languageFile))).toInt();
  if (FindCodePage(remembered)) return remembered;
  return DefaultCodePageFor(FileKindOf(languageFile) == TFileKind::Regular ? ReadFileBytes(languageFile)
                                                                           : std::string());
}

void TMainForm::OpenAtStart(const QStringList& files, std::optional<int> codePage) {
  runCodePage_ = codePage;
  if (!files.isEmpty()) MenusFileEdit->setText(files[0]);
  if (files.size() > 1) LanguageFileEdit->setText(files[1]);
  // With no files named, the remembered ones open again if they are still there.
  if (files.isEmpty()) {
    const QString remembered = TWindowSettings().MenusFile();
    if (remembered.isEmpty()) return;
    if (!FileExists(FileNameBytes(remembered))) {
      statusBar()->showMessage(tr("The menu file of the last run is gone: %1").arg(remembered));
      return;
    }
  }
  LoadButtonClick();
}

void TMainForm::CodePageComboChange() {
  const int number = CodePageCombo->currentData().toInt();
  runCodePage_.reset();  // the user's choice now rules
  if (number != CodePage()) SetCodePage(number);
  if (!document_->FileName().empty()) RememberCodePage(document_->FileName());
}

// Only a page somebody chose is remembered; a guess is made afresh each time.
void TMainForm::RememberCodePage(const std::string& languageFile) {
  TWindowSettings().SetFileValue(kCodePages, FileNameText(CanonicalFileName(languageFile)), CodePage());
}

void TMainForm::SetCodePage(int number) {
  if (!FindCodePage(number)) return;
  document_->SetCodePage(number);
  suggestions_.reset();  // its originals compare by the page's rules
  const QSignalBlocker quiet(CodePageCombo);
  CodePageCombo->setCurrentIndex(CodePageCombo->findData(number));
  ShowProblems(problemTips_.Problems());  // described through the new page
  RedisplayTexts();
}

void TMainForm::RedisplayTexts() {
  ShowTranslationsAsMatchedNow();
  Roots().ForEach([](QWidget* root) { ForEachPreviewItem(root, [](TPreviewItem& item) { item.Redisplay(); }); });
  const QSignalBlocker quiet(PluginCheckList);
  for (int i = 0; i < PluginCheckList->count(); ++i) {
    QListWidgetItem* item = PluginCheckList->item(i);
    item->setText(ToDisplay(item->data(Qt::UserRole).toByteArray().toStdString()));
  }
  DebugMemo->Redisplay();
  follower_->TextsRedisplayed();
  ShowTextsAnew();
}

// A double-byte page tells apart originals that a single-byte one folds
// together (a trail byte taken for a letter), so a text may match another
// line of the table, or none, after the page changed.
void TMainForm::ShowTranslationsAsMatchedNow() {
  std::map<std::string, std::string> changed;
  Roots().ForEach([this, &changed](QWidget* root) {
    ForEachPreviewItem(root, [this, &changed](TPreviewItem& item) {
      if (!item.Tag) return;
      const std::string translation = document_->GetTranslation(item.Tag->Text);
      const std::string& shown = translation.empty() ? item.Tag->Text : translation;
      if (item.Caption() != shown || item.StatusIcon() != StatusIconFor(!translation.empty(), item.Tag->IsPlugin)) {
        changed.emplace(item.Tag->Text, translation);
      }
    });
  });
  for (const auto& [original, translation] : changed) ShowTranslation(Roots(), original, translation);
}

void TMainForm::ApplicationHint(const std::string& hint) {
  if (hint.empty()) {
    statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(ToDisplay(hint));
  }
}

void TMainForm::ShowProgress() {
  progress_.Recount(document_->Table());
  ShowCounts();
}

void TMainForm::ShowCounts() {
  // "%n" is the number of texts, which chooses the plural form.
  ProgressLabel->setText(tr("%1 of %n text(s) translated (%2%)", nullptr, static_cast<int>(progress_.Texts()))
                             .arg(progress_.Translated())
                             .arg(progress_.Percent()));
  for (int i = 0; i < popups_->Count(); ++i) {
    TVPPopup& popup = *(*popups_)[i];
    if (!popup.Panel) continue;
    const size_t left = progress_.LeftIn(popup.Name);
    QString text = ToDisplay(popup.Name);
    if (left > 0) text = tr("%1 \u2014 %n left", nullptr, static_cast<int>(left)).arg(text);
    popup.Panel->setText(text);
  }
}

}  // namespace glossmith
