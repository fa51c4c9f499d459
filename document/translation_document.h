#pragma once
// The translator's work, in one place: the translation table, the language
// file it belongs to and that file's state on disk, the code page, the undo
// history and the recovery journal. Every change of a translation is a
// command given to the document: applied, journaled, and only then announced,
// so whatever shows the work (previews, counts, checks, find, the title)
// follows the document's signals and never changes the table itself.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "disk_watch.h"
#include "translations/answer.h"
#include "translations/net_changes.h"
#include "translations/recovery_journal.h"
#include "translations/translation_table.h"

class QUndoStack;

namespace glossmith {

class TDocumentJournal;

// What a restore did: each record the journal kept is replayed line for line
// when the line before is what it says; the rest (all of them when the file
// changed since) are merged original by original, as one undoable step.
struct TRestoreResult {
  size_t Replayed = 0;              // records replayed line for line
  std::vector<std::string> Merged;  // originals merged by original instead
  bool FileChanged = false;         // the file changed since the answers were made
  size_t FirstUnfit = 0;            // 1-based record that did not fit its line (0: none)
  QString Failure;                  // an unexpected error stopped it; what was restored stays
};

class TTranslationDocument : public QObject {
  Q_OBJECT
 public:
  explicit TTranslationDocument(QObject* parent = nullptr);
  ~TTranslationDocument() override;

  const TTranslationTable& Table() const { return table_; }
  std::string GetTranslation(std::string_view original) const { return table_.GetTranslation(original); }
  QUndoStack* History() const { return history_; }

  // A translation is loaded from a file, or started without one.
  bool IsOpen() const { return open_; }
  // The language file, absolute and canonical; empty for a translation that
  // has no file yet (its first save needs a name).
  const std::string& FileName() const { return fileName_; }
  // Unsaved changes: the history is not at its clean state.
  bool IsModified() const;

  void SetCodePage(int number);
  // The menu file the translation is made with, which its journal names.
  void SetMenuFile(const std::string& menuFile);
  int CodePage() const { return table_.CodePage(); }

  // Reads `fileName` (which may not exist yet: an empty translation that
  // creates it on save) and forgets the history; the journal of the work
  // before goes (it was saved or given up). Throws the file errors, or
  // EFileInUse when another Glossmith has that file open; the document, its
  // journal and its lock stay as they were then.
  void Open(const std::string& fileName);
  // A new translation holding no lines and no file name, journaled under a
  // name of its own.
  void StartNameless();
  // Lets go of the translation without saving: the journal goes too.
  void Close();

  // The translator's answer for `original`. False when it changes nothing.
  bool Answer(const std::string& original, const TAnswer& answer);
  // The answer to a question that showed `shown` for `original`: the one way
  // a view hands an answer on. Taking the text as shown again changes
  // nothing; any other answer is applied, in a nameless translation started
  // for it when none is open.
  TAnswerOutcome Answer(const std::string& original, const std::string& shown, const TAnswer& answer);

  // The undo history's steps, for the window's Undo and Redo.
  void Undo();
  void Redo();
  // Adds `lines` as they are, as one undoable step (the translations kept
  // from before when a new language file is started).
  void AddLines(const std::vector<std::string>& lines);
  // Changes many translations as one undoable step and one journal record
  // (an import, a bulk fill). False when nothing changed.
  bool ApplyChanges(const QString& what, const std::vector<TNetChange>& changes);
  // Removes the lines at `lines` (indices into the table's lines as they
  // stand; any order, an index out of range is passed over) as one undoable
  // step and one journal record. A change by original cannot say which of
  // several lines of one original goes. False when nothing was removed.
  bool RemoveLines(const QString& what, std::vector<int> lines);

