// show and lint start Qt, which warns on stderr when XDG_RUNTIME_DIR is unset
// (under cron, su or a bare CI shell); glossmith-cli keeps that warning out of
// what it prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TProgramRun;

// Unsets an environment variable for its lifetime; the programs the test
// starts inherit that.
class TUnsetVariable {
 public:
  explicit TUnsetVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~TUnsetVariable() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }
  TUnsetVariable(const TUnsetVariable&) = delete;
  TUnsetVariable& operator=(const TUnsetVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(QtRuntimeDir, ShowAndLintPrintOnlyTheirOwnOutputWithoutIt) {
  const TUnsetVariable unset("XDG_RUNTIME_DIR");
  const test::TCliProgram program;
  program.Write("menus.cfg", "Main {\n:&File\n}\n&File {\n&Open\n&Options\n}\n");
  program.Write("language.cfg", "&File=&Datei\r\n");
  const struct {
    std::vector<std::string> words;
    int exitCode;
    std::string err;
  } cases[] = {
      {{"show", "menus.cfg", "language.cfg"}, 0, ""},
      {{"show", "menus.cfg", "language.cfg", "--json"}, 0, ""},
      {{"lint", "menus.cfg", "language.cfg"}, 1, ""},  // &Open and &Options share their key
      {{"lint", "menus.cfg", "language.cfg", "--json"}, 1, ""},
      // Qt is started before the language file is read.
      {{"show", "menus.cfg", "/proc/self/mem", "--encoding", "utf-8"}, 1, "Cannot open file /proc/self/mem\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(test::Joined(c.words));
    const TProgramRun run = program.Run(c.words);
    EXPECT_EQ(run.ExitCode, c.exitCode);
    EXPECT_EQ(run.Err, c.err);
    EXPECT_EQ(run.Out.find("XDG_RUNTIME_DIR"), std::string::npos) << run.Out;
    if (c.err.empty()) {
      EXPECT_NE(run.Out, "");
    }
  }
}

}  // namespace
}  // namespace glossmith
