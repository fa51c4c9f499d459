// Every command ends with the same exit code for the same kind of trouble:
// 1 for a file that exists but cannot be read, 2 for a missing file, a name
// that is no regular file, or a wrong command line. Run as a program, as a
// script sees it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TCliProgram;
using test::TProgramRun;

const std::string kName = "<NAME>";  // stands for the file under test in a command line

struct TCommandRow {
  std::vector<std::string> Words;
  int MissingExit;  // when the name is missing: most commands need the file
};

const TCommandRow kCommands[] = {
    {{"dump", kName}, 2},
    {{"check", kName, "language.cfg"}, 2},
    {{"check", "menus.cfg", kName}, 1},  // counts as empty: every text is left to translate
    {{"normalize", kName}, 2},
#ifdef GLOSSMITH_CLI_PREVIEWS
    {{"show", kName}, 2},
    {{"show", "menus.cfg", kName}, 0},  // shows the previews untranslated
    {{"lint", kName, "language.cfg"}, 2},
    {{"lint", "menus.cfg", kName}, 0},  // counts as empty, as for check: no problem in an untranslated menu
#endif
};

std::vector<std::string> WithName(std::vector<std::string> words, const std::string& name) {
  for (std::string& word : words) {
    if (word == kName) word = name;
  }
  return words;
}

// Regular files whose bytes cannot be read.
std::vector<std::string> UnreadableFiles(const TCliProgram& program) {
#ifdef _WIN32
  // Held open for writing by this test: Windows then lets no one open it to read.
  const std::string held = program.Path("held.cfg");
  test::MakeSocket(held);
  return {held};
#else
  // Tests run as root, whom chmod 000 does not stop. /proc/self/mem is a
  // regular file to stat and opens, but reading from its start fails with EIO
  // (nothing is mapped at address 0 of the reading program), for root too.
  std::vector<std::string> names = {"/proc/self/mem"};
  if (geteuid() != 0) {
    names.push_back(program.Write("no-permission.cfg", "Main {\n}\n"));
    chmod(names.back().c_str(), 0);
  }
  return names;
#endif
}

// A folder, and away from Windows /dev/zero, a pipe and a socket.
std::vector<std::string> NotRegularFiles(const TCliProgram& program) {
  std::vector<std::string> names = test::NotRegularFiles(program.Files());
#ifndef _WIN32
  names.push_back(program.Path("socket.cfg"));
  test::MakeSocket(names.back());
#endif
  return names;
}

struct TCommandRun {
  const TCommandRow& Row;
  std::string CommandLine;
  TProgramRun Run;
};

class ExitCodes : public testing::Test {
 protected:
  void SetUp() override {
    program_.Write("menus.cfg", "Main {\n&Open\n}\n");
    program_.Write("language.cfg", "&Open=&Ouvrir\r\n");
  }

  std::vector<TCommandRun> RunEveryCommandOn(const std::string& name) const {
    std::vector<TCommandRun> runs;
    for (const TCommandRow& row : kCommands) {
      const std::vector<std::string> words = WithName(row.Words, name);
      runs.push_back({row, "glossmith-cli " + test::Joined(words), program_.Run(words)});
    }
    return runs;
  }

  TCliProgram program_;
};

// An error prints nothing on stdout and says what went wrong on stderr.
void ExpectError(const TProgramRun& run, int exitCode, const std::string& message) {
  EXPECT_EQ(run.ExitCode, exitCode);
  EXPECT_EQ(run.Out, "");
  if (message.empty()) {
    EXPECT_NE(run.Err, "");
  } else {
    EXPECT_EQ(run.Err, message);
  }
}

TEST_F(ExitCodes, AMissingFileExitsTwoWhereTheCommandNeedsIt) {
  for (const auto& [row, commandLine, run] : RunEveryCommandOn(program_.Path("missing.cfg"))) {
    SCOPED_TRACE(commandLine);
    if (row.MissingExit == 2) {
      ExpectError(run, 2, "glossmith-cli: no such file: " + program_.Path("missing.cfg") + "\n");
    } else {
      EXPECT_EQ(run.ExitCode, row.MissingExit);
    }
  }
  EXPECT_EQ(program_.Files().Entries(), (std::vector<std::string>{"language.cfg", "menus.cfg"}));  // none made
}

// check and lint read a language file that is not there as an empty
// translation, and report (exit 1) only what that leaves to report.
TEST_F(ExitCodes, CheckAndLintTakeAMissingLanguageFileAsEmpty) {
  program_.Write("nothing.cfg", "Main {\n}\n");
  program_.Write("two-keys.cfg", "Main {\n&Open\n&Other\n}\n");
  const struct {
    std::vector<std::string> Words;
    int ExitCode;
    std::string Out;  // where it starts
  } cases[] = {
      {{"check", "menus.cfg", "missing.cfg"}, 1, "0 of 1 texts translated (0%)\n&Open\n"},
      {{"check", "nothing.cfg", "missing.cfg"}, 0, "0 of 0 texts translated (100%)\n"},
#ifdef GLOSSMITH_CLI_PREVIEWS
      {{"lint", "menus.cfg", "missing.cfg"}, 0, ""},
      {{"lint", "two-keys.cfg", "missing.cfg", "--json"}, 1, "{\"problems\": [{\"check\": \"duplicate-access-key\""},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(test::Joined(c.Words));
    const TProgramRun run = program_.Run(c.Words);
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_EQ(run.Out.substr(0, c.Out.size()), c.Out);
    EXPECT_EQ(run.Err, "");
  }
  EXPECT_EQ(program_.Files().Entries(),
            (std::vector<std::string>{"language.cfg", "menus.cfg", "nothing.cfg", "two-keys.cfg"}));  // none made
}

TEST_F(ExitCodes, AFileThatCannotBeReadExitsOne) {
  for (const std::string& name : UnreadableFiles(program_)) {
    for (const auto& [row, commandLine, run] : RunEveryCommandOn(name)) {
      SCOPED_TRACE(commandLine);
      ExpectError(run, 1, "Cannot open file " + name + "\n");
    }
  }
}

TEST_F(ExitCodes, ANameThatIsNoRegularFileExitsTwo) {
  for (const std::string& name : NotRegularFiles(program_)) {
    for (const auto& [row, commandLine, run] : RunEveryCommandOn(name)) {
      SCOPED_TRACE(commandLine);
      ExpectError(run, 2, name + " is not a regular file.\n");
    }
  }
}

TEST_F(ExitCodes, AWrongCommandLineExitsTwo) {
  const std::vector<std::string> cases[] = {
      {},
      {"bogus"},
      {"--bogus"},
      {"dump"},
      {"dump", "menus.cfg", "extra"},
      {"check", "menus.cfg"},
      {"check", "menus.cfg", "language.cfg", "--jsn"},
      {"check", "menus.cfg", "language.cfg", "--encoding"},
      {"check", "menus.cfg", "language.cfg", "--encoding", "koi8-r"},
      {"normalize"},
      {"normalize", "--force", "language.cfg"},
      {"show"},
      {"show", "menus.cfg", "language.cfg", "extra"},
      {"show", "menus.cfg", "--plugin"},
      {"show", "menus.cfg", "language.cfg", "--encoding", "koi8-r"},
      {"lint", "menus.cfg"},
      {"lint", "menus.cfg", "language.cfg", "--strict"},
  };
  for (const auto& words : cases) {
    SCOPED_TRACE("glossmith-cli " + test::Joined(words));
    ExpectError(program_.Run(words), 2, "");
  }
}

}  // namespace
}  // namespace glossmith
