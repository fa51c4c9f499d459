// PO files: what we write reads back the same, hand-written files read as
// gettext reads them, and broken ones are refused at the line at fault.
#include "exchange/po_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using namespace std::string_literals;

// Sets the four fields the tests vary. MenuPaths, ShortCuts, MenuLines, SameAsOriginal and Line
// keep the defaults of TExchangeMessage, so a test that needs them fills them in afterwards.
TExchangeMessage Message(std::string original, std::string translation, bool fuzzy = false, bool obsolete = false) {
  TExchangeMessage message;
  message.Original = std::move(original);
  message.Translation = std::move(translation);
  message.Fuzzy = fuzzy;
  message.Obsolete = obsolete;
  return message;
}

// Texts that need escaping or care, and every kind of entry.
std::vector<TExchangeMessage> TrickyMessages() {
  std::vector<TExchangeMessage> messages = {
      Message("&Open...", "\xC3\x96&ffnen..."),
      Message("Say \"hi\"", "Sag \"hallo\""),
      Message("back\\slash\tand tab", ""),
      Message("two\x02 and \x01 and \x7F", "x"),
      Message("Review me",
              "Pr\xC3\xBC"
              "fe mich",
              true),
      Message("Old text", "Alter Text", false, true),
      Message("Old guess", "Alte Vermutung", true, true),
  };
  // The indexes here and below follow the order of the list above: an entry put in front of the
  // first two would take over their notes. The paths, the shortcut and the three line numbers
  // reappear literally in WrittenEntriesCarryCommentsAndReferences, so both places change
  // together.
  messages[0].MenuPaths = {"Main \xE2\x80\xBA File \xE2\x80\xBA Open...", "DocumentPopup \xE2\x80\xBA Open..."};
  messages[0].ShortCuts = {"Ctrl+O"};
  messages[0].MenuLines = {31, 200, 1000000};
  // The flag decides, not a comparison: this translation differs from its original, and the writer
  // is still expected to add the "same as original" comment.
  messages[1].SameAsOriginal = true;
  // Forty references from menus.cfg:1000 to menus.cfg:40000 take 9 * 14 + 31 * 15 = 591 bytes
  // before any blanks, far more than the 79 a line may hold.
  for (int line = 1; line <= 40; ++line) messages[1].MenuLines.push_back(line * 1000);  // wraps the #: lines
  return messages;
}

// The first expected fragment below spells out these fields in this order. The charset has to stay
// UTF-8 as long as the messages hold UTF-8 bytes, since the reader converts by what the header
// names.
const TPoHeader kHeader = {{"Content-Type", "text/plain; charset=UTF-8"}, {"X-Generator", "Glossmith 1"}};

TEST(PoFile, WhatIsWrittenReadsBack) {
  const std::vector<TExchangeMessage> written = TrickyMessages();
  const std::vector<TExchangeMessage> read = ReadPoFile(WritePoFile(kHeader, "menus.cfg", written));
  // The header entry with its empty msgid is not returned as a message, so the counts match. The
  // fatal check also keeps the indexing below in range.
  ASSERT_EQ(read.size(), written.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Original, written[i].Original);
    EXPECT_EQ(read[i].Translation, written[i].Translation);
    EXPECT_EQ(read[i].Fuzzy, written[i].Fuzzy);
    EXPECT_EQ(read[i].Obsolete, written[i].Obsolete);
    // Lines count from 1 and grow strictly, so the entries come back in file order. Paths,
    // shortcuts and references are not compared.
    EXPECT_GT(read[i].Line, i == 0 ? 0 : read[i - 1].Line);
  }
}

TEST(PoFile, WrittenEntriesCarryCommentsAndReferences) {
  const std::string text = WritePoFile(kHeader, "menus.cfg", TrickyMessages());
  // Each fragment is searched for by itself, so their order in the file is not checked. Control
  // characters come out as three octal digits, 0x7F as \177: with the full three, a digit that
  // follows in the text cannot be read as part of the escape.
  const char* const expected[] = {
      "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"X-Generator: Glossmith 1\\n\"\n",
      "\n#. Main \xE2\x80\xBA File \xE2\x80\xBA Open...\n#. DocumentPopup \xE2\x80\xBA Open...\n#. Shortcut: Ctrl+O\n"
      "#: menus.cfg:31 menus.cfg:200 menus.cfg:1000000\nmsgid \"&Open...\"\n",
      "#. same as original\n#: menus.cfg:1000",
      "msgid \"back\\\\slash\\tand tab\"\nmsgstr \"\"\n",
      "msgid \"two\\002 and \\001 and \\177\"\n",
      "#, fuzzy\nmsgid \"Review me\"\n",
      "\n#~ msgid \"Old text\"\n#~ msgstr \"Alter Text\"\n",
  };
  for (const char* part : expected) EXPECT_NE(text.find(part), std::string::npos) << part;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    // The limit is in bytes and leaves out the line feed; the separator between the parts of a
    // menu path counts as three.
    EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    start = end + 1;
  }
}

