/*
 * Keeps the flat list of preview items and switches their visibility by plugin condition. A
 * listing runs from StartListing, through a StartRoot before each preview's List calls, to
 * FinishListing, which makes the list readable by root. Meanwhile items with the same condition id
 * are gathered into one group; ShowPluginState later evaluates the groups first, then walks the
 * conditioned items and applies the results.
 */
#include "preview_index.h"

#include <atomic>
#include <unordered_map>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "preview_builder.h"

namespace glossmith {

static_assert(TPreviewBuilder::kMaxNesting < 0xffff, "a depth fits an entry's 16 bits");

void TPreviewIndex::StartListing() {
  Clear();
  static std::atomic<std::uint64_t> listings{0};
  serial_ = ++listings;
}

void TPreviewIndex::StartRoot() { starts_.push_back(entries_.size()); }

size_t TPreviewIndex::List(TPreviewItem& item, int depth) {
  // Tag, shortcut and visibility are read here, so they must be set on the item before it is
  // listed.
  TEntry entry;
  entry.Item = &item;
  entry.Depth = static_cast<std::uint16_t>(depth);
  entry.Tagged = item.Tag != nullptr;
  entry.HasShortCut = item.ShortCut().has_value();
  if (entry.Tagged && !item.Tag->Condition.empty()) {
    entry.Group = GroupOf(item);
    conditioned_.push_back(entries_.size());
  }
  separatorCaptions_ = separatorCaptions_ || (entry.Tagged && item.ShowsAsSeparator());
  entries_.push_back(entry);
  return entries_.size() - 1;
}

void TPreviewIndex::FinishListing() {
  // The closing start lets the last root end like the others: previews of 5, 0 and 2 items give 0,
  // 5, 5, 7, hence three roots.
  starts_.push_back(entries_.size());
  groupOf_ = {};
  built_ = true;
}

// Given back, not kept: a smaller file loaded next needs less.
void TPreviewIndex::Clear() {
  entries_ = {};
  starts_ = {};
  conditioned_ = {};
  groups_ = {};
  separatorCaptions_ = false;
  built_ = false;
  serial_ = 0;
}

// The group of the item's stored condition, found while the item is at
// hand: a pass over the items afterwards cost as much as building the list.
std::int32_t TPreviewIndex::GroupOf(const TPreviewItem& item) {
  const auto [found, added] = groupOf_.emplace(item.Tag->Condition.id(), static_cast<std::int32_t>(groups_.size()));
  if (added) {
    groups_.push_back({.First = &item, .Shown = item.Visible(), .Mixed = false, .Changed = false, .LogLines = {}});
  }
  TConditionGroup& group = groups_[static_cast<size_t>(found->second)];
  group.Mixed = group.Mixed || item.Visible() != group.Shown;
  return found->second;
}

void TPreviewIndex::ShowPluginState(TPluginEngine& engine) {
  for (TConditionGroup& group : groups_) {
    const bool shown = engine.CheckConditionQuietly(group.First->Tag->Condition, group.LogLines);
    // A mixed group counts as changed even when the result equals Shown, since some of its items
    // may still differ from it.
    group.Changed = shown != group.Shown || group.Mixed;
    group.Shown = shown;
    group.Mixed = false;
  }
  for (const size_t at : conditioned_) {
    const TEntry& entry = entries_[at];
    const TConditionGroup& group = groups_[static_cast<size_t>(entry.Group)];
    // Comes before the skip below, so items that stay as they are log their lines too.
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
