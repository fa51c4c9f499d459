#pragma once
// The program's one window. It owns the program's state (menu model, plugin
// engine, translation table, context-menu previews), carries the main-menu
// preview as its menu bar and offers the commands. The operations keep their
// familiar names but forward to the subsystems that do the work.
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/box_placement.h"
#include "app/main_form_parts.h"
#include "app/window_panes.h"
#include "app/window_questions.h"
#include "checks/menu_checks.h"
#include "checks/progress.h"
#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "document/translation_document.h"
#include "exchange/memory_sources.h"
#include "platform/code_page_display.h"
#include "preview/live_update.h"
#include "preview/menu_images.h"
#include "preview/navigation.h"
#include "preview/popups.h"
#include "preview/preview_hooks.h"
#include "preview/preview_index.h"
#include "preview/problem_tips.h"
#include "preview/shortcut_binder.h"
#include "translations/reference_translation.h"
#include "translations/suggestion_index.h"

class QAction;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QCompleter;
class QStringListModel;
class QSplitter;
class QToolBar;
class QTimer;
class QShortcut;

namespace glossmith {

class TDocumentFollower;
class TRevealedSubmenuKeys;
class TChecksPane;
class TTextsModel;
class TTextsPane;
class TDetailsPane;
class TReleaseChanges;
class TWordingAids;
struct TTextFacts;

// Its own data members stay few: the panes own their widgets
// (window_panes.h), the rest of the state sits in small groups
// (main_form_parts.h).
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The widgets and actions are private (some in their panes): tests find
  // them by their object names, which are their member names. What is not a
  // widget is reached here.
  // The translator's work: the table, its file, the history, the journal.
  TTranslationDocument& Document() { return *document_; }
  // What the window asks; tests answer in its place.
  TWindowQuestions& Questions() { return questions_; }
  const TVPPopups& Popups() const { return *popups_; }
  // The model of the last load and its plugins; the memory benchmark fills
  // them without the refresh a load makes.
  TVPMenu& Menus() { return *menus_; }
  TPluginEngine& PluginEngine() { return *pluginEngine_; }

  // The panes side by side; AddPane puts one more at the right.
  void AddPane(QWidget* pane, int stretch = 1);
  // Places a label and its field in the file panel, under the language file box.
  void AddBesideLanguageFile(QWidget* label, QWidget* field);

  // Commands and handlers.
  void FormCreate();
  void FormDestroy();
  void LoadButtonClick();
  void RefreshButtonClick();
  void SaveButtonClick();
  void SaveAsClick();
  void ExportClick();
  void ImportClick();
  void SelectMenuButtonClick();
  void SelectLanguageButtonClick();
  void AboutButtonClick();
  void ApplicationHint(const std::string& hint);
  void menuClick(TPreviewItem* item);
  void TranslateSubmenu(TPreviewItem* highlighted);
  void PluginCheckListClickCheck();
  void CodePageComboChange();
  // Files named on the command line: into the boxes, then Load files; none
  // named: the files of the last run, if they are still there.
  // `codePage` chosen for this run overrides the remembered one.
  void OpenAtStart(const QStringList& files, std::optional<int> codePage);
  // Names the language of the loaded language file's translation and
  // remembers it for the file, as Edit › Language of this translation...
  // does; false, saying why, when `typed` is no BCP 47 tag or no language
  // file is loaded.
  bool SetTranslationLanguage(const QString& typed);
  // Shows every text through `number` and compares originals by its rules.
  void SetCodePage(int number);
  int CodePage() const;
  bool HasUnsavedChanges() const;

  // Forwarders to the subsystems, under the names the window has always used.
  void LoadMenuFile(const std::string& fileName, TVPMenu& menus, TPluginEngine& engine);
  std::string GetTranslation(const std::string& original) const;
  // What the Translate box suggests for `text`, best first, from the
  // translations as they stand.
  std::vector<TSuggestion> SuggestionsFor(const std::string& text, size_t max = 5);
  // The same with the translation memory's (Edit › Translation memory...),
  // as the Translate box and the Texts editor show them.
  std::vector<TSuggestion> SuggestionsWithMemoryFor(const std::string& text, size_t max = 5);
  // The reference translation's text for an original (File › Reference
  // translation...), as "Russian: “&Открыть...”"; empty without one.
  QString ReferenceLine(const std::string& original);
  void DebugLog(std::string_view line);

  // The About box text: "Glossmith, version X", an empty line, our notice; X as built.
  QString AboutText() const;
  TPreviewRoots Roots();

  // Removes the lines no menu text uses, after asking, as one undoable step.
  void RemoveUnusedTranslations();
  // Translates every untranslated text whose same-text translations agree,
  // as one undoable step, and says in the status bar what it did.
  void TranslateAllSameText();
  // The changes since this menu file, not since the last save, from the next load on.
  void SetPreviousMenuFile(const std::string& fileName);
  // Fills every changed text whose change kept its wording (access key,
  // letter case, blanks, ellipsis) with its previous translation, fitted, as
  // one undoable step.
  void CarryOverUnchangedWording();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A new interface language words every text again.
  void changeEvent(QEvent* event) override;

