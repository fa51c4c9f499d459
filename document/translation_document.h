#pragma once
// The translator's work, in one place: the translation table, the language
// file it belongs to and that file's state on disk, the code page, the undo
// history and the recovery journal. Every change of a translation is a
// command given to the document: applied, journaled, and only then announced,
// so whatever shows the work (previews, counts, checks, find, the title)
// follows the document's signals and never changes the table itself.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "disk_watch.h"
#include "translations/answer.h"
#include "translations/net_changes.h"
#include "translations/translation_table.h"

class QUndoStack;

namespace glossmith {

class TDocumentJournal;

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
  int CodePage() const { return table_.CodePage(); }

  // Reads `fileName` (which may not exist yet: an empty translation that
  // creates it on save) and forgets the history. Throws the file errors, or
  // EFileInUse when another Glossmith has that file open; the document stays
  // as it was then.
  void Open(const std::string& fileName);
  // A new translation holding no lines and no file name.
  void StartNameless();
  // Lets go of the translation without saving: the journal goes too.
  void Close();

  // The translator's answer for `original`. False when it changes nothing.
  bool Answer(const std::string& original, const TAnswer& answer);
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
  // Replays them as undoable steps; when the file changed since they were
  // made, merges them as MergeWithDisk does and returns true.
  bool RestoreChanges();
  // Deletes them.
  void DiscardRecoverable();
  // Where a journal that could not be read was put aside, if one was at Open.
  const QString& UnreadableJournalKeptAt() const;

 signals:
  // `original` (as the menus spell it) shows `translation` now (empty: untranslated).
  void TranslationChanged(const std::string& original, const std::string& translation);
  // Any translation may have changed: a load, a merge, a bulk change.
  void TableReplaced();
  // The file was changed or removed by another program since read or saved.
  void ChangedOnDisk();
  // The change was made but could not be written to the recovery journal.
  void JournalFailed(const QString& reason);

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
  // Forgets the history: the table as it is counts as saved.
  void StartHistory();
  void BecomeSaved();
  void StartHistoryUnsaved(const char* kind, const std::vector<TTableEdit>& edits);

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
};

}  // namespace glossmith
