// glossmith-cli suggest: the suggestions as JSON and as lines, the text typed
// as UTF-8 and looked up in the files' page, and the exit codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::RunCli;
using test::TFileSandbox;
using test::WriteBytes;

// Writes the same menu and language file before each test; a test that needs another page writes
// its own bytes over them or beside them.
class SuggestCommand : public testing::Test {
 protected:
  void SetUp() override {
    // Five captions begin with Open, but only &Open... and Open &link are translated below. The
    // others can be looked up without having a translation of their own.
    WriteBytes(menuFile_,
               "Main {\n:&File\n}\n&File {\n&Open... = a\nOpen &link = b\nOpen = c\nOpen link... = d\n"
               "Open link in new &window = e\n}\n");
    // windows-1252: Ö&ffnen..., &Link öffnen
    WriteBytes(languageFile_,
               "&Open...=\xD6&ffnen...\r\nOpen &link=&Link \xF6"
               "ffnen\r\n");
  }

  // Runs the command in this process with both files already filled in, so callers give the text
  // and any options.
  test::CliRun Suggest(std::vector<std::string> args) const {
    args.insert(args.begin(), {"suggest", menuFile_, languageFile_});
    return RunCli(args);
  }

  // Declared first because the two paths below are initialized from it.
  TFileSandbox sandbox_;
  const std::string menuFile_ = sandbox_.Path("menus.cfg");
  const std::string languageFile_ = sandbox_.Path("language.cfg");
};

TEST_F(SuggestCommand, PrintsTheSuggestionsAsJson) {
  // Open matches &Open... once key and ellipsis are ignored, so that comes before the similar text
  // at 50. The long caption is in the menu but untranslated, and gets just the similar one. The
  // last row types a translation, not an original, and finds nothing: the lookup goes by
  // originals.
  const struct {
    std::string text, json;
  } cases[] = {
      {"Open", R"({"text": "Open", "suggestions": [)"
               R"({"translation": "\u00d6ffnen", "from": "&Open...", "kind": "same-text", "score": 100}, )"
               R"({"translation": "&Link \u00f6ffnen", "from": "Open &link", "kind": "similar", "score": 50}]})"},
      {"Open link in new &window",
       R"({"text": "Open link in new &window", "suggestions": [)"
       R"({"translation": "&Link \u00f6ffnen", "from": "Open &link", "kind": "similar", "score": 50}]})"},
      {"Close", R"({"text": "Close", "suggestions": []})"},
      // Typed as UTF-8, looked up as the file's windows-1252 bytes.
      {"\xC3\x96"
       "ffnen",
       R"({"text": "\u00d6ffnen", "suggestions": []})"},
  };
  for (const auto& c : cases) {
    const test::CliRun run = Suggest({c.text, "--json"});
    EXPECT_EQ(run.exitCode, 0) << c.text;
    // Compares the whole output, so a changed key order or an extra suggestion fails too.
    EXPECT_EQ(run.out, c.json + "\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(SuggestCommand, PrintsReadableLinesInUtf8) {
  const test::CliRun run = Suggest({"Open"});
  EXPECT_EQ(run.exitCode, 0);
  // The score is printed for a similar text but not for the same text.
  EXPECT_EQ(run.out,
            "\xC3\x96"
            "ffnen  (same text: &Open...)\n"
            "&Link \xC3\xB6"
            "ffnen  (similar, 50: Open &link)\n");
  // Finding nothing gives a line of its own here, where JSON gives an empty list.
  EXPECT_EQ(Suggest({"Nothing like it"}).out, "no suggestions\n");
}

TEST_F(SuggestCommand, ExitCodes) {
  // Kept in a file of its own, so the other rows still read the windows-1252 one.
  WriteBytes(sandbox_.Path("japanese.cfg"), "&Open...=\x8A\x4A\x82\xAD(&O)...\r\n");
  // The rows hold the full command line, since some leave out the text or replace a file, which
  // Suggest() would fill in.
  const struct {
    std::vector<std::string> words;
    int exitCode;
  } cases[] = {
      {{"suggest", menuFile_, languageFile_, "Open"}, 0},
      {{"suggest", menuFile_, languageFile_}, 2},                         // no text
      {{"suggest", menuFile_, sandbox_.Path("missing.cfg"), "Open"}, 2},  // no such file
      {{"suggest", sandbox_.Folder(), languageFile_, "Open"}, 2},         // a folder
      {{"suggest", menuFile_, languageFile_, "Open", "--encoding", "klingon"}, 2},
      // 開 has no place in windows-1252
      {{"suggest", menuFile_, languageFile_, "\xE9\x96\x8B", "--encoding", "windows-1252"}, 2},
      {{"suggest", menuFile_, sandbox_.Path("japanese.cfg"), "&Open", "--encoding", "shift_jis"}, 0},
      {{"suggest", "--help"}, 0},
  };
  // The last word labels a failure, so a row must have at least one word.
  for (const auto& c : cases) EXPECT_EQ(RunCli(c.words).exitCode, c.exitCode) << c.words.back();
}

TEST_F(SuggestCommand, DoubleBytePagesStayWhole) {
  // Shift_JIS 開く(&O)...: fitted to "Open", key and ellipsis go.
  WriteBytes(languageFile_, "&Open...=\x8A\x4A\x82\xAD(&O)...\r\n");
  const test::CliRun run = Suggest({"Open", "--encoding", "shift_jis", "--json"});
  EXPECT_EQ(run.out,
            R"({"text": "Open", "suggestions": [)"
            R"({"translation": "\u008aJ\u0082\u00ad", "from": "&Open...", "kind": "same-text", "score": 100}]})"
            "\n");
}

}  // namespace
}  // namespace glossmith
