/*
 * Finds a spot for a box that leaves the menu item it is about in view. PlaceOfItem gathers the
 * rectangles in global coordinates, BoxPosition tries the four sides of the area to avoid, and
 * MoveBeside picks the screen and moves the box.
 */
#include "box_placement.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace glossmith {

namespace {

// A menu's last place on screen stays known after it closed; a menu that was
// never shown has none.
bool WasShown(const QWidget* widget) {
  return widget->isVisible() || widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QRect GlobalRect(const QWidget* widget, const QRect& local) {
  return local.isEmpty() ? QRect() : QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

QPoint Clamped(QPoint at, QSize size, const QRect& screen) {
  // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919 a box 300 wide
  // starts at 1620 at the latest. The inner max keeps the bounds in order, as std::clamp requires,
  // when the box is wider than the screen.
  const int x = std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
  const int y = std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  return {x, y};
}

}  // namespace

TItemPlace PlaceOfItem(const QAction* item) {
  TItemPlace place;
  if (!item) return place;
  auto* action = const_cast<QAction*>(item);  // the geometry getters take it non-const
  for (QObject* holder : item->associatedObjects()) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(holder); bar && bar->isVisible()) {
      place = {GlobalRect(bar, bar->actionGeometry(action)), {}, true};
    } else if (const auto* menu = qobject_cast<const QMenu*>(holder); menu && WasShown(menu)) {
      place = {GlobalRect(menu, menu->actionGeometry(action)), menu->geometry(), false};
    }
    // The first holder that gives a rectangle wins; a menu not shown yet leaves the place empty
    // and the search goes on.
    if (!place.Item.isEmpty()) break;
  }
  if (place.Item.isEmpty()) return {};
  // A menu-bar title comes with an empty Avoid, so this makes the title itself the area to keep
  // clear.
  place.Avoid |= place.Item;
  if (const QMenu* submenu = item->menu(); submenu && submenu->isVisible()) place.Avoid |= submenu->geometry();
  return place;
}

QPoint BoxPosition(QSize size, const TItemPlace& place, const QRect& screen) {
  if (place.Item.isEmpty()) return Clamped(screen.center() - QPoint(size.width(), size.height()) / 2, size, screen);
  const QRect& avoid = place.Avoid;
  const QPoint right(avoid.right() + 1, place.Item.top());
  const QPoint left(avoid.left() - size.width(), place.Item.top());
  const QPoint below(place.Item.left(), avoid.bottom() + 1);
  const QPoint above(place.Item.left(), avoid.top() - size.height());
  const std::vector<QPoint> tries =
      place.OnMenuBar ? std::vector{below, above, right, left} : std::vector{right, left, below, above};
  for (const QPoint& at : tries) {
    // Clamping can push a candidate back over the avoided area, so the overlap is tested
    // afterwards.
    const QRect box(Clamped(at, size, screen), size);
    if (!box.intersects(avoid) && screen.contains(box)) return box.topLeft();
  }
  return Clamped(tries.front(), size, screen);
}

void MoveBeside(QWidget* box, const TItemPlace& place) {
  const QScreen* screen = place.Item.isEmpty() ? nullptr : QGuiApplication::screenAt(place.Item.center());
  if (!screen && box->parentWidget()) screen = box->parentWidget()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The left and above candidates are computed from the size, so it has to be settled first.
  box->adjustSize();
  box->move(BoxPosition(box->frameGeometry().size(), place, screen->availableGeometry()));
}

}  // namespace glossmith
