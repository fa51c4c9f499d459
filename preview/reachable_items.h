#pragma once
// The one walk of what the user can reach in the built previews, for
// navigation, find, the menu checks and glossmith-cli lint alike: visible
// items (the current plugin state), never separators, never the items of a
// hidden submenu; depth first in display order, a submenu item before the
// items of its submenu; the menu bar first, then the twelve context menus in
// panel order.
#include <QMenu>
#include <QWidget>
#include <utility>
#include <vector>

#include "definitions/menu_model.h"
#include "preview/live_update.h"
#include "preview/popups.h"
#include "preview/preview_index.h"
#include "preview/preview_item.h"

namespace glossmith {

// Where an item stands: which of the thirteen previews (0 the menu bar, then
// the popups in panel order) and the submenu items leading to it.
struct TPreviewPlace {
  static constexpr size_t kNotListed = static_cast<size_t>(-1);
  int Root = 0;
  std::vector<TPreviewItem*> Trail;
  size_t Listed = kNotListed;  // where a walk over an index met it in its list
};

inline bool Reachable(const TPreviewItem& item) { return item.Tag && item.Visible() && !item.ShowsAsSeparator(); }

// The submenu a reachable item opens. Only submenu entries have one; asking
// Qt costs more than asking the entry.
inline QMenu* SubmenuOf(const TPreviewItem& item) { return OpensSubmenu(*item.Tag) ? item.menu() : nullptr; }

// Visits the reachable items below `menu` in order, each with its place,
// until visit returns false; false then.
template <typename Visit>
bool WalkReachable(const QWidget* menu, TPreviewPlace& place, const Visit& visit) {
  const auto actions = menu->actions();
  for (QAction* action : actions) {
    TPreviewItem* item = AsPreviewItem(action);
    if (!item || !Reachable(*item)) continue;
    if (!visit(*item, std::as_const(place))) return false;
    if (const QMenu* submenu = SubmenuOf(*item)) {
      place.Trail.push_back(item);
      const bool goOn = WalkReachable(submenu, place, visit);
      place.Trail.pop_back();
      if (!goOn) return false;
    }
  }
  return true;
}

// How many items ahead a walk over an index asks for an item's memory: about
// as many as it walks while one read from memory takes.
inline constexpr size_t kWalkLookahead = 16;

inline void PrefetchItem(const TPreviewItem* item) {
#if defined(__GNUC__)
  if (!item) return;
  // The fields a walk reads span the object's first two cache lines.
  __builtin_prefetch(item);
  __builtin_prefetch(reinterpret_cast<const char*>(item) + 64);
#else
  (void)item;
#endif
}

// The same over preview `root` of an index, which knows what is reachable.
template <typename Visit>
bool WalkReachable(const TPreviewIndex& index, int root, TPreviewPlace& place, const Visit& visit) {
  const size_t end = index.Start(root) + index.Entries(root).size();
  const bool goOn = index.ForEachReachable(root, [&](size_t at) {
    // Each item is an object of its own, read by the visit: asked for well
    // before its turn, its memory is there when the walk comes to it.
    if (at + kWalkLookahead < end) PrefetchItem(index.At(at + kWalkLookahead).Item);
    const TPreviewIndex::TEntry& entry = index.At(at);
    place.Trail.resize(entry.Depth);
    place.Listed = at;
    if (!visit(*entry.Item, std::as_const(place))) return false;
    if (entry.OpensSubmenu) place.Trail.push_back(entry.Item);
    return true;
  });
  place.Trail.clear();
  place.Listed = TPreviewPlace::kNotListed;
  return goOn;
}

// The same over the thirteen previews.
template <typename Visit>
void WalkReachablePreviews(const TPreviewRoots& roots, const Visit& visit) {
  TPreviewPlace place;
  if (roots.Index && roots.Index->Built()) {
    for (int root = 0; root < roots.Index->Roots(); ++root) {
      place.Root = root;
      if (!WalkReachable(*roots.Index, root, place, visit)) return;
    }
    return;
  }
  if (roots.MainMenu && !WalkReachable(roots.MainMenu, place, visit)) return;
  for (int i = 0; roots.Popups && i < roots.Popups->Count(); ++i) {
    place.Root = i + 1;
    const QWidget* popup = (*roots.Popups)[i]->PopupMenu;
    if (popup && !WalkReachable(popup, place, visit)) return;
  }
}

}  // namespace glossmith
