// The journal's text: any byte survives quoting, records read back as
// written, a last record cut short anywhere is left out while every record
// before it is kept, and damage anywhere else is refused.
#include "translations/journal_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal_test_support.h"

namespace glossmith {
namespace {

using test::Edit;
using test::ExpectSameRecords;
using test::JournalText;
using test::SampleHeader;
using test::SampleRecords;

TEST(JournalQuoting, EveryByteRoundTripsAsPrintableAscii) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  // Besides all 256 values: nothing at all, a lone NUL, which needs its explicit length, and
  // quotes mixed with backslashes, ending in a backslash that must not swallow the closing quote.
  for (const std::string& bytes : {all, std::string(), std::string("\0", 1), std::string("\"\\\"\\")}) {
    const std::string quoted = QuoteBytes(bytes);
    // Where char is signed, bytes from 0x80 up are negative and fail the first half of the test;
    // where it is unsigned, they fail the second.
    for (const char c : quoted) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);
    std::string back;
    ASSERT_TRUE(UnquoteBytes(quoted, back)) << quoted;
    EXPECT_EQ(back, bytes);
  }
  // A quote or backslash gets a backslash before it, and bytes outside printable ASCII become \x
  // with two lower-case hex digits. Blanks and '=' stand as they are.
  EXPECT_EQ(QuoteBytes("a\"b\\c d=\r\n\xe9"), R"("a\"b\\c d=\x0d\x0a\xe9")");
}

TEST(JournalQuoting, RefusesWhatTheWriterNeverWrites) {
  // The reader is as strict as the writer: quotes must enclose the text and an inner one must be
  // escaped, \q is unknown, \x4 lacks a digit and \x0A has an upper-case one. A byte with a
  // plainer form may not come as hex, so \x41 for 'A' is refused, and a raw tab or high byte is
  // refused as well.
  for (const std::string quoted : {"", "\"", "abc", "\"abc", "abc\"", "\"a\"b\"", "\"\\\"", "\"\\q\"", "\"\\x4\"",
                                   "\"\\x0A\"", "\"\\x41\"", "\"\\x22\"", "\"\\x5c\"", "\"a\tb\"", "\"\xe9\""}) {
    std::string bytes;
    EXPECT_FALSE(UnquoteBytes(quoted, bytes)) << quoted;
  }
}

TEST(JournalFormat, IsReadableText) {
  // The struct holds language file, content hash, menu file, but the line puts the menu file
  // before the hash. The whole text is pinned, so a change of even one blank in the format fails
  // here.
  const TJournalHeader header{"/tmp/fr.cfg", Sha256Hex(""), "/tmp/menus.cfg"};
  const std::string text = FormatJournalHeader(header) + FormatJournalRecord(1, {"answer", {Edit(2, "a=b", "a=c")}});
  EXPECT_EQ(text,
            "glossmith-journal 2 \"/tmp/fr.cfg\" \"/tmp/menus.cfg\" "
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 63f9dc40f19b04b6\n"
            "record 1 answer 1\n"
            "edit 2 \"a=b\" \"a=c\"\n"
            "end 1 5e8d0dcae79f39a0\n");
}

// Journals written before the header named the menu file are still restored.
TEST(JournalFormat, ReadsTheVersionWithoutMenuFile) {
  // Version 1 has one quoted path before the hash, version 2 has two. The record lines are the
  // same in both.
  const TJournalContents contents = ParseJournal(
      "glossmith-journal 1 \"/tmp/fr.cfg\" e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 "
      "724faf38ffc000f6\n"
      "record 1 answer 1\n"
      "edit 2 \"a=b\" \"a=c\"\n"
      "end 1 5e8d0dcae79f39a0\n");
  EXPECT_EQ(contents.Header.LanguageFile, "/tmp/fr.cfg");
  EXPECT_EQ(contents.Header.MenuFile, "");
  // Ends the test when nothing was read, as the next line indexes the first record and its first
  // edit.
  ASSERT_EQ(contents.Records.size(), 1u);
  EXPECT_EQ(contents.Records[0].Edits[0].After, std::optional<std::string>("a=c"));
}

