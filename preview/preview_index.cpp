#include "preview_index.h"

#include <QMenu>
#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "live_update.h"
#include "popups.h"
#include "preview_item.h"

namespace glossmith {

void TPreviewIndex::Build(const TPreviewRoots& roots, int built) {
  Clear();
  static std::atomic<std::uint64_t> builds{0};
  serial_ = ++builds;
  entries_.reserve(static_cast<size_t>(std::max(built, 0)));
  roots.ForEach([this](QWidget* root) {
    starts_.push_back(entries_.size());
    if (root) Add(root, 0);
  });
  starts_.push_back(entries_.size());
  std::unordered_map<const void*, size_t> groupOf;  // by the condition's id
  for (TConditioned& conditioned : conditioned_) {
    const TPreviewItem& item = *conditioned.Item;
    const auto [at, added] = groupOf.emplace(item.Tag->Condition.id(), groups_.size());
    if (added)
      groups_.push_back({.First = &item, .Shown = item.Visible(), .Mixed = false, .Changed = false, .LogLines = {}});
    conditioned.Group = at->second;
    TConditionGroup& group = groups_[at->second];
    group.Mixed = group.Mixed || item.Visible() != group.Shown;
  }
}

// Given back, not kept: a smaller file loaded next needs less.
void TPreviewIndex::Clear() {
  entries_ = {};
  starts_ = {};
  groups_ = {};
  conditioned_ = {};
  serial_ = 0;
}

void TPreviewIndex::ShowPluginState(TPluginEngine& engine) {
  for (TConditionGroup& group : groups_) {
    const bool shown = engine.CheckConditionQuietly(group.First->Tag->Condition, group.LogLines);
    group.Changed = shown != group.Shown || group.Mixed;
    group.Shown = shown;
    group.Mixed = false;
  }
  for (const TConditioned& conditioned : conditioned_) {
    const TConditionGroup& group = groups_[conditioned.Group];
    engine.AppendLog(group.LogLines);
    TPreviewItem& item = *conditioned.Item;
    if (!group.Changed || item.Visible() == group.Shown) continue;
    item.SetVisible(group.Shown);
    item.Apply();
  }
}

// In the order ForEachPreviewItem visits them, submenus of every kind
// included, so that the switch reaches every item the previews hold.
void TPreviewIndex::Add(const QWidget* menu, int depth) {
  const auto actions = menu->actions();
  for (QAction* action : actions) {
    TPreviewItem* item = AsPreviewItem(action);
    const QMenu* submenu = action->menu();
    const bool opens = item && item->Tag && OpensSubmenu(*item->Tag) && submenu;
    entries_.push_back({item, depth, opens});
    if (item && item->Tag && !item->Tag->Condition.empty()) conditioned_.push_back({item, 0});
    if (submenu) Add(submenu, depth + 1);
  }
}

std::span<const TPreviewIndex::TEntry> TPreviewIndex::Entries(int root) const {
  if (root < 0 || root >= Roots()) return {};
  const size_t at = static_cast<size_t>(root);
  return std::span<const TEntry>(entries_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
}

}  // namespace glossmith
