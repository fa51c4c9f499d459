// glossmith-cli suggest --memory: a TMX file's translation offered as kind
// "memory" after the language file's own same text, one the code page cannot
// hold kept apart with the reason, and a memory in another language said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::RunCli;
using test::WriteBytes;

// The first unit can be used in German and in Russian. The second has an inline <ph> code and is
// the one counted as skipped, hence "units": 1 and "skipped": 1 below.
const char kTmx[] =
    "<tmx version=\"1.4\"><header srclang=\"en\"/><body>\n"
    "<tu><tuv xml:lang=\"en\"><seg>Open</seg></tuv><tuv xml:lang=\"de\"><seg>Auf</seg></tuv>"
    "<tuv xml:lang=\"ru\"><seg>\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C</seg></tuv></tu>\n"
    "<tu><tuv xml:lang=\"en\"><seg>Close <ph>%s</ph></seg></tuv><tuv xml:lang=\"de\"><seg>Zu</seg></tuv></tu>\n"
    "</body></tmx>\n";

// A file name as the JSON writes it: a Windows folder's backslashes escaped.
std::string InJson(const std::string& name) {
  std::string out;
  // Both branches must be strings, so the single character is wrapped as well. A path without
  // backslashes comes back unchanged.
  for (const char c : name) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out;
}

class SuggestMemory : public testing::Test {
 protected:
  // The members are initialized before this body runs, so the three paths are ready to be written
  // to.
  SuggestMemory() {
    // The two captions differ only by key and ellipsis, and just the first is translated, so
    // looking up Open finds the other's translation as the same text.
    WriteBytes(menuFile_, "Main {\n&Open... = a\nOpen = b\n}\n");
    WriteBytes(languageFile_, "&Open...=\xD6&ffnen...\r\n");
    WriteBytes(tmx_, kTmx);
  }
  // Takes args by value because it puts the command and both files in front of them.
  test::CliRun Suggest(std::vector<std::string> args) const {
    args.insert(args.begin(), {"suggest", menuFile_, languageFile_});
    return RunCli(args);
  }
  // Must stay declared before the paths: members are initialized in declaration order, and each
  // path is made from sandbox_.
  test::TFileSandbox sandbox_;
  const std::string menuFile_ = sandbox_.Path("menus.cfg");
  const std::string languageFile_ = sandbox_.Path("de.cfg");
  const std::string tmx_ = sandbox_.Path("team.tmx");
};

TEST_F(SuggestMemory, OffersTheMemorysTranslationAfterTheFilesOwn) {
  auto run = Suggest({"Open", "--memory", tmx_, "--json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Both suggestions score 100, so the score alone does not settle their order; the file's own
  // must come first. The memory's path appears twice, on its suggestion and in the list of
  // memories.
  EXPECT_EQ(run.out, R"({"text": "Open", "suggestions": [)"
                     R"({"translation": "\u00d6ffnen", "from": "&Open...", "kind": "same-text", "score": 100}, )"
                     R"({"translation": "Auf", "from": "Open", "kind": "memory", "score": 100, "memory": ")" +
                         InJson(tmx_) +
                         R"(", "exact": true, "utf8": "Auf"}], "language": "de", "unwritable": [], )"
                         R"("memories": [{"file": ")" +
                         InJson(tmx_) +
                         R"(", "language": "de", "units": 1, "skipped": 1, "problem": null, "detail": ""}]})"
                         "\n");
  run = Suggest({"Open", "--memory", tmx_});
  // The literal is split after \x96 because f is a hex digit and would be read as part of the
  // escape.
  EXPECT_EQ(run.out,
            "\xC3\x96"
            "ffnen  (same text: &Open...)\nAuf  (memory, same text: Open; " +
                tmx_ + ")\nmemory " + tmx_ + ": 1 unit in de, 1 skipped for their inline codes\n");
}

TEST_F(SuggestMemory, SaysWhatTheCodePageCannotHoldAndAnotherLanguage) {
  auto run = Suggest({"Open", "--memory", tmx_, "--language", "ru"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The Russian text is still shown, with the first character that windows-1252 lacks, and the run
  // still exits with 0. The language file's own suggestion is unaffected.
  EXPECT_EQ(run.out,
            "\xC3\x96"
            "ffnen  (same text: &Open...)\n"
            "\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C  (memory " +
                tmx_ + ": Open; not offered: \xD0\x9E (U+041E) cannot be written in Western (Windows-1252))\n" +
                "memory " + tmx_ + ": 1 unit in ru, 1 skipped for their inline codes\n");
  run = Suggest({"Open", "--memory", tmx_, "--language", "uk"});
  // The message names the languages the memory translates into, de and ru, leaving out its source
  // language en. The file's own suggestion is printed all the same.
  EXPECT_EQ(run.out,
            "\xC3\x96"
            "ffnen  (same text: &Open...)\nmemory " +
                tmx_ + ": not used: it translates into de, ru, not uk\n");
  // A memory that does not exist is an error, and so is a malformed language tag, even when no
  // memory is given.
  EXPECT_EQ(Suggest({"Open", "--memory", sandbox_.Path("missing.tmx")}).exitCode, 2);
  EXPECT_EQ(Suggest({"Open", "--language", "no tag!"}).exitCode, 2);
}

}  // namespace
}  // namespace glossmith
