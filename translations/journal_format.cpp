/*
 * Writes and reads a recovery journal as text: a header line, then records numbered from 1, each a
 * `record` line, its `edit` lines and an `end` line. Free texts are quoted into printable ASCII,
 * so lines split at LF and words at spaces. The header and each record end with a check over their
 * own bytes. ParseJournal reads front to back: a damaged piece with no whole record after it is
 * dropped as cut short, while other damage or a wrong number refuses the journal. The formatting
 * and parsing sides must change together.
 */
#include "translations/journal_format.h"

#include <array>
#include <climits>
#include <stdexcept>

#include "translations/content_hash.h"

namespace glossmith {

namespace {

constexpr std::string_view kMagic = "glossmith-journal";
constexpr std::string_view kVersion = "2";  // the header names the menu file too
constexpr std::string_view kVersionWithoutMenuFile = "1";
// Written bare, so it differs from a line whose text is "-", which is written in quotes.
constexpr std::string_view kNoLine = "-";
constexpr size_t kHashDigits = 64;
// 16 hexadecimal digits keep the first 64 bits of the digest.
constexpr size_t kCheckDigits = 16;
constexpr size_t kMaxKindLength = 32;
constexpr size_t kMaxNumberDigits = 18;  // far beyond any journal, and no overflow
constexpr char kHexDigits[] = "0123456789abcdef";

std::string CheckOf(std::string_view bytes) { return Sha256Hex(bytes).substr(0, kCheckDigits); }

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Uppercase is refused, so a hash has one spelling and can be compared as text.
bool IsLowerHex(std::string_view text, size_t digits) {
  if (text.size() != digits) return false;
  for (const char c : text) {
    if (!IsLowerHexDigit(c)) return false;
  }
  return true;
}

// Only for characters IsLowerHexDigit accepts: '7' gives 7 and 'c' gives 2 + 10 = 12.
int HexValue(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

// Printable ASCII other than the quote and the escape stands for itself.
bool StandsForItself(unsigned char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; }

// Decimal without sign or leading zeros.
bool ParseNumber(std::string_view text, std::uint64_t& value) {
  // One spelling per number: "0" passes, while "" and "07" fail here and "+7" fails in the loop.
  if (text.empty() || text.size() > kMaxNumberDigits || (text[0] == '0' && text.size() > 1)) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // At most 18 digits get here, so the value stays below 10^18 and fits.
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// A bare "-" means there is no line, which is not the same as the quoted empty text, an empty
// line. After false, `line` may hold a half-decoded text and must not be used.
bool ParseLine(std::string_view word, std::optional<std::string>& line) {
  if (word == kNoLine) {
    line.reset();
    return true;
  }
  line.emplace();
  return UnquoteBytes(word, *line);
}

std::string LineWord(const std::optional<std::string>& line) { return line ? QuoteBytes(*line) : std::string(kNoLine); }

// The lines of the text from a position on, each without its LF. A last
// piece without LF is no line: it was cut short.
class TLines {
 public:
  TLines(std::string_view bytes, size_t start) : bytes_(bytes), position_(start) {}
  bool Next(std::string_view& line) {
    const size_t end = bytes_.find('\n', position_);
    // The position stays at the start of the unfinished piece, so further calls fail as well.
    if (end == std::string_view::npos) return false;
    line = bytes_.substr(position_, end - position_);
    position_ = end + 1;
    return true;
  }
  size_t Position() const { return position_; }

 private:
  // Next hands out views into these bytes without copying them, so the bytes must outlive the
  // views.
  std::string_view bytes_;
  size_t position_;
};

// A line's words, exactly one space apart: bare words end at a space, quoted
// ones at their closing quote. False when the line does not hold exactly N.
template <size_t N>
bool SplitWords(std::string_view line, std::array<std::string_view, N>& words) {
  size_t position = 0;
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) {
      if (position >= line.size() || line[position] != ' ') return false;
      ++position;
    }
    size_t end = position;
    if (end < line.size() && line[end] == '"') {
      for (++end; end < line.size() && line[end] != '"'; ++end) {
        // Steps over the escaped character, so the `\"` in `"a\"b"` does not close the word.
        // Whether the escape is a valid one is left to UnquoteBytes.
        if (line[end] == '\\') ++end;
      }
      // Also catches a backslash at the very end, where the extra step can carry `end` past the
      // size.
      if (end >= line.size()) return false;
      ++end;
    } else {
      while (end < line.size() && line[end] != ' ') ++end;
    }
    // An empty word comes from an empty line, a leading space or two spaces in a row.
    if (end == position) return false;
    words[i] = line.substr(position, end - position);
    position = end;
  }
  // Anything left over, such as one word too many or a trailing space, refuses the line.
  return position == line.size();
}

bool ParseEdit(std::string_view line, TTableEdit& edit) {
  std::array<std::string_view, 4> words;
  std::uint64_t index = 0;
  // The index is stored as an int, so a larger number must be refused before the cast.
  if (!SplitWords(line, words) || words[0] != "edit" || !ParseNumber(words[1], index) || index > INT_MAX) return false;
  edit.Index = static_cast<int>(index);
  // FormatJournalRecord leaves out edits that change nothing, so finding one here means the line
  // was not written by it.
  return ParseLine(words[2], edit.Before) && ParseLine(words[3], edit.After) && !edit.ChangesNothing();
}

// Starts out as Damaged, so an early return from ParseRecordAt reports damage by itself. Outcome
// and End are set only once the check has held.
struct TRecordAttempt {
  enum TOutcome { Complete, Damaged, OutOfSequence } Outcome = Damaged;
  TJournalRecord Record;
  std::uint64_t Number = 0;
  size_t End = 0;               // the offset after the record
  std::uint64_t LinesRead = 0;  // including the one found damaged
};

// The record starting at `start`, as far as it is whole and its check holds.
TRecordAttempt ParseRecordAt(std::string_view bytes, size_t start, std::uint64_t expectedNumber) {
  TRecordAttempt attempt;
  TLines lines(bytes, start);
  std::string_view line;
  std::array<std::string_view, 4> head;
  std::uint64_t count = 0;
  ++attempt.LinesRead;
  if (!lines.Next(line) || !SplitWords(line, head) || head[0] != "record" || !ParseNumber(head[1], attempt.Number) ||
      !IsJournalKind(head[2]) || !ParseNumber(head[3], count)) {
    return attempt;
  }
  attempt.Record.Kind = head[2];
  // `count` is read from the file and may be huge, so no memory is reserved for it; the loop ends
  // at the first missing or bad line.
  for (std::uint64_t i = 0; i < count; ++i) {
    ++attempt.LinesRead;
    TTableEdit edit;
    if (!lines.Next(line) || !ParseEdit(line, edit)) return attempt;
    attempt.Record.Edits.push_back(std::move(edit));
  }
  // From the start of the `record` line through the LF of the last `edit` line, measured before
  // the `end` line is read. FormatJournalRecord takes its check over the same span.
  const size_t checked = lines.Position() - start;
  std::array<std::string_view, 3> tail;
  std::uint64_t endNumber = 0;
  ++attempt.LinesRead;
  if (!lines.Next(line) || !SplitWords(line, tail) || tail[0] != "end" || !ParseNumber(tail[1], endNumber) ||
      endNumber != attempt.Number || !IsLowerHex(tail[2], kCheckDigits) ||
      tail[2] != CheckOf(bytes.substr(start, checked))) {
    return attempt;
  }
  attempt.End = lines.Position();
  attempt.Outcome = attempt.Number == expectedNumber ? TRecordAttempt::Complete : TRecordAttempt::OutOfSequence;
  return attempt;
}

// Whether a whole record, whatever its number, starts after `from`: then the
// damage at `from` is no cut-short last record. A record may start within a
// line, where damage ate the line break before it; only the first "record "
// of each line is tried. A line where a record can start is no edit line, so
// each line is read at most three times and hostile input stays linear.
bool WholeRecordFollows(std::string_view bytes, size_t from) {
  constexpr std::string_view kHead = "record ";
  TLines lines(bytes, from);
  std::string_view line;
  for (size_t start = from; lines.Next(line); start = lines.Position()) {
    // On the first line the search starts one byte in. Otherwise the damaged record's own head
    // would be the one tried, hiding a whole record joined to it by a lost line break.
    const size_t skip = start == from ? 1 : 0;  // the damaged record itself
    const size_t found = line.find(kHead, skip);
    // The expected number 0 is arbitrary: Complete and OutOfSequence both count as whole here.
    if (found != std::string_view::npos && ParseRecordAt(bytes, start + found, 0).Outcome != TRecordAttempt::Damaged) {
      return true;
    }
  }
  return false;
}

// The header line's fields, or false. Version 1 had no menu file.
bool ParseHeader(std::string_view line, TJournalHeader& header, unsigned& version) {
  std::array<std::string_view, 6> words;
  std::array<std::string_view, 5> oldWords;
  std::string_view hash;
  std::string_view check;
  // The versions differ in their number of words, six against five, so a line can fit only one of
  // the two branches. After false, `header` may be partly filled; ParseJournal throws then and
  // returns none of it.
  if (SplitWords(line, words) && words[0] == kMagic && words[1] == kVersion) {
    if (!UnquoteBytes(words[2], header.LanguageFile) || !UnquoteBytes(words[3], header.MenuFile)) return false;
    hash = words[4];
    check = words[5];
    version = 2;
  } else if (SplitWords(line, oldWords) && oldWords[0] == kMagic && oldWords[1] == kVersionWithoutMenuFile) {
    if (!UnquoteBytes(oldWords[2], header.LanguageFile)) return false;
    header.MenuFile.clear();
    hash = oldWords[3];
    check = oldWords[4];
    version = 1;
  } else {
    return false;
  }
  if (!IsLowerHex(hash, kHashDigits) || !IsLowerHex(check, kCheckDigits)) return false;
  header.ContentHash = hash;
  // The check covers the line up to the space before it, so the last 16 + 1 bytes are left out.
  // The check word was just found to have 16 digits, so the subtraction cannot wrap.
  return check == CheckOf(line.substr(0, line.size() - kCheckDigits - 1));
}

std::string FaultText(TJournalFault fault) {
  switch (fault) {
    case TJournalFault::BadHeader:
      return "is no recovery journal this version can read";
    case TJournalFault::BadRecord:
      return "holds a damaged record";
    case TJournalFault::Inconsistent:
      return "does not match the language file";
  }
  // Reached only by a value outside the enum. With no default case, compilers can warn when a new
  // fault is not handled.
  return "cannot be read";
}

std::string FaultMessage(TJournalFault fault, std::uint64_t lineNumber, std::uint64_t recordNumber) {
  std::string message = "The recovery journal " + FaultText(fault);
  if (recordNumber > 0) message += " (record " + std::to_string(recordNumber) + ")";
  if (lineNumber > 0) message += " (line " + std::to_string(lineNumber) + ")";
  return message + ".";
}

}  // namespace

EJournalUnreadable::EJournalUnreadable(TJournalFault fault, std::uint64_t lineNumber, std::uint64_t recordNumber)
    : EFileError(FaultMessage(fault, lineNumber, recordNumber)),
      fault_(fault),
      lineNumber_(lineNumber),
      recordNumber_(recordNumber) {}

// A line break becomes `\x0a`, so a quoted text never ends the journal line it stands in.
std::string QuoteBytes(std::string_view bytes) {
  std::string quoted;
  quoted.reserve(bytes.size() + 2);
  quoted += '"';
  for (const char c : bytes) {
    // char may be signed; without the cast, a byte from 0x80 could give a negative index into
    // kHexDigits. 0xE9 is written as `\xe9`.
    const auto byte = static_cast<unsigned char>(c);
    if (StandsForItself(byte)) {
      quoted += c;
    } else if (c == '"' || c == '\\') {
      quoted.append({'\\', c});
    } else {
      quoted.append({'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]});
    }
  }
  quoted += '"';
  return quoted;
}

// Takes only the form QuoteBytes writes, so a text has exactly one quoted spelling. After false,
// `bytes` may hold the beginning of the text.
bool UnquoteBytes(std::string_view quoted, std::string& bytes) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  const std::string_view text = quoted.substr(1, quoted.size() - 2);
  bytes.clear();
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (StandsForItself(static_cast<unsigned char>(c))) {
      bytes += c;
    } else if (c != '\\' || i + 1 >= text.size()) {
      // Refuses a bare quote inside the text, a raw control or non-ASCII byte, and a backslash
      // with nothing after it.
      return false;
    } else if (text[i + 1] == '"' || text[i + 1] == '\\') {
      bytes += text[++i];
    } else if (text[i + 1] == 'x' && i + 3 < text.size() && IsLowerHexDigit(text[i + 2]) &&
               IsLowerHexDigit(text[i + 3])) {
      // For `\xe9` this is 14 * 16 + 9 = 233.
      const auto byte = static_cast<unsigned char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      if (StandsForItself(byte) || byte == '"' || byte == '\\') return false;  // never written so
      bytes += static_cast<char>(byte);
      // Lands on the second digit; the loop's own step then moves to the next character.
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// Such a word holds no space or quote, so it can stand bare in the `record` line without upsetting
// SplitWords.
bool IsJournalKind(std::string_view word) {
  if (word.empty() || word.size() > kMaxKindLength || word[0] < 'a' || word[0] > 'z') return false;
  for (const char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

std::string FormatJournalHeader(const TJournalHeader& header) {
  if (!IsLowerHex(header.ContentHash, kHashDigits)) throw std::invalid_argument("content hash is no SHA-256");
  std::string line = std::string(kMagic) + " " + std::string(kVersion) + " " + QuoteBytes(header.LanguageFile) + " " +
                     QuoteBytes(header.MenuFile) + " " + header.ContentHash;
  // The check is taken before the space, the check itself and the LF are added, matching what
  // ParseHeader leaves out.
  return line + " " + CheckOf(line) + "\n";
}

std::string FormatJournalRecord(std::uint64_t number, const TJournalRecord& record) {
  if (!IsJournalKind(record.Kind)) throw std::invalid_argument("journal record kind is no word");
  // The count stands ahead of the edits, so they are counted and checked before any text is built.
  // Both loops must skip the same edits, or the record would not read back.
  size_t count = 0;
  for (const TTableEdit& edit : record.Edits) {
    if (edit.ChangesNothing()) continue;
    if (edit.Index < 0) throw std::invalid_argument("journal edit without a line index");
    ++count;
  }
  const std::string numberText = std::to_string(number);
  std::string text = "record " + numberText + " " + record.Kind + " " + std::to_string(count) + "\n";
  for (const TTableEdit& edit : record.Edits) {
    if (edit.ChangesNothing()) continue;
    // Index 4 with no Before and the After text New=Neu gives `edit 4 - "New=Neu"`.
    text.append("edit ").append(std::to_string(edit.Index)).append(" ").append(LineWord(edit.Before));
    text.append(" ").append(LineWord(edit.After)).append("\n");
  }
  const std::string check = CheckOf(text);
  return text.append("end ").append(numberText).append(" ").append(check).append("\n");
}

TJournalContents ParseJournal(std::string_view bytes) {
  TJournalContents contents;
  TLines lines(bytes, 0);
  std::string_view line;
  if (!lines.Next(line) || !ParseHeader(line, contents.Header, contents.Version))
    throw EJournalUnreadable(TJournalFault::BadHeader, 1, 0);
  size_t position = lines.Position();
  std::uint64_t lineNumber = 2;
  while (position < bytes.size()) {
    const std::uint64_t expected = contents.Records.size() + 1;
    TRecordAttempt attempt = ParseRecordAt(bytes, position, expected);
    if (attempt.Outcome == TRecordAttempt::OutOfSequence) {
      throw EJournalUnreadable(TJournalFault::BadRecord, lineNumber, expected);
    }
    if (attempt.Outcome == TRecordAttempt::Damaged) {
      if (WholeRecordFollows(bytes, position)) {
        throw EJournalUnreadable(TJournalFault::BadRecord, lineNumber + attempt.LinesRead - 1, expected);
      }
      // The records read so far are kept, and `position` stays at the start of the dropped piece.
      contents.CutTailDropped = true;
      break;
    }
    contents.Records.push_back(std::move(attempt.Record));
    position = attempt.End;
    lineNumber += attempt.LinesRead;
  }
  // The offset after the last whole record, or after the header when there is none. It is below
  // bytes.size() exactly when a tail was dropped.
  contents.CompleteSize = position;
  return contents;
}

}  // namespace glossmith
