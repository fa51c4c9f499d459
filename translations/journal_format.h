#pragma once
// The recovery journal's text, one item a line, each line ending in LF:
//
//   glossmith-journal 2 "<language file>" "<menu file>" <content hash> <check>
//   record <n> <kind> <count>
//   edit <index> <before> <after>          (count lines)
//   end <n> <check>
//   record <n+1> ...
//
// Records are numbered from 1 without gaps. A line text is quoted, every byte
// that is not printable ASCII written as \xHH (lowercase hex), '"' as \" and
// '\' as \\; "-" stands for no line (before: the line was added; after: it
// was removed). The content hash is 64 lowercase hex digits; a check is the
// first 16 hex digits of the SHA-256 of the bytes it vouches for: the header
// line up to the space before it, or a record's lines from "record" up to and
// including the line break before "end". The reader accepts only what the
// writer writes, so damage cannot pass for text.
#include <cstdint>
#include <string>
#include <string_view>

#include "translations/recovery_journal.h"

namespace glossmith {

// The quoted form of any bytes, and back: false when `quoted` is not exactly
// what QuoteBytes writes.
std::string QuoteBytes(std::string_view bytes);
bool UnquoteBytes(std::string_view quoted, std::string& bytes);

bool IsJournalKind(std::string_view word);

// Throws std::invalid_argument for a content hash that is not 64 lowercase
// hex digits.
std::string FormatJournalHeader(const TJournalHeader& header);
// As TRecoveryJournal::Append writes it.
std::string FormatJournalRecord(std::uint64_t number, const TJournalRecord& record);

// The header and every complete record; a damaged last record is left out
// (CutTailDropped). Throws EJournalUnreadable for a bad header, a damaged
// record followed by a complete one, or a complete record out of sequence.
TJournalContents ParseJournal(std::string_view bytes);

}  // namespace glossmith