 private:
  // Components, named as in the window's design.
  QFrame* Bevel1;
  QMenuBar* TestMainMenu;
  QAction* vesprelmenucomeshere1;
  TMenuImages MenuImageList;
  TChecksPane* ChecksPane;
  TTextsModel* TextsModel;  // every text the previews can show, as a list
  TTextsPane* TextsPane;
  TDetailsPane* DetailsPane;  // what is known about the chosen text
  // The panes side by side (context-menu panels, plugins, debug log), which
  // the user resizes; AddPane puts one more at the right.
  QSplitter* PaneSplitter;
  // The panes that only hold widgets (window_panes.h).
  TContextMenusPane* ContextMenus;
  TPluginsPane* Plugins;
  TDebugPane* Debug;
  TFilesPane* Files;  // under the panes
  TWindowActions actions_;
  TStatusLabels status_;
  TFindState find_;
  TTranslationSources sources_;
  TNavigationState navigation_;
  TReleaseState release_;
  TLoadState load_;

  // State.
  std::unique_ptr<TVPMenu> menus_;
  // The translator's work: the table, its file, the history, the journal.
  TTranslationDocument* document_;
  // Everything on screen shows the document's code page, read from it.
  std::optional<TDisplayPageOwner> displayPage_;
  // Schedules the counts, the checks, the texts list and the find index
  // after every change of the document and of the previews.
  TDocumentFollower* follower_ = nullptr;
  std::unique_ptr<TVPPopups> popups_;
  TPreviewIndex previewIndex_;  // the previews' items as last built, for the walks of every tick
  std::unique_ptr<TPluginEngine> pluginEngine_;
  TWindowQuestions questions_;