TEST(JournalFormat, NamesTheMenuFileOfANamelessTranslation) {
  // An empty language file name is a valid header. The ü lies outside ASCII, so the path also
  // passes through hex escapes and back.
  const TJournalHeader header{"", Sha256Hex(""), "/home/ann/menüs.cfg"};
  const TJournalContents contents = ParseJournal(FormatJournalHeader(header));
  EXPECT_EQ(contents.Header.LanguageFile, "");
  EXPECT_EQ(contents.Header.MenuFile, "/home/ann/menüs.cfg");
}

TEST(JournalFormat, ReadsBackWhatWasWritten) {
  std::vector<TJournalRecord> records = SampleRecords();
  // A record without edits is kept as a record of its own.
  records.push_back({"keep", {}});
  // The last edit has no text before, so it adds a line. Its 300 bytes of 0xff take four
  // characters each once quoted, 1200 in the journal.
  records.push_back({"same-as-original", {Edit(7, "x=y", "x=x"), Edit(0, std::nullopt, std::string(300, '\xff'))}});
  const std::string text = JournalText(records);
  const TJournalContents contents = ParseJournal(text);
  EXPECT_EQ(contents.Header.LanguageFile, SampleHeader().LanguageFile);
  EXPECT_EQ(contents.Header.ContentHash, SampleHeader().ContentHash);
  ExpectSameRecords(contents.Records, records);
  EXPECT_FALSE(contents.CutTailDropped);
  // With nothing dropped, the complete part is the whole text.
  EXPECT_EQ(contents.CompleteSize, text.size());
}

TEST(JournalFormat, LeavesOutEditsThatChangeNothing) {
  // The first edit has equal texts before and after, the second has none on either side. Both go,
  // and the second does not trip over its index of -1, which is refused in an edit that adds a
  // line. The edit left keeps its own index 2.
  const TJournalRecord written{"merge",
                               {Edit(1, "a=b", "a=b"), Edit(-1, std::nullopt, std::nullopt), Edit(2, "c", "d")}};
  const TJournalContents contents = ParseJournal(JournalText({written}));
  ExpectSameRecords(contents.Records, {{"merge", {Edit(2, "c", "d")}}});
}

TEST(JournalFormat, RefusesToWriteWhatItCouldNotRead) {
  // A kind has 1 to 32 characters, has no capital first letter or leading digit, and holds no
  // blanks or line breaks. Hyphens are allowed, as in same-as-original.
  for (const std::string& kind :
       std::vector<std::string>{"", "Answer", "1st", "two words", "a\n", std::string(33, 'a')}) {
    EXPECT_THROW(FormatJournalRecord(1, {kind, {}}), std::invalid_argument) << kind;
  }
  EXPECT_NO_THROW(FormatJournalRecord(1, {std::string(32, 'a'), {}}));
  EXPECT_THROW(FormatJournalRecord(1, {"answer", {Edit(-1, std::nullopt, "a=b")}}), std::invalid_argument);
  EXPECT_THROW(FormatJournalHeader({"x", "ABC"}), std::invalid_argument);
}

TEST(JournalCutTail, EveryCutOfTheLastRecordKeepsTheOnesBefore) {
  const std::vector<TJournalRecord> records = SampleRecords();
  const std::string whole = JournalText(records);
  // The text of a journal with the first two records is a prefix of the whole, so its size is
  // where the last record starts.
  const size_t lastStart = JournalText({records[0], records[1]}).size();
  const std::vector<TJournalRecord> kept = {records[0], records[1]};
  // The cuts run from no byte of the last record to all but its final line break; even that one
  // missing byte makes the record incomplete.
  for (size_t cut = lastStart; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const TJournalContents contents = ParseJournal(std::string_view(whole).substr(0, cut));
    ExpectSameRecords(contents.Records, kept);
    // A cut exactly at the record's start leaves a journal that ends cleanly, so nothing is
    // reported as dropped.
    EXPECT_EQ(contents.CutTailDropped, cut > lastStart);
    EXPECT_EQ(contents.CompleteSize, lastStart);
  }
}

