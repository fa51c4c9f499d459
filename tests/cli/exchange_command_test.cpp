// glossmith-cli export and import on real files: what an export holds, that
// an import of it changes nothing, that one edited message changes one line,
// and that refusals and broken files leave the language file as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"
#include "exchange/po_file.h"
#include "exchange/xliff_file.h"
#include "glossmith_version.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RunCli;
using test::TFileSandbox;
using test::WriteBytes;

#ifdef GLOSSMITH_XLIFF
// Runs the export and import commands in-process on a menu file and a language file in a sandbox
// folder, and compares exit codes, printed text and file bytes. Export returns the bytes of the
// exchange file it made; Import saves given bytes as an exchange file and returns the run for the
// test to judge. Between the two a test edits the exported text or supplies its own, then reads
// the language file back. Where nothing may be written, some tests also set the file's time back
// and compare it afterwards. XLIFF cases exist only where GLOSSMITH_XLIFF is defined.
const std::vector<std::string> kFormats = {"po", "xliff"};
#else
const std::vector<std::string> kFormats = {"po"};  // a build without Qt exchanges PO files only
#endif

// The shell returns zero only if msgfmt could be started and ran well. msgcat is not probed on its
// own, as it belongs to the same gettext tools.
bool HaveGettext() { return std::system("msgfmt --version >/dev/null 2>&1") == 0; }

// One menu file and language file with the texts that the round trip edits. The untranslated text
// must occur in the menus without a line in the language file, and the translated one must have a
// line there. Tests that need no special encoding pass a default-made fixture, {}.
struct TFixture {
  const char* what = "";
  // Raw file bytes in the encoding of the language file, unlike the texts below, which are UTF-8
  // as in an exchange file.
  std::string menus, language;
  // Words added to both the export and the import command line. When empty, the command has to
  // settle the encoding by itself.
  cli::Args encoding;
  std::string untranslated;  // an original without translation, as UTF-8
  std::string translated;    // one with, as UTF-8, and its translation
  std::string translation;
  std::string filled, changed;  // new translations for them, as UTF-8
  // The line end the language file uses, which a line added by an import must have too.
  std::string lineBreak;
};

std::vector<TFixture> Fixtures() {
  const std::string examples = std::string(GLOSSMITH_SOURCE_DIR) + "/examples/";
  const std::string menus =
      "Main {\n  :&File\n}\n&File {\n  &Open...\\tCtrl+O = open\n  Page set&up... = setup\n  E&xit = exit\n}\n";
  // Apart from the line end and the encoding words, each entry gives the same facts in the order
  // of the struct's fields. The Shift_JIS literal is split before "C" because C is a hex digit,
  // and "\x83C" would be read as one overlong escape. The last fixture passes no --encoding, so
  // its UTF-8 must be recognised from the bytes alone.
  return {
      {"the examples",
       ReadBytes(examples + "menus.cfg"),
       ReadBytes(examples + "language.cfg"),
       {},
       "Page set&up...",
       "&Open...",
       "\xC3\x96&ffnen...",
       "Seite ein&richten...",
       "\xC3\x96&ffnen ...",
       "\r\n"},
      {"windows-1251",
       menus,
       "&File=&\xD4\xE0\xE9\xEB\r\n&Open...=&\xCE\xF2\xEA\xF0\xFB\xF2\xFC...\r\n",
       {"--encoding", "windows-1251"},
       "E&xit",
       "&File",
       "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB",
       "\xD0\x92\xD1\x8B&\xD1\x85\xD0\xBE\xD0\xB4",
       "\xD0\xA4\xD0\xB0\xD0\xB9&\xD0\xBB",
       "\r\n"},
      {"shift_jis",
       menus,
       "&File=\x83t\x83@\x83"
       "C\x83\x8B(&F)\n",
       {"--encoding", "shift_jis"},
       "E&xit",
       "&File",
       "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(&F)",
       "\xE7\xB5\x82\xE4\xBA\x86(&X)",
       "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(&I)",
       "\n"},
      {"utf-8 by its bytes",
       menus,
       "&File=&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\n",
       {},
       "E&xit",
       "&File",
       "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB",
       "\xE2\x86\x92 &Exit",
       "\xE2\x86\x92 &File",
       "\n"},
  };
}

