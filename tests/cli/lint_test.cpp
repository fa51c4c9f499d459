// glossmith-cli lint, run as the built program: exit codes, the JSON shape,
// readable lines, plugin states and code pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TProgramRun;

// Lints small menu and language files and compares exit codes, JSON and readable lines. The shared
// files differ in one respect at a time: menus.cfg has an item that depends on a plugin and
// plain.cfg has none, clean.cfg gives no cause for a report of its own and german.cfg drops an
// access key. Tests that need other contents overwrite these files through Write before calling
// Lint. Without --plugin the menus are checked twice, with all plugins off and with all on, and
// the expected counts of levels and items are sums over both runs.
class CliLint : public ::testing::Test {
 protected:
  void SetUp() override {
    // The doubled backslash puts a backslash and a t into the file, which separate the text from
    // its shortcut. Problems name the item as "&Open", without the shortcut. &Offline shares the
    // key O with it but exists only while the plugin mailer is on.
    Write("menus.cfg",
          "Main {\n:&File\n}\n"
          "&File {\n&Open\\tCtrl+O = a\n%ifplugin mailer\nmailer(&Offline)\n%endif\n&Save = b\n}\n");
    Write("plain.cfg", "Main {\n:&File\n}\n&File {\n&Open = a\n&Save = b\n}\n");
    // Leaves &Open and &Save untranslated, which lint does not report; finding such texts is left
    // to check.
    Write("clean.cfg", "&File=&Datei\r\n");
    Write("german.cfg", "&File=&Datei\r\n&Save=Speichern\r\n");
  }

  void Write(const std::string& name, const std::string& bytes) const { program_.Write(name, bytes); }
  TProgramRun Lint(const std::vector<std::string>& args) const { return program_.Run("lint", args); }

  test::TCliProgram program_;
};

