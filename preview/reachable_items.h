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
#include "preview/preview_item.h"

namespace glossmith {

// Where an item stands: which of the thirteen previews (0 the menu bar, then
// the popups in panel order) and the submenu items leading to it.
struct TPreviewPlace {
  int Root = 0;
  std::vector<TPreviewItem*> Trail;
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

// The same over the thirteen previews.
template <typename Visit>
void WalkReachablePreviews(const TPreviewRoots& roots, const Visit& visit) {
  TPreviewPlace place;
  if (roots.MainMenu && !WalkReachable(roots.MainMenu, place, visit)) return;
  for (int i = 0; roots.Popups && i < roots.Popups->Count(); ++i) {
    place.Root = i + 1;
    const QWidget* popup = (*roots.Popups)[i]->PopupMenu;
    if (popup && !WalkReachable(popup, place, visit)) return;
  }
}

}  // namespace glossmith
