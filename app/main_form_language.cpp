// Every text of the window in the interface language, set when the window is
// made and again whenever the language changes (QEvent::LanguageChange).
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "debug_memo.h"
#include "main_form.h"
#include "platform/code_page_labels.h"
#include "wording_aids.h"

namespace glossmith {

namespace {

// The text, and as its tooltip the text with the command's key.
void SetCommandText(QAction* action, const QString& text) {
  // The ampersand marks the mnemonic letter in a menu and would show as a plain character in a
  // tooltip, so only the tooltip loses it. Undo, with Ctrl+Z as its first key, gets "Undo
  // (Ctrl+Z)"; a command without keys gets its bare text.
  action->setText(text);
  QString tip = text;
  tip.remove(QLatin1Char('&'));
  if (!action->shortcut().isEmpty()) {
    tip = TMainForm::tr("%1 (%2)", "a command and its key")
              .arg(tip, action->shortcut().toString(QKeySequence::NativeText));
  }
  action->setToolTip(tip);
}

// CreateWindowMenu keeps its submenus in local variables, so they are found by object name. The
// names here must match those given there, since a menu that is not found is skipped silently.
void SetMenuTitle(QObject* window, const char* name, const QString& title) {
  if (auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name))) menu->setTitle(title);
}

// The window title is also what FillViewMenu shows as the pane's entry, so a title set here words
// the View menu the next time it opens.
void SetPaneTitle(QObject* window, const char* name, const QString& title) {
  if (auto* pane = window->findChild<QWidget*>(QString::fromLatin1(name))) pane->setWindowTitle(title);
}

}  // namespace

void TMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    // Longer words need more room: the window grows to fit them, within the
    // screen, once the layouts have taken the new texts.
    QTimer::singleShot(0, this, [this] {
      FitMinimumToTexts();
      // It only grows: a window larger than the screen stays as it is.
      QSize wanted = sizeHint();
      if (const QScreen* shown = screen()) wanted = wanted.boundedTo(shown->availableGeometry().size());
      resize(size().expandedTo(wanted).expandedTo(minimumSize()));
    });
  }
  QMainWindow::changeEvent(event);
}

