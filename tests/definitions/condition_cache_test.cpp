// The engine remembers the result of each stored condition while the plugin
// table stays the same. What it remembers must never show: every answer and
// every log line is as if the condition were evaluated again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "logged_reading.h"

namespace glossmith {
namespace {

struct EngineOnA : LoggedEngine {
  EngineOnA() { engine.Command("ifplugin a"); }  // registers a=off
};

// Every way the plugin table can change, each switching a on.
struct TableEdit {
  const char* name;
  std::function<void(TStringList&)> switchOn;
};

void PrintTo(const TableEdit& edit, std::ostream* os) { *os << edit.name; }

const TableEdit kEdits[] = {
    {"SetValue", [](TStringList& p) { p.SetValue("A", "on"); }},
    {"Put", [](TStringList& p) { p.Put(0, "a=on"); }},
    {"DeleteUncoveringALaterLine",
     [](TStringList& p) {
       p.Add("a=on");
       p.Delete(0);
     }},
    {"AddAfterClear",
     [](TStringList& p) {
       p.Clear();
       p.Add("a=on");
     }},
    {"Assign", [](TStringList& p) { p.Assign({"a=on"}); }},
    {"WholeTableReplaced",
     [](TStringList& p) {
       p = TStringList();
       p.SetValue("a", "on");
     }},
};

class ConditionCache : public ::testing::TestWithParam<TableEdit> {};

TEST_P(ConditionCache, FollowsEveryChangeOfThePluginTable) {
  EngineOnA e;
  const SharedText ifA = e.engine.GetCondition();
  e.engine.Command("else");
  const SharedText elseA = e.engine.GetCondition();
  EXPECT_FALSE(e.engine.CheckCondition(ifA));
  EXPECT_TRUE(e.engine.CheckCondition(elseA));
  GetParam().switchOn(e.engine.Plugins);
  EXPECT_TRUE(e.engine.CheckCondition(ifA));
  EXPECT_FALSE(e.engine.CheckCondition(elseA));
  e.engine.SetPluginEnabled("a", false);
  EXPECT_FALSE(e.engine.CheckCondition(ifA));
}

INSTANTIATE_TEST_SUITE_P(Edits, ConditionCache, ::testing::ValuesIn(kEdits),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ConditionCacheLog, RepeatsTheLinesOfEveryEvaluation) {
  EngineOnA e;
  e.engine.Command("ifplugin b c");
  e.engine.Command("else");
  e.engine.Command("ifplugin x|y&z");
  const SharedText twoUnsupported = e.engine.GetCondition();  // #a#! b c#x|y&z#
  e.engine.SetPluginEnabled("a", true);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(e.engine.CheckCondition(twoUnsupported));
  const Strings once = {"FIXME: CheckConditionPart() #5", "FIXME: CheckConditionPart() #1"};
  EXPECT_EQ(e.log, (Strings{once[0], once[1], once[0], once[1], once[0], once[1]}));

  e.log.clear();
  e.engine.SetPluginEnabled("a", false);  // now the first level decides alone
  EXPECT_FALSE(e.engine.CheckCondition(twoUnsupported));
  EXPECT_FALSE(e.engine.CheckCondition(twoUnsupported));
  EXPECT_TRUE(e.log.empty());
}

// A stored text is known by its identity; once it is gone, another text may
// be stored at the same address and must not inherit its answer.
TEST(ConditionCacheIdentity, ANewTextNeverTakesAnOldAnswer) {
  EngineOnA e;
  e.engine.SetPluginEnabled("a", true);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(e.engine.CheckCondition(SharedText("#a#")));
    EXPECT_FALSE(e.engine.CheckCondition(SharedText("#b#")));
  }
  EXPECT_TRUE(e.engine.CheckCondition(SharedText()));  // an empty condition holds
}

}  // namespace
}  // namespace glossmith
