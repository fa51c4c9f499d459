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
  // The parent owns the action, so nothing deletes it by hand. The object name is the member's own
  // name, by which tests find it.
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // Registering the action with the window makes its keys work even when no menu or tool bar shows
  // it. It also puts the action into actions(), the list that OwnShortcuts and RunKeyFromMenu
  // walk; an action left out of it would be unknown to both.
  window->addAction(action);
  return action;
}

// The platform's keys for the command, then those the README documents
// where the platform lacks them.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& documented) {
  // The platform's bindings stay in front, so shortcut() and the menus show the platform's first
  // choice. A documented key already in the list is not added twice. Where the platform has no
  // binding for Save As, the result is just Ctrl+Shift+S.
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  for (const QKeySequence& key : documented) {
    if (!keys.contains(key)) keys.push_back(key);
  }
  return keys;
}

QMenu* NewSubmenu(QMenu* menu, const char* name) {
  // Made without a title, which is set with the window's other texts; until then the object name
  // is what identifies it.
  QMenu* submenu = menu->addMenu(QString());
  submenu->setObjectName(QString::fromLatin1(name));
  return submenu;
}

}  // namespace

// Builds the actions first, then the menu and tool bar that show them, then the connections. It
// needs document_ to exist, since signals are connected to and from it. ChecksPane is read only
// when an action fires, so it may be made later.
void TMainForm::CreateCommands() {
  actions_.CommandBar = addToolBar(QString());
  actions_.CommandBar->setObjectName(QStringLiteral("CommandBar"));
  actions_.CommandBar->setMovable(false);
  actions_.CommandBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

  actions_.LoadAction =
      NewCommand(this, "LoadAction", KeysOf(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}));
  actions_.SaveAction =
      NewCommand(this, "SaveAction", KeysOf(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)}));
  actions_.SaveAsAction =
      NewCommand(this, "SaveAsAction", KeysOf(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
  // Ctrl+S with nothing loaded: a word in the status bar, never a write.
  actions_.SaveUnavailable = new QShortcut(actions_.SaveAction->shortcut(), this);
  actions_.SaveUnavailable->setObjectName(QStringLiteral("SaveUnavailableShortcut"));
  // Qt reports a key shared by two enabled shortcuts as ambiguous and runs neither, so this one
  // acts only while SaveAction is disabled. It takes the first of the action's keys.
  connect(actions_.SaveUnavailable, &QShortcut::activated, this, [this] { SaveTranslation(); });
  // F5 alone: the platform's Ctrl+R is the browser's Reload, which a preview shows.
  actions_.RefreshAction = NewCommand(this, "RefreshAction", {QKeySequence(Qt::Key_F5)});
  actions_.UndoAction =
      NewCommand(this, "UndoAction", KeysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
  actions_.RedoAction = NewCommand(
      this, "RedoAction",
      KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  actions_.NextUntranslatedAction = NewCommand(this, "NextUntranslatedAction", {QKeySequence(Qt::CTRL | Qt::Key_J)});
  actions_.PreviousUntranslatedAction =
      NewCommand(this, "PreviousUntranslatedAction", {QKeySequence(Qt::CTRL | Qt::Key_K)});
  actions_.FindAction =
      NewCommand(this, "FindAction", KeysOf(QKeySequence::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)}));
  // These three calls must stay ahead of CreateWindowMenu, which puts actions into the menus that
  // are not made in this function, such as ExportAction, ReferenceAction and CarryOverAction.
  CreateExchangeCommands();
  CreateSourceCommands();
  CreateReleaseCommands();
  actions_.RemoveUnusedAction = NewCommand(this, "RemoveUnusedAction", {});
  actions_.TranslateSameTextAction = NewCommand(this, "TranslateSameTextAction", {});
  actions_.NextProblemAction = NewCommand(this, "NextProblemAction", {QKeySequence(Qt::Key_F8)});
  actions_.PreviousProblemAction = NewCommand(this, "PreviousProblemAction", {QKeySequence(Qt::SHIFT | Qt::Key_F8)});
  actions_.AboutAction = NewCommand(this, "AboutAction", {});
  actions_.StayInMenuAction = NewCommand(this, "StayInMenuAction", {});
  actions_.StayInMenuAction->setCheckable(true);
  actions_.StayInMenuAction->setChecked(TWindowSettings().StayInMenu());
  // Connected after setChecked, so that restoring the remembered tick does not write the setting
  // back.
  connect(actions_.StayInMenuAction, &QAction::toggled, this, [](bool stay) { TWindowSettings().SetStayInMenu(stay); });

  find_.FindEdit = new QLineEdit(actions_.CommandBar);
  find_.FindEdit->setObjectName(QStringLiteral("FindEdit"));
  find_.FindEdit->setClearButtonEnabled(true);
  find_.FindEdit->setMaximumWidth(260);

  // Must exist before CreateWindowMenu, which asks it to add its own entries to the Edit menu.
  wordingAids_ = new TWordingAids(this);
  // Passes through ChecksStale, which does nothing while there is no follower_ yet.
  connect(wordingAids_, &TWordingAids::Changed, this, [this] { ChecksStale(); });
  connect(wordingAids_, &TWordingAids::GlossaryRefused, this,
          [this](const QString& message) { ShowBox(message, QStringLiteral("Glossmith"), QMessageBox::Warning); });
  // Load, Save and Refresh are in the window's menu and the file panel's buttons.
  actions_.RecoverAction = NewCommand(this, "RecoverAction", {});
  // The call also puts the menu button and a separator on the tool bar. Widgets appear there in
  // the order they are added, so it comes before Undo and Redo to keep the button at the start.
  CreateWindowMenu();
  for (QAction* action : {actions_.UndoAction, actions_.RedoAction}) actions_.CommandBar->addAction(action);
  actions_.CommandBar->addSeparator();
  for (QAction* action : {actions_.PreviousUntranslatedAction, actions_.NextUntranslatedAction})
    actions_.CommandBar->addAction(action);
  actions_.CommandBar->addSeparator();
  actions_.CommandBar->addWidget(find_.FindEdit);

  status_.ProgressLabel = new QLabel(this);
  status_.ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
  statusBar()->addPermanentWidget(status_.ProgressLabel);

  connect(actions_.LoadAction, &QAction::triggered, this, &TMainForm::LoadButtonClick);
  connect(actions_.AboutAction, &QAction::triggered, this, &TMainForm::AboutButtonClick);
  connect(actions_.NextProblemAction, &QAction::triggered, this, [this] { ChecksPane->ChooseNext(true); });
  connect(actions_.PreviousProblemAction, &QAction::triggered, this, [this] { ChecksPane->ChooseNext(false); });
  connect(actions_.SaveAction, &QAction::triggered, this, &TMainForm::SaveButtonClick);
  connect(actions_.SaveAsAction, &QAction::triggered, this, &TMainForm::SaveAsClick);
  // Guarded catches a file error and shows it in a box; an exception must not travel from a slot
  // into Qt's event loop.
  connect(actions_.RecoverAction, &QAction::triggered, this, [this] { Guarded([this] { RecoverUnsavedWork(); }); });
  connect(actions_.RefreshAction, &QAction::triggered, this, [this] { Guarded([this] { RefreshButtonClick(); }); });
  connect(actions_.RemoveUnusedAction, &QAction::triggered, this, &TMainForm::RemoveUnusedTranslations);
  connect(actions_.TranslateSameTextAction, &QAction::triggered, this, &TMainForm::TranslateAllSameText);
  connect(actions_.UndoAction, &QAction::triggered, document_, &TTranslationDocument::Undo);
  connect(actions_.RedoAction, &QAction::triggered, document_, &TTranslationDocument::Redo);
  connect(document_, &TTranslationDocument::CanUndoChanged, actions_.UndoAction, &QAction::setEnabled);
  connect(document_, &TTranslationDocument::CanRedoChanged, actions_.RedoAction, &QAction::setEnabled);
  // The connections above deliver only later changes, so the starting state, with nothing to undo
  // or redo, is set by hand.
  actions_.UndoAction->setEnabled(false);
  actions_.RedoAction->setEnabled(false);
  connect(document_, &TTranslationDocument::SavedChanged, this, &TMainForm::UpdateTitle);
  // The signal covers the whole application, and `now` is null when no widget has the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
  connect(actions_.FindAction, &QAction::triggered, this, [this] {
    find_.FindEdit->setFocus(Qt::ShortcutFocusReason);
    find_.FindEdit->selectAll();
  });
}

// The menu bar is the browser's preview, so the window's own commands live
// in a menu button at the start of the tool bar.
void TMainForm::CreateWindowMenu() {
  // Parented to the window because QToolButton::setMenu does not take ownership of the menu.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("WindowMenu"));
  QMenu* file = NewSubmenu(menu, "FileMenu");
  for (QAction* action : {actions_.LoadAction, actions_.SaveAction, actions_.SaveAsAction, actions_.ExportAction,
                          actions_.ImportAction, actions_.CompareMenuFileAction, actions_.RefreshAction}) {
    file->addAction(action);
  }
  file->addSeparator();
  file->addAction(actions_.ReferenceAction);
  file->addAction(actions_.RecoverAction);
  QMenu* edit = NewSubmenu(menu, "EditMenu");
  for (QAction* action : {actions_.UndoAction, actions_.RedoAction, actions_.FindAction}) edit->addAction(action);
  edit->addSeparator();
  for (QAction* action : {actions_.TranslateSameTextAction, actions_.CarryOverAction, actions_.RemoveUnusedAction})
    edit->addAction(action);
  edit->addSeparator();
  edit->addAction(actions_.TranslationLanguageAction);
  edit->addAction(actions_.TranslationMemoryAction);
  edit->addSeparator();
  edit->addAction(actions_.StayInMenuAction);
  edit->addSeparator();
  wordingAids_->AddToMenu(edit);
  QMenu* go = NewSubmenu(menu, "GoMenu");
  for (QAction* action : {actions_.NextUntranslatedAction, actions_.PreviousUntranslatedAction}) go->addAction(action);
  go->addSeparator();
  for (QAction* action : {actions_.NextProblemAction, actions_.PreviousProblemAction}) go->addAction(action);
  actions_.ViewMenu = NewSubmenu(menu, "ViewMenu");
  // Filled anew at each opening, so the ticks and the entries match the panes as they are then,
  // however they were shown, hidden or added.
  connect(actions_.ViewMenu, &QMenu::aboutToShow, this, &TMainForm::FillViewMenu);
  FillInterfaceLanguageMenu(NewSubmenu(menu, "InterfaceLanguageMenu"));
  NewSubmenu(menu, "HelpMenu")->addAction(actions_.AboutAction);
  auto* button = new QToolButton(actions_.CommandBar);
  button->setObjectName(QStringLiteral("WindowMenuButton"));
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  // The button can be reached with Tab, but a click on it does not take the focus from the widget
  // being worked in.
  button->setFocusPolicy(Qt::TabFocus);
  actions_.CommandBar->addWidget(button);
  actions_.CommandBar->addSeparator();
  // The usual keys for a window's menu, since its menu bar is the preview's.
  // Alt+F10 anywhere; the Menu key only on the tool bar, since elsewhere it
  // opens the focused widget's own context menu (a panel's preview).
  auto* anywhere = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F10), this);
  connect(anywhere, &QShortcut::activated, button, &QToolButton::showMenu);
  auto* onToolBar = new QShortcut(QKeySequence(Qt::Key_Menu), actions_.CommandBar);
  // The focus is usually in a child of the tool bar, such as this button, so the children must
  // count too.
  onToolBar->setContext(Qt::WidgetWithChildrenShortcut);
  connect(onToolBar, &QShortcut::activated, button, &QToolButton::showMenu);
}

