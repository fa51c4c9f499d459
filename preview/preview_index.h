#pragma once
// Every built preview item in walk order, with its depth, kept beside the
// previews until they are built again. Asking Qt's menus for their actions,
// and each action for its menu and its type, cost more than the work a
// plugin tick does per item: the plugin switch, the Texts list and the menu
// checks read this flat list instead, over a hundred thousand items.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace glossmith {

struct TPreviewRoots;
class TPluginEngine;
class TPreviewItem;

class TPreviewIndex {
 public:
  struct TEntry {
    TPreviewItem* Item = nullptr;  // none: an action of another kind, whose items are never reachable
    int Depth = 0;                 // 0 at a preview's top level
    bool OpensSubmenu = false;     // the items one deeper that follow it are its submenu's
  };

  // Lists the items of the thirteen previews as they are built now; room
  // for `built` items is made at once (what the build reported making).
  void Build(const TPreviewRoots& roots, int built = 0);
  // The previews are about to go: nothing is listed until the next Build.
  void Clear();
  bool Built() const { return !starts_.empty(); }

  // The items of preview `root` (0 the menu bar, then the popups in order),
  // which begin at Start(root) in the list of all.
  std::span<const TEntry> Entries(int root) const;
  size_t Start(int root) const { return starts_[static_cast<size_t>(root)]; }
  size_t Size() const { return entries_.size(); }
  // Different for every build of every index: what was kept by position
  // in the list holds while the serial stays.
  std::uint64_t Serial() const { return serial_; }
  int Roots() const { return Built() ? static_cast<int>(starts_.size()) - 1 : 0; }

  // Shows or hides the items whose plugin condition changed its result.
  // Each distinct condition is evaluated once, and only the items of one
  // whose result changed are touched; the log still gets a condition's
  // lines once per item, in the items' order, as evaluating each would give.
  void ShowPluginState(TPluginEngine& engine);

 private:
  void Add(const QWidget* menu, int depth);
  void AddConditioned(TPreviewItem& item);

  // The items of one stored condition (entries read under one plugin
  // state share it), all shown or all hidden.
  struct TConditionGroup {
    const TPreviewItem* First = nullptr;  // its condition is the group's
    bool Shown = false;
    bool Mixed = false;    // built unlike each other: each is compared at the next switch
    bool Changed = false;  // by the switch going on
    std::vector<std::string> LogLines;
  };
  struct TConditioned {
    TPreviewItem* Item;
    size_t Group;
  };

  std::vector<TEntry> entries_;
  std::vector<size_t> starts_;  // where each root's entries begin, and one past the last
  std::vector<TConditionGroup> groups_;
  std::vector<TConditioned> conditioned_;  // in walk order
  std::uint64_t serial_ = 0;
};

}  // namespace glossmith
