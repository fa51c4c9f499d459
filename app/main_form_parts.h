#pragma once
// The window's state that is no pane, in small groups by what it serves.
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/menu_checks.h"
#include "definitions/menu_model.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"

class QAction;
class QCompleter;
class QLabel;
class QLineEdit;
class QMenu;
class QShortcut;
class QStringListModel;
class QTimer;
class QToolBar;

namespace glossmith {

class TMemoryLibrary;
class TReferenceTranslation;
class TReleaseChanges;
class TRevealedSubmenuKeys;

// The window's own commands: the tool bar under the menu bar and the
// actions of its menus, named as in the window's design.
struct TWindowActions {
  QToolBar* CommandBar = nullptr;
  QAction* LoadAction = nullptr;
  QAction* SaveAction = nullptr;
  QAction* SaveAsAction = nullptr;
  QAction* RefreshAction = nullptr;
  QAction* RecoverAction = nullptr;
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;
  QAction* NextUntranslatedAction = nullptr;
  QAction* PreviousUntranslatedAction = nullptr;
  QAction* NextProblemAction = nullptr;
  QAction* PreviousProblemAction = nullptr;
  QAction* FindAction = nullptr;
  // The translation out to a PO or XLIFF file, and translations back from one.
  QAction* ExportAction = nullptr;
  QAction* ImportAction = nullptr;
  QAction* RemoveUnusedAction = nullptr;
  QAction* TranslateSameTextAction = nullptr;
  QAction* AboutAction = nullptr;
  QAction* StayInMenuAction = nullptr;  // ticked: an answer in an open menu opens it again
  QAction* CompareMenuFileAction = nullptr;
  QAction* CarryOverAction = nullptr;
  QAction* TranslationLanguageAction = nullptr;
  QAction* TranslationMemoryAction = nullptr;
  QAction* ReferenceAction = nullptr;
  QShortcut* SaveUnavailable = nullptr;  // Ctrl+S while there is nothing to save: says so
  QMenu* ViewMenu = nullptr;             // the panes, each shown or hidden
};

// The find field, the list under it and what it searches.
struct TFindState {
  QLineEdit* FindEdit = nullptr;
  QCompleter* FindResults = nullptr;  // the list under the find field
  QStringListModel* Model = nullptr;
  TFindIndex Index;                           // invalidated by the follower after every change of the previews
  std::vector<QPointer<TPreviewItem>> Found;  // the find results, in the list's order
};

// What the window says beside the panes.
struct TStatusLabels {
  QLabel* JournalBanner = nullptr;  // above the panes, while answers are not kept for recovery
  QLabel* ProgressLabel = nullptr;  // in the status bar
  QLabel* ProblemsLabel = nullptr;  // in the status bar, beside the progress
  QLabel* ChangesLabel = nullptr;   // in the status bar: what changed since the last save
};

// The translation memory and the reference translation of the language file,
// each read once and again when its setting changes.
struct TTranslationSources {
  std::unique_ptr<TMemoryLibrary> Memory;
  std::string MemoryKey;  // the file, page and language Memory was made for
  std::unique_ptr<TReferenceTranslation> Reference;
  std::string ReferenceKey;                     // the setting Reference was read for
  std::optional<std::string> ReferenceReadFor;  // the language file whose setting was read
};

// Where the user is in the previews.
struct TNavigationState {
  QPointer<TPreviewItem> LastVisited;  // where Next/Previous untranslated go on from
  QPointer<TPreviewItem> Highlighted;  // in a menu; the Details pane shows it once the highlight rests
  QTimer* HighlightTimer = nullptr;
  TRevealedSubmenuKeys* RevealedKeys = nullptr;
};

// What changed since the menu file compared with.
struct TReleaseState {
  std::unique_ptr<TReleaseChanges> Changes;
  std::string PreviousMenuFile;  // --previous or Compare with menu file; "" for the last save's
};

// What the last load brought and what the next one needs.
struct TLoadState {
  QString MenusFile;  // absolute; the file the plugin list was filled from
  // The model a new load replaced; kept until the next refresh because the
  // previews still refer to its entries.
  std::unique_ptr<TVPMenu> RetiredMenus;
  std::optional<int> RunCodePage;                          // --encoding, for the language file opened at start
  std::optional<std::vector<std::string>> ReachableTexts;  // forgotten when the menus are replaced
  // The language file's own checks of ReachableTexts at LanguageFilePage: a
  // plugin tick cannot change them. Forgotten with ReachableTexts and at
  // every change of the table.
  std::optional<std::vector<TMenuProblem>> LanguageFileProblems;
  int LanguageFilePage = 0;
  std::string PendingJournal;  // the journal Recover unsaved work... chose, for the load it runs
};

}  // namespace glossmith
