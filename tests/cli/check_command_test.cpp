// glossmith-cli check on real files: counts, listing, JSON and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "cli/json_bytes.h"
#include "cli_run.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::RunCli;
using test::TFileSandbox;
using test::WriteBytes;

// Eight texts reachable through a submenu, an include, a plugin call, a
// conditional block and a context menu; Orphan is never shown.
const char* const kMenuFile =
    "Main {\n"
    "Open\\tCtrl+O\n"
    ":Tools\n"
    "-\n"
    "plug(cmd, Plugin thing)\n"
    "%ifplugin foo\n"
    "Hidden\n"
    "%endif\n"
    "}\n"
    "Tools {\n"
    "Options\n"
    "!Common\n"
    "}\n"
    "Common {\n"
    "Open\n"
    "Close\n"
    "}\n"
    "DocumentPopup {\n"
    "Back\n"
    "Caf\xE9\n"
    "}\n"
    "Orphan {\n"
    "Unreachable\n"
    "}\n";

// Read as the window reads it: normalised, letter case ignored, and an empty
// translation counts as none.
const char* const kLanguageFile = " open = Ouvrir\r\nTools=\r\nclose=Fermer\r\nUnreachable=x\r\n";

// GoogleTest makes a new fixture object for each test, so each has its own folder and may
// overwrite either file without disturbing the others.
class CheckCommand : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(menuFile_, kMenuFile);
    WriteBytes(languageFile_, kLanguageFile);
  }

  // Must stay the first member: members are initialised in the order declared, and both paths
  // below are built by calling it.
  TFileSandbox sandbox_;
  const std::string menuFile_ = sandbox_.Path("menus.cfg");
  const std::string languageFile_ = sandbox_.Path("language.cfg");
};

