// The menu checks on hand-made levels: access keys in several code pages,
// the text checks, shortcut trees, merging two plugin states, and submenu
// or include lines without a definition.
#include "checks/menu_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/problem_sentences.h"
#include "definitions/menu_reader.h"

namespace glossmith {
namespace {

using Texts = std::vector<std::string>;
using Views = TProblemTexts;  // a problem's texts

// The texts are views: callers pass literals or strings that outlive the check.
TCheckedItem Item(std::string_view original, std::string_view translation = {}, std::string shortCut = {}) {
  TCheckedItem item;
  item.Original = original;
  item.Translated = !translation.empty();
  item.Caption = item.Translated ? translation : original;
  item.ShortCut = std::move(shortCut);
  return item;
}

TMenuLevel Level(Texts path, std::vector<TCheckedItem> items, int tree = 0) {
  return TMenuLevel{std::move(path), tree, std::move(items)};
}

TCheckReport Check(const std::vector<TMenuLevel>& levels, int codePage = 1252) {
  static const TVPMenu noDefinitions;
  return CheckMenus(levels, noDefinitions, codePage, kGivenPlugins);
}

// "check key texts..." for each problem, so a failure shows all of them.
Texts Summary(const TCheckReport& report) {
  Texts lines;
  for (const TMenuProblem& problem : report.Problems) {
    std::string line = std::string(problem.Check) + " " + problem.Key;
    for (const std::string_view text : problem.Texts) line.append(" | ").append(text);
    lines.push_back(line);
  }
  return lines;
}

// Two items with the same caption share its access key, if it has one.
TEST(AccessKey, IsTheCharacterAfterTheFirstSingleAmpersand) {
  struct Case {
    const char* caption;
    int codePage;
    std::string key;  // empty: the caption has none
  };
  const Case cases[] = {
      {"&Open", 1252, "o"},
      {"Save &As", 1252, "a"},
      {"Save && close", 1252, ""},
      {"Fish &&& chips", 1252, ""},  // the single "&" stands before a blank: no usable key
      {"&&&x", 1252, "x"},
      {"Open&", 1252, ""},
      {"&\xDC"
       "ber",
       1252, "\xFC"},                           // Windows-1252 U with diaeresis, folded
      {"&\xC4\xE0\xEB\xE5\xE5", 1251, "\xE4"},  // Cyrillic De, folded in its own page
      {"&\xC3\x84nderung", 65001, "\xC3\xA4"},  // UTF-8 A with diaeresis, whole
      {"&\x83\x41", 932, "\x83\x41"},           // a Shift-JIS katakana, lead and trail byte whole
      {"\x83\x41&X", 932, "x"},                 // after a double-byte character
  };
  for (const Case& c : cases) {
    const std::string again = std::string(c.caption) + " again";
    const TCheckReport report = Check({Level({"Main"}, {Item(c.caption), Item(again)})}, c.codePage);
    const std::string duplicate = "duplicate-access-key " + c.key + " | " + c.caption + " | " + again;
    EXPECT_EQ(Summary(report), c.key.empty() ? Texts{} : Texts{duplicate}) << c.caption << " in " << c.codePage;
  }
}

TEST(DuplicateAccessKey, OncePerLevelAndKeyWithEveryItem) {
  const TCheckReport report =
      Check({Level({"Main", "&File"}, {Item("&Open"), Item("&Offline"), Item("E&xit"), Item("&OPEN again"),
                                       Item("Save && close"), Item("&Save")})});
  ASSERT_EQ(report.Problems.size(), 1u) << testing::PrintToString(Summary(report));
  const TMenuProblem& problem = report.Problems[0];
  EXPECT_EQ(problem.Check, kDuplicateAccessKey);
  EXPECT_EQ(problem.Menu, (Texts{"Main", "&File"}));
  EXPECT_EQ(problem.Key, "o");
  EXPECT_EQ(problem.Texts, (Views{"&OPEN again", "&Offline", "&Open"}));  // byte-wise
  EXPECT_EQ(problem.Plugins, kGivenPlugins);
  EXPECT_EQ(report.Levels, 1);
  EXPECT_EQ(report.Items, 6);
}

TEST(DuplicateAccessKey, ComparesWhatTheUserSees) {
  struct Case {
    const char* what;
    std::vector<TCheckedItem> items;
    int codePage;
    Texts expected;
  };
  const Case cases[] = {
      {"a translation takes the original's key away",
       {Item("&Open", "&Neu"), Item("&New")},
       1252,
       {"duplicate-access-key n | &New | &Open"}},
      {"letters of the page fold",
       {Item("&\xC4"
             "a"),
        Item("&\xE4"
             "b")},
       1252,
       {"duplicate-access-key \xE4 | &\xC4"
        "a | &\xE4"
        "b"}},
      {"Cyrillic letters fold in 1251",
       {Item("a", "&\xC4\xE0"), Item("b", "&\xE4\xE0")},
       1251,
       {"duplicate-access-key \xE4 | a | b"}},
      {"two double-byte keys differing in the trail byte", {Item("&\x83\x41"), Item("&\x83\x61")}, 932, {}},
      {"the same double-byte key",
       {Item("a", "&\x83\x41"), Item("b",
                                     "&\x83\x41"
                                     "x")},
       932,
       {"duplicate-access-key \x83\x41 | a | b"}},
      {"unusable keys collide with nothing",
       {Item("a", "& x"), Item("b", "& y"), Item("c", "z&")},
       1252,
       {"bad-access-key  | a", "bad-access-key  | b", "bad-access-key  | c"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Summary(Check({Level({"Main"}, c.items)}, c.codePage)), c.expected) << c.what;
  }
}

TEST(DuplicateAccessKey, SameKeyInDifferentLevelsIsFine) {
  EXPECT_TRUE(Check({Level({"Main", "&File"}, {Item("&Open")}), Level({"Main", "&Edit"}, {Item("&Options")}),
                     Level({"DocumentPopup"}, {Item("&Open")}, 1)})
                  .Problems.empty());
}

TEST(TranslationChecks, EachFaultOfAText) {
  struct Case {
    const char* original;
    std::string translation;
    Texts checks;
  };
  const Case cases[] = {
      {"&Help", "Hilfe", {"lost-access-key"}},
      {"Help", "Hilfe", {}},
      {"&View", "&An&sicht", {"extra-access-key"}},
      {"&Find...", "&Suchen", {"ellipsis"}},
      {"&Find...", "&Suchen\x85", {}},  // U+2026 in Windows-1252 stands for "..."
      {"Reload", "Neu laden...", {"ellipsis"}},
      {"Reload", "Neu laden\x85", {"ellipsis"}},
      {"Close",
       "Schlie\xDF"
       "en &",
       {"bad-access-key"}},
      {"&Window", "& Fenster", {"bad-access-key"}},
      {"Save && close",
       "Speichern && schlie\xDF"
       "en",
       {}},
      {"&Open...",
       "&\xD6"
       "ffnen && mehr...",
       {}},
      {"Long", std::string(256, 'x'), {"too-long"}},
      {"Fits", std::string(255, '\xE4'), {}},
      {"&Print...", "Dr&u&cken", {"extra-access-key", "ellipsis"}},
  };
  for (const Case& c : cases) {
    Texts checks;
    for (const TMenuProblem& problem : Check({Level({"Main"}, {Item(c.original, c.translation)})}).Problems) {
      checks.emplace_back(problem.Check);
    }
    EXPECT_EQ(checks, c.checks) << c.original << "=" << c.translation;
  }
}

TEST(TranslationChecks, LengthCountsCharactersNotBytes) {
  const std::string umlauts = [] {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "\xC3\xA4";  // 400 bytes, 200 characters of UTF-8
    return text;
  }();
  EXPECT_TRUE(Check({Level({"Main"}, {Item("Long", umlauts)})}, 65001).Problems.empty());
  EXPECT_EQ(Check({Level({"Main"}, {Item("Long", umlauts)})}, 1252).Problems.size(), 1u);
}

TEST(TranslationChecks, OncePerTextAtItsFirstPlace) {
  std::vector<TMenuLevel> levels = {Level({"Main", "&Edit"}, {Item("&Find...", "&Suchen")}),
                                    Level({"TextPopup"}, {Item("&Find...", "&Suchen")}, 1)};
  levels[0].Items[0].Ref = &levels;
  levels[1].Items[0].Ref = &levels[1];
  const TCheckReport report = Check(levels);
  ASSERT_EQ(report.Problems.size(), 1u);
  EXPECT_EQ(report.Problems[0].Menu, (Texts{"Main", "&Edit"}));
  EXPECT_EQ(report.Problems[0].Texts, Views{"&Find..."});
  EXPECT_EQ(report.Problems[0].Refs, (TProblemRefs{&levels, &levels[1]}));
}

TEST(DuplicateShortcut, WithinOneTreeOnly) {
  struct Case {
    const char* what;
    std::vector<TMenuLevel> levels;
    Texts expected;
  };
  const Case cases[] = {
      {"two submenus of the menu bar",
       {Level({"Main", "&File"}, {Item("&Open", "", "Ctrl+O")}),
        Level({"Main", "&Edit"}, {Item("Open &recent", "", "Ctrl+O")})},
       {"duplicate-shortcut Ctrl+O | &Open | Open &recent"}},
      {"the menu bar and a context menu",
       {Level({"Main", "&File"}, {Item("&Open", "", "Ctrl+O")}),
        Level({"DocumentPopup"}, {Item("Reload", "", "Ctrl+O")}, 1)},
       {}},
      {"one command shown twice",
       {Level({"DocumentPopup"}, {Item("Reload", "", "F5")}, 1),
        Level({"DocumentPopup", "&Frame"}, {Item("Reload", "", "F5")}, 1)},
       {}},
      {"two collisions, in the order their shortcuts are first used",
       {Level({"Main", "&File"}, {Item("Re&name", "", "F2"), Item("&Open", "", "Ctrl+O")}),
        Level({"Main", "&Edit"}, {Item("Open &recent", "", "Ctrl+O"), Item("&Properties", "", "F2")})},
       {"duplicate-shortcut F2 | &Properties | Re&name", "duplicate-shortcut Ctrl+O | &Open | Open &recent"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Summary(Check(c.levels)), c.expected) << c.what;
  const TCheckReport report = Check(cases[0].levels);
  EXPECT_EQ(report.Problems.at(0).Menu, Texts{"Main"});
}

TEST(MergeReport, KeepsTheFirstLabelOfAFault) {
  const std::vector<TMenuLevel> off = {
      Level({"Main", "&Edit"}, {Item("&Copy"), Item("&Cut"), Item("&Find...", "&Suchen")})};
  const std::vector<TMenuLevel> on = {Level({"Main", "&Edit"}, {Item("&Copy"), Item("&Cut"), Item("&Clip")}),
                                      Level({"Main", "&Tools"}, {Item("&Find...", "&Suchen")})};
  static const TVPMenu noDefinitions;
  TCheckReport report = CheckMenus(off, noDefinitions, 1252, kAllPluginsOff);
  MergeReport(report, CheckMenus(on, noDefinitions, 1252, kAllPluginsOn));
  Texts labelled;
  for (const TMenuProblem& problem : report.Problems) {
    labelled.push_back(std::string(problem.Check) + " " + std::to_string(problem.Texts.size()) + " " + problem.Plugins);
  }
  // More items sharing the key under plugins is another finding; the same
  // text at another first place is not.
  EXPECT_EQ(labelled, (Texts{"duplicate-access-key 2 all off", "ellipsis 1 all off", "duplicate-access-key 3 all on"}));
  EXPECT_EQ(report.Levels, 3);
  EXPECT_EQ(report.Items, 7);
}

TEST(UndefinedMenu, SubmenuAndIncludeLinesNamingNoDefinition) {
  TVPMenu menus;
  TPluginEngine engine;
  LoadMenuText("Main {\n:&File\n:Missing\n!Nowhere\n}\n&File {\n!Missing\n:Main\n}\n", menus, engine);
  TCheckReport report = CheckMenus({}, menus, 1252, kAllPluginsOff);
  ASSERT_EQ(report.Problems.size(), 2u);
  EXPECT_EQ(report.Problems[0].Check, kUndefinedMenu);
  EXPECT_EQ(report.Problems[0].Texts, Views{"Missing"});
  EXPECT_EQ(report.Problems[0].Menu, Texts{"Main"});
  EXPECT_EQ(report.Problems[1].Texts, Views{"Nowhere"});
}

TEST(ProblemSentence, ReadableWithItsMenuInThePage) {
  // The check name is a view of the constant itself, as the checks hand it out.
  const TMenuProblem problem{kDuplicateAccessKey,     {"Main", "&Datei"},         "\xF6",
                             {"&Open", "\xD6&ffnen"}, std::string(kAllPluginsOn), {}};
  EXPECT_EQ(EnglishText(ProblemSentence(problem, {}, 1252)),
            "With all plugins on: \xE2\x80\x9C"
            "Datei\xE2\x80\x9D menu: \xE2\x80\x9C&Open\xE2\x80\x9D and "
            "\xE2\x80\x9C\xC3\x96&ffnen\xE2\x80\x9D both use the access key \xC3\xB6 (&Open, \xC3\x96&ffnen). "
            "Give one of them another key.");
}

}  // namespace
}  // namespace glossmith
