#pragma once
// The recovery journal of the document's language file, kept in the user's
// data folder (its "recovery" subfolder), and the lock beside it that keeps
// a second Glossmith off the same file while this one works on it.
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "translations/recovery_journal.h"

namespace glossmith {

class TDocumentJournal {
 public:
  // Locks `languageFile` (absolute, canonical) and reads what a run that
  // ended without saving left for it. Throws EFileInUseError when another
  // Glossmith holds the lock. An unreadable journal is put aside.
  explicit TDocumentJournal(const std::string& languageFile);
  ~TDocumentJournal();

  // The complete records a former run left, and the hash of the file they
  // started from.
  const std::vector<TJournalRecord>& Left() const { return left_; }
  const std::string& LeftFromHash() const { return leftFromHash_; }
  // Where an unreadable journal was put aside (empty: none was).
  const QString& KeptAsideAt() const { return keptAsideAt_; }

  // Appends a record, starting a journal for the file whose content hash
  // is `baseHash` when none is open. Throws the file errors.
  void Record(const char* kind, const std::vector<TTableEdit>& edits, const std::string& baseHash);
  // The records left were replayed: later records follow them.
  void Continue();
  // Deletes the journal: the work is saved or given up.
  void Remove();

 private:
  std::string languageFile_;
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
  std::optional<TRecoveryJournal> journal_;
  std::vector<TJournalRecord> left_;
  std::string leftFromHash_;
  QString keptAsideAt_;
};

// The recovery folder; made when missing.
QString RecoveryFolder();

// The absolute path of a file, its links and "." and ".." resolved, also when
// the file does not exist yet (its folder's are).
std::string CanonicalFileName(const std::string& fileName);

}  // namespace glossmith
