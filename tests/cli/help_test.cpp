// --help of glossmith-cli and of each command, and --version: on stdout,
// exit 0, and every help names the exit codes a script can rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glossmith_version.h"
#include "platform/code_pages.h"
#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TProgramRun;

// Runs the built command-line program and compares its help and version text with strings kept
// here. These exit code lines are shared by the help cases, so a change to that wording in the
// program has to be made here too. The encoding test takes its expected names from the code page
// table instead, so a name added there must also show up in the help. Each test creates its own
// TCliProgram, and no state passes from one test to another.
const char* const kExitCodeLines[] = {
    "  0  done; for check, lint and update: nothing to report\n",
    "  1  something to report (check: untranslated texts, lint: problems,\n"
    "     update: new or changed texts),\n"
    "     or a file that exists but cannot be read or written; check and lint\n"
    "     take a missing language file as an empty translation\n",
    "  2  usage error, no such file, or a folder, device or pipe given as a file\n",
};

TEST(Help, EveryHelpExplainsTheExitCodes) {
  const struct {
    std::vector<std::string> words;
    std::string start;
  } cases[] = {
      {{"--help"}, "Usage: glossmith-cli COMMAND ARGS...\n"},
      {{"-h"}, "Usage: glossmith-cli COMMAND ARGS...\n"},
      {{"help"}, "Usage: glossmith-cli COMMAND ARGS...\n"},
      {{"dump", "--help"}, "Usage: glossmith-cli dump MENUFILE\n"},
      {{"check", "--help"}, "Usage: glossmith-cli check MENUFILE LANGFILE [--encoding NAME] [--json]\n"},
      {{"normalize", "-h"}, "Usage: glossmith-cli normalize LANGFILE [--truncate-at-nul]\n"},
      {{"show", "--help"},
       "Usage: glossmith-cli show MENUFILE [LANGFILE] [--plugin NAME]... [--encoding NAME] [--json]\n"},
      {{"lint", "menus.cfg", "--help"},
       "Usage: glossmith-cli lint MENUFILE LANGFILE [--plugin NAME]... [--spell DICT] [--glossary FILE] "
       "[--encoding NAME] [--json]\n"},
      {{"suggest", "--help"},
       "Usage: glossmith-cli suggest MENUFILE LANGFILE TEXT [--memory FILE]... [--language TAG] [--encoding NAME] "
       "[--json]\n"},
      {{"export", "--help"},
       "Usage: glossmith-cli export MENUFILE LANGFILE --format po|xliff|xliff2 [-o FILE] [--previous OLD_MENUFILE] "
       "[--encoding NAME]\n"},
      {{"update", "--help"},
       "Usage: glossmith-cli update OLD_MENUFILE NEW_MENUFILE LANGFILE [--encoding NAME] [--json]\n"},
      {{"import", "--help"},
       "Usage: glossmith-cli import MENUFILE LANGFILE FILE [--encoding NAME] [--dry-run] [--fuzzy] [--remove-empty]\n"},
  };
  const test::TCliProgram program;
  for (const auto& c : cases) {
    // Both ends of the word list go into the trace, so a command shows with its help option; a
    // case of one word, such as --help, shows that word twice.
    SCOPED_TRACE(c.words.front() + " " + c.words.back());
    const TProgramRun run = program.Run(c.words);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test and text before the usage line fails it.
    EXPECT_EQ(run.Out.rfind(c.start, 0), 0u) << run.Out;
    // Entries are matched with their line breaks and indentation. The entry for exit code 1 is one
    // string of four lines, so wrapping that paragraph differently in the help breaks the match
    // even if the words stay.
    for (const char* line : kExitCodeLines) EXPECT_NE(run.Out.find(line), std::string::npos) << line;
  }
}

// Every name --encoding takes, wherever the option is offered, from the
// code page table that reads it.
TEST(Help, EveryCommandWithEncodingListsEveryName) {
  const std::string names = AcceptedCodePageNames();
  const test::TCliProgram program;
  for (const char* command : {"check", "show", "lint", "suggest", "export", "import", "update"}) {
    SCOPED_TRACE(command);
    const std::string help = program.Run({command, "--help"}).Out;
    EXPECT_NE(help.find("Encodings (--encoding NAME"), std::string::npos);
    for (size_t start = 0; start < names.size();) {
      // The last name has no separator after it: find returns npos and min turns that into the
      // length of the list. For "a, bc" the first round takes 0 to 1 and the second 3 to 5.
      const size_t end = std::min(names.find(", ", start), names.size());
      const std::string name = names.substr(start, end - start);
      // The space before and the comma or line break after make this a match of the whole name, so
      // a longer name that merely contains this one does not count.
      EXPECT_TRUE(help.find(" " + name + ",") != std::string::npos || help.find(" " + name + "\n") != std::string::npos)
          << name;
      // Skips the comma and the space. After the last name this lies past the end of the list,
      // which ends the loop.
      start = end + 2;
    }
  }
}

TEST(Help, TheProgramsHelpNamesEveryCommandAndVersion) {
  const TProgramRun run = test::TCliProgram().Run({"--help"});
  // The leading line break and two spaces tie each entry to the start of a line in the command
  // list, so a mention elsewhere in the help is not enough.
  for (const char* entry :
       {"\n  dump MENUFILE ", "\n  check MENUFILE LANGFILE ", "\n  normalize LANGFILE ",
        "\n  show MENUFILE [LANGFILE] ", "\n  lint MENUFILE LANGFILE ", "\n  suggest MENUFILE LANGFILE TEXT ",
        "\n  export MENUFILE LANGFILE ", "\n  import MENUFILE LANGFILE FILE ",
        "\n  update OLD_MENUFILE NEW_MENUFILE LANGFILE ", "\n  --version "}) {
    EXPECT_NE(run.Out.find(entry), std::string::npos) << entry;
  }
}

TEST(Version, PrintsTheProgramsVersion) {
  const TProgramRun run = test::TCliProgram().Run({"--version"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out, "Glossmith " + std::string(kGlossmithVersion) + "\n");
  EXPECT_EQ(run.Err, "");
}

}  // namespace
}  // namespace glossmith