// One entry per pane (its window title), ticked while the pane shows.
void TMainForm::FillViewMenu() {
  // Deletes the entries of the last opening, and with them their connections to the panes.
  actions_.ViewMenu->clear();
  for (QWidget* pane : Panes()) {
    QAction* entry = actions_.ViewMenu->addAction(pane->windowTitle());
    entry->setObjectName(pane->objectName() + QStringLiteral("ViewAction"));
    entry->setCheckable(true);
    // isHidden tells whether the pane itself was hidden. isVisible would also be false while a
    // parent is not shown, and would untick panes the user never closed. The tick is set before
    // connecting, so filling the menu neither toggles a pane nor stores the layout.
    entry->setChecked(!pane->isHidden());
    connect(entry, &QAction::toggled, this, [this, pane](bool shown) {
      pane->setVisible(shown);
      RememberPanes();
    });
  }
}

// Each entry is key and modifiers in one number: Ctrl+S is Qt::CTRL | Qt::Key_S. Only the first
// chord of a sequence counts. Disabled actions are included, so their keys stay the window's. Keys
// held by a plain QShortcut, such as Alt+F10, are not in the set.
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
  // activePopupWidget gives the innermost open popup, so nested menus close from the inside out.
  // The limit of 16 ends the loop if a popup does not close.
  for (int open = 0; open < 16 && QApplication::activePopupWidget(); ++open) QApplication::activePopupWidget()->close();
  for (QAction* action : actions()) {
    for (const QKeySequence& sequence : action->shortcuts()) {
      // Must encode keys the same way as OwnShortcuts, or a key listed there would find no action
      // here.
      if (sequence[0].toCombined() != key) continue;
      // The first enabled action with this key runs and ends the search; a disabled one lets it go
      // on. The exception is a disabled SaveAction, which does what the SaveUnavailable shortcut
      // does.
      if (action->isEnabled()) return action->trigger();
      if (action == actions_.SaveAction) return void(SaveTranslation());  // says there is nothing to save
    }
  }
}