// Escapes as much as the fixtures' texts need: "&File" becomes "&amp;File" in XML, and in PO a
// quote or backslash gets a backslash before it. A text with '<' or a control character would need
// more. Bytes of UTF-8 sequences pass through as they are.
std::string Escaped(const std::string& text, bool xml) {
  std::string out;
  for (const char c : text) {
    if (xml && c == '&') {
      out += "&amp;";
    } else if (!xml && (c == '"' || c == '\\')) {
      out += {'\\', c};
    } else {
      out += c;
    }
  }
  return out;
}

// The exchange file with the message for `original` given `translation`,
// whether it had one or not.
std::string Translated(std::string text, bool xliff, const std::string& original, const std::string& before,
                       const std::string& after) {
  std::string from, to;
  if (xliff) {
    // The search text has to match the exporter's layout to the blank, so a change of its
    // indentation means a change here.
    from = "<source>" + Escaped(original, true) + "</source>";
    // The new text is built while "from" holds only the source element. The old target joins
    // "from" on the next line, so the replacement drops it instead of leaving two targets.
    to = from + "\n        <target>" + Escaped(after, true) + "</target>";
    if (!before.empty()) from += "\n        <target state=\"translated\">" + Escaped(before, true) + "</target>";
  } else {
    // A PO message without translation still has msgstr "", so one pattern serves both filling and
    // changing.
    from = "msgid \"" + Escaped(original, false) + "\"\nmsgstr \"" + Escaped(before, false) + "\"";
    to = "msgid \"" + Escaped(original, false) + "\"\nmsgstr \"" + Escaped(after, false) + "\"";
  }
  const size_t at = text.find(from);
  // This check records a failure but lets the function go on, so the replace below needs its own
  // guard: with npos as position it would throw.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class ExchangeCommands : public testing::Test {
 protected:
  // Runs the export with -o and returns the file's bytes. The file stays in the sandbox as
  // exported.po or exported.xlf until the next export of that kind overwrites it, and the gettext
  // test reads it from there.
  std::string Export(const TFixture& fixture, const std::string& format) {
    const std::string out = sandbox_.Path("exported." + std::string(format == "po" ? "po" : "xlf"));
    cli::Args args = {"export", menuFile_, languageFile_, "--format", format, "-o", out};
    args.insert(args.end(), fixture.encoding.begin(), fixture.encoding.end());
    const auto run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With -o the exchange text goes to the file, so nothing may appear on stdout.
    EXPECT_EQ(run.out, "");
    return ReadBytes(out);
  }

  // Leaves the exit code unchecked, because several tests expect the import to fail. No format is
  // passed, so the command must tell PO from XLIFF by the file itself.
  test::CliRun Import(const TFixture& fixture, const std::string& name, const std::string& bytes,
                      cli::Args options = {}) {
    WriteBytes(sandbox_.Path(name), bytes);
    cli::Args args = {"import", menuFile_, languageFile_, sandbox_.Path(name)};
    args.insert(args.end(), fixture.encoding.begin(), fixture.encoding.end());
    args.insert(args.end(), options.begin(), options.end());
    return RunCli(args);
  }

  // An hour back, so that any write shows.
  fs::file_time_type AgeLanguageFile() {
    // Counts back from the file's own time, not from the clock, so the value fits the file
    // system's precision and reads back equal. The language file must exist, or last_write_time
    // throws.
    const fs::file_time_type old = fs::last_write_time(languageFile_) - std::chrono::hours(1);
    fs::last_write_time(languageFile_, old);
    return old;
  }

  // Must stay declared before the two paths: members are initialised in this order, and both paths
  // are made from it.
  TFileSandbox sandbox_;
  const std::string menuFile_ = sandbox_.Path("menus.cfg");
  // Only a path: no file is there until a test writes one, and some import tests rely on that.
  const std::string languageFile_ = sandbox_.Path("language.cfg");
};

// Splits without keeping the line breaks. A break at the very end adds no empty line, so "a\nb\n"
// and "a\nb" both give two lines, and a caller that cares must check the ending itself. lineBreak
// must not be empty, since it would match at the start each time and the loop would never end.
std::vector<std::string> LinesOf(const std::string& bytes, const std::string& lineBreak) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find(lineBreak, start);
    // Without a further break, end is npos and the count becomes huge; substr cuts it down to the
    // rest of the text.
    lines.push_back(bytes.substr(start, end - start));
    start = end == std::string::npos ? bytes.size() : end + lineBreak.size();
  }
  return lines;
}

