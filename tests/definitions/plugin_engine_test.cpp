/*
 * Checks the plugin engine from two ends: the condition text it builds from directives, and the
 * yes or no it gives for such a text. Command() moves the nesting depth, registers the names it
 * meets as switched off and logs what it does not know. GetCondition() then returns the open
 * levels joined by '#', an else branch marked by "! ", as in #a#! b#. CheckCondition() weighs such
 * a text against the plugin switches, so the same text can be shown or hidden as plugins are
 * switched. LoggedEngine collects the engine's messages.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "logged_reading.h"

namespace glossmith {
namespace {

// Logged for a level that mixes | and &. The level counts as false, and under "! " as true.
constexpr const char* kFixme1 = "FIXME: CheckConditionPart() #1";
// Logged for a level without | or & that has a blank or a hyphen inside, such as "a b" or "a-b".
constexpr const char* kFixme5 = "FIXME: CheckConditionPart() #5";

TEST(EngineDirectives, ANewEngineHasNoBlocksAndNoPlugins) {
  LoggedEngine e;
  EXPECT_EQ(e.engine.GetCondition().str(), "#");
  EXPECT_TRUE(e.engine.CheckCondition("#"));
  EXPECT_TRUE(e.engine.CheckCondition(""));
  EXPECT_EQ(e.engine.Plugins.Count(), 0);
  EXPECT_EQ(e.engine.Depth, 0);
  EXPECT_TRUE(e.log.empty());
}

// A script of directive texts (as after the '%'); "=" records GetCondition.
struct DirectiveCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  Strings script;
  Strings conditions;
  Strings plugins;
  Strings log;
};

// In NestedInElse the else meets the inner block, so level 1 stays a and level 2 becomes "! b&c".
// The condition keeps its text whole, while the names in it are split and registered one by one.
// SurplusEndif goes down to -2; then a raises Depth to -1 and is logged, b to 0 silently, and c
// reaches level 1 and is the first to be stored. In EleventhLevel the second else falls on level
// 10, since both deeper levels have been closed by then.
const DirectiveCase kDirectiveCases[] = {
    {"IfElseEndif", {"ifplugin a", "=", "else", "=", "endif", "="}, {"#a#", "#! a#", "#"}, {"a=off"}, {}},
    {"NestedInElse", {"ifplugin a", "ifplugin b&c", "else", "="}, {"#a#! b&c#"}, {"a=off", "b=off", "c=off"}, {}},
    {"ConditionTextIsTrimmed", {"ifplugin \t a | b  ", "="}, {"#a | b#"}, {"a=off", "b=off"}, {}},
    {"MixedOperators", {"ifplugin a|b&c", "="}, {"#a|b&c#"}, {"a=off", "b=off", "c=off"}, {}},
    {"InnerBlankAndHyphen", {"ifplugin a b", "ifplugin a-b"}, {}, {"a=off", "b=off"}, {}},
    {"BareIfplugin", {"ifplugin", "=", "else", "="}, {"##", "#! #"}, {"=off"}, {}},
    {"LeadingBang", {"ifplugin !a", "="}, {"#!a#"}, {"=off", "a=off"}, {}},
    {"TrailingSeparators", {"ifplugin a ||b -"}, {}, {"a=off", "b=off", "=off"}, {}},
    {"KeywordsArePrefixes",
     {"ifpluginfoo", "=", "elsewhere", "=", "endifs", "="},
     {"#foo#", "#! foo#", "#"},
     {"foo=off"},
     {}},
    {"KeywordsAreCaseSensitiveAndUnskipped",
     {"IFPLUGIN a", " ifplugin a", "Else", "", "=", "if"},
     {"#"},
     {},
     {"ERROR: Command(): IFPLUGIN a", "ERROR: Command():  ifplugin a", "ERROR: Command(): Else",
      "ERROR: Command(): ", "ERROR: Command(): if"}},
    {"NamesDifferingInCaseShareALine", {"ifplugin Abc|x", "ifplugin aBC"}, {}, {"aBC=off", "x=off"}, {}},
    {"ClosedLevelIsReopenedFresh", {"ifplugin a", "else", "endif", "ifplugin b", "="}, {"#b#"}, {"a=off", "b=off"}, {}},
    {"BlocksLeftOpenStayOpen", {"ifplugin a", "ifplugin b", "endif", "="}, {"#a#"}, {"a=off", "b=off"}, {}},
    // Levels outside 1..10 have no slots: Depth moves and plugins register,
    // nothing is stored, and the first such directive is logged until Depth
    // is back within 0..10.
    {"ElseWithNoBlockOpen", {"else", "="}, {"#"}, {}, {"ERROR: Command(): else"}},
    {"SurplusEndif",
     {"endif", "endif", "=", "ifplugin a", "=", "else", "ifplugin b", "=", "ifplugin c", "="},
     {"#", "#", "#", "#c#"},
     {"a=off", "b=off", "c=off"},
     {"ERROR: Command(): ifplugin a"}},
    {"StrayElsesAreEachLogged", {"else", "else"}, {}, {}, {"ERROR: Command(): else", "ERROR: Command(): else"}},
    {"EleventhLevel",
     {"ifplugin l1",
      "ifplugin l2",
      "ifplugin l3",
      "ifplugin l4",
      "ifplugin l5",
      "ifplugin l6",
      "ifplugin l7",
      "ifplugin l8",
      "ifplugin l9",
      "ifplugin l10",
      "=",
      "ifplugin l11",
      "=",
      "else",
      "ifplugin l12",
      "endif",
      "=",
      "endif",
      "else",
      "=",
      "endif",
      "="},
     {"#l1#l2#l3#l4#l5#l6#l7#l8#l9#l10#", "#l1#l2#l3#l4#l5#l6#l7#l8#l9#l10#", "#l1#l2#l3#l4#l5#l6#l7#l8#l9#l10#",
      "#l1#l2#l3#l4#l5#l6#l7#l8#l9#! l10#", "#l1#l2#l3#l4#l5#l6#l7#l8#l9#"},
     {"l1=off", "l2=off", "l3=off", "l4=off", "l5=off", "l6=off", "l7=off", "l8=off", "l9=off", "l10=off", "l11=off",
      "l12=off"},
     {"ERROR: Command(): ifplugin l11"}},
    {"EveryExcursionBeyondTenIsLogged",
     {"ifplugin l1", "ifplugin l2", "ifplugin l3", "ifplugin l4", "ifplugin l5", "ifplugin l6", "ifplugin l7",
      "ifplugin l8", "ifplugin l9", "ifplugin l10", "ifplugin a", "ifplugin b", "endif", "endif", "ifplugin c"},
     {},
     {"l1=off", "l2=off", "l3=off", "l4=off", "l5=off", "l6=off", "l7=off", "l8=off", "l9=off", "l10=off", "a=off",
      "b=off", "c=off"},
     {"ERROR: Command(): ifplugin a", "ERROR: Command(): ifplugin c"}},
};

void PrintTo(const DirectiveCase& c, std::ostream* os) { *os << c.name; }

class EngineScript : public ::testing::TestWithParam<DirectiveCase> {};

TEST_P(EngineScript, ConditionsPluginsAndLog) {
  const DirectiveCase& c = GetParam();
  LoggedEngine e;
  Strings conditions;
  for (const std::string& step : c.script) {
    if (step == "=") {
      conditions.push_back(e.engine.GetCondition().str());
    } else {
      e.engine.Command(step);
    }
  }
  EXPECT_EQ(conditions, c.conditions);
  EXPECT_EQ(e.engine.Plugins.Lines(), c.plugins);
  EXPECT_EQ(e.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Table, EngineScript, ::testing::ValuesIn(kDirectiveCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(EngineDirectives, SurplusEndifTakesDepthBelowZero) {
  TPluginEngine engine;
  engine.Command("endif");
  engine.Command("endif");
  EXPECT_EQ(engine.Depth, -2);
  // Still below level 1, so the block is counted but leaves no text.
  engine.Command("ifplugin a");
  EXPECT_EQ(engine.Depth, -1);
  EXPECT_EQ(engine.GetCondition().str(), "#");
}

TEST(EngineDirectives, RegisteringSwitchesAPluginOffAgain) {
  TPluginEngine engine;
  engine.Command("ifplugin a");
  engine.SetPluginEnabled("a", true);
  ASSERT_TRUE(engine.IsPluginOn("A"));
  // Registers x and A anew. A matches the line of a in spite of its case, so that line keeps its
  // place, takes the new spelling and goes back to off; x is added behind it.
  engine.Command("ifplugin x|A");
  EXPECT_FALSE(engine.IsPluginOn("a"));
  EXPECT_EQ(engine.Plugins.Lines(), (Strings{"A=off", "x=off"}));
}

// One stored text per nesting state: a hostile file may hold a condition of
// megabytes and a million entries under it.
TEST(EngineDirectives, ConditionTextIsSharedWhileTheStateIsTheSame) {
  TPluginEngine engine;
  const SharedText none = engine.GetCondition();
  EXPECT_EQ(engine.GetCondition().id(), none.id());
  engine.Command("ifplugin a");
  const SharedText inA = engine.GetCondition();
  EXPECT_NE(inA.id(), none.id());
  EXPECT_EQ(engine.GetCondition().id(), inA.id());
  // An unknown directive leaves the nesting alone, so the stored text stays valid.
  engine.Command("bogus");
  EXPECT_EQ(engine.GetCondition().id(), inA.id());
  engine.Command("ifplugin b");
  EXPECT_EQ(engine.GetCondition().str(), "#a#b#");
  engine.Command("endif");
  EXPECT_EQ(engine.GetCondition().id(), inA.id());  // back in the same state
  engine.Command("else");
  const SharedText inElse = engine.GetCondition();
  EXPECT_EQ(inElse.str(), "#! a#");
  // A second else leaves the level negated; it does not turn it back, and the text is not built
  // again.
  engine.Command("else");
  EXPECT_EQ(engine.GetCondition().id(), inElse.id());
  engine.Command("endif");
  EXPECT_EQ(engine.GetCondition().id(), none.id());
  engine.Command("ifplugin a");
  EXPECT_EQ(engine.GetCondition().id(), inA.id());  // reopened on the same text
  // Level 2 held b before. Text stored for it then must not come back for c, even though level 1
  // is the same again.
  engine.Command("ifplugin c");
  engine.Command("ifplugin d");
  EXPECT_EQ(engine.GetCondition().str(), "#a#c#d#");
}

TEST(EngineDirectives, AMovedEngineKeepsItsState) {
  TPluginEngine engine;
  engine.Command("ifplugin a");
  const SharedText inA = engine.GetCondition();
  TPluginEngine moved = std::move(engine);
  EXPECT_EQ(moved.GetCondition().id(), inA.id());
  moved.Command("ifplugin b");
  EXPECT_EQ(moved.GetCondition().str(), "#a#b#");
  // Assigning a new engine makes the moved-from object usable again without relying on what the
  // move left in it.
  engine = TPluginEngine();  // a fresh engine in place of the old one
  EXPECT_EQ(engine.GetCondition().str(), "#");
}

TEST(EngineDirectives, LevelsBeyondTenKeepTheConditionText) {
  TPluginEngine engine;
  for (int i = 0; i < 10; ++i) engine.Command("ifplugin p");
  const SharedText tenth = engine.GetCondition();
  engine.Command("ifplugin q");
  // This else belongs to level 11, which has no slot; it must not negate level 10.
  engine.Command("else");
  EXPECT_EQ(engine.GetCondition().id(), tenth.id());
}

// Plugins a, b, c and d are registered; `on` lists the ones switched on.
struct CheckCase {
  std::string condition;
  Strings on;
  bool shown;
  Strings log;
};

// Levels are tested from left to right and all have to hold; testing stops at the first that
// fails, so #a#b|c&d# logs nothing while a is off. In the last row a holds, the mixed level fails
// with #1 and "! " turns that to true, and "x y" does the same with #5, so the entry is shown and
// both messages are logged. Next to an operator a hyphen is part of the name: in "a|b-c" the
// switches of b and c do not count.
const CheckCase kCheckCases[] = {
    {"#", {}, true, {}},
    {"", {}, true, {}},
    {"#a#", {}, false, {}},
    {"#a#", {"a"}, true, {}},
    {"#A#", {"a"}, true, {}},  // names ignore letter case
    {"#! a#", {}, true, {}},
    {"#! a#", {"a"}, false, {}},
    {"#a#! b#", {"a"}, true, {}},
    {"#a#! b#", {"a", "b"}, false, {}},
    {"#a#! b#", {}, false, {}},
    {"#a#! b#", {"b"}, false, {}},
    {"# a # b #", {"a", "b"}, true, {}},  // blanks next to '#' go with it
    {"#a | b#", {"b"}, true, {}},
    {"#a | b#", {}, false, {}},
    {"#a|b|c#", {"c"}, true, {}},
    {"#a&b#", {"a"}, false, {}},
    {"#a & b#", {"a", "b"}, true, {}},
    {"#a|b&c#", {"a", "b", "c"}, false, {kFixme1}},
    {"#! a|b&c#", {}, true, {kFixme1}},
    {"#a b#", {"a", "b"}, false, {kFixme5}},
    {"#a-b#", {"a", "b"}, false, {kFixme5}},
    {"#a|b-c#", {"b", "c"}, false, {}},  // b-c is one name, not in the table
    {"#a|b-c#", {"a"}, true, {}},
    {"#a|#", {"a"}, true, {}},  // the empty piece is the empty name
    {"#|a#", {"a"}, true, {}},
    {"#a&#", {"a"}, false, {}},
    {"##", {}, true, {}},
    {"#! #", {}, true, {kFixme5}},
    {"#!a#", {}, true, {}},
    {"#!a#", {"a"}, false, {}},
    {"#zzz#", {}, false, {}},
    {"#a#b|c&d#", {}, false, {}},  // the first level decides, the rest is not evaluated
    {"#a#b|c&d#", {"a"}, false, {kFixme1}},
    {"#a#! b|c&d#! x y#", {"a"}, true, {kFixme1, kFixme5}},
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.condition) << " on:";
  for (const std::string& name : c.on) *os << ' ' << name;
}

class EngineCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EngineCheck, ShownUnderTheSwitches) {
  const CheckCase& c = GetParam();
  LoggedEngine e;
  // Has to come before the switches: registering sets a plugin to off again.
  e.engine.RegisterPlugins("a b c d");
  for (const std::string& name : c.on) e.engine.SetPluginEnabled(name, true);
  EXPECT_EQ(e.engine.CheckCondition(c.condition), c.shown) << c.condition;
  EXPECT_EQ(e.log, c.log) << c.condition;
}

INSTANTIATE_TEST_SUITE_P(Table, EngineCheck, ::testing::ValuesIn(kCheckCases));

TEST(EngineConditions, UnsupportedTextsLogAtEveryEvaluation) {
  LoggedEngine e;
  e.engine.Command("ifplugin a|b&c");
  // Copied to a string before the else changes the block, so both branches can be evaluated below.
  const std::string condition = e.engine.GetCondition().str();
  e.engine.Command("else");
  const std::string elseCondition = e.engine.GetCondition().str();
  EXPECT_FALSE(e.engine.CheckCondition(condition));
  EXPECT_FALSE(e.engine.CheckCondition(condition));
  // The else branch negates the failed level, so entries in an unsupported block are hidden and
  // those in its else are shown.
  EXPECT_TRUE(e.engine.CheckCondition(elseCondition));
  EXPECT_EQ(e.log, (Strings{kFixme1, kFixme1, kFixme1}));
}

TEST(EngineConditions, OnlyTheExactValueOnCounts) {
  TPluginEngine engine;
  struct Case {
    std::string value;
    bool on;
  } cases[] = {{"on", true}, {"On", false}, {"on ", false}, {"off", false}, {"", false}};
  for (const Case& c : cases) {
    // Assign writes the line straight into the table, so that values other than on and off can be
    // tried.
    engine.Plugins.Assign({"a=" + c.value});
    EXPECT_EQ(engine.IsPluginOn("a"), c.on) << c.value;
    EXPECT_EQ(engine.CheckCondition("#a#"), c.on) << c.value;
  }
  EXPECT_FALSE(engine.IsPluginOn(" a"));  // not trimmed
}

TEST(EngineConditions, IfAndElseEntriesFollowTheSwitch) {
  TPluginEngine engine;
  Strings conditions;
  for (const char* step : {"ifplugin a", "=", "else", "=", "endif", "="}) {
    if (std::string(step) == "=") {
      conditions.push_back(engine.GetCondition().str());
    } else {
      engine.Command(step);
    }
  }
  ASSERT_EQ(conditions.size(), 3u);
  // In the order of the recorded texts #a#, #! a# and #: the block, its else, and what follows
  // both. The texts stay as they are while the switch moves; the first two results swap and the
  // third does not change.
  const bool shownWhileOff[] = {false, true, true};
  const bool shownWhileOn[] = {true, false, true};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(engine.CheckCondition(conditions[i]), shownWhileOff[i]) << i;
  engine.SetPluginEnabled("a", true);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(engine.CheckCondition(conditions[i]), shownWhileOn[i]) << i;
}

}  // namespace
}  // namespace glossmith
