// glossmith-cli lint --spell: a dictionary from the user's data folder (a
// small one of the test's own, so the words are known exactly) or the
// system's, the JSON keys of a spelling problem, a missing dictionary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/user_folders.h"
#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TProgramRun;

// Checks which words of a translation are reported as misspelled, mostly against two tiny
// dictionaries written for each test. SetUp points XDG_DATA_HOME at the sandbox data_ before the
// program is run, and TearDown removes the variable again. The menu is shared, while each test
// writes its own language file, because the words and their code page are what varies. The last
// test uses an installed system dictionary and therefore checks less exactly.
class CliLintSpelling : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program reads the user's dictionaries from $XDG_DATA_HOME/glossmith.
    setenv("XDG_DATA_HOME", data_.Folder().c_str(), 1);
    // A fatal check, because without this folder the dictionaries below could not be written and
    // the tests would fail for a misleading reason.
    ASSERT_TRUE(MakeFolders(data_.Path("glossmith/dictionaries")));
    // "Fenster", "Drucken" and "Druckvorschau" in ISO-8859-1, "окно" in KOI8-R.
    test::WriteBytes(data_.Path("glossmith/dictionaries/xx_DE.aff"), "SET ISO8859-1\n");
    // The first line of a .dic file gives the number of words and should be kept in step with the
    // list. The bytes are in the page that the .aff file names with SET.
    test::WriteBytes(data_.Path("glossmith/dictionaries/xx_DE.dic"),
                     "4\nFenster\nDrucken\nDruckvorschau\n\xDC"
                     "ber\n");
    test::WriteBytes(data_.Path("glossmith/dictionaries/xx_RU.aff"), "SET KOI8-R\n");
    test::WriteBytes(data_.Path("glossmith/dictionaries/xx_RU.dic"), "1\n\xCF\xCB\xCE\xCF\n");
    Write("menus.cfg",
          "Main {\n:&File\n}\n&File {\n&Print = a\nPrint pre&view = b\nAbout Vesprel = c\n&Window = d\n}\n");
  }
  // The environment belongs to the whole test process, so without this later tests would look for
  // dictionaries in the sandbox of a finished test.
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }

  void Write(const std::string& name, const std::string& bytes) const { program_.Write(name, bytes); }
  TProgramRun Lint(const std::vector<std::string>& args) const { return program_.Run("lint", args); }

  test::TFileSandbox data_;
  test::TCliProgram program_;
};

TEST_F(CliLintSpelling, EachMisspelledWordOfATranslationOnceWithFileLevelKeys) {
  // Windows-1252: "Dr&uckforschau Druckforschau" holds one wrong word twice;
  // "Über Vesprel" keeps the browser's name, "&File" stays as in the original.
  Write("german.cfg",
        "&File=&File\r\n&Print=&Drucken\r\nPrint pre&view=Dr&uckforschau Druckforschau\r\n"
        "About Vesprel=\xDC"
        "ber Vesprel\r\n&Window=&Fenstre\r\n");
  const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--spell", "xx_DE", "--json"});
  EXPECT_EQ(run.ExitCode, 1) << run.Err;
  // The & is taken out before words are compared, so "Dr&uckforschau" and "Druckforschau" make one
  // problem. The name in the About text is not in the dictionary either, but it also stands in the
  // original text and is not reported. The 5 menu items are counted under two plugin states, which
  // gives 10.
  EXPECT_EQ(run.Out,
            R"({"problems": [)"
            R"({"check": "spelling", "menu": [], "word": "Druckforschau", "texts": ["Print pre&view"], )"
            R"("plugins": "all off"}, )"
            R"({"check": "spelling", "menu": [], "word": "Fenstre", "texts": ["&Window"], "plugins": "all off"}], )"
            R"("levels": 4, "items": 10})"
            "\n");
  const TProgramRun text = Lint({"menus.cfg", "german.cfg", "--spell", "xx_DE"});
  EXPECT_NE(text.Out.find("Language file: \xE2\x80\x9C"
                          "&Fenstre\xE2\x80\x9D: the dictionary does not know "
                          "\xE2\x80\x9C"
                          "Fenstre\xE2\x80\x9D (&Window)."),
            std::string::npos)
      << text.Out;
}

TEST_F(CliLintSpelling, WordsInTheLanguageFilesPageAsJsonBytes) {
  // "&Окно" is known, "Окна" is not; in Windows-1251 and in UTF-8.
  const std::pair<std::string, std::string> files[] = {
      {"windows-1251", "&Window=&\xCE\xEA\xED\xEE\r\n&Print=\xCE\xEA\xED\xE0\r\n"},
      {"utf-8", "&Window=&\xD0\x9E\xD0\xBA\xD0\xBD\xD0\xBE\r\n&Print=\xD0\x9E\xD0\xBA\xD0\xBD\xD0\xB0\r\n"},
  };
  const std::string words[] = {R"("word": "\u00ce\u00ea\u00ed\u00e0")",
                               R"("word": "\u00d0\u009e\u00d0\u00ba\u00d0\u00bd\u00d0\u00b0")"};
  // The dictionary is KOI8-R and holds the word in small letters, so a match takes both a
  // conversion between pages and a tolerance for the capital letter.
  for (size_t i = 0; i < 2; ++i) {
    Write("russian.cfg", files[i].second);
    const TProgramRun run =
        Lint({"menus.cfg", "russian.cfg", "--spell", "xx_RU", "--encoding", files[i].first, "--json"});
    EXPECT_NE(run.Out.find(words[i]), std::string::npos) << run.Out;
    // Within a problem "check" comes before "word", so a search that starts inside the word can
    // find only a later spelling problem.
    EXPECT_EQ(run.Out.find("\"check\": \"spelling\"", run.Out.find(words[i]) + 1), std::string::npos) << run.Out;
  }
}

TEST_F(CliLintSpelling, MissingDictionaryNamesTheOnesFound) {
  Write("german.cfg", "&Print=&Drucken\r\n");
  const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--spell", "zz_ZZ"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(run.Err.find("no dictionary 'zz_ZZ'; found: "), std::string::npos) << run.Err;
  // Matched as a part of the message, since dictionaries installed on the system may be listed as
  // well; the two from the sandbox must stand next to each other in this order.
  EXPECT_NE(run.Err.find("xx_DE, xx_RU"), std::string::npos) << run.Err;
}

TEST_F(CliLintSpelling, SystemGermanDictionaryFindsTheTypo) {
  if (!FileExists("/usr/share/hunspell/de_DE.dic")) GTEST_SKIP() << "hunspell-de-de is not installed";
  Write("german.cfg",
        "&Print=&Drucken\r\nPrint pre&view=Dr&uckforschau\r\nAbout Vesprel=\xDC"
        "ber Vesprel\r\n");
  const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--spell", "de_DE", "--json"});
  // The contents of an installed dictionary are not under the test's control, so one known typo
  // and one correct word are checked instead of the whole output.
  EXPECT_NE(run.Out.find(R"("word": "Druckforschau")"), std::string::npos) << run.Out << run.Err;
  EXPECT_EQ(run.Out.find(R"("word": "Drucken")"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace glossmith