TEST_F(CliLint, ExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  // Naming a plugin replaces the two default runs by one with just the named plugins on. So
  // "--plugin other" hides &Offline and the collision with it, and adding "--plugin mailer" brings
  // it back. If --plugin took more than one name, it would swallow clean.cfg in the fourth case
  // and the command would end with 2 for a missing argument.
  const Case cases[] = {
      {{"plain.cfg", "clean.cfg"}, 0},
      {{"menus.cfg", "clean.cfg"}, 1},  // with the plugin on, &Offline meets &Open
      {{"menus.cfg", "clean.cfg", "--plugin", "other"}, 0},
      {{"menus.cfg", "--plugin", "other", "clean.cfg"}, 0},  // one name per --plugin
      {{"menus.cfg", "--plugin", "other", "--plugin", "mailer", "clean.cfg"}, 1},
      {{"menus.cfg", "german.cfg"}, 1},  // the translation lost its key
      {{"menus.cfg"}, 2},
      {{"menus.cfg", "clean.cfg", "extra.cfg"}, 2},
      {{"menus.cfg", "missing.cfg"}, 1},  // read as empty: &Offline still meets &Open
      {{"plain.cfg", "missing.cfg"}, 0},
      {{"missing.cfg", "clean.cfg"}, 2},
      {{".", "clean.cfg"}, 2},  // a folder is no file
      {{"menus.cfg", "clean.cfg", "--strict"}, 2},
      {{"menus.cfg", "clean.cfg", "--plugin"}, 2},
      {{"menus.cfg", "clean.cfg", "--encoding", "klingon"}, 2},
      {{"--help"}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Lint(c.args).ExitCode, c.exitCode) << test::Joined(c.args);
}

TEST_F(CliLint, JsonShape) {
  const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--json"});
  // Stops here on a wrong exit code, as comparing the whole output would then add nothing.
  ASSERT_EQ(run.ExitCode, 1);
  // Under "all on" the plugin's item collides with &Open; the lost key is
  // found under both states and reported once, as "all off".
  EXPECT_EQ(
      run.Out,
      R"({"problems": [)"
      R"({"check": "lost-access-key", "menu": ["Main", "&Datei"], "texts": ["&Save"], "plugins": "all off"}, )"
      R"({"check": "duplicate-access-key", "menu": ["Main", "&Datei"], "key": "o", "texts": ["&Offline", "&Open"], )"
      R"("plugins": "all on"}], "levels": 4, "items": 7})"
      "\n");
}

TEST_F(CliLint, GivenPluginsAndCleanFiles) {
  // The menus have 2 levels with 1 and 2 items. Checked under both plugin states that makes 4
  // levels and 6 items.
  EXPECT_EQ(Lint({"plain.cfg", "clean.cfg", "--json"}).Out, "{\"problems\": [], \"levels\": 4, \"items\": 6}\n");
  // A named plugin means a single run, so the counts are not doubled: 2 levels and 1 + 3 items.
  // The label becomes "given" in place of "all on".
  EXPECT_EQ(Lint({"menus.cfg", "clean.cfg", "--plugin", "mailer", "--json"}).Out,
            R"({"problems": [{"check": "duplicate-access-key", "menu": ["Main", "&Datei"], "key": "o", )"
            R"("texts": ["&Offline", "&Open"], "plugins": "given"}], "levels": 2, "items": 4})"
            "\n");
}

TEST_F(CliLint, LinesAreReadableInTheChosenPage) {
  Write("menus.cfg", "Main {\n:&File\n}\n&File {\n&Open = a\n&Close = b\n}\n");
  // The keys are a small f in the first text and a capital F in the second, so they collide only
  // if case is ignored. The literal is split after \xDF because the e that follows would be read
  // as another hex digit.
  Write("german.cfg",
        "&File=&Datei\r\n&Open=\xD6&ffnen\r\n&Close=&Fenster schlie\xDF"
        "en\r\n");
  const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--encoding", "windows-1252"});
  EXPECT_EQ(run.ExitCode, 1);
  // The texts come out as UTF-8 although the file is Windows-1252. The brackets give the original
  // texts, sorted and not in menu order, so that the translator can find the lines in the language
  // file.
  EXPECT_EQ(run.Out,
            "\xE2\x80\x9C"
            "Datei\xE2\x80\x9D menu: \xE2\x80\x9C&Fenster schlie\xC3\x9F"
            "en\xE2\x80\x9D and "
            "\xE2\x80\x9C\xC3\x96&ffnen\xE2\x80\x9D both use the access key F (&Close, &Open). "
            "Give one of them another key.\n");

  // Shift-JIS: a double-byte key shows whole, as UTF-8.
  Write("japanese.cfg", "&File=&\x83\x74\x83\x40\x83\x43\x83\x8B\r\n&Open=&\x83\x41\r\n&Close=&\x83\x41\x82\xA9\r\n");
  const TProgramRun japanese = Lint({"menus.cfg", "japanese.cfg", "--encoding", "shift_jis", "--json"});
  EXPECT_EQ(japanese.ExitCode, 1);
  // The key is the byte pair 83 41. JSON gives bytes, so 83 is escaped and 41 appears as the
  // letter A; that A is the second half of one character and no key of its own.
  EXPECT_NE(japanese.Out.find(R"("key": "\u0083A")"), std::string::npos) << japanese.Out;
  const TProgramRun text = Lint({"menus.cfg", "japanese.cfg", "--encoding", "shift_jis"});
  EXPECT_NE(text.Out.find("use the access key \xE3\x82\xA2 (&Close, &Open)"), std::string::npos) << text.Out;
}

// The language file's own checks: once per run, no menu, the label of the
// first run; a text shown only with a plugin on is used all the same.
TEST_F(CliLint, LanguageFileChecks) {
  // "&Open" and "Open" differ only in the access key mark but have unlike translations, which
  // makes them inconsistent. "Old" and "old" are separate entries, and each is reported as unused.
  Write("german.cfg",
        "&File=&Datei\r\n&Open=\xD6&ffnen\r\nOpen=Aufmachen\r\n&Offline=&Offline\r\n"
        "&Save=&Speichern\r\nOld=Alt\r\nold=Alt, hidden\r\n");
  // PLUGINS is a placeholder for the label, which is the one thing that differs between the two
  // runs compared below. The string includes the bracket that closes the list, so callers go on
  // with the counts.
  const std::string problems =
      R"({"check": "inconsistent-translation", "menu": [], "texts": ["&Open", "Open"], "plugins": "PLUGINS"}, )"
      R"({"check": "unused-translation", "menu": [], "texts": ["Open"], "plugins": "PLUGINS"}, )"
      R"({"check": "unused-translation", "menu": [], "texts": ["&Offline"], "plugins": "PLUGINS"}, )"
      R"({"check": "unused-translation", "menu": [], "texts": ["Old"], "plugins": "PLUGINS"}, )"
      R"({"check": "unused-translation", "menu": [], "texts": ["old"], "plugins": "PLUGINS"}])";
  const auto labelled = [&](const std::string& plugins) {
    std::string out = problems;
    // Replaces the placeholders until none is left; 7 is the length of the word PLUGINS. The loop
    // ends only because the labels put in do not contain that word themselves.
    for (size_t at = out.find("PLUGINS"); at != std::string::npos; at = out.find("PLUGINS")) {
      out.replace(at, 7, plugins);
    }
    return out;
  };
  const TProgramRun allOff = Lint({"plain.cfg", "german.cfg", "--json"});
  EXPECT_EQ(allOff.ExitCode, 1);
  // Five problems appear once each although the menus were checked under two states, while the
  // item count still covers both: 2 times 3 is 6.
  EXPECT_EQ(allOff.Out, R"({"problems": [)" + labelled("all off") + R"(, "levels": 4, "items": 6})" + "\n");
  // plain.cfg has no plugin section, so naming one changes nothing in the menu; it only reduces
  // the check to one run, with the label "given" and half the counts.
  const TProgramRun given = Lint({"plain.cfg", "german.cfg", "--plugin", "mailer", "--json"});
  EXPECT_EQ(given.Out, R"({"problems": [)" + labelled("given") + R"(, "levels": 2, "items": 3})" + "\n");

  // Shown only with the plugin on, &Offline is used all the same.
  const TProgramRun withPlugin = Lint({"menus.cfg", "german.cfg", "--encoding", "windows-1252"});
  EXPECT_EQ(withPlugin.Out.find("No menu shows \xE2\x80\x9C&Offline"), std::string::npos) << withPlugin.Out;
  EXPECT_NE(withPlugin.Out.find("Language file: The same text is translated differently: \xE2\x80\x9C\xC3\x96&ffnen"
                                "\xE2\x80\x9D and \xE2\x80\x9C"
                                "Aufmachen\xE2\x80\x9D (&Open, Open)."),
            std::string::npos)
      << withPlugin.Out;
  EXPECT_NE(withPlugin.Out.find("Language file: No menu shows \xE2\x80\x9COld\xE2\x80\x9D, so its translation "
                                "\xE2\x80\x9C"
                                "Alt\xE2\x80\x9D is never used."),
            std::string::npos)
      << withPlugin.Out;
}

TEST_F(CliLint, TheFixtureFilesHoldEveryCheck) {
  // GLOSSMITH_SOURCE_DIR must be defined as a string literal when this is compiled. The resulting
  // paths do not depend on the folder the program is run in.
  const std::string data = std::string(GLOSSMITH_SOURCE_DIR) + "/tests/preview/data/";
  const TProgramRun run = Lint({data + "checks-menus.cfg", data + "checks-language.cfg", "--json"});
  EXPECT_EQ(run.ExitCode, 1);
  for (const char* check : {"duplicate-access-key", "lost-access-key", "extra-access-key", "duplicate-shortcut",
                            "ellipsis", "bad-access-key", "too-long", "undefined-menu"}) {
    // The quotes around the name are part of the search, so a longer check name that contains this
    // one does not satisfy it.
    EXPECT_NE(run.Out.find(std::string("\"check\": \"") + check + "\""), std::string::npos) << check;
  }
}

}  // namespace
}  // namespace glossmith
