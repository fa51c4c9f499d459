#include "preview_index.h"

#include <QMenu>
#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "live_update.h"
#include "popups.h"
#include "preview_builder.h"

namespace glossmith {

static_assert(TPreviewBuilder::kMaxNesting < 0xffff, "a depth fits an entry's 16 bits");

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
  GroupConditions();
}

// Given back, not kept: a smaller file loaded next needs less.
void TPreviewIndex::Clear() {
  entries_ = {};
  starts_ = {};
  conditioned_ = {};
  groups_ = {};
  separatorCaptions_ = false;
  serial_ = 0;
}

// In the order ForEachPreviewItem visits them, submenus of every kind
// included, so that the switch reaches every item the previews hold.
void TPreviewIndex::Add(const QWidget* menu, int depth) {
  const auto actions = menu->actions();
  for (QAction* action : actions) {
    TPreviewItem* item = AsPreviewItem(action);
    const QMenu* submenu = action->menu();
    TEntry entry;
    entry.Item = item;
    entry.Depth = static_cast<std::uint16_t>(depth);
    entry.Tagged = item && item->Tag;
    entry.OpensSubmenu = entry.Tagged && OpensSubmenu(*item->Tag) && submenu;
    entry.HasShortCut = item && item->ShortCut().has_value();
    if (entry.Tagged && !item->Tag->Condition.empty()) conditioned_.push_back(entries_.size());
    separatorCaptions_ = separatorCaptions_ || (entry.Tagged && item->ShowsAsSeparator());
    entries_.push_back(entry);
    if (submenu) Add(submenu, depth + 1);
  }
}

void TPreviewIndex::GroupConditions() {
  std::unordered_map<const void*, std::int32_t> groupOf;  // by the condition's id
  for (const size_t at : conditioned_) {
    TEntry& entry = entries_[at];
    const TPreviewItem& item = *entry.Item;
    const auto [found, added] = groupOf.emplace(item.Tag->Condition.id(), static_cast<std::int32_t>(groups_.size()));
    if (added) {
      groups_.push_back({.First = &item, .Shown = item.Visible(), .Mixed = false, .Changed = false, .LogLines = {}});
    }
    entry.Group = found->second;
    TConditionGroup& group = groups_[static_cast<size_t>(entry.Group)];
    group.Mixed = group.Mixed || item.Visible() != group.Shown;
  }
}

void TPreviewIndex::ShowPluginState(TPluginEngine& engine) {
  for (TConditionGroup& group : groups_) {
    const bool shown = engine.CheckConditionQuietly(group.First->Tag->Condition, group.LogLines);
    group.Changed = shown != group.Shown || group.Mixed;
    group.Shown = shown;
    group.Mixed = false;
  }
  for (const size_t at : conditioned_) {
    const TEntry& entry = entries_[at];
    const TConditionGroup& group = groups_[static_cast<size_t>(entry.Group)];
    engine.AppendLog(group.LogLines);
    TPreviewItem& item = *entry.Item;
    if (!group.Changed || item.Visible() == group.Shown) continue;
    item.SetVisible(group.Shown);
    item.Apply();
  }
}

std::span<const TPreviewIndex::TEntry> TPreviewIndex::Entries(int root) const {
  if (root < 0 || root >= Roots()) return {};
  const size_t at = static_cast<size_t>(root);
  return std::span<const TEntry>(entries_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
}

}  // namespace glossmith