// The reader takes what gettext's tools write: continued strings, contexts,
// previous texts, every escape, CR LF, a byte order mark.
TEST(PoFile, ReadsWhatGettextWrites) {
  const std::string text =
      "\xEF\xBB\xBF# translator's comment\r\n"
      "msgid \"\"\r\n"
      "msgstr \"\"\r\n"
      "\"Content-Type: text/plain; charset=utf-8\\n\"\r\n"
      "\r\n"
      "#, fuzzy, c-format\r\n"
      "#| msgid \"Opn\"\r\n"
      "msgctxt \"menu\"\r\n"
      "msgid \"\"\r\n"
      "\"Op\"\r\n"
      "  \"en\"\r\n"
      "msgstr \"\\x4F\\146fnen\\?\\'\\\"\"  \r\n"
      "\r\n"
      "msgid \"Close\"\r\n"
      "msgstr \"\"\r\n"
      "\r\n"
      "#~ #, fuzzy\r\n"
      "#~| msgid \"Gone\"\r\n"
      "#~ msgid \"Gone\"\r\n"
      "#~ msgstr \"Weg\"\r\n";
  const std::vector<TExchangeMessage> read = ReadPoFile(text);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].Original, "Open");
  // \x4F is "O" and \146 is "f", so with "fnen" behind them they make "Offnen"; the last three
  // escapes stand for the plain characters ?, ' and ".
  EXPECT_EQ(read[0].Translation, "Offnen?'\"");
  EXPECT_TRUE(read[0].Fuzzy);
  // The line of the msgid keyword counts, not that of the flags (6), the msgctxt (8) or the first
  // piece of text (10).
  EXPECT_EQ(read[0].Line, 9);
  EXPECT_EQ(read[1].Original, "Close");
  // The fuzzy flag ends with its entry, and an entry with an empty msgstr is still returned.
  EXPECT_FALSE(read[1].Fuzzy);
  EXPECT_EQ(read[1].Line, 14);
  EXPECT_EQ(read[2].Original, "Gone");
  EXPECT_TRUE(read[2].Obsolete);
}

