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
#include <QUndoStack>
#include <map>

#include "app/checks_pane.h"
#include "app/debug_memo.h"
#include "app/main_form.h"
#include "app/window_settings.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "preview/codepage.h"
#include "preview/popups.h"
#include "preview/preview_item.h"

namespace glossmith {

namespace {

QAction* NewCommand(QWidget* window, const char* name, const char* text, const QList<QKeySequence>& keys) {
  auto* action = new QAction(QString::fromLatin1(text), window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  if (!keys.isEmpty()) {
    action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text().remove(QLatin1Char('&')),
                                                     keys.first().toString(QKeySequence::NativeText)));
  }
  window->addAction(action);
  return action;
}

}  // namespace

void TMainForm::CreateCommands() {
  CommandBar = addToolBar(QStringLiteral("Commands"));
  CommandBar->setObjectName(QStringLiteral("CommandBar"));
  CommandBar->setMovable(false);
  CommandBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

  LoadAction = NewCommand(this, "LoadAction", "Load files", {QKeySequence(Qt::CTRL | Qt::Key_O)});
  SaveAction = NewCommand(this, "SaveAction", "Save translation", {QKeySequence(Qt::CTRL | Qt::Key_S)});
  SaveAsAction = NewCommand(this, "SaveAsAction", "Save as...", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  // Ctrl+S with nothing loaded: a word in the status bar, never a write.
  saveUnavailable_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  saveUnavailable_->setObjectName(QStringLiteral("SaveUnavailableShortcut"));
  connect(saveUnavailable_, &QShortcut::activated, this, [this] { SaveTranslation(); });
  RefreshAction = NewCommand(this, "RefreshAction", "Refresh menus", {QKeySequence(Qt::Key_F5)});
  UndoAction = NewCommand(this, "UndoAction", "Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  RedoAction = NewCommand(this, "RedoAction", "Redo",
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  NextUntranslatedAction =
      NewCommand(this, "NextUntranslatedAction", "Next untranslated", {QKeySequence(Qt::CTRL | Qt::Key_J)});
  PreviousUntranslatedAction =
      NewCommand(this, "PreviousUntranslatedAction", "Previous untranslated", {QKeySequence(Qt::CTRL | Qt::Key_K)});
  FindAction = NewCommand(this, "FindAction", "Find", {QKeySequence(Qt::CTRL | Qt::Key_F)});
  CreateExchangeCommands();
  RemoveUnusedAction = NewCommand(this, "RemoveUnusedAction", "Remove unused translations...", {});
  TranslateSameTextAction = NewCommand(this, "TranslateSameTextAction", "Translate all same-text matches", {});
  NextProblemAction = NewCommand(this, "NextProblemAction", "Next problem", {QKeySequence(Qt::Key_F8)});
  PreviousProblemAction =
      NewCommand(this, "PreviousProblemAction", "Previous problem", {QKeySequence(Qt::SHIFT | Qt::Key_F8)});
  AboutAction = NewCommand(this, "AboutAction", "About Glossmith", {});
  StayInMenuAction = NewCommand(this, "StayInMenuAction", "Stay in the menu after an answer", {});
  StayInMenuAction->setCheckable(true);
  StayInMenuAction->setChecked(TWindowSettings().StayInMenu());
  connect(StayInMenuAction, &QAction::toggled, this, [](bool stay) { TWindowSettings().SetStayInMenu(stay); });

  FindEdit = new QLineEdit(CommandBar);
  FindEdit->setObjectName(QStringLiteral("FindEdit"));
  FindEdit->setPlaceholderText(QStringLiteral("Find (Ctrl+F)"));
  FindEdit->setClearButtonEnabled(true);
  FindEdit->setMaximumWidth(260);

  // Load, Save and Refresh are in the window's menu and the file panel's buttons.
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
  connect(RefreshAction, &QAction::triggered, this, [this] { Guarded([this] { RefreshButtonClick(); }); });
  connect(RemoveUnusedAction, &QAction::triggered, this, &TMainForm::RemoveUnusedTranslations);
  connect(TranslateSameTextAction, &QAction::triggered, this, &TMainForm::TranslateAllSameText);
  connect(UndoAction, &QAction::triggered, UndoStack, &QUndoStack::undo);
  connect(RedoAction, &QAction::triggered, UndoStack, &QUndoStack::redo);
  connect(UndoStack, &QUndoStack::canUndoChanged, UndoAction, &QAction::setEnabled);
  connect(UndoStack, &QUndoStack::canRedoChanged, RedoAction, &QAction::setEnabled);
  UndoAction->setEnabled(false);
  RedoAction->setEnabled(false);
  connect(UndoStack, &QUndoStack::cleanChanged, this, &TMainForm::UpdateTitle);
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
  QMenu* file = menu->addMenu(QStringLiteral("&File"));
  for (QAction* action : {LoadAction, SaveAction, SaveAsAction, ExportAction, ImportAction, RefreshAction}) {
    file->addAction(action);
  }
  QMenu* edit = menu->addMenu(QStringLiteral("&Edit"));
  for (QAction* action : {UndoAction, RedoAction, FindAction}) edit->addAction(action);
  edit->addSeparator();
  for (QAction* action : {TranslateSameTextAction, RemoveUnusedAction}) edit->addAction(action);
  edit->addSeparator();
  edit->addAction(StayInMenuAction);
  QMenu* go = menu->addMenu(QStringLiteral("&Go"));
  for (QAction* action : {NextUntranslatedAction, PreviousUntranslatedAction}) go->addAction(action);
  go->addSeparator();
  for (QAction* action : {NextProblemAction, PreviousProblemAction}) go->addAction(action);
  viewMenu_ = menu->addMenu(QStringLiteral("&View"));
  viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
  connect(viewMenu_, &QMenu::aboutToShow, this, &TMainForm::FillViewMenu);
  menu->addMenu(QStringLiteral("&Help"))->addAction(AboutAction);
  auto* button = new QToolButton(CommandBar);
  button->setObjectName(QStringLiteral("WindowMenuButton"));
  button->setText(QStringLiteral("Menu"));
  button->setToolTip(QStringLiteral("Glossmith's own commands"));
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
  for (int i = 0; i < PaneSplitter->count(); ++i) {
    QWidget* pane = PaneSplitter->widget(i);
    QAction* entry = viewMenu_->addAction(pane->windowTitle());
    entry->setObjectName(pane->objectName() + QStringLiteral("ViewAction"));
    entry->setCheckable(true);
    entry->setChecked(!pane->isHidden());
    connect(entry, &QAction::toggled, pane, &QWidget::setVisible);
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
  CodePageLabel = new QLabel(QStringLiteral("&Code page:"), Panel1);
  CodePageLabel->setObjectName(QStringLiteral("CodePageLabel"));
  CodePageCombo = new QComboBox(Panel1);
  CodePageCombo->setObjectName(QStringLiteral("CodePageCombo"));
  CodePageLabel->setBuddy(CodePageCombo);
  AddBesideLanguageFile(CodePageLabel, CodePageCombo);
  for (const TCodePageInfo& page : KnownCodePages()) {
    CodePageCombo->addItem(QString::fromLatin1(page.Label), page.Number);
  }
  CodePageCombo->setCurrentIndex(CodePageCombo->findData(DisplayCodePage()));
  AddBesideLanguageFile(CodePageLabel, CodePageCombo);
  connect(CodePageCombo, &QComboBox::currentIndexChanged, this, &TMainForm::CodePageComboChange);
}

int TMainForm::CodePage() const { return DisplayCodePage(); }

namespace {
const QString kCodePages = QStringLiteral("codepages");
}  // namespace

int TMainForm::CodePageFor(const std::string& languageFile) const {
  if (runCodePage_) return *runCodePage_;
  const int remembered = TWindowSettings().FileValue(kCodePages, FileNameText(languageFile)).toInt();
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
      statusBar()->showMessage(QStringLiteral("The menu file of the last run is gone: %1").arg(remembered));
      return;
    }
  }
  LoadButtonClick();
}

void TMainForm::CodePageComboChange() {
  const int number = CodePageCombo->currentData().toInt();
  runCodePage_.reset();  // the user's choice now rules
  if (number != CodePage()) SetCodePage(number);
  if (!Document->FileName().empty()) RememberCodePage(Document->FileName());
}

// Only a page somebody chose is remembered; a guess is made afresh each time.
void TMainForm::RememberCodePage(const std::string& languageFile) {
  TWindowSettings().SetFileValue(kCodePages, FileNameText(languageFile), CodePage());
}

void TMainForm::SetCodePage(int number) {
  if (!FindCodePage(number)) return;
  SetDisplayCodePage(number);
  Document->SetCodePage(number);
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
  UpdateProgress();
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
      const std::string translation = Document->GetTranslation(item.Tag->Text);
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

void TMainForm::UpdateProgress() {
  findIndex_.Invalidate();
  recountScheduled_ = true;
  ScheduleChecks();  // counts first, then checks, once the window is idle
}

void TMainForm::ShowProgress() {
  progress_.Recount(Document->Table());
  ShowCounts();
}

void TMainForm::ShowCounts() {
  ProgressLabel->setText(QStringLiteral("%1 of %2 texts translated (%3 %)")
                             .arg(progress_.Translated())
                             .arg(progress_.Texts())
                             .arg(progress_.Percent()));
  for (int i = 0; i < Popups->Count(); ++i) {
    TVPPopup& popup = *(*Popups)[i];
    if (!popup.Panel) continue;
    const size_t left = progress_.LeftIn(popup.Name);
    QString text = ToDisplay(popup.Name);
    if (left > 0) text += QStringLiteral(" \u2014 %1 left").arg(left);
    popup.Panel->setText(text);
  }
}

}  // namespace glossmith