// Switches the shortcut binder off while the focus is in a field that takes typed text, so that
// its keys do not compete with typing. A null `now` fails every cast and so switches it on.
void TMainForm::FollowFocus(QWidget* now) {
  const bool typing = qobject_cast<QLineEdit*>(now) || qobject_cast<QPlainTextEdit*>(now) ||
                      qobject_cast<QTextEdit*>(now) || qobject_cast<QAbstractSpinBox*>(now);
  shortcuts_.SetEnabled(!typing);
}

void TMainForm::CreateCodePageChoice() {
  Files->CodePageLabel = new QLabel(Files);
  Files->CodePageLabel->setObjectName(QStringLiteral("CodePageLabel"));
  Files->CodePageCombo = new QComboBox(Files);
  Files->CodePageCombo->setObjectName(QStringLiteral("CodePageCombo"));
  Files->CodePageLabel->setBuddy(Files->CodePageCombo);  // the label names the box for screen readers
  // The entries start without text and carry the page number as data. Code finds a page with
  // findData, so neither wording nor row order matters to it.
  for (const TCodePageInfo& page : KnownCodePages()) Files->CodePageCombo->addItem(QString(), page.Number);
  Files->CodePageCombo->setCurrentIndex(Files->CodePageCombo->findData(CodePage()));
  AddBesideLanguageFile(Files->CodePageLabel, Files->CodePageCombo);
  // Connected after the current page is selected; otherwise that selection would run
  // CodePageComboChange as if the user had made a choice.
  connect(Files->CodePageCombo, &QComboBox::currentIndexChanged, this, &TMainForm::CodePageComboChange);
}