  // The file as it is on disk now against when it was last read or written.
  TDiskChange CheckDisk() const { return watch_.Check(); }
  // Writes the translation to its file; throws the file errors and leaves
  // the work unsaved then. The caller has settled a change on disk first.
  void Save();
  // Writes it under `fileName`, which it belongs to from then on.
  void SaveAs(const std::string& fileName);
  // Reads the file again and applies on top, original by original, what the
  // translator changed since it was read; the history starts again from
  // there, unsaved. Returns how many originals the translator's changes set.
  size_t MergeWithDisk();

  // Answers kept in a journal from a run that ended without saving, for the
  // file just opened: how many there are (0: none).
  size_t RecoverableChanges() const;
  // Replays them as undoable steps (see TRestoreResult); never throws. The
  // journal then holds what was restored.
  TRestoreResult RestoreChanges();
  // Deletes them.
  void DiscardRecoverable();
  // When no journal of its own waits: takes over a waiting journal that
  // belongs here, a nameless translation's made with the same menu file, or
  // one of a file since renamed or moved (its file gone, the content hash
  // this file's). Or the one at `path`, when given. True when one was.
  bool AdoptWaitingJournal(const std::string& path = {});
  // Where a journal that could not be read was put aside, if one was at Open.
  const QString& UnreadableJournalKeptAt() const;
  // Why answers are not being kept for recovery now (empty: they are). While
  // so, the journal is written whole again every few seconds.
  QString JournalProblem() const;
  // Tries that at once (what the timer does).
  void RetryJournal();
  // The language file's names (hard links) when opened.
  std::uint64_t FileLinks() const;
  // Where reading the file stopped at a NUL byte, if it did.
  const std::optional<TTranslationTable::TNulCut>& CutAtNul() const { return asRead_.CutAtNul(); }
  // The journal's own file (empty: none), and a seam that fails its next writes.
  std::string JournalPath() const;
  void FailJournalWritesForTesting(int count);

 signals:
  // `original` (as the menus spell it) shows `translation` now (empty: untranslated).
  void TranslationChanged(const std::string& original, const std::string& translation);
  // Any translation may have changed: a load, a merge, a bulk change.
  void TableReplaced();
  // The file was changed or removed by another program since read or saved.
  void ChangedOnDisk();
  // The journal stopped or started again holding every answer (JournalProblem()).
  void JournalStateChanged();
  // Whether Undo and Redo have a step to take, and whether the work is saved.
  void CanUndoChanged(bool canUndo);
  void CanRedoChanged(bool canRedo);
  void SavedChanged(bool saved);

 private:
  friend class TTableCommand;
  // After the table changed: journal `edits` under `kind`, then tell the world.
  void Commit(const char* kind, const std::vector<TTableEdit>& edits, const std::optional<std::string>& original,
              const std::string& shown);
  using TTableChange = std::function<std::vector<TTableEdit>(TTranslationTable&)>;
  // False when the step changed nothing (and so is not in the history).
  bool Push(const QString& text, const char* kind, TTableChange change, std::optional<std::string> original,
            std::string shown = {});
  void ReadFile(const std::string& fileName);
  std::unique_ptr<TDocumentJournal> LockOther(const std::string& canonical);
  // Forgets the history: the table as it is counts as saved.
  void StartHistory();
  void BecomeSaved();
  void StartHistoryUnsaved(const char* kind, const std::vector<TTableEdit>& edits);
  // After a journal write: tells whether the journal holds everything now.
  void NoteJournalState(bool wasKept);
  void MergeUnfit(const std::vector<TTableEdit>& unfit, TRestoreResult& result, std::vector<TJournalRecord>& kept);

  TTranslationTable table_;
  TTranslationTable asRead_;   // the file as last read or written: the base of a merge
  std::string asReadHash_;     // its content hash
  bool replaying_ = false;     // restoring from the journal, which holds the steps already
  bool startingOver_ = false;  // the history is being forgotten, the journal stays
  std::string fileName_;
  bool open_ = false;
  QUndoStack* history_;
  TDiskWatch watch_;
  std::unique_ptr<TDocumentJournal> journal_;
  std::string menuFile_;
  QTimer journalRetry_;
};

}  // namespace glossmith
