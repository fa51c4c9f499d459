#pragma once
// The recovery journal of a language file: every change the translation
// document applies is appended here, on the disk, before the window shows it
// as done, so that a crash loses nothing. One journal per language file; a
// clean save, discard or close removes it, and the next load replays its
// complete records.
//
// The journal is readable text (see journal_format.h): a header naming the
// language file and the SHA-256 of the bytes the document loaded, then one
// self-checking record per change. A last record cut short (a power cut while
// it was written) is left out; damage anywhere else makes the journal
// unreadable, and it is kept aside under a new name, never deleted.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/append_file.h"
#include "platform/errors.h"
#include "translations/translation_table.h"

namespace glossmith {

struct TJournalHeader {
  std::string LanguageFile;   // the language file's absolute, canonical path; empty: none yet (a nameless translation)
  std::string ContentHash;    // Sha256Hex of the bytes loaded (of "" for a file that did not exist)
  std::string MenuFile = {};  // the menu file the translation was made with (empty: not known)
};

// The effect of one change of the document: the table edits it made, in the
// order made. Kind is a word saying what the change was (answer, remove,
// same-as-original, undo, redo, merge, import, ...): 1 to 32 lowercase
// letters, digits and '-', starting with a letter. Replaying needs only the
// edits.
struct TJournalRecord {
  std::string Kind;
  std::vector<TTableEdit> Edits;
};

struct TJournalContents {
  TJournalHeader Header;
  std::vector<TJournalRecord> Records;  // every complete record, in order
  bool CutTailDropped = false;          // a last record cut short was left out
  unsigned Version = 2;                 // of the header read: 1 named no menu file
  std::uint64_t CompleteSize = 0;       // bytes up to the end of the last complete record
};

enum class TJournalFault {
  BadHeader,     // not a journal, a version we do not know, or a damaged first line
  BadRecord,     // a damaged record with complete records after it, or one out of sequence
  Inconsistent,  // a record whose lines before do not match the table it is replayed on
};

// A journal that cannot be restored. The codes are for the window to word;
// what() is an English sentence for logs and the command line.
class EJournalUnreadable : public EFileError {
 public:
  EJournalUnreadable(TJournalFault fault, std::uint64_t lineNumber, std::uint64_t recordNumber);
  TJournalFault Fault() const { return fault_; }
  std::uint64_t LineNumber() const { return lineNumber_; }      // 1-based; 0 when not found reading
  std::uint64_t RecordNumber() const { return recordNumber_; }  // 1-based; 0 for the header

 private:
  TJournalFault fault_;
  std::uint64_t lineNumber_;
  std::uint64_t recordNumber_;
};

class TRecoveryJournal {
 public:
  // Writes a journal holding only the header, safely (it is on the disk, or
  // not there at all). Throws EFCreateError, also when a file of that name
  // exists already (restore it or keep it aside first), or EWriteError.
  static TRecoveryJournal Create(const std::string& fileName, const TJournalHeader& header);
  // Continues an existing journal after its last complete record; a last
  // record cut short is cut off the file first. Throws EFOpenError,
  // ENotRegularFileError or EJournalUnreadable.
  static TRecoveryJournal Open(const std::string& fileName);
  // Replaces whatever the file holds by a journal of the header and these
  // records, safely (the old journal stays until the new one is whole on the
  // disk), and continues it. Throws as SaveFileSafely does, or EFOpenError.
  static TRecoveryJournal Rewrite(const std::string& fileName, const TJournalHeader& header,
                                  const std::vector<TJournalRecord>& records);

  const TJournalHeader& Header() const { return header_; }
  std::uint64_t RecordCount() const { return recordCount_; }

  // Appends the record and waits until it is on the disk. Edits that change
  // nothing are left out; a record may hold no edit at all. Throws EWriteError
  // when the record could not be written whole; the journal then still ends
  // with its last complete record (or refuses every later record, should even
  // cutting back the torn one fail). Throws std::invalid_argument for a Kind
  // that is no word or an edit with a negative index.
  void Append(const TJournalRecord& record);

 private:
  TRecoveryJournal(TJournalHeader header, TDurableAppendFile file, std::uint64_t recordCount);

  TJournalHeader header_;
  TDurableAppendFile file_;
  std::uint64_t recordCount_;
};

// The journal's header and complete records. Throws EFOpenError or
// ENotRegularFileError when the file cannot be read, EJournalUnreadable when
// its bytes are no journal. Read it before opening it for appending: Windows
// lets no one read a file held open for writing.
TJournalContents ReadJournal(const std::string& fileName);

// Applies the record's edits to the table in order. Each edit is checked
// first: the line it changes must read as its Before, and an added line must
// go at most one past the last. On a mismatch the edits already applied are
// taken back, so the table is as it was before the record (though it counts
// as modified when some were), and EJournalUnreadable(Inconsistent) is thrown.
void ReplayRecord(TTranslationTable& table, const TJournalRecord& record);

// Replays the records in order and returns how many; on an inconsistent
// record the table keeps the records before it, and the error names it.
size_t ReplayJournal(TTranslationTable& table, const TJournalContents& contents);

// The SHA-256 (Sha256Hex) of a file's bytes, of "" when there is no such
// file. Throws as ReadFileBytes does.
std::string FileContentHash(const std::string& fileName);

// The journal's file name (no folder) for a language file, from the hash of
// its path: pass the absolute, canonical path.
std::string JournalFileName(const std::string& languageFile);

// Renames an unreadable journal to "<fileName>.unreadable-<n>", the smallest
// n that names nothing yet (an existing file is never replaced), and returns
// the new name. Throws EFCreateError when it cannot be renamed.
std::string KeepJournalAside(const std::string& fileName);

// Deletes the journal (close it first: destroy its TRecoveryJournal). True
// when no file of that name is left, also when there was none.
bool RemoveJournal(const std::string& fileName);

}  // namespace glossmith
