#pragma once
// Every built preview item in walk order, with its depth, listed by the
// builder as it makes them and kept beside the previews until they are
// built again. Asking Qt's menus for their actions,
// and each action for its menu and its type, cost more than the work a
// plugin tick does per item: the plugin switch, the Texts list and the menu
// checks read this flat list instead, over a hundred thousand items. It also
// knows which items the plugins show, so that a walk need not read each
// item's own memory to know whether it can be reached.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "preview/preview_item.h"

namespace glossmith {

class TPluginEngine;

class TPreviewIndex {
 public:
  static constexpr std::int32_t kNoCondition = -1;

  struct TEntry {
    TPreviewItem* Item = nullptr;       // none: an action of another kind, whose items are never reachable
    std::int32_t Group = kNoCondition;  // its plugin condition's group; unconditional items always show
    std::uint16_t Depth = 0;            // 0 at a preview's top level
    bool OpensSubmenu : 1 = false;      // the items one deeper that follow it are its submenu's
    bool Tagged : 1 = false;            // built from an entry (separators are not)
    bool HasShortCut : 1 = false;
  };

  // Listing as the previews are built (the builder calls these, while each
  // item is at hand): the items of each preview in turn, each as it is made,
  // the items of a submenu right after the item opening it.
  void StartListing();
  void StartRoot();
  size_t List(TPreviewItem& item, int depth);
  void ListedOpensSubmenu(size_t listed) { entries_[listed].OpensSubmenu = true; }
  void FinishListing();
  // The previews are about to go: nothing is listed until the next listing.
  void Clear();
  bool Built() const { return built_; }

  // The items of preview `root` (0 the menu bar, then the popups in order),
  // which begin at Start(root) in the list of all.
  std::span<const TEntry> Entries(int root) const;
  size_t Start(int root) const { return starts_[static_cast<size_t>(root)]; }
  size_t Size() const { return entries_.size(); }
  const TEntry& At(size_t listed) const { return entries_[listed]; }
  // Different for every build of every index: what was kept by position
  // in the list holds while the serial stays.
  std::uint64_t Serial() const { return serial_; }
  int Roots() const { return Built() ? static_cast<int>(starts_.size()) - 1 : 0; }

  // Shows or hides the items whose plugin condition changed its result.
  // Each distinct condition is evaluated once, and only the items of one
  // whose result changed are touched; the log still gets a condition's
  // lines once per item, in the items' order, as evaluating each would give.
  // While previews are listed, their visibility changes only through here.
  void ShowPluginState(TPluginEngine& engine);
  // An item may show as a separator line now (a caption of "-"), which
  // then has to be asked of the items themselves until the next build.
  void NoteSeparatorCaption() { separatorCaptions_ = true; }

  // Calls visit(listed) for each reachable item of preview `root` in order:
  // an item the plugins show, built from an entry, not shown as a
  // separator, below submenu items that are all reachable. Stops when visit
  // returns false, and gives false then.
  template <typename Visit>
  bool ForEachReachable(int root, const Visit& visit) const {
    constexpr int kNone = -1;
    int closedBelow = kNone;  // the depth of the last item whose items are out of reach
    const size_t end = starts_[static_cast<size_t>(root) + 1];
    for (size_t at = Start(root); at < end; ++at) {
      const TEntry& entry = entries_[at];
      if (closedBelow != kNone && entry.Depth > closedBelow) continue;
      closedBelow = kNone;
      if (!Reachable(entry)) {
        closedBelow = entry.Depth;
        continue;
      }
      if (!visit(at)) return false;
      if (!entry.OpensSubmenu) closedBelow = entry.Depth;
    }
    return true;
  }

 private:
  std::int32_t GroupOf(const TPreviewItem& item);
  bool Reachable(const TEntry& entry) const {
    if (!entry.Tagged || !Shown(entry)) return false;
    return !separatorCaptions_ || !entry.Item->ShowsAsSeparator();
  }
  bool Shown(const TEntry& entry) const {
    if (entry.Group == kNoCondition) return true;
    const TConditionGroup& group = groups_[static_cast<size_t>(entry.Group)];
    return group.Mixed ? entry.Item->Visible() : group.Shown;
  }

  // The items of one stored condition (entries read under one plugin
  // state share it), all shown or all hidden.
  struct TConditionGroup {
    const TPreviewItem* First = nullptr;  // its condition is the group's
    bool Shown = false;
    bool Mixed = false;    // built unlike each other: each is asked, and compared at the next switch
    bool Changed = false;  // by the switch going on
    std::vector<std::string> LogLines;
  };

  std::vector<TEntry> entries_;
  std::vector<size_t> starts_;       // where each root's entries begin, and one past the last
  std::vector<size_t> conditioned_;  // the entries with a plugin condition, in walk order
  std::vector<TConditionGroup> groups_;
  std::unordered_map<const void*, std::int32_t> groupOf_;  // while listing: the groups by condition id
  bool separatorCaptions_ = false;
  bool built_ = false;
  std::uint64_t serial_ = 0;
};

}  // namespace glossmith
