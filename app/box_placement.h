#pragma once
// Where a box about a preview item opens: next to the item, inside the
// screen, leaving the item's menu (and its open submenu) visible.
#include <QRect>

class QAction;
class QWidget;

namespace glossmith {

// Where the item was shown, in screen coordinates: its own rectangle and what
// the box must leave visible. Empty when the item was never on screen (the
// shortcut of an item whose menu never opened).
struct TItemPlace {
  QRect Item;
  QRect Avoid;
  bool OnMenuBar = false;
};

TItemPlace PlaceOfItem(const QAction* item);
// Top-left of a box of `size` next to `place`, inside `screen`: beside the
// menu (below a menu-bar title), else above or on the other side; centred on
// the screen when the place is empty.
QPoint BoxPosition(QSize size, const TItemPlace& place, const QRect& screen);
// Moves the (laid out) `box` there, on the screen of the item or of its parent.
void MoveBeside(QWidget* box, const TItemPlace& place);

}  // namespace glossmith
