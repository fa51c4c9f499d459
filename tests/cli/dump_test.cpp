// glossmith-cli dump, run as the built program on files written here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using namespace std::string_literals;
using test::TProgramRun;

// Runs the built program's dump command through a shell and compares its exit code and both
// captured streams with the text expected. A test passes the file's bytes to Write, hands the path
// it returns to Dump, and checks the run that comes back. GoogleTest builds a new fixture object
// for each test, so the tests share no program_ and can run in any order.
class CliDump : public ::testing::Test {
 protected:
  // Returns the full path of the new file, which is what the command line needs.
  std::string Write(const std::string& name, const std::string& bytes) const { return program_.Write(name, bytes); }

  // Run puts "dump" before the arguments, and reads both streams back once the program has ended.
  TProgramRun Dump(const std::vector<std::string>& args) const { return program_.Run("dump", args); }

  test::TCliProgram program_;
};

TEST_F(CliDump, PrintsTheModelThePluginTableAndTheLog) {
  // The s suffix keeps the NUL in "cut\0after"; a plain literal would end there when turned into a
  // string. Main has CRLF line ends and Tail has LF, to cover both. In "hi\there" the \t counts as
  // the shortcut mark, which gives the text say "hi and the shortcut here.
  const std::string menu = Write("menus.cfg",
                                 "Main {\r\n"
                                 "Open\\tCtrl+O\r\n"
                                 "plug(x, Caf\xe9)\r\n"
                                 "%ifplugin a|b\r\n"
                                 ":Tools\r\n"
                                 "%else\r\n"
                                 "!Common # comment\r\n"
                                 "%endif\r\n"
                                 "-\r\n"
                                 "%bogus\xff\r\n"
                                 "}\r\n"
                                 "Tail {\n"
                                 "say \"hi\\there\n"
                                 "a\x01z\\\n"
                                 "cut\0after\n"
                                 "Never {\n"s);
  const TProgramRun run = Dump({menu});
  EXPECT_EQ(run.ExitCode, 0);
  // The %bogus line shows up in the JSON's log list, so it neither fails the run nor prints to
  // stderr.
  EXPECT_EQ(run.Err, "");
  // Entries under %ifplugin carry "#a|b#", those under %else "#! a|b#", and those outside just
  // "#". Neither "after" nor Never appears: nothing behind the NUL is part of the model.
  EXPECT_EQ(run.Out,
            "{\"definitions\": ["
            "{\"name\": \"Main\", \"entries\": ["
            "{\"kind\": \"command\", \"text\": \"Open\", \"shortcut\": \"Ctrl+O\", \"plugin\": false, "
            "\"condition\": \"#\", \"action\": \"\"}, "
            "{\"kind\": \"command\", \"text\": \"Caf\\u00e9\", \"shortcut\": \"\", \"plugin\": true, "
            "\"condition\": \"#\", \"action\": \"plug(x)\"}, "
            "{\"kind\": \"menu\", \"text\": \"Tools\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#a|b#\", \"action\": \"\"}, "
            "{\"kind\": \"include\", \"text\": \"Common\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#! a|b#\", \"action\": \"\"}, "
            "{\"kind\": \"separator\", \"text\": \"-\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#\", \"action\": \"\"}]}, "
            "{\"name\": \"Tail\", \"entries\": ["
            "{\"kind\": \"command\", \"text\": \"say \\\"hi\", \"shortcut\": \"here\", \"plugin\": false, "
            "\"condition\": \"#\", \"action\": \"\"}, "
            "{\"kind\": \"command\", \"text\": \"a\\u0001z\\\\\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#\", \"action\": \"\"}, "
            "{\"kind\": \"command\", \"text\": \"cut\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#\", \"action\": \"\"}]}], "
            "\"plugins\": [\"a=off\", \"b=off\"], "
            "\"log\": [\"ERROR: Command(): bogus\\u00ff\"]}\n");
}

// All three keys stay in the output with empty lists, so a reader of the JSON need not test for
// missing keys.
TEST_F(CliDump, AFileWithoutDefinitionsGivesEmptyLists) {
  const TProgramRun run = Dump({Write("empty.cfg", "")});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out, "{\"definitions\": [], \"plugins\": [], \"log\": []}\n");
}

// Looks for two fragments only, so the rest of the help can be reworded freely.
TEST_F(CliDump, HelpExplainsTheOutput) {
  const TProgramRun run = Dump({"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_NE(run.Out.find("glossmith-cli dump MENUFILE"), std::string::npos);
  EXPECT_NE(run.Out.find("\"condition\""), std::string::npos);
}

}  // namespace
}  // namespace glossmith
