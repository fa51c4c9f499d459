/*
 * Builds menu models by hand, without the reader, and checks looking up definitions by name and
 * appending items. The helper adds a named definition and hands back its address, which the
 * lookups are then compared with. Comparing addresses tells two definitions of the same name
 * apart.
 */
#include "definitions/menu_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace glossmith {
namespace {

// The model owns the new definition. The pointer returned stays good as long as the model keeps
// it, since later additions move only the owning pointers.
TVPMenuItem* AddDefinition(TVPMenu& menus, const std::string& name) {
  auto definition = std::make_unique<TVPMenuItem>();
  definition->ItemType = itMenu;
  definition->Text = name;
  // Has to be taken before the move, which leaves the local pointer null.
  TVPMenuItem* added = definition.get();
  menus.Items.Add(std::move(definition));
  return added;
}

TEST(DefinitionsModel, FindMenuOnAnEmptyModelFindsNothing) {
  const TVPMenu menus;
  EXPECT_EQ(menus.FindMenu("Main"), nullptr);
  EXPECT_EQ(menus.FindMenu(""), nullptr);
}

TEST(DefinitionsModel, FindMenuComparesNamesByteForByteAndTakesTheFirst) {
  TVPMenu menus;
  TVPMenuItem* first = AddDefinition(menus, "Main");
  AddDefinition(menus, "Main");
  TVPMenuItem* tools = AddDefinition(menus, "Main Tools");
  // Each near miss differs in one way: case, a blank before or after, or a missing last letter.
  struct Case {
    std::string name;
    TVPMenuItem* found;
  } cases[] = {
      {"Main", first},       {"main", nullptr}, {" Main", nullptr}, {"Main ", nullptr},
      {"Main Tools", tools}, {"", nullptr},     {"Mai", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(menus.FindMenu(c.name), c.found) << '"' << c.name << '"';
  EXPECT_EQ(menus.Items.Count(), 3);  // the hidden duplicate stays in the model
}

TEST(DefinitionsModel, FindMenuSeesDefinitionsAddedAfterALookup) {
  TVPMenu menus;
  TVPMenuItem* first = AddDefinition(menus, "A");
  // Looking up B before it exists would expose a lookup that remembers its misses or an outdated
  // list of names.
  EXPECT_EQ(menus.FindMenu("B"), nullptr);
  TVPMenuItem* b = AddDefinition(menus, "B");
  AddDefinition(menus, "A");
  EXPECT_EQ(menus.FindMenu("B"), b);
  EXPECT_EQ(menus.FindMenu("A"), first);
}

TEST(DefinitionsModel, ItemsAddAppendsAndReturnsTheIndex) {
  TVPMenuItem definition;
  // A new item starts with no type, no parent and an empty condition.
  EXPECT_EQ(definition.ItemType, itNone);
  EXPECT_FALSE(definition.IsPlugin);
  EXPECT_EQ(definition.Parent, nullptr);
  EXPECT_TRUE(definition.Condition.empty());
  for (int i = 0; i < 3; ++i) {
    auto entry = std::make_unique<TVPMenuItem>();
    entry->Text = std::to_string(i);
    EXPECT_EQ(definition.Items.Add(std::move(entry)), i);
  }
  ASSERT_EQ(definition.Items.Count(), 3);
  EXPECT_EQ(definition.Items[2]->Text, "2");
}

}  // namespace
}  // namespace glossmith
