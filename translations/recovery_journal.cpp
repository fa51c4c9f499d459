/*
 * Keeps a journal file on the disk and plays it back onto a table. Create, Open and Rewrite each
 * give a journal ready for appending, with the record count from which Append numbers the next
 * record. For a restore, ReadJournal parses the file and ReplayJournal hands its records to
 * ReplayRecord one by one, each applied whole or taken back. The text is made and parsed by the
 * journal format's functions; the code here decides when a file is created, replaced, renamed or
 * removed.
 */
#include "translations/recovery_journal.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/files.h"
#include "platform/safe_save.h"
#include "translations/content_hash.h"
#include "translations/journal_format.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glossmith {

namespace {

// 32 hex digits keep 128 bits of the path's hash, and with ".journal" the name is 40 characters
// long.
constexpr size_t kNameHashDigits = 32;
constexpr int kMaxKeptAside = 10000;

// An edit fits the table when the line it changes reads as its Before, or,
// adding a line, when it goes at most one past the last.
bool FitsTable(const TTranslationTable& table, const TTableEdit& edit) {
  const int count = table.Translations().Count();
  if (edit.Index < 0) return false;
  // An added line may go right after the last: with 5 lines, index 5 fits and 6 does not. A
  // changed line must exist, so the test below excludes the count and keeps the lookup in range.
  if (!edit.Before) return edit.Index <= count;
  return edit.Index < count && table.Translations()[edit.Index] == *edit.Before;
}

// Whether anything has that name, a dangling link included.
bool NameTaken(const std::string& name) {
  // symlink_status looks at the link itself; following it would make a dangling link seem a free
  // name.
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(name, error));
}

// Renames without ever replacing: false when `to` exists or the rename fails.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // Without MOVEFILE_REPLACE_EXISTING the call fails when the target exists.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
#else
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two errors lead to the fallback; any other, such as EEXIST, is a final refusal.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without RENAME_NOREPLACE: a new hard link fails on an
  // existing name, and the old one then goes.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
#endif
}

}  // namespace

TRecoveryJournal::TRecoveryJournal(TJournalHeader header, TDurableAppendFile file, std::uint64_t recordCount)
    : header_(std::move(header)), file_(std::move(file)), recordCount_(recordCount) {}

TRecoveryJournal TRecoveryJournal::Create(const std::string& fileName, const TJournalHeader& header) {
  // Formatted before the disk is touched, so a header with a malformed hash throws without leaving
  // a file.
  const std::string text = FormatJournalHeader(header);
  if (FileKindOf(fileName) != TFileKind::Missing) throw EFCreateError(fileName);
  SaveFileSafely(fileName, text);
  return TRecoveryJournal(header, TDurableAppendFile(fileName, text.size()), 0);
}

TRecoveryJournal TRecoveryJournal::Open(const std::string& fileName) {
  TJournalContents contents = ReadJournal(fileName);
  TDurableAppendFile file(fileName, contents.CompleteSize);
  return TRecoveryJournal(std::move(contents.Header), std::move(file), contents.Records.size());
}

TRecoveryJournal TRecoveryJournal::Rewrite(const std::string& fileName, const TJournalHeader& header,
                                           const std::vector<TJournalRecord>& records) {
  std::string text = FormatJournalHeader(header);
  for (size_t i = 0; i < records.size(); ++i) text += FormatJournalRecord(i + 1, records[i]);
  SaveFileSafely(fileName, text);
  return TRecoveryJournal(header, TDurableAppendFile(fileName, text.size()), records.size());
}

void TRecoveryJournal::Append(const TJournalRecord& record) {
  // The count rises only after the append succeeds. If it throws, the next record takes the same
  // number, and the sequence stays without the gaps the reader rejects.
  file_.Append(FormatJournalRecord(recordCount_ + 1, record));
  ++recordCount_;
}

TJournalContents ReadJournal(const std::string& fileName) { return ParseJournal(ReadFileBytes(fileName)); }

void ReplayRecord(TTranslationTable& table, const TJournalRecord& record) {
  for (size_t i = 0; i < record.Edits.size(); ++i) {
    const TTableEdit& edit = record.Edits[i];
    if (edit.ChangesNothing()) continue;
    // Each edit is checked against the table as the edits before it left it, so the record cannot
    // be checked whole in advance. On a mismatch they are reverted last to first, each meeting the
    // lines as it left them.
    if (!FitsTable(table, edit)) {
      while (i-- > 0) table.RevertEdit(record.Edits[i]);
      throw EJournalUnreadable(TJournalFault::Inconsistent, 0, 0);
    }
    table.ReapplyEdit(edit);
  }
}

size_t ReplayJournal(TTranslationTable& table, const TJournalContents& contents) {
  for (size_t i = 0; i < contents.Records.size(); ++i) {
    try {
      ReplayRecord(table, contents.Records[i]);
    } catch (const EJournalUnreadable&) {
      // ReplayRecord does not know the record's place and reports 0; the error is thrown anew with
      // the 1-based number.
      throw EJournalUnreadable(TJournalFault::Inconsistent, 0, i + 1);
    }
  }
  return contents.Records.size();
}

std::string FileContentHash(const std::string& fileName) {
  return Sha256Hex(FileKindOf(fileName) == TFileKind::Missing ? std::string() : ReadFileBytes(fileName));
}

std::string JournalFileName(const std::string& languageFile) {
  return Sha256Hex(languageFile).substr(0, kNameHashDigits) + ".journal";
}

std::string KeepJournalAside(const std::string& fileName) {
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    const std::string keptName = fileName + ".unreadable-" + std::to_string(n);
    if (NameTaken(keptName)) continue;
    // The name can be taken between the test and the rename. The rename then fails, the name is
    // found taken, and the next number is tried.
    if (RenameWithoutReplacing(fileName, keptName)) return keptName;
    if (!NameTaken(keptName)) break;  // not taken meanwhile: the rename itself failed
  }
  throw EFCreateError(fileName);
}

bool RemoveJournal(const std::string& fileName) {
  std::error_code error;
  std::filesystem::remove(fileName, error);
  // The disk is asked again because remove also returns false when there was nothing to delete.
  return FileKindOf(fileName) == TFileKind::Missing;
}

}  // namespace glossmith
