// Pairing two versions of a menu file, read from menu-file text.
#include "releases/menu_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/menu_reader.h"

namespace glossmith {
namespace {

// A model and its texts, which point into it.
struct TRead {
  explicit TRead(const std::string& menuFile) {
    // The engine's log lines are dropped, and the engine itself is needed only while the text is
    // loaded.
    TPluginEngine engine([](std::string_view) {});
    LoadMenuText(menuFile, Menus, engine);
    // Must come after loading, since the texts are taken from the filled model.
    Texts = MenuTextsOf(Menus);
  }
  // Declared before Texts, so it is destroyed after the texts that point into it.
  TVPMenu Menus;
  TMenuTexts Texts;
};

// "new X", "changed X <- Y" for each current text that is not unchanged,
// "gone Y -> X" for each gone caption, then "unchanged N".
std::string Describe(const TMenuPairing& pairing) {
  std::string out;
  for (const TPairedText& text : pairing.Texts) {
    if (text.Change == TTextChange::New) out += "new " + text.Text + "; ";
    if (text.Change == TTextChange::Changed) out += "changed " + text.Text + " <- " + text.Previous + "; ";
  }
  for (const TGoneText& gone : pairing.Gone) {
    // A gone caption without a successor is written bare, so "gone X" and "gone X -> Y" tell the
    // two cases apart.
    out += "gone " + gone.Caption + (gone.Successor.empty() ? "" : " -> " + gone.Successor) + "; ";
  }
  return out + "unchanged " + std::to_string(pairing.Unchanged);
}

std::string Pair(const std::string& previous, const std::string& current, const std::vector<std::string>& lines = {}) {
  TTranslationTable table;
  table.LoadLines(lines);
  // Both TRead temporaries live until the end of this full expression, so the models outlast the
  // pairing and its description.
  return Describe(PairMenuTexts(TRead(previous).Texts, TRead(current).Texts, table));
}

struct PairingCase {
  const char* name;
  std::string previous, current;
  // Lines of the form original=translation, loaded into the table before pairing.
  std::vector<std::string> language;
  std::string pairing;
};

const PairingCase kCases[] = {
    {"RewordedCaption",
     "Main {\n:&File\n}\n&File {\n&Open...\\tCtrl+O = file.open\nE&xit = app.exit\n}\n",
     "Main {\n:&File\n}\n&File {\n&Open file...\\tCtrl+O = file.open\nE&xit = app.exit\n}\n",
     {"&Open...=&Öffnen..."},
     "changed &Open file... <- &Open...; gone &Open... -> &Open file...; unchanged 2"},
    {"MovedAccessKeyAndLetterCase",
     "Main {\nSave &as... = page.saveAs\nprint = print.print\n}\n",
     "Main {\nSa&ve as... = page.saveAs\n  Print = print.print\n}\n",
     {},
     "changed Sa&ve as... <- Save &as...; gone Save &as... -> Sa&ve as...; unchanged 1"},
    {"AddedShortcutChangesNoText",
     "Main {\n&Reload = page.reload\n}\n",
     "Main {\n&Reload\\tF5 = page.reload\n}\n",
     {},
     "unchanged 1"},
    {"EntryMovedToAnotherDefinition",
     "Main {\n:&File\n:&Tools\n}\n&File {\n&Print... = print.print\nE&xit = app.exit\n}\n&Tools {\n&Options = "
     "app.options\n}\n",
     "Main {\n:&File\n:&Tools\n}\n&File {\nE&xit = app.exit\n}\n&Tools {\n&Options = app.options\n&Print page... = "
     "print.print\n}\n",
     {},
     "changed &Print page... <- &Print...; gone &Print... -> &Print page...; unchanged 4"},
    {"RenamedAndMovedSubmenu",
     "Main {\n:&File\n:&View\n}\n&File {\n:&Recent pages\nE&xit = app.exit\n}\n&View {\n&Zoom = view.zoom\n}\n"
     "&Recent pages {\nReopen &closed page = history.reopen\nC&lear list = history.clear\n}\n",
     "Main {\n:&File\n:&View\n}\n&File {\nE&xit = app.exit\n}\n&View {\n&Zoom = view.zoom\n:Recent &history\n}\n"
     "Recent &history {\nReopen &closed page = history.reopen\nC&lear list = history.clear\nNew = history.new\n}\n",
     {},
     "changed Recent &history <- &Recent pages; new New; gone &Recent pages -> Recent &history; unchanged 6"},
    {"PluginCalls",
     "Main {\nmailer(send, page, Send page by mail...)\nadblock(Show blocked)\n}\n",
     "Main {\nmailer(send, page, Send &page by mail...)\nadblock(Show &blocked)\n}\n",
     {},
     "changed Send &page by mail... <- Send page by mail...; new Show &blocked; gone Send page by mail... -> Send "
     "&page by mail...; gone Show blocked; unchanged 0"},
    {"ActionUsedTwicePairsWithNothing",
     "Main {\n&Copy = edit.copy\n}\n",
     "Main {\n&Copy text = edit.copy\nCopy &all = edit.copy\n}\n",
     {},
     "new &Copy text; new Copy &all; gone &Copy; unchanged 0"},
    {"CommandWithoutActionPairsOnlyByItsCaption",
     "Main {\n&About\nA&bout this\n}\n",
     "Main {\n&About\nAbout &this\n}\n",
     {},
     "new About &this; gone A&bout this; unchanged 1"},
    {"CaptionReusedByAnotherAction",
     "Main {\n&Open... = file.open\nOpen &location... = file.openAddress\n}\n",
     "Main {\n&Open... = file.openAddress\n&Open file... = file.open\n}\n",
     {"&Open...=&Öffnen...", "Open &location...=&Adresse öffnen..."},
     "changed &Open file... <- &Open...; gone Open &location... -> &Open...; unchanged 1"},
    {"TextStaysTranslatedByItsOwnLine",
     "Main {\n&New window = window.new\n}\n",
     "Main {\n&New browser window = window.new\n}\n",
     {"&New window=&Neues Fenster", " &new BROWSER window =&Neues Browserfenster"},
     "gone &New window -> &New browser window; unchanged 1"},
    {"TextOfSeveralEntriesTakesItsFirst",
     "Main {\n:&Edit\n:Popup\n}\n&Edit {\n&Copy = edit.copy\n}\nPopup {\nCopy &link = link.copy\n}\n",
     "Main {\n:&Edit\n:Popup\n}\n&Edit {\nCop&y = edit.copy\n}\nPopup {\nCop&y = link.copy\n}\n",
     {},
     "changed Cop&y <- &Copy; gone &Copy -> Cop&y; gone Copy &link; unchanged 2"},
};

class MenuPairing : public ::testing::TestWithParam<PairingCase> {};

TEST_P(MenuPairing, PairsAsAReaderWould) {
  const PairingCase& c = GetParam();
  // The whole description is compared, so the order of the texts and of the gone captions is
  // tested as well as the counts.
  EXPECT_EQ(Pair(c.previous, c.current, c.language), c.pairing);
}

// The case name becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores and needs each one to be unique.
INSTANTIATE_TEST_SUITE_P(Table, MenuPairing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PairingCase>& param) { return param.param.name; });

// Each way a caption is written is a text of its own, once, whichever
// version first wrote that caption and however it wrote it.
TEST(MenuPairingTexts, EachWritingOfACaptionOnce) {
  TTranslationTable table;
  // The models end with this statement, and the pairing is read after it; that works because it
  // holds its texts as strings of its own.
  const TMenuPairing pairing =
      PairMenuTexts(TRead("Main {\nprint = a.print\n}\n").Texts,
                    TRead("Main {\nPrint = b.one\nprint = b.two\nPRINT = b.three\nPrint = b.four\n"
                          "print = b.five\nPRINT = b.six\n}\n")
                        .Texts,
                    table);
  std::vector<std::string> texts;
  for (const TPairedText& text : pairing.Texts) texts.push_back(text.Text);
  // Six entries give three texts, in the order in which each writing first appears.
  EXPECT_EQ(texts, (std::vector<std::string>{"Print", "print", "PRINT"}));
  // The older version has only "print", yet all three writings count as unchanged, since they
  // differ from it in case alone.
  EXPECT_EQ(pairing.Unchanged, 3);
  EXPECT_TRUE(pairing.Gone.empty());
}

// A definition that includes another is not that other one's successor,
// however many of its actions come from it.
// A definition that keeps under half of its actions is another menu, and its
// submenu caption is then a new text.
TEST(MenuPairingDefinitions, HalfTheActionsAtLeast) {
  const std::string previous = "Main {\n:&Tools\n}\n&Tools {\nA = a\nB = b\nC = c\n}\n";
  // Actions a and b remain, two of the old three and two of the new four, so exactly half is still
  // enough to pair the renamed menu.
  EXPECT_EQ(Pair(previous, "Main {\n:T&ools\n}\nT&ools {\nA = a\nB = b\nX = x\nY = y\n}\n"),
            "changed T&ools <- &Tools; new X; new Y; gone &Tools -> T&ools; gone C; unchanged 2");
  // Only a remains, one of three, so the old caption is gone without a successor and the new one
  // counts as new.
  EXPECT_EQ(Pair(previous, "Main {\n:T&ools\n}\nT&ools {\nA = a\nX = x\nY = y\n}\n"),
            "new T&ools; new X; new Y; gone &Tools; gone B; gone C; unchanged 1");
}

TEST(MenuPairingDefinitions, IncludedEntriesCountForTheDefinition) {
  const std::string common = "Common {\nCu&t = edit.cut\nCopy = edit.copy\nPaste = edit.paste\n}\n";
  // The entries written directly in the two menus share nothing, edit.undo against edit.redo. Only
  // the three actions from Common, three of four on each side, make the menus a pair.
  EXPECT_EQ(Pair("Main {\n:&Edit\n}\n&Edit {\n!Common\n&Undo = edit.undo\n}\n" + common,
                 "Main {\n:E&dit\n}\nE&dit {\n!Common\n&Redo = edit.redo\n}\n" + common),
            "changed E&dit <- &Edit; new &Redo; gone &Edit -> E&dit; gone &Undo; unchanged 3");
}

// The previous translation fits the new caption as a same-text suggestion
// fits its text: its own key stays, a missing one is added, the ending follows.
TEST(MenuPairingTranslation, FitsThePreviousTranslationToTheNewText) {
  TTranslationTable table;
  // The last literal is split before the C because a hex escape takes in every hex digit after it,
  // so \x83C would be read as a single number.
  table.LoadLines({"Save as...=Speichern unter...", "&Open...=\xD6&ffnen...",
                   "Files=\x83t\x83@\x83"
                   "C\x83\x8B(&F)"});
  // "Speichern unter..." has no access key and gets one at its front, and it loses its dots
  // because "Save page &as" has none. A text without a previous caption, or whose previous caption
  // has no translation, gives an empty string.
  const struct {
    std::string text, previous, fitted;
  } cases[] = {
      {"Save page &as", "Save as...", "&Speichern unter"},
      {"&Open file...", "&Open...", "\xD6&ffnen..."},
      {"New", "", ""},
      {"Other", "Untranslated", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreviousTranslation({c.text, TTextChange::Changed, c.previous}, table), c.fitted) << c.text;
  }
  // In code page 932 a character may take two bytes, the second of them in the ASCII range. The
  // key in brackets counts as the translation's own, so only the colon of the new caption is
  // added.
  table.SetCodePage(932);
  EXPECT_EQ(PreviousTranslation({"&Files:", TTextChange::Changed, "Files"}, table),
            "\x83t\x83@\x83"
            "C\x83\x8B(&F):");
}

TEST(MenuPairingTranslation, OnlyKeysCaseBlanksAndEndingsKeepTheWording) {
  // Blanks before the caption are ignored, but one inside a word is not: "Op en" is a different
  // wording from "Open".
  const struct {
    std::string previous, text;
    bool kept;
  } cases[] = {{"Page &source", "Page so&urce", true},
               {"&Find", " find...", true},
               {"Sa&ve:", "SAVE", true},
               {"&Open...", "&Open file...", false},
               {"Open", "Op en", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(KeepsItsWording({c.text, TTextChange::Changed, c.previous}, 1252), c.kept) << c.text;
  }
  // A new text has no previous caption whose wording it could keep.
  EXPECT_FALSE(KeepsItsWording({"&New", TTextChange::New, ""}, 1252));
}

// A definition name of letters alone, as headers take them: "Da", "Db", ...
std::string LetterName(char first, int i) {
  std::string name(1, first);
  // Digits are appended lowest first, so 26 gives "Dab" with D as the first letter. The order does
  // not matter here, only that each number has its own name.
  do {
    name += static_cast<char>('a' + i % 26);
    i /= 26;
  } while (i > 0);
  return name;
}

// A chain of definitions, each including the next, each with one action all
// share and one of its own.
std::string IncludeChain(char first, const std::string& caption, int length) {
  std::string file = "Main {\n!" + LetterName(first, 0) + "\n}\n";
  // The last definition includes a name that the file never defines, which ends the chain. Each
  // definition adds two entries besides its include.
  for (int i = 0; i < length; ++i) {
    file += LetterName(first, i) + " {\n!" + LetterName(first, i + 1) + "\nSame = same\n" + caption +
            std::to_string(i) + " = own" + std::to_string(i) + "\n}\n";
  }
  return file;
}

// Hostile shapes pair in about the time it takes to read them: a long chain
// of includes, and one action in every definition of both versions.
TEST(MenuPairingHostile, LongIncludeChainsAndSharedActionsStayCheap) {
  constexpr int kDefinitions = 20000;
  // The two versions share no definition name and no "Own" or "New" caption, so those texts can be
  // paired only by their actions.
  const TRead before(IncludeChain('D', "Own", kDefinitions));
  const TRead now(IncludeChain('E', "New", kDefinitions));
  // Includes are not counted as entries: each definition gives "Same" and its own command, 40000
  // in all.
  ASSERT_EQ(now.Texts.Entries.size(), 2u * kDefinitions);
  // No clock is read here; a slow method would show as a test that hardly ends. Walking the rest
  // of the chain anew from each definition would mean about 20000 * 20000 / 2, or 200 million,
  // steps.
  const TMenuPairing pairing = PairMenuTexts(before.Texts, now.Texts, TTranslationTable());
  EXPECT_EQ(pairing.Changed, kDefinitions);  // each "New<i>" by its action "own<i>"
  EXPECT_EQ(pairing.Unchanged, 1);           // "Same"
}

TEST(MenuTextsFile, ReadsBackWhatItWrites) {
  // The tab in the action and the percent sign in the caption have a meaning in the written file,
  // so they come back intact only if they are escaped.
  const TRead model("Main {\n:Sub\n!Common\n}\nSub {\nA\\tB%\\t = x\ty\n}\nCommon {\n p(a, b) \n}\n");
  TMenuTexts texts = model.Texts;
  // Added by hand to bring in a line break within a field and a caption that already looks like an
  // escape; "%41" must not come back as "A".
  texts.Entries.push_back({"D\r\n", "%41", "", false});
  const std::string file = MenuTextsFileText(texts);
  const std::optional<TMenuTexts> read = ReadMenuTexts(file);
  // Stops the test here on failure, since the next line reads the value inside the optional.
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, texts);
  EXPECT_EQ(texts.Includes.size(), 1u);
  EXPECT_EQ(texts.Entries[1].Action, "x\ty");
}

TEST(MenuTextsFile, RefusesWhatItDidNotWrite) {
  const std::string first = "glossmith menu texts 1\n";
  // In turn: no header, another number in the header, a field too few, an m line with the fields
  // of a c line, a line starting with x, an escape cut short, an escape without hex digits, an
  // empty line, and no tab after the first letter.
  for (const std::string& bytes :
       {std::string(), "glossmith menu texts 2\n" + std::string("c\ta\tb\tc\n"), first + "c\ta\tb\n",
        first + "m\ta\tb\tc\n", first + "x\ta\n", first + "c\ta\tb\t%4\n", first + "c\ta\tb\t%zz\n", first + "\n",
        first + "ca\tb\tc\n"}) {
    EXPECT_FALSE(ReadMenuTexts(bytes)) << bytes;
  }
  // Empty fields are accepted as long as all three are there, so it is the number of tabs that
  // counts, not the content.
  EXPECT_TRUE(ReadMenuTexts(first + "c\t\t\t\n"));
}

}  // namespace
}  // namespace glossmith
