// glossmith-cli dump, run as the built program on files written here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace glossmith {
namespace {

using namespace std::string_literals;

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

std::string Quoted(const std::string& text) {
#ifdef _WIN32
  return '"' + text + '"';
#else
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? "'\\''"s : std::string(1, c);
  return quoted + "'";
#endif
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CliDump : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("glossmith-dump-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }

  ProgramRun Dump(const std::vector<std::string>& args) const {
    std::string command = Quoted(GLOSSMITH_CLI) + " dump";
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " >" + Quoted((dir_ / "stdout").string()) + " 2>" + Quoted((dir_ / "stderr").string());
#ifdef _WIN32
    command = '"' + command + '"';  // cmd /c takes off the outer pair of quotes
#endif
    ProgramRun run;
    const int status = std::system(command.c_str());
#ifdef _WIN32
    run.exitCode = status;
#else
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    run.out = ReadWhole(dir_ / "stdout");
    run.err = ReadWhole(dir_ / "stderr");
    return run;
  }

  std::filesystem::path dir_;
};

TEST_F(CliDump, PrintsTheModelThePluginTableAndTheLog) {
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
  const ProgramRun run = Dump({menu});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "{\"definitions\": ["
            "{\"name\": \"Main\", \"entries\": ["
            "{\"kind\": \"command\", \"text\": \"Open\", \"shortcut\": \"Ctrl+O\", \"plugin\": false, "
            "\"condition\": \"#\"}, "
            "{\"kind\": \"command\", \"text\": \"Caf\\u00e9\", \"shortcut\": \"\", \"plugin\": true, "
            "\"condition\": \"#\"}, "
            "{\"kind\": \"menu\", \"text\": \"Tools\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#a|b#\"}, "
            "{\"kind\": \"include\", \"text\": \"Common\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#! a|b#\"}, "
            "{\"kind\": \"separator\", \"text\": \"-\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#\"}]}, "
            "{\"name\": \"Tail\", \"entries\": ["
            "{\"kind\": \"command\", \"text\": \"say \\\"hi\", \"shortcut\": \"here\", \"plugin\": false, "
            "\"condition\": \"#\"}, "
            "{\"kind\": \"command\", \"text\": \"a\\u0001z\\\\\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#\"}, "
            "{\"kind\": \"command\", \"text\": \"cut\", \"shortcut\": \"\", \"plugin\": false, "
            "\"condition\": \"#\"}]}], "
            "\"plugins\": [\"a=off\", \"b=off\"], "
            "\"log\": [\"ERROR: Command(): bogus\\u00ff\"]}\n");
}

TEST_F(CliDump, AFileWithoutDefinitionsGivesEmptyLists) {
  const ProgramRun run = Dump({Write("empty.cfg", "")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "{\"definitions\": [], \"plugins\": [], \"log\": []}\n");
}

TEST_F(CliDump, MissingFilesAndWrongArgumentsExitWithTwo) {
  const std::vector<std::string> cases[] = {
      {(dir_ / "missing.cfg").string()},
      {dir_.string()},  // a folder is refused
      {},
      {Write("a.cfg", "Main {\n}\n"), "extra"},
  };
  for (const auto& args : cases) {
    const ProgramRun run = Dump(args);
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "no arguments" : args[0]);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

TEST_F(CliDump, HelpExplainsTheOutput) {
  const ProgramRun run = Dump({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("glossmith-cli dump MENUFILE"), std::string::npos);
  EXPECT_NE(run.out.find("\"condition\""), std::string::npos);
}

#ifndef _WIN32
// A socket exists and is no folder, yet is refused like one, before reading.
TEST_F(CliDump, ASocketIsRefusedWithTwo) {
  const std::string name = (dir_ / "menus.sock").string();
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(name.size(), sizeof address.sun_path);
  name.copy(address.sun_path, name.size());
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const ProgramRun run = Dump({name});
  close(fd);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, name + " is not a regular file.\n");
}
#else
// A file that another program is writing cannot be read.
TEST_F(CliDump, AFileThatCannotBeOpenedExitsWithOne) {
  const std::string name = Write("menus.cfg", "Main {\n}\n");
  const HANDLE writer = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const ProgramRun run = Dump({name});
  CloseHandle(writer);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Cannot open file " + name + "\n");
}
#endif

}  // namespace
}  // namespace glossmith
