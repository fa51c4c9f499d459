// Every command refuses a folder, a device or a pipe before reading anything:
// a pipe could keep it waiting and /dev/zero would never end.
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

TEST(NotRegularFiles, EveryCommandRefusesThemWithExitTwo) {
  TFileSandbox sandbox;
  const std::string menus = sandbox.Path("menus.cfg");
  const std::string language = sandbox.Path("language.cfg");
  WriteBytes(menus, "Main {\nOpen\n}\n");
  WriteBytes(language, "Open=Ouvrir\r\n");
  for (const std::string& name : test::NotRegularFiles(sandbox)) {
    const struct {
      const char* what;
      int (*command)(const cli::Args&);
      cli::Args args;
    } cases[] = {
        {"dump", cli::RunDump, {name}},
        {"check, menu file", cli::RunCheck, {name, language}},
        {"check, language file", cli::RunCheck, {menus, name, "--encoding", "utf-8"}},
        {"normalize", cli::RunNormalize, {name}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ": " + name);
      const auto run = RunCli(c.command, c.args);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, name + " is not a regular file.\n");
    }
  }
}

}  // namespace
}  // namespace glossmith