// The originals of these fixtures are ASCII, so their bytes are their UTF-8.
TEST_F(ExchangeCommands, RoundTripsChangeExactlyWhatWasEdited) {
  // Three imports per fixture and format: the export as it was, then with a missing translation
  // filled in, then with an existing one replaced.
  for (const TFixture& fixture : Fixtures()) {
    for (const std::string& format : kFormats) {
      SCOPED_TRACE(std::string(fixture.what) + ", " + format);
      const bool xliff = format == "xliff";
      WriteBytes(menuFile_, fixture.menus);
      WriteBytes(languageFile_, fixture.language);
      const std::string exported = Export(fixture, format);
      const std::string file = xliff ? "edited.xlf" : "edited.po";
      const std::string oneLine = "1 line changed in " + languageFile_ + "\n";

      // Set back just before the import, so that even a rewrite with the same bytes would show in
      // the time.
      const fs::file_time_type old = AgeLanguageFile();
      auto run = Import(fixture, file, exported);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, "0 lines changed in " + languageFile_ + "\n");
      EXPECT_EQ(ReadBytes(languageFile_), fixture.language);
      EXPECT_EQ(fs::last_write_time(languageFile_), old);

      run = Import(fixture, file, Translated(exported, xliff, fixture.untranslated, "", fixture.filled));
      EXPECT_EQ(run.exitCode, 0) << run.err;
      // Only the end is compared, because the list of changes is printed before the total.
      EXPECT_TRUE(run.out.ends_with(oneLine)) << run.out;
      const std::string added = ReadBytes(languageFile_);
      // ASSERT ends the test if the old bytes are not all there. Otherwise the substr below could
      // start past the end of a shorter file and throw.
      ASSERT_EQ(added.substr(0, fixture.language.size()), fixture.language);
      const std::string newLine = added.substr(fixture.language.size());
      EXPECT_TRUE(newLine.starts_with(fixture.untranslated + "=")) << newLine;
      // The first line break found must be the one at the very end, which proves that exactly one
      // line was added and that it uses the file's own line end.
      EXPECT_EQ(newLine.find(fixture.lineBreak), newLine.size() - fixture.lineBreak.size()) << newLine;

      // Takes the added line out again; otherwise the third import would start from two edits, and
      // the comparison by lines with the fixture would fail.
      WriteBytes(languageFile_, fixture.language);
      run =
          Import(fixture, file, Translated(exported, xliff, fixture.translated, fixture.translation, fixture.changed));
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_TRUE(run.out.ends_with(oneLine)) << run.out;
      const std::string changed = ReadBytes(languageFile_);
      const std::vector<std::string> before = LinesOf(fixture.language, fixture.lineBreak);
      const std::vector<std::string> after = LinesOf(changed, fixture.lineBreak);
      // The loop below indexes both lists with one counter, so they must be equally long.
      ASSERT_EQ(after.size(), before.size());
      // LinesOf gives the same lines with or without a final break, so its loss would go unseen
      // without this check.
      EXPECT_TRUE(changed.ends_with(fixture.lineBreak));
      for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].starts_with(fixture.translated + "=")) {
          EXPECT_NE(after[i], before[i]);
          EXPECT_TRUE(after[i].starts_with(fixture.translated + "="));
        } else {
          EXPECT_EQ(after[i], before[i]);
        }
      }

      // Exported again, each file shows the new translation, converted back.
      WriteBytes(languageFile_, added);
      // Always reads back through PO, also after an XLIFF import, so one pattern checks the
      // conversion from the language file's encoding to UTF-8.
      EXPECT_NE(Export(fixture, "po")
                    .find("msgid \"" + Escaped(fixture.untranslated, false) + "\"\nmsgstr \"" +
                          Escaped(fixture.filled, false) + "\""),
                std::string::npos);
      WriteBytes(languageFile_, changed);
      EXPECT_NE(Export(fixture, "po")
                    .find("msgid \"" + Escaped(fixture.translated, false) + "\"\nmsgstr \"" +
                          Escaped(fixture.changed, false) + "\""),
                std::string::npos);
    }
  }
}

