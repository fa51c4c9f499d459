// glossmith-cli show, run as the built program on files written here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TProgramRun;

// gtest builds a new fixture for each test, so program_ is constructed anew and SetUp writes both
// files before the test body runs.
class CliShow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each part of the menu feeds an assertion below: two separators in a row, an item behind
    // %ifplugin, a lower-case shortcut, and a popup that gets its only item through !Common. The
    // doubled backslash puts a backslash and a t into the file, not a tab. \xE4 is a single byte.
    Write("menus.cfg",
          "Main {\n:&File\n}\n"
          "&File {\n&Open\\tctrl+o\n-\n-\n%ifplugin macros\nmacros(Run \xE4)\n%endif\nE&xit\n}\n"
          "DocumentPopup {\n!Common\n}\nCommon {\nBack\\tAlt+Left\n}\n");
    // Only &File has a translation, so &Open and E&xit are expected unchanged. The spaces around =
    // must not reach the caption.
    Write("language.cfg", "&File = &Datei\r\n");
  }

  void Write(const std::string& name, const std::string& bytes) const { program_.Write(name, bytes); }
  // Adds the command name; callers pass just the arguments after it, with files by the bare names
  // given to Write.
  TProgramRun Show(const std::vector<std::string>& args) const { return program_.Run("show", args); }

  test::TCliProgram program_;
};

TEST_F(CliShow, PrintsEveryBuiltItemAsJson) {
  const TProgramRun run = Show({"menus.cfg", "language.cfg", "--json"});
  // A failed run stops here, before its output is compared.
  ASSERT_EQ(run.ExitCode, 0);
  const std::string file =
      R"({"caption": "&Datei", "image": -1, "shortcut": "", "visible": true, "separator": false, )"
      R"("hint": "#menu#&File$$$&Datei", "items": [)"
      R"({"caption": "&Open", "image": 1, "shortcut": "Ctrl+O", "visible": true, "separator": false, "hint": "", "items": []}, )"
      R"({"caption": "-", "image": -1, "shortcut": "", "visible": true, "separator": true, "hint": "", "items": []}, )"
      R"({"caption": "-", "image": -1, "shortcut": "", "visible": true, "separator": true, "hint": "", "items": []}, )"
      R"({"caption": "Run \u00e4", "image": 3, "shortcut": "", "visible": false, "separator": false, "hint": "", "items": []}, )"
      R"({"caption": "E&xit", "image": 1, "shortcut": "", "visible": true, "separator": false, "hint": "", "items": []}]})";
  // rfind from position 0 can match only at the start, so this is a prefix test. The closing "]},
  // " also demands that another menu follows Main.
  EXPECT_EQ(run.Out.rfind(R"({"menus": [{"name": "Main", "items": [)" + file + "]}, ", 0), 0u) << run.Out;
  EXPECT_NE(
      run.Out.find(R"({"name": "DocumentPopup", "items": [{"caption": "Back", "image": 1, "shortcut": "Alt+Left")"),
      std::string::npos);
  // LayerButtonPopup is not in menus.cfg, yet it is listed last, with no items.
  EXPECT_NE(run.Out.find(R"({"name": "LayerButtonPopup", "items": []}], "log": []})"), std::string::npos);
}

TEST_F(CliShow, TextLeavesHiddenItemsOutAndReducesSeparators) {
  // Five items shrink to three lines: the two separators become one, and Run is hidden while its
  // plugin is not named.
  const std::string main = "Main\n     &Datei\n    >  &Open    Ctrl+O\n       ----\n    >  E&xit\nDocumentPopup\n";
  EXPECT_EQ(Show({"menus.cfg", "language.cfg"}).Out.substr(0, main.size()), main);
  // The menu file says macros and the option MACROS, so the match must ignore case.
  const TProgramRun withPlugin = Show({"menus.cfg", "--plugin", "MACROS"});
  EXPECT_NE(withPlugin.Out.find("    P> Run \xC3\xA4\n"), std::string::npos) << withPlugin.Out;  // UTF-8
  EXPECT_NE(withPlugin.Out.find("  >  &File\n"), std::string::npos);  // no language file: untranslated
}

// Captions come out as UTF-8 through the page named, or the one the language
// file's bytes suggest; JSON keeps the bytes whatever the page.
TEST_F(CliShow, TextIsUtf8ThroughTheCodePage) {
  Write("cyrillic.cfg", "Main {\n:&File\n}\n&File {\nOpen\n}\n");
  // The same four bytes read as Cyrillic in windows-1251 and as accented Latin letters in
  // windows-1252; the expected texts below differ by that alone.
  Write("cyrillic-language.cfg", "&File=&\xD4\xE0\xE9\xEB\r\n");
  const std::string cyrillic = "Main\n     &\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\n";
  EXPECT_EQ(
      Show({"cyrillic.cfg", "cyrillic-language.cfg", "--encoding", "windows-1251"}).Out.substr(0, cyrillic.size()),
      cyrillic);
  EXPECT_EQ(Show({"cyrillic.cfg", "cyrillic-language.cfg", "--encoding", "cp1251"}).Out.substr(0, cyrillic.size()),
            cyrillic);
  const std::string western = "Main\n     &\xC3\x94\xC3\xA0\xC3\xA9\xC3\xAB\n";
  // With no page named these bytes are taken as windows-1252: \xD4 is U+00D4, written \xC3\x94 in
  // UTF-8.
  EXPECT_EQ(Show({"cyrillic.cfg", "cyrillic-language.cfg"}).Out.substr(0, western.size()), western);
  Write("utf8-language.cfg", "&File=&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\r\n");
  EXPECT_EQ(Show({"cyrillic.cfg", "utf8-language.cfg"}).Out.substr(0, cyrillic.size()), cyrillic);
  EXPECT_NE(Show({"cyrillic.cfg", "cyrillic-language.cfg", "--encoding", "windows-1251", "--json"})
                .Out.find(R"("caption": "&\u00d4\u00e0\u00e9\u00eb")"),
            std::string::npos);
}

}  // namespace
}  // namespace glossmith