int TMainForm::CodePage() const { return document_->CodePage(); }

namespace {
// CodePageFor reads and RememberCodePage writes under this name; with differing names a remembered
// page would never be found.
const QString kCodePages = QStringLiteral("codepages");
}  // namespace

// Three sources in order: the page chosen for this run, the page remembered for the file, then a
// guess from the file's bytes. It only answers; neither the document nor the settings change.
int TMainForm::CodePageFor(const std::string& languageFile) const {
  if (load_.RunCodePage) return *load_.RunCodePage;
  // Keyed by the canonical name: a link reaches its target's page.
  const int remembered = TWindowSettings().FileValue(kCodePages, FileNameText(CanonicalFileName(languageFile))).toInt();
  // A missing or non-numeric setting converts to 0. A number that is not a known page is passed
  // over, and the guess decides.
  if (FindCodePage(remembered)) return remembered;
  // Only a regular file is read. For a missing file, a folder or a pipe the guess is made from no
  // bytes at all, since reading a pipe could block.
  return DefaultCodePageFor(FileKindOf(languageFile) == TFileKind::Regular ? ReadFileBytes(languageFile)
                                                                           : std::string());
}

void TMainForm::OpenAtStart(const QStringList& files, std::optional<int> codePage) {
  // Set before the load starts, so that CodePageFor finds it during the load. Without a page for
  // this run it clears the override.
  load_.RunCodePage = codePage;
  if (!files.isEmpty()) Files->MenusFileEdit->setText(files[0]);
  // The first name is the menu file and the second the language file; further ones are ignored.
  // With one name, the language file box keeps what it holds.
  if (files.size() > 1) Files->LanguageFileEdit->setText(files[1]);
  // With no files named, the remembered ones open again if they are still there.
  if (files.isEmpty()) {
    const QString remembered = TWindowSettings().MenusFile();
    // Nothing remembered, as on a first run: the window stays empty without a message.
    if (remembered.isEmpty()) return;
    if (!FileExists(FileNameBytes(remembered))) {
      statusBar()->showMessage(tr("The menu file of the last run is gone: %1").arg(remembered));
      return;
    }
  }
  LoadButtonClick();
}