// Every export of every fixture passes gettext's own checks, and its XLIFF
// twin holds the same messages but the obsolete ones.
TEST_F(ExchangeCommands, GettextAcceptsEveryExportAndXliffReadsBack) {
  const bool gettext = HaveGettext();
  for (const TFixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.what);
    WriteBytes(menuFile_, fixture.menus);
    // Adds a line that no menu uses, to get an obsolete entry into the PO file. It is plain ASCII
    // and so valid in each fixture's encoding.
    WriteBytes(languageFile_, fixture.language + "Unused=Nicht benutzt" + fixture.lineBreak);
    // Called for the file it leaves on disk; gettext and ReadPoFile both read that one.
    Export(fixture, "po");
    if (gettext) {
      const std::string po = sandbox_.Path("exported.po");
      EXPECT_EQ(std::system(("msgfmt --check -o /dev/null " + po + " 2>/dev/null").c_str()), 0);
      EXPECT_EQ(std::system(("msgcat -o /dev/null " + po).c_str()), 0);
    }
    std::vector<std::string> fromPo, fromXliff;
    for (const TExchangeMessage& message : ReadPoFile(ReadBytes(sandbox_.Path("exported.po")))) {
      if (!message.Obsolete) fromPo.push_back(message.Original + "=" + message.Translation);
    }
#ifdef GLOSSMITH_XLIFF
    for (const TExchangeMessage& message : ReadXliffFile(Export(fixture, "xliff"))) {
      fromXliff.push_back(message.Original + "=" + message.Translation);
    }
    // Compares order as well as content, since both lists are filled in the order of their files.
    EXPECT_EQ(fromXliff, fromPo);
#endif
    // Two empty lists would be equal too, so this makes sure that something was compared.
    EXPECT_FALSE(fromPo.empty());
  }
  // Comes last, so that the comparison of PO with XLIFF still runs on a machine without gettext.
  if (!gettext) GTEST_SKIP() << "gettext's msgfmt and msgcat are not installed; the PO files were not checked by them";
}

// One message per original as the table matches them, in menu order; the
// menus' paths, shortcuts and lines; unused lines as obsolete entries, each
// once, never one the menus use in other letter case; a shadowed line is not
// exported at all.
TEST_F(ExchangeCommands, ExportHoldsOneMessagePerOriginal) {
  // The expected text names lines of this file, such as menus.cfg:6 and menus.cfg:8 for the two
  // spellings of Open, so adding a line here shifts them.
  WriteBytes(menuFile_,
             "Main {\n"
             "  :&File\n"
             "  Close\n"
             "}\n"
             "&File {\n"
             "  &Open...\\tCtrl+O = open\n"
             "  %ifplugin viewer\n"
             "    &open...\\tCtrl+Shift+O = open2\n"
             "  %endif\n"
             "  Close\n"
             "  !Shared\n"
             "}\n"
             "DocumentPopup {\n"
             "  !Shared\n"
             "}\n"
             "Shared {\n"
             "  Say \"hi\"\n"
             "}\n");
  // CLOSE= serves the menu's Close in spite of its letter case, and close=shadowed comes too late
  // to count. The blanks around &OPEN... and its translation are dropped. Old and old differ in
  // case only, so one entry remains, with the first translation, Alt. The line without an
  // original, =x, gives no message.
  WriteBytes(languageFile_,
             "# Deutsch\r\nCLOSE=Close\r\n &OPEN... = \xD6&ffnen \r\nclose=shadowed\r\nOld=Alt\r\nold=Alt2\r\n=x\r\n");
  const std::string separator = " \xE2\x80\xBA ";
  EXPECT_EQ(Export({}, "po"),
            "msgid \"\"\n"
            "msgstr \"\"\n"
            "\"Project-Id-Version: menus.cfg\\n\"\n"
            "\"MIME-Version: 1.0\\n\"\n"
            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            "\"Content-Transfer-Encoding: 8bit\\n\"\n"
            "\"X-Generator: Glossmith " +
                std::string(kGlossmithVersion) +
                "\\n\"\n"
                "\n"
                "#. Main" +
                separator +
                "File\n"
                "#: menus.cfg:2\n"
                "msgid \"&File\"\n"
                "msgstr \"\"\n"
                "\n"
                "#. Main" +
                separator + "File" + separator +
                "Open...\n"
                "#. Main" +
                separator + "File" + separator +
                "open...\n"
                "#. Shortcut: Ctrl+O\n"
                "#. Shortcut: Ctrl+Shift+O\n"
                "#: menus.cfg:6 menus.cfg:8\n"
                "msgid \"&Open...\"\n"
                "msgstr \"\xC3\x96&ffnen\"\n"
                "\n"
                "#. Main" +
                separator + "File" + separator +
                "Close\n"
                "#. Main" +
                separator +
                "Close\n"
                "#. same as original\n"
                "#: menus.cfg:10 menus.cfg:3\n"
                "msgid \"Close\"\n"
                "msgstr \"Close\"\n"
                "\n"
                "#. Main" +
                separator + "File" + separator +
                "Say \"hi\"\n"
                "#: menus.cfg:17\n"
                "msgid \"Say \\\"hi\\\"\"\n"
                "msgstr \"\"\n"
                "\n"
                "#~ msgid \"Old\"\n"
                "#~ msgstr \"Alt\"\n");
}

