/*
 * Recomputes child geometry from the designed rectangles: a resize of the parent reaches Apply
 * through the event filter, and Apply runs both axes of a placement through Stretch.
 */
#include "app/anchor_layout.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace glossmith {

TAnchorLayout::TAnchorLayout(QWidget* parent, QSize designSize)
    : QObject(parent), parent_(parent), designSize_(designSize) {
  parent->installEventFilter(this);
}

void TAnchorLayout::Place(QWidget* widget, QRect design, int anchors) {
  placed_.push_back({widget, design, anchors});
  widget->setGeometry(design);
}

namespace {
// One axis: start and length after the parent grew by `delta`.
void Stretch(int& start, int& length, int delta, bool nearEdge, bool farEdge) {
  // With a delta of 50, a start of 10 and a length of 100, both edges anchored give 10 and 150,
  // the far edge alone gives 60 and 100, and otherwise nothing changes.
  if (farEdge && nearEdge) {
    length += delta;
  } else if (farEdge) {
    start += delta;
  }
}
}  // namespace

void TAnchorLayout::Apply() {
  const int dx = parent_->width() - designSize_.width();
  const int dy = parent_->height() - designSize_.height();
  for (const Placed& p : placed_) {
    // Starts from the design and not from the current geometry, so repeated resizes do not add up.
    int x = p.Design.x(), y = p.Design.y(), w = p.Design.width(), h = p.Design.height();
    Stretch(x, w, dx, p.Anchors & akLeft, p.Anchors & akRight);
    Stretch(y, h, dy, p.Anchors & akTop, p.Anchors & akBottom);
    p.Widget->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
  }
}

bool TAnchorLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_ && event->type() == QEvent::Resize) Apply();
  return QObject::eventFilter(watched, event);
}

}  // namespace glossmith