// A torn write may leave any bytes in place of the last record: a flipped
// byte anywhere in it, or zeros past its end.
TEST(JournalCutTail, ALastRecordDamagedAnywhereIsLeftOut) {
  const std::vector<TJournalRecord> records = SampleRecords();
  const std::string whole = JournalText(records);
  const size_t lastStart = JournalText({records[0], records[1]}).size();
  for (size_t at = lastStart; at < whole.size(); ++at) {
    SCOPED_TRACE("byte " + std::to_string(at));
    std::string damaged = whole;
    // Flipping one bit guarantees a byte other than the one written; a line feed, 0x0a, becomes
    // 0x0e.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
    const TJournalContents contents = ParseJournal(damaged);
    ExpectSameRecords(contents.Records, {records[0], records[1]});
    EXPECT_TRUE(contents.CutTailDropped);
  }
  // Here the last record is whole and stays. The zeros count as a dropped tail, and the complete
  // size ends before them, which is where appending can go on.
  const TJournalContents zeros = ParseJournal(whole + std::string(4096, '\0'));
  ExpectSameRecords(zeros.Records, records);
  EXPECT_TRUE(zeros.CutTailDropped);
  EXPECT_EQ(zeros.CompleteSize, whole.size());
}

TEST(JournalUnreadable, DamageBeforeTheLastRecordIsRefused) {
  const std::vector<TJournalRecord> records = SampleRecords();
  const std::string whole = JournalText(records);
  const size_t secondStart = JournalText({records[0]}).size();
  const size_t secondEnd = JournalText({records[0], records[1]}).size();
  // A whole third record follows the damage, so it cannot pass for a torn write at the end.
  // Dropping the second record and reading on would lose edits that the later indexes build on.
  for (size_t at = secondStart; at < secondEnd; ++at) {
    SCOPED_TRACE("byte " + std::to_string(at));
    std::string damaged = whole;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
    try {
      ParseJournal(damaged);
      // Reached when parsing did not throw. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "read";
    } catch (const EJournalUnreadable& e) {
      EXPECT_EQ(e.Fault(), TJournalFault::BadRecord);
      EXPECT_EQ(e.RecordNumber(), 2u);
    }
  }
}

TEST(JournalUnreadable, RefusesWhatIsNoJournal) {
  const std::string header = FormatJournalHeader(SampleHeader());
  const std::string one = FormatJournalRecord(1, SampleRecords()[0]);
  std::string flippedHeader = header;
  // The quoted path starts at index 20, after the 19 characters of name and version and a blank,
  // so this flip leaves the version as it was.
  flippedHeader[25] ^= 0x01;
  const struct {
    const char* Name;
    std::string Bytes;
    TJournalFault Fault;
    std::uint64_t Line;
  } cases[] = {
      {"empty", "", TJournalFault::BadHeader, 1},
      {"garbage",
       "\x7f"
       "ELF\x02\x01\x01\0\0\0\n\n",
       TJournalFault::BadHeader, 1},
      {"header cut short", header.substr(0, header.size() - 1), TJournalFault::BadHeader, 1},
      {"damaged header", flippedHeader + one, TJournalFault::BadHeader, 1},
      {"another version", "glossmith-journal 3" + header.substr(19), TJournalFault::BadHeader, 1},
      {"CR LF line ends", header.substr(0, header.size() - 1) + "\r\n", TJournalFault::BadHeader, 1},
      {"records out of order", header + FormatJournalRecord(2, SampleRecords()[0]), TJournalFault::BadRecord, 2},
      {"a record twice", header + one + one, TJournalFault::BadRecord, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      ParseJournal(c.Bytes);
      ADD_FAILURE() << "read";
    } catch (const EJournalUnreadable& e) {
      EXPECT_EQ(e.Fault(), c.Fault);
      EXPECT_EQ(e.LineNumber(), c.Line);
    }
  }
}

}  // namespace
}  // namespace glossmith
