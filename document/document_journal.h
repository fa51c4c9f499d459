#pragma once
// The recovery journal of the document's language file, kept in the user's
// data folder (its "recovery" subfolder), and the locks beside it that keep
// a second Glossmith off the same file while this one works on it: one by
// the file's canonical name, one by its device and inode, which a hard link
// shares.
//
// Every record since the journal's base is also kept here in memory. Once a
// write failed nothing is appended any more: the next write (an answer or a
// retry) writes the journal whole, so the file never holds records of a
// table it does not describe, and nothing made while the disk was full is
// lost once there is room again.
#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "translations/recovery_journal.h"

namespace glossmith {

// A journal in the recovery folder that no running Glossmith holds.
struct TWaitingJournal {
  std::string Path;
  TJournalHeader Header;
  size_t Records = 0;
  QDateTime Modified;
};

// Every readable journal with records that waits in the recovery folder,
// newest first.
std::vector<TWaitingJournal> WaitingJournals();

class TDocumentJournal {
  Q_DECLARE_TR_FUNCTIONS(TDocumentJournal)

 public:
  // Locks `languageFile` (absolute, canonical) and reads what a run that
  // ended without saving left for it. Throws EFileInUseError when another
  // Glossmith holds the lock (by name or by inode). An unreadable journal is
  // put aside. A recovery folder that cannot be used is no error: Problem()
  // names it, and nothing is kept until it can be used.
  explicit TDocumentJournal(const std::string& languageFile, std::string menuFile = {});
  // A journal for a translation that has no file yet, under a name of its own.
  static std::unique_ptr<TDocumentJournal> ForNameless(std::string menuFile);
  ~TDocumentJournal();

  // The complete records a former run left, and the hash of the file they
  // started from.
  const std::vector<TJournalRecord>& Left() const { return left_; }
  const std::string& LeftFromHash() const { return leftFromHash_; }
  // Where an unreadable journal was put aside (empty: none was).
  const QString& KeptAsideAt() const { return keptAsideAt_; }
  // The journal file itself.
  const std::string& Path() const { return path_; }

  // Takes over a journal left under another name (a nameless translation,
  // a file since renamed): its records are offered as Left(), and its file
  // goes once they are restored into this journal or discarded.
  void Adopt(const TWaitingJournal& waiting);

  // Keeps the record and writes it, starting a journal for the file whose
  // content hash is `baseHash` when none is kept. False when the journal on
  // disk does not hold it (Problem() says why); it is kept in memory and
  // written with the next success.
  bool Record(const char* kind, const std::vector<TTableEdit>& edits, const std::string& baseHash);
  // Starts again from a new base (a merge, a restore): the journal is
  // written whole with these records, replacing the one before only once it
  // is complete. No records: as Remove().
  bool Restart(const std::string& baseHash, std::vector<TJournalRecord> records);
  // Writes the journal whole again after a failure; true when the journal
  // holds everything now.
  bool Retry();
  // Why answers are not being kept for recovery; empty when they are.
  const QString& Problem() const { return problem_; }
  // Deletes the journal: the work is saved or given up.
  void Remove();
  // A save gave the file a new inode: the inode lock follows it.
  void FileReplaced();
  // Lets go of the inode lock until FileReplaced() takes it again.
  void ReleaseIdentity() { identityLock_.reset(); }
  // The file's names (hard links) when it was locked; 1 for a new file.
  std::uint64_t Links() const { return links_; }
  void SetMenuFile(std::string menuFile) { menuFile_ = std::move(menuFile); }

  // The next `count` writes fail as a full disk would.
  void FailWritesForTesting(int count) { failWrites_ = count; }

 private:
  TDocumentJournal(std::string languageFile, std::string menuFile, std::string journalName);
  void ReadLeft();
  bool Write(bool appendLast);
  // Makes the folder again when it went, and takes the locks it needs.
  void ReadyFolder();
  void LockIdentity();
  void RemoveAdopted();
  QString WriteProblem(const std::exception& error) const;

  std::string languageFile_;
  std::string menuFile_;
  std::string folder_;
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLockFile> identityLock_;
  std::uint64_t links_ = 1;
  std::optional<TRecoveryJournal> journal_;  // open for appending, holding every record kept
  std::string baseHash_;
  std::vector<TJournalRecord> records_;  // every record since the base
  std::vector<TJournalRecord> left_;
  std::string leftFromHash_;
  QString keptAsideAt_;
  std::string adoptedPath_;
  QString problem_;
  int failWrites_ = 0;
};

// The recovery folder; made when missing.
QString RecoveryFolder();

// A journal waiting in the recovery folder for this file (absolute,
// canonical): how many records it holds; 0 when there is none (or it cannot
// be read, which a load puts aside).
size_t WaitingJournalRecords(const std::string& languageFile);

// The absolute path of a file, its links and "." and ".." resolved, also when
// the file does not exist yet (its folder's are).
std::string CanonicalFileName(const std::string& fileName);

}  // namespace glossmith