void TMainForm::CodePageComboChange() {
  const int number = Files->CodePageCombo->currentData().toInt();
  load_.RunCodePage.reset();  // the user's choice now rules
  // Skipped when the document already has this page, because SetCodePage shows every text anew.
  if (number != CodePage()) SetCodePage(number);
  // Comes after SetCodePage, because RememberCodePage stores the document's page, not `number`: a
  // page that SetCodePage refused is not remembered. A nameless document has no file to remember
  // it for.
  if (!document_->FileName().empty()) RememberCodePage(document_->FileName());
}

// Only a page somebody chose is remembered; a guess is made afresh each time.
void TMainForm::RememberCodePage(const std::string& languageFile) {
  TWindowSettings().SetFileValue(kCodePages, FileNameText(CanonicalFileName(languageFile)), CodePage());
}

void TMainForm::SetCodePage(int number) {
  if (!FindCodePage(number)) return;
  // Comes first, because CodePage() reads the document and everything below words or compares
  // texts by it.
  document_->SetCodePage(number);
  suggestions_.reset();  // its originals compare by the page's rules
  // Without the blocker, selecting the entry would run CodePageComboChange, which drops the page
  // chosen for this run and remembers this one as if the user had picked it.
  const QSignalBlocker quiet(Files->CodePageCombo);
  Files->CodePageCombo->setCurrentIndex(Files->CodePageCombo->findData(number));
  // Called directly, since UpdateChecks skips the display when the problems are the same, yet
  // their wording depends on the page. The parameter is taken by value, so the list is copied
  // before the shown one is replaced.
  ShowProblems(problemTips_.Problems());  // described through the new page
  RedisplayTexts();
}