TEST(PoFile, BrokenFilesAreRefusedAtTheLineAtFault) {
  const struct {
    const char* what;
    // A std::string, not a char pointer: the NUL case needs its length kept, which the s suffix on
    // that literal does.
    std::string text;
    TExchangeFault fault;
    int line;
  } cases[] = {
      {"unterminated string", "msgid \"Open\nmsgstr \"\"\n", TExchangeFault::UnterminatedString, 1},
      {"unterminated continuation", "msgid \"Open\"\nmsgstr \"\"\n\"more\n", TExchangeFault::UnterminatedString, 3},
      {"bad escape", "msgid \"Open\"\nmsgstr \"\\q\"\n", TExchangeFault::BadEscape, 2},
      {"octal beyond a byte", "msgid \"Open\"\nmsgstr \"\\777\"\n", TExchangeFault::BadEscape, 2},
      {"missing msgstr at the end", "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"B\"\n", TExchangeFault::MissingMsgstr, 4},
      {"missing msgstr before msgid", "msgid \"A\"\n\nmsgid \"B\"\nmsgstr \"\"\n", TExchangeFault::MissingMsgstr, 1},
      {"msgstr alone", "\nmsgstr \"a\"\n", TExchangeFault::MissingMsgid, 2},
      {"plural forms", "msgid \"A\"\nmsgid_plural \"As\"\n", TExchangeFault::PluralForms, 2},
      {"unknown keyword", "msgid \"A\"\nmsgstr \"a\"\nmsgfoo \"x\"\n", TExchangeFault::UnexpectedText, 3},
      {"text after the string", "msgid \"A\" x\nmsgstr \"\"\n", TExchangeFault::UnexpectedText, 1},
      {"string without keyword", "\"A\"\n", TExchangeFault::UnexpectedText, 1},
      {"not UTF-8", "msgid \"A\"\nmsgstr \"\xE9t\xE9\"\n", TExchangeFault::NotUtf8, 2},
      {"an escape making no UTF-8", "msgid \"A\"\nmsgstr \"\"\n\nmsgid \"B\"\nmsgstr \"\\x8F\"\n",
       TExchangeFault::NotUtf8, 4},
      {"a NUL", "msgid \"A\"\nmsgstr \"a\"\n\nx\0y"s, TExchangeFault::NotUtf8, 4},
      {"a charset the system has no converter for",
       "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=EBCDIC-US\\n\"\n",
       TExchangeFault::UnsupportedCharset, 3},
      // A lead byte without its trail byte: no page's converter takes it.
      {"bytes the charset does not define",
       "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=Shift_JIS\\n\"\n\nmsgid \"A\"\nmsgstr \"\x81\x7F\"\n",
       TExchangeFault::NotInCharset, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadPoFile(c.text);
      // Reached only if nothing was thrown. An exception of another type passes the catch below
      // and fails the test as well.
      ADD_FAILURE() << "read";
    } catch (const EExchangeFormatError& error) {
      EXPECT_EQ(error.Fault, c.fault);
      EXPECT_EQ(error.Line, c.line);
    }
  }
}

// A header charset other than UTF-8 is converted through the system's
// converters, lines kept: msgctxt, previous texts, and a Shift_JIS trail byte
// that is a backslash to a byte-wise reader.
TEST(PoFile, ReadsOtherCharsetsConverted) {
  const struct {
    const char* charset;
    std::string original, translation;  // in the charset's bytes
    std::string utf8;                   // the translation as UTF-8
  } cases[] = {
      {"ISO-8859-1", "Open",
       "\xD6"
       "ffnen",
       "\xC3\x96"
       "ffnen"},
      {"iso8859-15", "Euro", "\xA4 \xE9", "\xE2\x82\xAC \xC3\xA9"},
      {"windows-1251", "Open", "\xCE\xF2\xEA\xF0\xFB\xF2\xFC",
       "\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C"},
      {"KOI8-R", "Open", "\xEF\xD4\xCB\xD2\xD9\xD4\xD8", "\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C"},
      {"Shift_JIS", "Table", "\x95\x5C", "\xE8\xA1\xA8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charset);
    // The translation stands right before a closing quote in three places. For Shift_JIS its last
    // byte is 0x5C, so a reader that looked for escapes before converting would take the quote as
    // escaped and run past the end of the string.
    const std::string text = std::string("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=") + c.charset +
                             "\\n\"\n\n#, fuzzy\n#| msgid \"Old " + c.translation + "\"\nmsgctxt \"" + c.translation +
                             "\"\nmsgid \"" + c.original + "\"\nmsgstr \"" + c.translation + "\"\n";
    const std::vector<TExchangeMessage> read = ReadPoFile(text);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Original, c.original);
    EXPECT_EQ(read[0].Translation, c.utf8);
    EXPECT_TRUE(read[0].Fuzzy);
    EXPECT_EQ(read[0].Line, 8);
  }
}

// gettext's own tools are the oracle where they are installed.
TEST(PoFile, GettextAcceptsWhatIsWritten) {
  // Only the exit status matters, so the output is thrown away. The skip leaves the test here,
  // before anything is written.
  if (std::system("msgfmt --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext's msgfmt is not installed";
  test::TFileSandbox sandbox;
  const std::string file = sandbox.Path("tricky.po");
  test::WriteBytes(file, WritePoFile(kHeader, "menus.cfg", TrickyMessages()));
  // With --check msgfmt also looks at the header and the format strings, not just the syntax. The
  // entries come from TrickyMessages, so a new one there must pass gettext too.
  EXPECT_EQ(std::system(("msgfmt --check -o /dev/null " + file + " 2>/dev/null").c_str()), 0);
  EXPECT_EQ(std::system(("msgcat -o /dev/null " + file).c_str()), 0);
}

}  // namespace
}  // namespace glossmith