TEST_F(CheckCommand, CountsAndListsTheUntranslatedTexts) {
  const auto run = RunCli({"check", menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 1);
  // "Open" and "Close" are translated, 2 of 8 or 25%. "Open" appears in two menus and counts once,
  // without its shortcut; "Tools" has an empty translation and stays on the list; the translation
  // of "Unreachable" adds nothing. The order is that of the menus as walked: "Options", from the
  // submenu, comes right after "Tools" and before the rest of Main.
  EXPECT_EQ(run.out,
            "2 of 8 texts translated (25%)\n"
            "Tools\nOptions\nPlugin thing\nHidden\nBack\nCaf\xC3\xA9\n");  // windows-1252's é, as UTF-8
  EXPECT_EQ(run.err, "");
}

// The files' bytes shown as UTF-8 through the page named, or the one the
// language file's bytes suggest; the JSON form keeps every byte whatever.
TEST_F(CheckCommand, PrintsTextsAsUtf8ThroughTheCodePage) {
  const std::string file = "\xD4\xE0\xE9\xEB";  // "Файл" in windows-1251
  const std::string utf8 = "\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB";
  // In the default case the language file is plain ASCII and gives no hint, so the bytes D4 E0 E9
  // EB are read as windows-1252 and shown as "Ôàéë". For UTF-8 to be chosen, the language file
  // must hold UTF-8 text or a byte order mark. The last two cases give U+FFFD: 98 is no character
  // in windows-1251, and 83 in shift_jis needs a second byte.
  const struct {
    const char* what;
    std::string menuText, languageBytes;
    cli::Args options;
    std::string shown;
  } cases[] = {
      {"--encoding windows-1251", file, "x=y\r\n", {"--encoding", "windows-1251"}, utf8},
      {"--encoding=CP1251", file, "x=y\r\n", {"--encoding=CP1251"}, utf8},
      {"windows-1252 by default", file, "x=y\r\n", {}, "\xC3\x94\xC3\xA0\xC3\xA9\xC3\xAB"},
      {"a UTF-8 language file", utf8, "x=" + utf8 + "\r\n", {}, utf8},
      {"a byte order mark", utf8, "\xEF\xBB\xBFx=y\r\n", {}, utf8},
      {"a bad byte shows, and the text goes on",
       "A\x98"
       "B",
       "",
       {"--encoding", "windows-1251"},
       "A\xEF\xBF\xBD"
       "B"},
      {"a half character in shift_jis", "\x83", "", {"--encoding", "shift_jis"}, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(menuFile_, "Main {\n" + c.menuText + "\n}\n");
    WriteBytes(languageFile_, c.languageBytes);
    cli::Args args = {"check", menuFile_, languageFile_};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = RunCli(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "0 of 1 texts translated (0%)\n" + c.shown + "\n");
    // The same arguments again as JSON. The expected text is made from the menu's bytes and not
    // from the shown form, so it must come out the same under each encoding.
    args.push_back("--json");
    EXPECT_EQ(RunCli(args).out,
              "{\"texts\": 1, \"translated\": 0, \"untranslated\": [" + cli::JsonBytes(c.menuText) + "]}\n");
  }
}

TEST_F(CheckCommand, JsonKeepsEveryByte) {
  const auto run = RunCli({"check", "--json", menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "{\"texts\": 8, \"translated\": 2, \"untranslated\": "
            "[\"Tools\", \"Options\", \"Plugin thing\", \"Hidden\", \"Back\", \"Caf\\u00e9\"]}\n");
}

TEST_F(CheckCommand, AllTranslatedExitsZero) {
  // The translations can be anything as long as they are not empty. "Unreachable" is missing here
  // and must not keep the result from being complete.
  WriteBytes(languageFile_, "Open=1\nTools=2\nOptions=3\nClose=4\nPlugin thing=5\nHidden=6\nBack=7\nCaf\xE9=8\n");
  const auto run = RunCli({"check", menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "8 of 8 texts translated (100%)\n");
}

TEST_F(CheckCommand, PercentIsRoundedDownSoOnly100MeansDone) {
  std::string menu = "Main {\n";
  std::string language;
  // T0 alone gets no translation, which makes 199 of 200 or 99.5%. Rounded to the nearest it would
  // read 100% with a text still open.
  for (int i = 0; i < 200; ++i) {
    menu += "T" + std::to_string(i) + "\n";
    if (i > 0) language += "T" + std::to_string(i) + "=x\n";
  }
  WriteBytes(menuFile_, menu + "}\n");
  WriteBytes(languageFile_, language);
  const auto run = RunCli({"check", menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "199 of 200 texts translated (99%)\nT0\n");
}

TEST_F(CheckCommand, MissingLanguageFileCountsAsEmpty) {
  // Unlike a missing menu file, which is an error with exit code 2, a missing language file means
  // that nothing has been translated yet.
  const auto run = RunCli({"check", menuFile_, sandbox_.Path("missing.cfg")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "0 of 8 texts translated (0%)");
}

// With no texts there is none left to translate, so the exit code is 0. The option stands after
// the files here and before them in JsonKeepsEveryByte; either place is accepted.
TEST_F(CheckCommand, MenuWithoutTextsIsFullyTranslated) {
  WriteBytes(menuFile_, "");
  const auto run = RunCli({"check", menuFile_, languageFile_, "--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "{\"texts\": 0, \"translated\": 0, \"untranslated\": []}\n");
}

#ifdef _WIN32
const int kSocketExit = 1;  // there MakeSocket's file is held open: it exists but cannot be read
#else
const int kSocketExit = 2;  // a socket is no regular file
#endif

TEST_F(CheckCommand, FileAndUsageErrors) {
  const std::string socket = sandbox_.Path("socket");
  test::MakeSocket(socket);  // exists, yet cannot be opened
  // exitCode defaults to 2, so only the cases that depend on the platform name another. In err, a
  // text is the exact output expected.
  const struct {
    const char* what;
    cli::Args args;
    std::string err;  // "" for the usage text
    int exitCode = 2;
  } cases[] = {
      {"missing menu file",
       {sandbox_.Path("missing.cfg"), languageFile_},
       "glossmith-cli: no such file: " + sandbox_.Path("missing.cfg") + "\n"},
      {"menu file is a folder", {sandbox_.Folder(), languageFile_}, sandbox_.Folder() + " is not a regular file.\n"},
      {"language file is a folder", {menuFile_, sandbox_.Folder()}, sandbox_.Folder() + " is not a regular file.\n"},
      {"unreadable menu file", {socket, languageFile_}, test::SocketReadError(socket) + "\n", kSocketExit},
      {"unreadable language file", {menuFile_, socket}, test::SocketReadError(socket) + "\n", kSocketExit},
      {"unknown encoding",
       {menuFile_, languageFile_, "--encoding", "koi8-r"},
       "glossmith-cli: unknown encoding 'koi8-r'; accepted: windows-874, cp874, windows-1250, cp1250, windows-1251, "
       "cp1251, windows-1252, cp1252, windows-1253, cp1253, windows-1254, cp1254, windows-1255, cp1255, "
       "windows-1256, cp1256, windows-1257, cp1257, windows-1258, cp1258, shift_jis, cp932, gbk, cp936, cp949, "
       "big5, cp950, utf-8\n"},
      {"encoding without a name", {menuFile_, languageFile_, "--encoding"}, ""},
      {"no files", {}, ""},
      {"one file", {menuFile_}, ""},
      {"three files", {menuFile_, languageFile_, languageFile_}, ""},
      {"unknown option", {menuFile_, languageFile_, "--jsn"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cli::Args words = {"check"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    const auto run = RunCli(words);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Standard output stays empty on an error, so a script reading it never takes a message for a
    // result.
    EXPECT_EQ(run.out, "");
    if (c.err.empty()) {
      // Only the usage line of this command is looked for, so the text around it can change
      // without breaking the test.
      EXPECT_NE(run.err.find("Usage: glossmith-cli check MENUFILE LANGFILE [--encoding NAME] [--json]"),
                std::string::npos);
    } else {
      EXPECT_EQ(run.err, c.err);
    }
  }
}

}  // namespace
}  // namespace glossmith