void TMainForm::RedisplayTexts() {
  // Settles first which translation each item shows; the pass after it then draws all items
  // through the new page, also those whose bytes stayed the same.
  ShowTranslationsAsMatchedNow();
  Roots().ForEach([](QWidget* root) { ForEachPreviewItem(root, [](TPreviewItem& item) { item.Redisplay(); }); });
  // setText makes the list emit itemChanged, the signal a changed tick gives too. No tick changes
  // here, so it is held back.
  const QSignalBlocker quiet(Plugins->PluginCheckList);
  for (int i = 0; i < Plugins->PluginCheckList->count(); ++i) {
    QListWidgetItem* item = Plugins->PluginCheckList->item(i);
    // Decodes from the raw bytes kept with the item. The text on screen came through the former
    // page and may have lost bytes.
    item->setText(ToDisplay(item->data(Qt::UserRole).toByteArray().toStdString()));
  }
  Debug->DebugMemo->Redisplay();
  follower_->TextsRedisplayed();
  ShowTextsAnew();
}

// A double-byte page tells apart originals that a single-byte one folds
// together (a trail byte taken for a letter), so a text may match another
// line of the table, or none, after the page changed.
void TMainForm::ShowTranslationsAsMatchedNow() {
  // Collected first and applied after the walk, so the items do not change while they are visited.
  // A text shown by several items gets one entry.
  std::map<std::string, std::string> changed;
  Roots().ForEach([this, &changed](QWidget* root) {
    ForEachPreviewItem(root, [this, &changed](TPreviewItem& item) {
      // Items without a Tag carry no original to look up.
      if (!item.Tag) return;
      const std::string translation = document_->GetTranslation(item.Tag->Text);
      const std::string& shown = translation.empty() ? item.Tag->Text : translation;
      // The caption alone is not enough: if "OK" is translated as "OK", gaining or losing that
      // translation leaves the caption as it was and changes only the icon.
      if (item.Caption() != shown || item.StatusIcon() != StatusIconFor(!translation.empty(), item.Tag->IsPlugin)) {
        changed.emplace(item.Tag->Text, translation);
      }
    });
  });
  // An empty translation stands for none, so such a text is shown as its original again.
  for (const auto& [original, translation] : changed) ShowTranslation(Roots(), original, translation);
}

void TMainForm::ApplicationHint(const std::string& hint) {
  if (hint.empty()) {
    statusBar()->clearMessage();
  } else {
    // Given no timeout, so the hint stays until another message or an empty hint replaces it.
    statusBar()->showMessage(ToDisplay(hint));
  }
}

void TMainForm::ShowProgress() {
  // The recount belongs to changes of the table. ShowCounts only words the numbers already in
  // progress_, so it can run alone when just the wording changes.
  progress_.Recount(document_->Table());
  ShowCounts();
}

void TMainForm::ShowCounts() {
  // "%n" is the number of texts, which chooses the plural form.
  status_.ProgressLabel->setText(tr("%1 of %n text(s) translated (%2%)", nullptr, static_cast<int>(progress_.Texts()))
                                     .arg(progress_.Translated())
                                     .arg(progress_.Percent()));
  for (int i = 0; i < popups_->Count(); ++i) {
    TVPPopup& popup = *(*popups_)[i];
    // A popup without a panel has nowhere to show its count.
    if (!popup.Panel) continue;
    const size_t left = progress_.LeftIn(popup.Name);
    QString text = ToDisplay(popup.Name);
    // tr fills in the number before arg inserts the name, so a "%n" inside a popup's name stays as
    // it is. With 3 texts left, a popup named Tab reads "Tab — 3 left"; with none left, just
    // "Tab".
    if (left > 0) text = tr("%1 \u2014 %n left", nullptr, static_cast<int>(left)).arg(text);
    popup.Panel->setText(text);
  }
}

}  // namespace glossmith
