// Which texts the previews show, walked on models built by hand.
#include "definitions/reachable_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace glossmith {
namespace {

using Texts = std::vector<std::string>;

struct Entry {
  TVPMenuItemType type;
  std::string text;
};
struct Definition {
  std::string name;
  std::vector<Entry> entries;
};

// Entries carry a condition and a plugin flag, which the walk must ignore.
void AddDefinition(TVPMenu& menus, const Definition& definition) {
  auto item = std::make_unique<TVPMenuItem>();
  item->ItemType = itMenu;
  item->Text = definition.name;
  for (const Entry& e : definition.entries) {
    auto entry = std::make_unique<TVPMenuItem>();
    entry->ItemType = e.type;
    entry->Text = e.text;
    entry->IsPlugin = e.type == itCommand;
    entry->Condition = SharedText("#never#");
    // The raw pointer to the definition stays valid when item is moved into the model below,
    // because moving a unique_ptr hands over the object without changing its address.
    entry->Parent = item.get();
    item->Items.Add(std::move(entry));
  }
  menus.Items.Add(std::move(item));
}

struct WalkCase {
  const char* what;
  std::vector<Definition> model;
  Texts expected;
};

// In the cycle case the walk lists A, enters it and goes through the include into B, where A is
// listed and walked already; then come b and, back in A, a, giving A, b, a. Case and blanks count
// in comparisons, so "Open " is another text than "Open", while a second "Open" adds nothing.
const WalkCase kWalks[] = {
    {"entries in build order, submenus where they stand, separators left out",
     {{"Main", {{itCommand, "Open"}, {itMenu, "Tools"}, {itSeparator, "-"}, {itCommand, "Close"}}},
      {"Tools", {{itCommand, "Options"}}}},
     {"Open", "Tools", "Options", "Close"}},
    {"an include puts its entries at its place and is no text itself",
     {{"Main", {{itCommand, "A"}, {itInclude, "Common"}, {itCommand, "B"}}},
      {"Common", {{itMenu, "Sub"}}},
      {"Sub", {{itCommand, "C"}}}},
     {"A", "Sub", "C", "B"}},
    {"each text once, compared byte for byte",
     {{"Main", {{itCommand, "Open"}, {itCommand, "open"}, {itCommand, "Open"}, {itCommand, "Open "}}}},
     {"Open", "open", "Open "}},
    {"a definition reaching itself is walked once",
     {{"Main", {{itMenu, "Main"}, {itCommand, "X"}, {itInclude, "Main"}}}},
     {"Main", "X"}},
    {"a cycle through two definitions ends",
     {{"Main", {{itMenu, "A"}}}, {"A", {{itInclude, "B"}, {itCommand, "a"}}}, {"B", {{itMenu, "A"}, {itCommand, "b"}}}},
     {"A", "b", "a"}},
    {"a submenu of a missing definition is still an entry; a missing include adds nothing",
     {{"Main", {{itMenu, "Nowhere"}, {itInclude, "Nothing"}}}},
     {"Nowhere"}},
    {"Main first, then the context menus in panel order; other definitions do not count",
     {{"LayerButtonPopup", {{itCommand, "layer"}}},
      {"Unlisted", {{itCommand, "unlisted"}}},
      {"DocumentPopup", {{itCommand, "document"}}},
      {"Main", {{itCommand, "main"}}}},
     {"main", "document", "layer"}},
    {"the first of two equal names, matched exactly",
     {{"Main", {{itCommand, "first"}}}, {"Main", {{itCommand, "second"}}}, {"main", {{itCommand, "lower"}}}},
     {"first"}},
    {"no definitions at all", {}, {}},
};

TEST(ReachableTexts, FollowSubmenusAndIncludesAsThePreviewsDo) {
  for (const WalkCase& c : kWalks) {
    SCOPED_TRACE(c.what);
    TVPMenu menus;
    for (const Definition& definition : c.model) AddDefinition(menus, definition);
    EXPECT_EQ(ReachableTexts(menus), c.expected);
  }
}

TEST(ReachableTexts, DeepNestingNeedsNoDeepRecursion) {
  constexpr int kDepth = 200000;
  TVPMenu menus;
  AddDefinition(menus, {"Main", {{itMenu, "D0"}}});
  for (int i = 0; i < kDepth; ++i) {
    const TVPMenuItemType kind = i % 2 == 0 ? itMenu : itInclude;
    // Even levels point on by a submenu and odd ones by an include, and "last" follows the link,
    // so a walk that keeps build order has to go to the bottom before it meets the first "last".
    AddDefinition(menus, {"D" + std::to_string(i), {{kind, "D" + std::to_string(i + 1)}, {itCommand, "last"}}});
  }
  const Texts texts = ReachableTexts(menus);
  // D0 from Main, one text for each of the 100000 even levels and a single "last" make 100002. The
  // includes add no text of their own, and the deepest one names D200000, which does not exist.
  // The assertion also keeps back() from being called on an empty list.
  ASSERT_EQ(texts.size(), kDepth / 2 + 2u);
  EXPECT_EQ(texts.back(), "last");
}

}  // namespace
}  // namespace glossmith
