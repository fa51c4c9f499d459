#pragma once
// The tooltip a mouse resting on a preview item brings up, asked as Qt asks
// a menu for it.
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "preview/preview_item.h"

namespace glossmith {

// Opens the menu `item` stands in and rests the mouse on the item; empty
// when no tooltip shows. Leaves no menu or tooltip open, and the window
// that was active active again.
inline QString ShownToolTip(TPreviewItem* item) {
  QMenu* menu = nullptr;
  for (QObject* owner : item->associatedObjects()) {
    if (!menu) menu = qobject_cast<QMenu*>(owner);
  }
  if (!menu) return {};
  QWidget* active = QApplication::activeWindow();
  const auto tipGone = [] {
    QToolTip::hideText();  // Qt lets a tooltip fade for a moment
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
  };
  if (!tipGone()) return QStringLiteral("(an earlier tooltip stayed)");
  menu->popup(QPoint(0, 0));
  const QPoint at = menu->actionGeometry(item).center();
  QHelpEvent ask(QEvent::ToolTip, at, menu->mapToGlobal(at));
  QApplication::sendEvent(menu, &ask);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  menu->hide();
  tipGone();
  if (active) active->activateWindow();
  return tip;
}

}  // namespace glossmith