  void CreateComponents();
  // Sets every text of the window in the interface language: when made, and
  // again at each change of the language.
  void RetranslateUi();
  void NameForReaders();
  void CreatePanes();
  QSize InitialSize() const;
  void FitMinimumToTexts();
  // Remembered between runs: read when the window is made, written when it closes.
  void RestoreWindowState();
  void StoreWindowState();
  std::set<std::string> TickedPlugins() const;
  // The ticks the plugin list gets at a load.
  std::set<std::string> PluginTicksToKeep();
  void SetTabOrder();
  void FocusPreviews();
  void ConnectHandlers();
  TPreviewContext Context();
  void ShowBox(const QString& text, const QString& caption, QMessageBox::Icon icon);
  // Runs a command; a file error ends it and shows the general error box.
  void Guarded(const std::function<void()>& command);
  void ReplaceModel(std::unique_ptr<TVPMenu> menus, std::unique_ptr<TPluginEngine> engine);
  // Ticks the new engine's plugins named in `ticked`; the list shows the engine.
  void FillPluginCheckList(const std::set<std::string>& ticked);
  void UpdateTitle();
  // False (after the error box) when the file could not be written.
  // Writes the document to its file (a nameless one asks for a name).
  bool SaveTranslation();
  // Asks for a name, then writes the document there.
  bool SaveTranslationAs();
  bool WriteTo(const std::string& fileName);
  // Save / Discard / Cancel when there are unsaved changes; false: stop.
  bool ResolveUnsavedChanges(const std::function<QMessageBox::StandardButton()>& ask);
  void LoadFiles();
  void CreateCommands();
  void CreateWindowMenu();
  void FillViewMenu();
  void CreateExchangeCommands();
  // The translation's language (main_form_sources.cpp).
  void CreateSourceCommands();
  void RetranslateSourceCommands();
  void AskTranslationLanguage();
  // The BCP 47 tag the translator gave the language file, else the one its
  // name or code page suggests; "" when none.
  std::string TranslationLanguage() const;
  // Its translation memory (Edit › Translation memory...): the files kept for
  // the language file, read once and again when they change; none without.
  TMemoryLibrary* MemoryLibrary();
  QStringList MemoryFiles() const;
  void ChooseTranslationMemory();
  // A second language file shown beside the translation, read-only.
  const TReferenceTranslation* Reference();
  QString ReferenceText(const std::string& original);
  void ChooseReference();
  void CreateCodePageChoice();
  // Asks for the translation of the item's text and gives the answer to the document.
  // False when the question was dismissed.
  bool AskAndAnswer(TPreviewItem& item);
  void StayInMenuOf(TPreviewItem* item);
  void ShowChangedTranslation(const std::string& original, const std::string& translation);
  void ShowDocumentAnew();
  // Settles a change on disk before a save; false: cancelled.
  bool SettleDiskChange(bool& merged);
  // After a load: offers the answers a former run left unsaved.
  void OfferRecovery();
  void ReportRestore(const TRestoreResult& result, size_t count);
  // File > Recover unsaved work...: every journal waiting in the recovery folder.
  void RecoverUnsavedWork();
  // The questions of the journal and the saves it guards (main_form_journal.cpp).
  void CreateJournalQuestions();
  // The banner and the title mark, while answers are not being kept.
  void ShowJournalState();
  QString JournalTitleMark() const;
  // After a load: a file cut at a NUL byte, a file with several names.
  void WarnAboutLoadedFile();
  // False when reading stopped at a NUL byte and the user keeps the file.
  bool MaySaveDespiteNul();
  void ShowSaveFailure(const std::exception& error);
  void UpdateSaveCommands();
  void StoreGeometrySoon();
  // The files just loaded, remembered for the next start from anywhere.
  void RememberFiles();
  // Reads the language file into the document, or starts a nameless one.
  void OpenLanguageFile(const std::string& languageFile);
  void ConnectDocument();
  // Keeps the suggestions current with every change of the document.
  void FollowDocumentForSuggestions();
  // The dictionary, the glossary or the personal word list changed: the checks run again once idle.
  void ChecksStale();
  TSuggestionIndex& Suggestions();
  // The texts the loaded menus can show, in menu order; collected once per load.
  const std::vector<std::string>& ReachableTextsOfLoad();
  // What the Translate box tells about `item` besides its text.
  TTextFacts FactsAbout(const TPreviewItem& item);
  // The same for a text; `item` (may be null) gives the shortcut and problems.
  TTextFacts FactsAboutText(const std::string& original, const TPreviewItem* item);
  bool HasKeyClash(const TPreviewItem& item) const;
  QString KeysTakenBeside(const TPreviewItem& item) const;
  void CreateDetailsPane();
  // Shows `original` in the Details pane; `item` (may be null) is where it was chosen.
  void ShowDetailsOf(const std::string& original, const TPreviewItem* item);
  // The panes in their places and shares; the Debug pane hidden at first start.
  void ArrangePanes();
  // F6 and Shift+F6: the next (previous) pane shown takes the focus.
  void CyclePanes(bool forward);
  QList<QWidget*> PanesInCycle() const;
  // Every pane, shown or not, in the window's order.
  QList<QWidget*> Panes() const;
  void FocusPreviewPanels();
  void ShapeTextsColumns();
  void ShowReferenceColumn();
  void RememberPanes();
  void RestorePanes();
  void RedisplayTexts();
  void ShowTranslationsAsMatchedNow();
  // The key combinations of the window's own commands, which previews leave alone.
  std::set<int> OwnShortcuts() const;
  void RunKeyFromMenu(int key);
  void FollowFocus(QWidget* now);
  void CreateNavigation();
  void CreateChecks();
  void CreateTextsPane();
  void ShowTextsAnew();
  void MarkPlaceOf(const TPreviewItem* item);
  // Runs the checks on the previews as they stand and shows the problems.
  void UpdateChecks();
  // The language file's own checks, run again only when the table, the
  // reachable texts or the code page changed since.
  const std::vector<TMenuProblem>& LanguageFileProblems();
  // What changed since the last save (main_form_release.cpp).
  void CreateReleaseCommands();
  void RetranslateReleaseChanges();
  void CompareWithPreviousRelease();
  void CompareWithMenuFileClick();
  // In the Texts list and the status bar; the count alone, worded anew.
  void ShowReleaseChanges();
  void ShowChangesCount();
  void KeepSnapshotOfSave(const std::string& languageFile);
  // A changed text's previous English and translation, the latter first.
  void AddPreviousFacts(const std::string& text, TTextFacts& facts);
  // Whether Next/Previous untranslated may stop at `text` under the Texts filter.
  bool FollowsReleaseChanges(const std::string& text) const;
  // In the Checks pane, the status bar and the items' tooltips.
  void ShowProblems(std::vector<TMenuProblem> problems);
  // Counts the translated texts again and shows the counts.
  void ShowProgress();
  // The counts as last made, in the status bar and on the popup buttons.
  void ShowCounts();
  void GoToUntranslated(bool forward);
  // Opens the preview `item` lives in with the item highlighted.
  void Reveal(TPreviewItem* item);
  void FindTextChanged(const QString& text);
  void ShowFindResults(const QStringList& entries);
  void ChooseFound(int row);
  // Chosen for this run, remembered for the file, or guessed from its bytes.
  int CodePageFor(const std::string& languageFile) const;
  void RememberCodePage(const std::string& languageFile);
  std::optional<QString> RunOpenDialog(const QString& current);
  void PickFileInto(QLineEdit* edit);

  TProblemTips problemTips_;  // what the Checks pane and the items' tooltips show; outlives hooks_, which asks it
  TPreviewHooks hooks_;
  TShortcutBinder shortcuts_;
  TProgressCounter progress_;
  QTimer* geometryTimer_ = nullptr;      // stores the geometry once a move or resize settles
  TWordingAids* wordingAids_ = nullptr;  // the dictionary and glossary of the language file
  // Built on first use after a load, a bulk change or a new code page; kept
  // current answer by answer.
  std::unique_ptr<TSuggestionIndex> suggestions_;
};

// The window, from the moment it exists.
extern TMainForm* MainForm;

// File names as typed, in the bytes the file system expects, and back.
std::string FileNameBytes(const QString& typed);
QString FileNameText(const std::string& fileName);

}  // namespace glossmith
