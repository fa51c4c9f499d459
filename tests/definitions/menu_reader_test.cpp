/*
 * Feeds short menu texts to the reader and compares the model, the plugin table and the log that
 * come out with expected values. Many checks go through Describe(), which flattens a whole read
 * into one line of text, so its format and the expected strings have to change together. The table
 * cases put one line into a file built by FileFor(); the later tests read whole texts and look at
 * what Describe() leaves out, such as actions, line numbers and conditions. The last tests read
 * from a temporary folder, where an error must leave earlier content as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "logged_reading.h"
#include "platform/errors.h"

namespace glossmith {
namespace {

using namespace std::string_literals;

std::string DescribeEntry(const TVPMenuItem& entry) {
  switch (entry.ItemType) {
    case itSeparator:
      return "sep";
    case itInclude:
      return "inc \"" + entry.Text + '"';
    case itMenu:
      return "sub \"" + entry.Text + '"';
    case itCommand: {
      std::string text = "cmd \"" + entry.Text + '"';
      if (!entry.ShortCutText.empty()) text += " key \"" + entry.ShortCutText + '"';
      if (entry.IsPlugin) text += " plugin";
      return text;
    }
    default:
      return "?";
  }
}

// Definitions as Name{entry; entry}, separated by blanks, then the plugin
// table when it is not empty. Entries: cmd "caption" [key "shortcut"]
// [plugin], sep, inc "name", sub "name".
std::string Describe(const ReadResult& read) {
  std::string text;
  for (const auto& definition : read.menus.Items) {
    if (!text.empty()) text += ' ';
    text += definition->Text + '{';
    for (int i = 0; i < definition->Items.Count(); ++i) {
      if (i > 0) text += "; ";
      text += DescribeEntry(*definition->Items[i]);
    }
    text += '}';
  }
  // Showing the plugin table tells whether a directive was heard: "%ifplugin x" inside a
  // definition adds " | x=off", while the same line outside one leaves the description empty.
  for (const std::string& plugin : read.engine.Plugins.Lines()) text += " | " + plugin;
  return text;
}

enum Where { Inside, Outside };

struct LineCase {
  std::string line;  // as it stands after cleaning; "\\t" is the shortcut marker
  Where where;
  std::string model;  // Describe() of the file: line, then a line "after"
};

// The line with every byte outside printable ASCII as \xNN, for test names.
void PrintTo(const LineCase& c, std::ostream* os) {
  static const char kHex[] = "0123456789ABCDEF";
  *os << '[';
  for (const char ch : c.line) {
    // A plain char may be signed, and 0xE9 would then be negative and give a bad index into kHex.
    // As unsigned it splits into 14 and 9 and prints as \xE9.
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x20 && b < 0x7F) {
      *os << ch;
    } else {
      *os << "\\x" << kHex[b >> 4] << kHex[b & 15];
    }
  }
  *os << (c.where == Inside ? "] inside" : "] outside");
}

// Inside: the line follows "Main {"; either way a line "after" follows, which
// shows whether a definition is open after the line.
std::string FileFor(const LineCase& c) { return (c.where == Inside ? "Main {\n"s : ""s) + c.line + "\nafter\n"; }

// A "Main{}" without "after" means the tested line closed the definition, as "} Edit {" does: its
// brace counts and its header does not. "E {" shows that a single letter makes no header and
// becomes a command. Cleaning cuts blanks, tabs and \x01 at the ends but keeps \xa0. That byte
// stands in a literal of its own since a hex escape takes in every hex digit that follows, and the
// C of "Caf" is one.
const LineCase kLineCases[] = {
    // headers
    {"Edit {", Outside, "Edit{cmd \"after\"}"},
    {"Edit {", Inside, "Main{} Edit{cmd \"after\"}"},
    {"Edit{", Outside, "Edit{cmd \"after\"}"},
    {"Main Menu {", Outside, "Main Menu{cmd \"after\"}"},
    {"&File {", Outside, "&File{cmd \"after\"}"},
    {"Edit {}", Outside, "Edit{cmd \"after\"}"},
    {"E {", Inside, "Main{cmd \"E {\"; cmd \"after\"}"},
    {"Edit2 {", Inside, "Main{cmd \"Edit2 {\"; cmd \"after\"}"},
    {"Edit\t{", Inside, "Main{cmd \"Edit\t{\"; cmd \"after\"}"},
    {"Edit_Menu {", Outside, ""},
    {"\xef\xbb\xbfMain {", Outside, ""},  // a byte-order mark is text
    // closing lines
    {"} Edit {", Inside, "Main{}"},
    {"Open}", Inside, "Main{}"},
    {"}", Outside, ""},
    // separators, inclusions, submenus
    {"-", Inside, "Main{sep; cmd \"after\"}"},
    {"--", Inside, "Main{cmd \"--\"; cmd \"after\"}"},
    {"!Common", Inside, "Main{inc \"Common\"; cmd \"after\"}"},
    {"! Common = x\\tF5", Inside, "Main{inc \"Common\"; cmd \"after\"}"},
    {":Tools", Inside, "Main{sub \"Tools\"; cmd \"after\"}"},
    {": Tools", Inside, "Main{sub \" Tools\"; cmd \"after\"}"},
    {": Tools = x", Inside, "Main{sub \"Tools\"; cmd \"after\"}"},
    {":Tools\\tF5", Inside, "Main{sub \"Tools\"; cmd \"after\"}"},
    {": Tools \\tF5", Inside, "Main{sub \" Tools \"; cmd \"after\"}"},
    {":", Inside, "Main{sub \"\"; cmd \"after\"}"},
    // directives
    {"%ifplugin x", Outside, ""},
    {"%ifplugin x", Inside, "Main{cmd \"after\"} | x=off"},
    // command lines
    {"plug(cmd, Caption)", Inside, "Main{cmd \"Caption\" plugin; cmd \"after\"}"},
    {"plug(a, b, c)", Inside, "Main{cmd \"c\" plugin; cmd \"after\"}"},
    {"plug(a, b);;", Inside, "Main{cmd \"b\" plugin; cmd \"after\"}"},
    {"plug(a,b)", Inside, "Main{cmd \"a,b\" plugin; cmd \"after\"}"},
    {"plug(Go(1))", Inside, "Main{cmd \"Go(1)\" plugin; cmd \"after\"}"},
    {"plug(a, Save\\tCtrl+S)", Inside, "Main{cmd \"Save\" key \"Ctrl+S\" plugin; cmd \"after\"}"},
    {"plug(a, b=c)", Inside, "Main{cmd \"b=c\" plugin; cmd \"after\"}"},
    {"plug( a = b )", Inside, "Main{cmd \" a = b \" plugin; cmd \"after\"}"},
    {"plug()", Inside, "Main{cmd \"\" plugin; cmd \"after\"}"},
    {"Plug(a, b)", Inside, "Main{cmd \"Plug(a, b)\"; cmd \"after\"}"},
    {"plug (a, b)", Inside, "Main{cmd \"plug (a, b)\"; cmd \"after\"}"},
    {"plug(a, b) x", Inside, "Main{cmd \"plug(a, b) x\"; cmd \"after\"}"},
    {"Save\\tCtrl+S=x", Inside, "Main{cmd \"Save\" key \"Ctrl+S\"; cmd \"after\"}"},
    {"Save = x", Inside, "Main{cmd \"Save\"; cmd \"after\"}"},
    {"=x", Inside, "Main{cmd \"\"; cmd \"after\"}"},
    {"Save \\t Ctrl+S", Inside, "Main{cmd \"Save \" key \" Ctrl+S\"; cmd \"after\"}"},
    {"\\tCtrl+S", Inside, "Main{cmd \"\" key \"Ctrl+S\"; cmd \"after\"}"},
    {"Save\\tCtrl+S\\tX", Inside, "Main{cmd \"Save\" key \"Ctrl+S\\tX\"; cmd \"after\"}"},
    {"Save\\t", Inside, "Main{cmd \"Save\"; cmd \"after\"}"},
    // cleaning
    {"C# tools", Inside, "Main{cmd \"C\"; cmd \"after\"}"},
    {"  # only a comment", Inside, "Main{cmd \"after\"}"},
    {" \t ", Inside, "Main{cmd \"after\"}"},
    {"\t Open \x01", Inside, "Main{cmd \"Open\"; cmd \"after\"}"},
    {"Main {# comment", Outside, "Main{cmd \"after\"}"},
    {"\xa0"
     "Caf\xe9\xa0",
     Inside,
     "Main{cmd \"\xa0"
     "Caf\xe9\xa0\"; cmd \"after\"}"},
    {"x", Outside, ""},
};

class ReaderLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReaderLine, ReadsAsExpected) {
  const LineCase& c = GetParam();
  const ReadResult read(FileFor(c));
  EXPECT_EQ(Describe(read), c.model) << "line: " << c.line;
  EXPECT_TRUE(read.log.empty());
}

// No name function is given, so cases are numbered by their place in the table, and a row put in
// the middle shifts the numbers after it. PrintTo() supplies the readable line.
INSTANTIATE_TEST_SUITE_P(Table, ReaderLine, ::testing::ValuesIn(kLineCases));

// The s suffix on the NUL case carries the bytes after \0 into the string; a plain literal would
// end at x and test nothing beyond it. In the case with "lost" the directives stand between
// definitions, so neither p in the table nor a log line for "bad" may appear.
TEST(ReaderFile, FileShapes) {
  struct Case {
    std::string bytes, model;
  } cases[] = {
      {"", ""},
      {"just text\nmore\n", ""},
      {"A {\nx\n}\n", ""},  // a one-letter name makes no header
      {"Aa {\r\nx\r\n}\r\n", "Aa{cmd \"x\"}"},
      {"Aa {\rx\r}\r", "Aa{cmd \"x\"}"},
      {"Aa {\nx\n}", "Aa{cmd \"x\"}"},
      {"Aa {\nx\0y\n}\nBb {\n"s, "Aa{cmd \"x\"}"},  // nothing after a NUL is read
      // a header inside a definition starts the next one; its closing line
      // also ends the rest of the first
      {"Aa {\nx\nBb {\ny\n}\nz\n}\n", "Aa{cmd \"x\"} Bb{cmd \"y\"}"},
      {"Aa {\nx\n}\nAa {\ny\n}\n", "Aa{cmd \"x\"} Aa{cmd \"y\"}"},
      {"Aa {\n}\nlost\n%ifplugin p\n%bad\nBb {\nkept\n}\n", "Aa{} Bb{cmd \"kept\"}"},
      {"Aa {\nx\n", "Aa{cmd \"x\"}"},
  };
  for (const Case& c : cases) {
    const ReadResult read(c.bytes);
    EXPECT_EQ(Describe(read), c.model) << c.bytes;
    EXPECT_TRUE(read.log.empty()) << c.bytes;
  }
}

TEST(ReaderFile, EntriesCarryTheirDefinitionAndKind) {
  const ReadResult read("Main {\nOpen\n-\n!Common\n:Tools\n}\n");
  ASSERT_EQ(read.menus.Items.Count(), 1);
  const TVPMenuItem& main = *read.menus.Items[0];
  // A definition has the type of a submenu but no parent and an empty condition, while its entries
  // carry "#" even with no block open.
  EXPECT_EQ(main.ItemType, itMenu);
  EXPECT_EQ(main.Parent, nullptr);
  EXPECT_TRUE(main.Condition.empty());
  const TVPMenuItemType kinds[] = {itCommand, itSeparator, itInclude, itMenu};
  ASSERT_EQ(main.Items.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(main.Items[i]->ItemType, kinds[i]);
    EXPECT_EQ(main.Items[i]->Parent, &main);
    EXPECT_EQ(main.Items[i]->Condition.str(), "#");
    EXPECT_EQ(main.Items[i]->Items.Count(), 0);
  }
  EXPECT_EQ(main.Items[1]->Text, "-");
}

// Line numbers count every line of the file, comments, blank lines and
// directives included, with each of the three line breaks.
// The action pairs a command with its earlier versions, so it must not
// depend on the caption or the shortcut.
TEST(ReaderFile, CommandsKeepTheirAction) {
  // The action is what follows the first '=', trimmed: "Open =  a = b" gives "a = b". For a plugin
  // call it is the call without its last argument, the caption, and without ";;". A call with one
  // argument has nothing left and gives an empty action, as do submenus and inclusions.
  struct Case {
    std::string line, action;
  } cases[] = {
      {"&Open...\\tCtrl+O = file.open", "file.open"},
      {"Open =  a = b \x01", "a = b"},
      {"Open", ""},
      {"Open =", ""},
      {"mailer(send, page, Send &page...)", "mailer(send, page)"},
      {"mailer(send, Send, page);;", "mailer(send, Send)"},
      {"mailer(Send page)", ""},
      {":Sub = x", ""},
      {"!Common = x", ""},
  };
  for (const Case& c : cases) {
    const ReadResult read("Main {\n" + c.line + "\n}\n");
    ASSERT_EQ(read.menus.Items[0]->Items.Count(), 1) << c.line;
    EXPECT_EQ(read.menus.Items[0]->Items[0]->Action, c.action) << c.line;
  }
}

TEST(ReaderFile, EntriesKnowTheirLineInTheFile) {
  const struct {
    std::string bytes;
    std::vector<int> lines;  // each definition's line, then its entries'
  } cases[] = {
      {"# note\n\nAa {\n  One\n  %ifplugin p\n  Two # here\n%endif\n-\n}\n", {3, 4, 6, 8}},
      {"Aa {\r\nOne\r\n\r\n:Sub\r\n}\r\nBb {\r\n!Aa\r\n}\r\n", {1, 2, 4, 6, 7}},
      {"Aa {\rOne\r\rTwo\r}\r", {1, 2, 4}},
  };
  for (const auto& c : cases) {
    const ReadResult read(c.bytes);
    std::vector<int> lines;
    for (const auto& definition : read.menus.Items) {
      lines.push_back(definition->Line);
      for (const auto& entry : definition->Items) lines.push_back(entry->Line);
    }
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

Strings ConditionsOf(const TVPMenu& menus) {
  Strings conditions;
  for (const auto& definition : menus.Items) {
    for (const auto& entry : definition->Items) conditions.push_back(entry->Text + " " + entry->Condition.str());
  }
  return conditions;
}

TEST(ReaderFile, ConditionsFollowDirectivesAcrossDefinitions) {
  const ReadResult read(
      "Aa {\n"
      "a\n"
      "%ifplugin p\n"
      "b\n"
      "}\n"
      "%endif\n"  // outside: never reaches the engine
      "Bb {\n"
      "c\n"
      "% else\n"  // the blank after '%' is passed on
      "%else\n"
      "d\n"
      "%endif\n"
      "e\n"
      "}\n");
  // The "%endif" between the definitions is not passed on, so c still stands under p. "% else"
  // reaches the engine with its leading blank, is not known there and changes nothing but the log,
  // hence the two blanks in the logged line. The real "%else" then turns #p# into #! p#.
  EXPECT_EQ(ConditionsOf(read.menus), (Strings{"a #", "b #p#", "c #p#", "d #! p#", "e #"}));
  EXPECT_EQ(read.log, (Strings{"ERROR: Command():  else"}));
  EXPECT_EQ(read.engine.Plugins.Lines(), (Strings{"p=off"}));
}

TEST(ReaderFile, EntriesUnderOneNestingStateShareOneConditionText) {
  const ReadResult read("Aa {\n%ifplugin p\nx\ny\n%ifplugin q\nz\n%endif\nw\n}\n");
  const TVPMenuItems& entries = read.menus.Items[0]->Items;
  ASSERT_EQ(entries.Count(), 4);
  // Equal strings would not be enough here: id() tells whether the entries hold the very same
  // stored text. Entry w comes after the inner block has closed and must get back the text that x
  // and y hold, not a new copy.
  EXPECT_EQ(entries[0]->Condition.id(), entries[1]->Condition.id());
  EXPECT_EQ(entries[0]->Condition.id(), entries[3]->Condition.id());
  EXPECT_NE(entries[0]->Condition.id(), entries[2]->Condition.id());
  EXPECT_EQ(entries[2]->Condition.str(), "#p#q#");
}

TEST(ReaderFile, ASecondReadAppendsAndKeepsTheEngineState) {
  ReadResult read("Main {\n%ifplugin p\nx\n}\n");
  // Neither the model nor the engine is reset. The block opened in the first text is still open,
  // so y gets #p#, and FindMenu() returns the first of the two definitions named Main.
  LoadMenuText("Main {\ny\n}\n", read.menus, read.engine);
  EXPECT_EQ(Describe(read), "Main{cmd \"x\"} Main{cmd \"y\"} | p=off");
  EXPECT_EQ(read.menus.FindMenu("Main"), read.menus.Items[0]);
  EXPECT_EQ(read.menus.Items[1]->Items[0]->Condition.str(), "#p#");
}

class ReaderDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("glossmith-reader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(ReaderDisk, LoadMenuFileReadsTheNamedFile) {
  const std::string name = (dir_ / "menus.cfg").string();
  // The unnamed stream is closed at the end of this statement, so the bytes are written out before
  // LoadMenuFile() opens the file. Binary mode keeps \r\n as it stands on platforms that would
  // translate line ends.
  std::ofstream(name, std::ios::binary) << "Main {\r\nOpen\\tCtrl+O\r\n%ifplugin p\r\n}\r\n";
  TVPMenu menus;
  TPluginEngine engine;
  LoadMenuFile(name, menus, engine);
  ASSERT_EQ(menus.Items.Count(), 1);
  ASSERT_EQ(menus.Items[0]->Items.Count(), 1);
  EXPECT_EQ(menus.Items[0]->Items[0]->ShortCutText, "Ctrl+O");
  EXPECT_EQ(engine.Depth, 1);
}

TEST_F(ReaderDisk, AnUnreadableFileAddsNothingAndCallsNothing) {
  // The %s in the name must come back unchanged in the message, which shows that the file name is
  // not used as a format string.
  const std::string missing = (dir_ / "missing%s.cfg").string();
  const std::pair<std::string, std::string> cases[] = {
      {missing, "Cannot open file " + missing},
      {dir_.string(), dir_.string() + " is not a regular file."},
  };
  for (const auto& [name, message] : cases) {
    ReadResult read("Old {\nx\n}\n");
    try {
      LoadMenuFile(name, read.menus, read.engine);
      ADD_FAILURE() << "no error for " << name;
    } catch (const EFOpenError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
    EXPECT_EQ(Describe(read), "Old{cmd \"x\"}");
    EXPECT_TRUE(read.log.empty());
    EXPECT_EQ(read.engine.Depth, 0);
  }
}

}  // namespace
}  // namespace glossmith