TEST_F(ExchangeCommands, TheLanguageHeaderOnlyWhenThePageSaysItForSure) {
  WriteBytes(menuFile_, "Main {\nOpen\n}\n");
  WriteBytes(languageFile_, "Open=x\n");
  // An empty expectation means that the header must be absent: windows-1251 and utf-8 each serve
  // several languages.
  const struct {
    const char* encoding;
    std::string po, xliff;
  } cases[] = {
      {"shift_jis", "\"Language: ja\\n\"", "target-language=\"ja\""},
      {"gbk", "\"Language: zh_CN\\n\"", "target-language=\"zh-CN\""},
      {"windows-1251", "", ""},
      {"utf-8", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoding);
    TFixture fixture;
    fixture.encoding = {"--encoding", c.encoding};
    const std::string po = Export(fixture, "po");
    // The expected text starts with a quote, so "Language:" sits one place after it. If the
    // expected text is missing, npos + 1 wraps to 0, where the PO file has its msgid, and the
    // check still fails.
    EXPECT_EQ(po.find("Language:"), c.po.empty() ? std::string::npos : po.find(c.po) + 1);
#ifdef GLOSSMITH_XLIFF
    const std::string xliff = Export(fixture, "xliff");
    EXPECT_EQ(xliff.find("target-language"), c.xliff.empty() ? std::string::npos : xliff.find(c.xliff));
    // The menu file is named without its folder, so an export does not depend on where the files
    // lie.
    EXPECT_NE(xliff.find("<file original=\"menus.cfg\" source-language=\"en\""), std::string::npos);
#endif
  }
}

