// glossmith-cli check on real files: counts, listing, JSON and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"
#include "cli_run.h"
#include "file_sandbox.h"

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

class CheckCommand : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(menuFile_, kMenuFile);
    WriteBytes(languageFile_, kLanguageFile);
  }

  TFileSandbox sandbox_;
  const std::string menuFile_ = sandbox_.Path("menus.cfg");
  const std::string languageFile_ = sandbox_.Path("language.cfg");
};

TEST_F(CheckCommand, CountsAndListsTheUntranslatedTexts) {
  const auto run = RunCli(cli::RunCheck, {menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "2 of 8 texts translated (25%)\n"
            "Tools\nOptions\nPlugin thing\nHidden\nBack\nCaf\xE9\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CheckCommand, JsonKeepsEveryByte) {
  const auto run = RunCli(cli::RunCheck, {"--json", menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "{\"texts\": 8, \"translated\": 2, \"untranslated\": "
            "[\"Tools\", \"Options\", \"Plugin thing\", \"Hidden\", \"Back\", \"Caf\\u00e9\"]}\n");
}

TEST_F(CheckCommand, AllTranslatedExitsZero) {
  WriteBytes(languageFile_,
             "Open=1\nTools=2\nOptions=3\nClose=4\nPlugin thing=5\nHidden=6\nBack=7\nCaf\xE9=8\n");
  const auto run = RunCli(cli::RunCheck, {menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "8 of 8 texts translated (100%)\n");
}

TEST_F(CheckCommand, PercentIsRoundedDownSoOnly100MeansDone) {
  std::string menu = "Main {\n";
  std::string language;
  for (int i = 0; i < 200; ++i) {
    menu += "T" + std::to_string(i) + "\n";
    if (i > 0) language += "T" + std::to_string(i) + "=x\n";
  }
  WriteBytes(menuFile_, menu + "}\n");
  WriteBytes(languageFile_, language);
  const auto run = RunCli(cli::RunCheck, {menuFile_, languageFile_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "199 of 200 texts translated (99%)\nT0\n");
}

TEST_F(CheckCommand, MissingLanguageFileCountsAsEmpty) {
  for (const std::string& language : {sandbox_.Path("missing.cfg"), sandbox_.Folder()}) {
    const auto run = RunCli(cli::RunCheck, {menuFile_, language});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "0 of 8 texts translated (0%)");
  }
}

TEST_F(CheckCommand, MenuWithoutTextsIsFullyTranslated) {
  WriteBytes(menuFile_, "");
  const auto run = RunCli(cli::RunCheck, {menuFile_, languageFile_, "--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "{\"texts\": 0, \"translated\": 0, \"untranslated\": []}\n");
}

TEST_F(CheckCommand, FileAndUsageErrorsExitTwo) {
  const std::string socket = sandbox_.Path("socket");
  test::MakeSocket(socket);  // exists, yet cannot be opened
  const struct {
    const char* what;
    cli::Args args;
    std::string err;  // "" for the usage text
  } cases[] = {
      {"missing menu file", {sandbox_.Path("missing.cfg"), languageFile_},
       "Menus file does not exist. Check the file name and try again.\n"},
      {"menu file is a folder", {sandbox_.Folder(), languageFile_},
       "Menus file does not exist. Check the file name and try again.\n"},
      {"unreadable menu file", {socket, languageFile_}, "Cannot open file " + socket + "\n"},
      {"unreadable language file", {menuFile_, socket}, "Cannot open file " + socket + "\n"},
      {"no files", {}, ""},
      {"one file", {menuFile_}, ""},
      {"three files", {menuFile_, languageFile_, languageFile_}, ""},
      {"unknown option", {menuFile_, languageFile_, "--jsn"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = RunCli(cli::RunCheck, c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    if (c.err.empty()) {
      EXPECT_NE(run.err.find("Usage: glossmith-cli check MENUFILE LANGFILE [--json]"), std::string::npos);
    } else {
      EXPECT_EQ(run.err, c.err);
    }
  }
}

TEST(CheckHelp, PrintsUsageAndSucceeds) {
  const auto run = RunCli(cli::RunCheck, {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.rfind("Usage: glossmith-cli check MENUFILE LANGFILE [--json]\n", 0), 0u);
}

}  // namespace
}  // namespace glossmith
