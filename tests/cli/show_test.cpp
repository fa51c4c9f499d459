// glossmith-cli show, run as the built program on files written here.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace glossmith {
namespace {

struct ShowRun {
  int ExitCode = -1;
  std::string Out;
};

class CliShow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("glossmith-show-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    Write("menus.cfg",
          "Main {\n:&File\n}\n"
          "&File {\n&Open\\tctrl+o\n-\n-\n%ifplugin macros\nmacros(Run \xE4)\n%endif\nE&xit\n}\n"
          "DocumentPopup {\n!Common\n}\nCommon {\nBack\\tAlt+Left\n}\n");
    Write("language.cfg", "&File = &Datei\r\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  ShowRun Show(const std::string& args) const {
    const std::string command = "cd '" + dir_.string() + "' && '" + GLOSSMITH_CLI + "' show " + args + " 2>/dev/null";
    ShowRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.Out.append(buffer, got);
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  std::filesystem::path dir_;
};

TEST_F(CliShow, PrintsEveryBuiltItemAsJson) {
  const ShowRun run = Show("menus.cfg language.cfg --json");
  ASSERT_EQ(run.ExitCode, 0);
  const std::string file =
      R"({"caption": "&Datei", "image": -1, "shortcut": "", "visible": true, "separator": false, )"
      R"("hint": "#menu#&File$$$&Datei", "items": [)"
      R"({"caption": "&Open", "image": 1, "shortcut": "Ctrl+O", "visible": true, "separator": false, "hint": "", "items": []}, )"
      R"({"caption": "-", "image": -1, "shortcut": "", "visible": true, "separator": true, "hint": "", "items": []}, )"
      R"({"caption": "-", "image": -1, "shortcut": "", "visible": true, "separator": true, "hint": "", "items": []}, )"
      R"({"caption": "Run \u00e4", "image": 3, "shortcut": "", "visible": false, "separator": false, "hint": "", "items": []}, )"
      R"({"caption": "E&xit", "image": 1, "shortcut": "", "visible": true, "separator": false, "hint": "", "items": []}]})";
  EXPECT_EQ(run.Out.rfind(R"({"menus": [{"name": "Main", "items": [)" + file + "]}, ", 0), 0u) << run.Out;
  EXPECT_NE(run.Out.find(R"({"name": "DocumentPopup", "items": [{"caption": "Back", "image": 1, "shortcut": "Alt+Left")"),
            std::string::npos);
  EXPECT_NE(run.Out.find(R"({"name": "LayerButtonPopup", "items": []}], "log": []})"), std::string::npos);
}

TEST_F(CliShow, TextLeavesHiddenItemsOutAndReducesSeparators) {
  const std::string main = "Main\n     &Datei\n    >  &Open    Ctrl+O\n       ----\n    >  E&xit\nDocumentPopup\n";
  EXPECT_EQ(Show("menus.cfg language.cfg").Out.substr(0, main.size()), main);
  const ShowRun withPlugin = Show("menus.cfg --plugin MACROS");
  EXPECT_NE(withPlugin.Out.find("    P> Run \xC3\xA4\n"), std::string::npos) << withPlugin.Out;  // UTF-8
  EXPECT_NE(withPlugin.Out.find("  >  &File\n"), std::string::npos);  // no language file: untranslated
}

TEST_F(CliShow, MissingFilesAndWrongArguments) {
  EXPECT_EQ(Show("nosuch.cfg").ExitCode, 2);
  EXPECT_EQ(Show("").ExitCode, 2);
  EXPECT_EQ(Show("menus.cfg --bogus").ExitCode, 2);
  EXPECT_EQ(Show("/proc/self/mem").ExitCode, 1);
  EXPECT_EQ(Show("--help").ExitCode, 0);
  EXPECT_EQ(Show("menus.cfg language.cfg --encoding koi8-r").ExitCode, 2);
  EXPECT_EQ(Show("menus.cfg language.cfg --encoding").ExitCode, 2);
}

// Captions come out as UTF-8 through the page named, or the one the language
// file's bytes suggest; JSON keeps the bytes whatever the page.
TEST_F(CliShow, TextIsUtf8ThroughTheCodePage) {
  Write("cyrillic.cfg", "Main {\n:&File\n}\n&File {\nOpen\n}\n");
  Write("cyrillic-language.cfg", "&File=&\xD4\xE0\xE9\xEB\r\n");
  const std::string cyrillic = "Main\n     &\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\n";
  EXPECT_EQ(Show("cyrillic.cfg cyrillic-language.cfg --encoding windows-1251").Out.substr(0, cyrillic.size()),
            cyrillic);
  EXPECT_EQ(Show("cyrillic.cfg cyrillic-language.cfg --encoding cp1251").Out.substr(0, cyrillic.size()), cyrillic);
  const std::string western = "Main\n     &\xC3\x94\xC3\xA0\xC3\xA9\xC3\xAB\n";
  EXPECT_EQ(Show("cyrillic.cfg cyrillic-language.cfg").Out.substr(0, western.size()), western);
  Write("utf8-language.cfg", "&File=&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\r\n");
  EXPECT_EQ(Show("cyrillic.cfg utf8-language.cfg").Out.substr(0, cyrillic.size()), cyrillic);
  EXPECT_NE(Show("cyrillic.cfg cyrillic-language.cfg --encoding windows-1251 --json").Out.find(
                R"("caption": "&\u00d4\u00e0\u00e9\u00eb")"),
            std::string::npos);
}

TEST_F(CliShow, RefusesFoldersDevicesAndPipes) {
  const std::string pipe = (dir_ / "pipe.cfg").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  for (const std::string& name : {dir_.string(), std::string("/dev/zero"), pipe}) {
    EXPECT_EQ(Show("'" + name + "'").ExitCode, 2) << name;
    EXPECT_EQ(Show("menus.cfg '" + name + "'").ExitCode, 2) << name;
  }
}

}  // namespace
}  // namespace glossmith