void TMainForm::RetranslateUi() {
  const std::pair<QAction*, QString> commands[] = {
      {actions_.LoadAction, tr("Load files")},
      {actions_.SaveAction, tr("Save translation")},
      {actions_.SaveAsAction, tr("Save as...")},
      {actions_.ExportAction, tr("Export...")},
      {actions_.ImportAction, tr("Import...")},
      {actions_.RecoverAction, tr("Recover unsaved work...")},
      {actions_.RefreshAction, tr("Refresh menus")},
      {actions_.UndoAction, tr("Undo")},
      {actions_.RedoAction, tr("Redo")},
      {actions_.NextUntranslatedAction, tr("Next untranslated")},
      {actions_.PreviousUntranslatedAction, tr("Previous untranslated")},
      {actions_.FindAction, tr("Find")},
      {actions_.RemoveUnusedAction, tr("Remove unused translations...")},
      {actions_.TranslateSameTextAction, tr("Translate all same-text matches")},
      {actions_.NextProblemAction, tr("Next problem")},
      {actions_.PreviousProblemAction, tr("Previous problem")},
      {actions_.AboutAction, tr("About Glossmith")},
      {actions_.StayInMenuAction, tr("Stay in the menu after an answer")},
  };
  for (const auto& [action, text] : commands) SetCommandText(action, text);
  RetranslateSourceCommands();
  actions_.ExportAction->setToolTip(tr("Write the translation to a PO, XLIFF 1.2 or XLIFF 2.0 file."));
  actions_.ImportAction->setToolTip(tr("Take translations from a PO or XLIFF file."));

  actions_.CommandBar->setWindowTitle(tr("Commands"));
  SetMenuTitle(this, "FileMenu", tr("&File"));
  SetMenuTitle(this, "EditMenu", tr("&Edit"));
  if (wordingAids_) wordingAids_->Retranslate();
  SetMenuTitle(this, "GoMenu", tr("&Go"));
  SetMenuTitle(this, "ViewMenu", tr("&View"));
  SetMenuTitle(this, "InterfaceLanguageMenu", tr("&Interface language"));
  SetMenuTitle(this, "HelpMenu", tr("&Help"));
  if (auto* button = findChild<QToolButton*>(QStringLiteral("WindowMenuButton"))) {
    button->setText(tr("Menu"));
    button->setToolTip(tr("Glossmith's own commands"));
  }
  find_.FindEdit->setPlaceholderText(
      tr("Find (%1)").arg(actions_.FindAction->shortcut().toString(QKeySequence::NativeText)));
  // The placeholder lasts only until the first load builds the preview.
  if (auto* placeholder = TestMainMenu->findChild<QAction*>(QStringLiteral("vesprelmenucomeshere1"))) {
    placeholder->setText(tr("<vesprel menu comes here>"));
  }

  SetPaneTitle(this, "PreviewScroll", tr("Context menus"));
  SetPaneTitle(this, "PluginPane", tr("Plugins"));
  SetPaneTitle(this, "DebugPane", tr("Debug log"));
  SetPaneTitle(this, "ChecksPane", tr("Checks"));
  SetPaneTitle(this, "TextsPane", tr("Texts"));
  NameForReaders();
  Plugins->Label1->setText(tr("Plugins:"));
  Debug->Label2->setText(tr("Debug:"));
  Files->Label3->setText(tr("Menu file:"));
  Files->Label4->setText(tr("Language file:"));
  Files->LoadButton->setText(tr("&Load files"));
  Files->RefreshButton->setText(tr("&Refresh menus"));
  Files->SaveButton->setText(tr("&Save translation"));
  Files->AboutButton->setText(tr("&About"));
  for (QPushButton* pick : {Files->SelectMenuButton, Files->SelectLanguageButton}) {
    pick->setToolTip(tr("Choose the file, or drop a .cfg file on the box"));
  }
  // No Alt mnemonic: Alt+letter belongs to the previewed menu bar.
  Files->CodePageLabel->setText(tr("Code page:"));
  Files->CodePageCombo->view()->setAccessibleName(tr("Code page"));
  for (int i = 0; i < Files->CodePageCombo->count(); ++i) {
    Files->CodePageCombo->setItemText(i, glossmith::CodePageLabel(Files->CodePageCombo->itemData(i).toInt()));
  }
  Files->OpenDialog->setNameFilters({tr("Config files (*.cfg)"), tr("All files (*.*)")});

  // The counts and problems as last found, worded anew; none before the first load.
  if (!status_.ProgressLabel->text().isEmpty()) ShowCounts();
  if (!status_.ProblemsLabel->text().isEmpty()) ShowProblems(problemTips_.Problems());
  RetranslateReleaseChanges();
}

// What a screen reader says of each pane and field: the panes by their
// titles, the fields by what they hold.
void TMainForm::NameForReaders() {
  for (QWidget* pane : Panes()) pane->setAccessibleName(pane->windowTitle());
  const std::pair<QWidget*, QString> fields[] = {
      {Plugins->PluginCheckList, tr("Plugins")},
      {Debug->DebugMemo, tr("Debug log")},
      {Files->MenusFileEdit, tr("Menu file")},
      {Files->LanguageFileEdit, tr("Language file")},
      {find_.FindEdit, tr("Find")},
      {Files->CodePageCombo, tr("Code page")},
      {ContextMenus->Grid(), tr("Context menus")},
      {Files, tr("Files")},
  };
  for (const auto& [field, name] : fields) field->setAccessibleName(name);
  Plugins->PluginCheckList->setAccessibleDescription(tr("Ticked plugins show their menu texts"));
  find_.FindEdit->setAccessibleDescription(tr("Finds the items whose original or translation holds the text typed"));
}

}  // namespace glossmith