// --language names the translation's language, whatever the code page.
TEST_F(ExchangeCommands, LanguageOptionIsWrittenInEachFormat) {
  WriteBytes(menuFile_, "Main {\nOpen\n}\n");
  WriteBytes(languageFile_, "Open=x\n");
  // One tag, pt_br, is given for all formats; each must write it with its own separator and with
  // the region in capitals.
  const struct {
    const char* format;
    const char* written;
  } cases[] = {
      {"po", "\"Language: pt_BR\\n\""},
#ifdef GLOSSMITH_XLIFF
      {"xliff", "target-language=\"pt-BR\""},
      {"xliff2", "trgLang=\"pt-BR\""},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // Without -o the export goes to stdout, where the test searches it.
    const auto run = RunCli({"export", menuFile_, languageFile_, "--format", c.format, "--language", "pt_br"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(c.written), std::string::npos) << run.out;
  }
  const auto run = RunCli({"export", menuFile_, languageFile_, "--format", "po", "--language", "Ukrainian!"});
  // A malformed tag counts as a usage error, so the exit code is 2, not 1.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "glossmith-cli: 'Ukrainian!' is not a BCP 47 language tag (such as uk, pt-BR)\n");
}

#ifdef GLOSSMITH_XLIFF
// XLIFF ids depend on the original alone: the same in every export, whatever
// the translations and the other texts.
TEST_F(ExchangeCommands, XliffIdsAreStable) {
  WriteBytes(menuFile_, "Main {\nOpen\nClose\n}\n");
  WriteBytes(languageFile_, "Open=x\n");
  const std::string first = Export({}, "xliff");
  // New text, other order and other translations: everything around the two originals changes,
  // while their units must keep their ids.
  WriteBytes(menuFile_, "Main {\nNew\nClose\nOpen\n}\n");
  WriteBytes(languageFile_, "Open=y\nClose=z\n");
  const std::string second = Export({}, "xliff");
  for (const char* original : {"Open", "Close"}) {
    const std::string unit = "<trans-unit id=\"" + XliffId(original) + "\" xml:space=\"preserve\">\n        <source>" +
                             original + "</source>";
    EXPECT_NE(first.find(unit), std::string::npos) << original;
    EXPECT_NE(second.find(unit), std::string::npos) << original;
  }
  // Ids tell letter case apart, although the language file's lines are matched without regard to
  // it.
  EXPECT_NE(XliffId("Open"), XliffId("open"));
}
#endif

TEST_F(ExchangeCommands, RefusalsListEveryMessageAndTouchNothing) {
  const std::string language = "&File=&Datei\r\n";
  WriteBytes(menuFile_, "Main {\n:&File\nE&xit\nClose\n}\n");
  // Both messages in ru.po are faulty and both must be listed, each with the line of its msgid, 1
  // and 4. For the Russian text only the first character that does not fit is named. In twice.xlf
  // the two sources differ in letter case alone, so they compete for one line of the language
  // file, and the later unit is refused with a pointer to the earlier one.
  const struct {
    const char* what;
    std::string file, text, err;
  } cases[] = {
      {"Russian into windows-1252", "ru.po",
       "msgid \"E&xit\"\nmsgstr \"\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4\"\n\nmsgid \"Close\"\nmsgstr \" Zu\"\n",
       "@ru.po:1: \"E&xit\" refused: \xD0\x92 (U+0412) cannot be written in Western (Windows-1252)\n"
       "@ru.po:4: \"Close\" refused: a translation cannot begin or end with a blank; the language file would lose it\n"
       "glossmith-cli import: 2 messages refused; " +
           languageFile_ + " was not changed\n"},
#ifdef GLOSSMITH_XLIFF
      {"two spellings, two translations", "twice.xlf",
       "<xliff version=\"1.2\"><file><body>\n"
       "<trans-unit id=\"a\"><source>&amp;File</source><target>&amp;Datei</target></trans-unit>\n"
       "<trans-unit id=\"b\"><source>&amp;FILE</source><target>D&amp;atei</target></trans-unit>\n"
       "</body></file></xliff>\n",
       "@twice.xlf:3: \"&FILE\" refused: line 2 gives this text another translation\n"
       "glossmith-cli import: 1 message refused; " +
           languageFile_ + " was not changed\n"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(languageFile_, language);
    // Equal bytes would not show that the file was left alone; the time does.
    const fs::file_time_type old = AgeLanguageFile();
    const auto run = Import({}, c.file, c.text);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    std::string err = c.err;  // "@": where the file is
    for (size_t at = 0; (at = err.find('@', at)) != std::string::npos;) err.replace(at, 1, sandbox_.Folder() + "/");
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(ReadBytes(languageFile_), language);
    EXPECT_EQ(fs::last_write_time(languageFile_), old);
  }
}

TEST_F(ExchangeCommands, BrokenFilesAreReportedWithTheirLine) {
  const std::string language = "Open=Ouvrir\n";
  WriteBytes(menuFile_, "Main {\nOpen\n}\n");
  const struct {
    std::string file, text, err;
  } cases[] = {
      {"unterminated.po", "msgid \"Open\"\nmsgstr \"Auf\n", "unterminated.po:2: unterminated string\n"},
      {"escape.po", "\nmsgid \"Open\"\nmsgstr \"A\\uf\"\n", "escape.po:3: unknown escape sequence\n"},
      {"no-msgstr.po", "# c\nmsgid \"Open\"\n", "no-msgstr.po:2: msgid without msgstr\n"},
#ifdef GLOSSMITH_XLIFF
      {"broken.xlf", "<xliff version=\"1.2\">\n<file><body>\n<trans-unit id=\"a\"><source>Open</source>\n</file>\n",
       "broken.xlf:4: not well-formed XML: Opening and ending tag mismatch.\n"},
      {"markup.xlf",
       "<xliff version=\"1.2\"><file><body>\n<trans-unit id=\"a\">\n<source>Op<g id=\"1\">en</g></source>\n"
       "</trans-unit></body></file></xliff>\n",
       "markup.xlf:3: the inline element <g> is not supported: menu texts are plain text\n"},
      {"html.xlf", "<html/>\n", "html.xlf:1: not XLIFF 1.2: no xliff element\n"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteBytes(languageFile_, language);
    const auto run = Import({}, c.file, c.text);
    EXPECT_EQ(run.exitCode, 1);
    // The whole of stderr is compared, so a second message after the first error would fail the
    // test.
    EXPECT_EQ(run.err, sandbox_.Folder() + "/" + c.err);
    EXPECT_EQ(ReadBytes(languageFile_), language);
  }
}

#ifdef GLOSSMITH_XLIFF
// The menu reader trims only a line's ends, so a caption can hold a control
// character in its middle: XML cannot hold it, and the export says which text.
TEST_F(ExchangeCommands, XliffRefusesATextXmlCannotHold) {
  // The literal is split after \x01 because the e that follows is a hex digit and would become
  // part of the escape.
  WriteBytes(menuFile_,
             "Main {\nOp\x01"
             "en\nClose\n}\n");
  WriteBytes(languageFile_, "Close=Fermer\n");
  const std::string out = sandbox_.Path("exported.xlf");
  // Calls RunCli directly, since the Export helper expects success.
  const auto run = RunCli({"export", menuFile_, languageFile_, "--format", "xliff", "-o", out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "XLIFF cannot hold the control character U+0001 in \"Op<U+0001>en\"\n");
  // A refused export must not leave an empty or partial file behind.
  EXPECT_FALSE(fs::exists(out));
  // PO escapes it, and reads it back.
  const auto po = RunCli({"export", menuFile_, languageFile_, "--format", "po", "-o", sandbox_.Path("e.po")});
  EXPECT_EQ(po.exitCode, 0) << po.err;
  // PO writes the character as the three-digit octal escape \001.
  EXPECT_NE(ReadBytes(sandbox_.Path("e.po")).find("msgid \"Op\\001en\""), std::string::npos);
}
#endif

#ifdef GLOSSMITH_XLIFF
// Units that are no messages are skipped, and --dry-run says where.
TEST_F(ExchangeCommands, DryRunListsSkippedUnits) {
  WriteBytes(menuFile_, "Main {\nOpen\n}\n");
  WriteBytes(languageFile_, "");
  const std::string file =
      "<xliff version=\"1.1\"><file><body>\n"
      "<trans-unit id=\"1\" restype=\"x-gettext-domain-header\"><source>Project-Id-Version: m\n</source>"
      "</trans-unit>\n<trans-unit id=\"2\"><target>x</target></trans-unit>\n"
      "<trans-unit id=\"3\" translate=\"no\"><source>Old</source><target>Alt</target></trans-unit>\n"
      "<trans-unit id=\"4\"><source>Open</source><target>Auf</target></trans-unit>\n</body></file></xliff>\n";
  const auto run = Import({}, "tool.xlf", file, {"--dry-run"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string at = sandbox_.Path("tool.xlf:");
  EXPECT_EQ(run.out, at + "6: add Open=Auf\n" + at + "2: skipped: the PO header, not a message\n" + at +
                         "4: skipped: a unit without source\n" + at + "5: skipped: marked translate=\"no\"\n" +
                         "1 line would change; nothing written (--dry-run)\n");
}

// XLIFF 2.0 exports read back as they were written.
TEST_F(ExchangeCommands, Xliff2ExportImportsWithNoChange) {
  for (const TFixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.what);
    WriteBytes(menuFile_, fixture.menus);
    WriteBytes(languageFile_, fixture.language);
    const std::string exported = Export(fixture, "xliff2");
    EXPECT_NE(exported.find("version=\"2.0\""), std::string::npos);
    // The name ends in .xlf as for version 1.2, so it does not tell the import which version it
    // gets.
    const auto run = Import(fixture, "back.xlf", exported);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0 lines changed in " + languageFile_ + "\n");
  }
}
#endif

// A PO file in Latin-1 or KOI8-R, as older tools write them, is converted
// from its header's charset; one in a charset no converter knows is refused.
TEST_F(ExchangeCommands, ImportsPoInOtherCharsets) {
  WriteBytes(menuFile_, "Main {\nOpen\n}\n");
  // In the KOI8-R case the bytes written differ from the bytes read, because the text is converted
  // to windows-1251 on the way. "\xD6" is split from "ffnen" since f is a hex digit.
  const struct {
    const char* charset;
    std::string translation;
    cli::Args encoding;
    std::string line;
  } cases[] = {
      {"ISO-8859-1",
       "\xD6"
       "ffnen",
       {},
       "Open=\xD6"
       "ffnen\r\n"},
      {"KOI8-R",
       "\xEF\xD4\xCB\xD2\xD9\xD4\xD8",
       {"--encoding", "windows-1251"},
       "Open=\xCE\xF2\xEA\xF0\xFB\xF2\xFC\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charset);
    // Starting without a language file, the result must be exactly the one imported line, with the
    // CRLF that a new file gets.
    fs::remove(languageFile_);
    TFixture fixture;
    fixture.encoding = c.encoding;
    const auto run = Import(fixture, "old.po",
                            std::string("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=") + c.charset +
                                "\\n\"\n\nmsgid \"Open\"\nmsgstr \"" + c.translation + "\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(languageFile_), c.line);
  }
  const auto run = Import({}, "odd.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=EBCDIC-US\\n\"\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, sandbox_.Path("odd.po") +
                         ":2: charset EBCDIC-US is not supported; convert the file to UTF-8 (msgconv -t UTF-8)\n");
}

// What the options change, and a language file that is not there yet.
TEST_F(ExchangeCommands, ImportOptions) {
  WriteBytes(menuFile_, "Main {\nOpen\nClose\nNew\n}\n");
  const std::string po =
      "msgid \"Open\"\nmsgstr \"Auf\"\n\n#, fuzzy\nmsgid \"Close\"\nmsgstr \"Zu\"\n\nmsgid \"New\"\nmsgstr \"\"\n"
      "\n#~ msgid \"Old\"\n#~ msgstr \"Alt\"\n";
  // By default the fuzzy Close is left out and the empty New leaves its existing line alone;
  // --fuzzy and --remove-empty change one of these each. The existing files end their lines with
  // LF and must keep doing so, while the newly made one gets CRLF.
  const struct {
    const char* what;
    std::string language;
    cli::Args options;
    std::string out;
    std::string after;  // "" when the file must not exist
  } cases[] = {
      {"a missing file is made", "", {}, "in.po:1: add Open=Auf\n1 line changed in ", "Open=Auf\r\n"},
      {"--dry-run writes nothing",
       "New=Neu\n",
       {"--dry-run"},
       "in.po:1: add Open=Auf\n1 line would change; nothing written (--dry-run)\n",
       "New=Neu\n"},
      {"--fuzzy",
       "New=Neu\n",
       {"--fuzzy"},
       "in.po:1: add Open=Auf\nin.po:5: add Close=Zu\n2 lines changed in ",
       "New=Neu\nOpen=Auf\nClose=Zu\n"},
      {"--remove-empty",
       "New=Neu\nOpen=Auf\n",
       {"--remove-empty"},
       "in.po:8: remove New\n1 line changed in ",
       "Open=Auf\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from its own language file, and the first from none at all.
    fs::remove(languageFile_);
    if (!c.language.empty()) WriteBytes(languageFile_, c.language);
    const auto run = Import({}, "in.po", po, c.options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string out = c.out;  // changes are named by the file as given
    // Steps over the whole inserted path, because that path itself ends in "in.po:" and would
    // otherwise be found and replaced again without end.
    for (size_t at = 0; (at = out.find("in.po:", at)) != std::string::npos; at += sandbox_.Path("in.po:").size()) {
      out.replace(at, 6, sandbox_.Path("in.po:"));
    }
    // Only the start is compared: where the expected text stops at "changed in ", the path of the
    // language file follows.
    EXPECT_TRUE(run.out.starts_with(out)) << run.out;
    EXPECT_EQ(ReadBytes(languageFile_), c.after);
  }
}

TEST_F(ExchangeCommands, UsageErrorsExitTwo) {
  WriteBytes(menuFile_, "Main {\nOpen\n}\n");
  // Exit code 2 stands for a wrong command line, 1 for a refusal or broken content. koi8-r is
  // unknown to --encoding, although a PO file may be written in it. The last case passes a folder
  // as the exchange file.
  const struct {
    cli::Args args;
    std::string errStart;
  } cases[] = {
      {{"export", menuFile_, languageFile_, "--format", "csv"},
       "glossmith-cli: unknown format 'csv'; accepted: po, xliff"},
      {{"export", menuFile_, languageFile_}, "glossmith-cli export: --format is required"},
      {{"export", menuFile_, languageFile_, "--format", "po", "--encoding", "koi8-r"},
       "glossmith-cli: unknown encoding 'koi8-r'"},
      {{"import", menuFile_, languageFile_}, "glossmith-cli import: FILE is required"},
      {{"import", menuFile_, languageFile_, sandbox_.Path("missing.po")}, "glossmith-cli: no such file: "},
      {{"import", menuFile_, languageFile_, sandbox_.Folder()}, sandbox_.Folder() + " is not a regular file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const auto run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    // The language file was never written, so this shows that a failed command does not create it.
    EXPECT_FALSE(fs::exists(languageFile_));
  }
}

}  // namespace
}  // namespace glossmith
