// glossmith-cli lint --glossary: CSV and TBX glossaries, the JSON keys of a
// terminology problem, glossaries that are missing or cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_program.h"

namespace glossmith {
namespace {

using test::TProgramRun;

// Lints one small menu against a German translation in which one glossary term is translated
// differently from what the glossary approves. SetUp writes the menu, the translation and the same
// two terms as CSV and as TBX, so that both formats can be held to one expected output. The second
// test adds glossaries that fail at different stages: finding the file, decoding it and parsing
// it. Write and Lint both go through program_, which is why the tests can pass bare file names.
class CliLintGlossary : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("menus.cfg", "Main {\n:&File\n}\n&File {\n&Open link = a\nNew &window = b\nClose &all windows = c\n}\n");
    // Windows-1252: "Link öffnen" says Link where the glossary wants Verknüpfung.
    Write("german.cfg",
          "&File=&Datei\r\n&Open link=&Link \xF6"
          "ffnen\r\nNew &window=Neues &Fenster\r\n"
          "Close &all windows=&Alle Fenster schlie\xDF"
          "en\r\n");
    // The glossary is UTF-8 while german.cfg is Windows-1252, so the two must be decoded
    // separately before their words can be compared. The header row and the note column must not
    // be taken for terms.
    Write("terms.csv", "term,translation,note\nlink,Verkn\xC3\xBCpfung,not Link\nwindow,Fenster\n");
    Write("terms.tbx",
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<martif type=\"TBX\" xml:lang=\"en\"><text><body>"
          "<termEntry><langSet xml:lang=\"en\"><tig><term>link</term></tig></langSet>"
          "<langSet xml:lang=\"de\"><tig><term>Verkn\xC3\xBCpfung</term></tig></langSet></termEntry>"
          "<termEntry><langSet xml:lang=\"en\"><tig><term>window</term></tig></langSet>"
          "<langSet xml:lang=\"de\"><tig><term>Fenster</term></tig></langSet></termEntry>"
          "</body></text></martif>\n");
  }

  void Write(const std::string& name, const std::string& bytes) const { program_.Write(name, bytes); }
  TProgramRun Lint(const std::vector<std::string>& args) const { return program_.Run("lint", args); }

  test::TCliProgram program_;
};

TEST_F(CliLintGlossary, EveryTermNotTranslatedAsApprovedWithFileLevelKeys) {
  for (const char* glossary : {"terms.csv", "terms.tbx"}) {
    const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--glossary", glossary, "--json"});
    EXPECT_EQ(run.ExitCode, 1) << run.Err;
    // Only "link" is reported, since both window texts have Fenster in their translations. The
    // menu has 2 levels and 4 items, counted once with the plugins off and once with them on,
    // which gives 4 and 8; the problem itself appears once.
    EXPECT_EQ(run.Out, R"({"problems": [)"
                       R"({"check": "terminology", "menu": [], "term": "link", "texts": ["&Open link"], )"
                       R"("plugins": "all off"}], "levels": 4, "items": 8})"
                       "\n")
        << glossary;
  }
  const TProgramRun text = Lint({"menus.cfg", "german.cfg", "--glossary", "terms.csv"});
  EXPECT_EQ(text.Out,
            "Language file: \xE2\x80\x9C&Link \xC3\xB6"
            "ffnen\xE2\x80\x9D does not translate the glossary term "
            "\xE2\x80\x9Clink\xE2\x80\x9D as the glossary approves (&Open link).\n");
}

TEST_F(CliLintGlossary, GlossariesThatCannotBeUsed) {
  Write("broken.csv", "link,Verkn\xC3\xBCpfung\nwindow\n");
  Write("broken.tbx", "<martif><text>\n<body>\n");
  // The byte FC cannot occur in UTF-8, so the file fails as a whole and its message has no line
  // number.
  Write("latin1.csv", "link,Verkn\xFCpfung\n");
  struct TCase {
    const char* Glossary;
    int ExitCode;
    const char* Error;
  };
  const TCase cases[] = {
      {"missing.csv", 2, "glossmith-cli: no such file: missing.csv"},
      {".", 2, ". is not a regular file."},
      {"broken.csv", 1,
       "glossmith-cli: cannot read the glossary broken.csv, line 2: a row has a term but no translation"},
      {"broken.tbx", 1, "glossmith-cli: cannot read the glossary broken.tbx, line 3: the XML is broken"},
      {"latin1.csv", 1, "glossmith-cli: cannot read the glossary latin1.csv: the file is not UTF-8"},
  };
  for (const TCase& c : cases) {
    const TProgramRun run = Lint({"menus.cfg", "german.cfg", "--glossary", c.Glossary});
    EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Glossary;
    // Exit code 1 also stands for problems found, so the empty stdout and the message are what
    // show that no lint result was given.
    EXPECT_EQ(run.Out, "") << c.Glossary;
    EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
  }
}

}  // namespace
}  // namespace glossmith
