#include "preview_hooks.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace glossmith {

std::string HintAfterBar(const std::string& hint) {
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// Clicks are taken from the menu an item stands in, not from each item: a
// preview may hold a hundred thousand items, and a connection per item costs
// about as much as the item itself. A menu also passes on the clicks of its
// submenus' items, so only its own items count.
void TPreviewHooks::AttachMenu(QWidget* menu) {
  auto onHovered = [this](QAction* action) {
    TPreviewItem* item = AsPreviewItem(action);
    emit HintChanged(item ? HintAfterBar(item->Hint) : std::string());
    if (item) emit ItemHighlighted(item);
  };
  auto onTriggered = [this, menu](QAction* action) {
    TPreviewItem* item = AsPreviewItem(action);
    if (item && item->ReportsClicks && item->parent() == menu) emit CommandClicked(item);
  };
  if (auto* popup = qobject_cast<QMenu*>(menu)) {
    connect(popup, &QMenu::hovered, this, onHovered);
    connect(popup, &QMenu::triggered, this, onTriggered);
    connect(popup, &QMenu::aboutToHide, this, [this] { emit HintChanged({}); });
  } else if (auto* bar = qobject_cast<QMenuBar*>(menu)) {
    connect(bar, &QMenuBar::hovered, this, onHovered);
    connect(bar, &QMenuBar::triggered, this, onTriggered);
  }
  menu->installEventFilter(this);
}

void TPreviewHooks::AttachCommand(TPreviewItem* item) { item->ReportsClicks = true; }

namespace {

QAction* ActiveAction(const QWidget* menu) {
  if (const auto* popup = qobject_cast<const QMenu*>(menu)) return popup->activeAction();
  if (const auto* bar = qobject_cast<const QMenuBar*>(menu)) return bar->activeAction();
  return nullptr;
}

QAction* ActionAt(const QWidget* menu, QPoint pos) {
  if (const auto* popup = qobject_cast<const QMenu*>(menu)) return popup->actionAt(pos);
  if (const auto* bar = qobject_cast<const QMenuBar*>(menu)) return bar->actionAt(pos);
  return nullptr;
}

}  // namespace

bool TPreviewHooks::eventFilter(QObject* watched, QEvent* event) {
  auto* menu = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::ToolTip && menu) return ShowTip(menu, *static_cast<QHelpEvent*>(event));
  // A title's hint belongs to the title under the mouse: gone with the mouse.
  if (event->type() == QEvent::Leave && qobject_cast<QMenuBar*>(watched)) emit HintChanged({});
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F2) {
    emit F2Pressed(AsPreviewItem(ItemForF2(menu)));
    return true;
  }
  if (const int combined = key->keyCombination().toCombined(); hostKeys_.contains(combined)) {
    emit HostKeyPressed(combined);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// Preview items have no tooltip of their own: the one shown is asked for
// now, for the item under the mouse.
bool TPreviewHooks::ShowTip(QWidget* menu, const QHelpEvent& help) const {
  const QAction* item = ActionAt(menu, help.pos());
  const QString tip = tips_ && item ? tips_->TipOf(item) : QString();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    return false;
  }
  QToolTip::showText(help.globalPos(), tip, menu);
  return true;
}

// Keys go to the deepest open menu. A submenu opened by resting the mouse on
// its item has nothing highlighted yet while its opener stays highlighted in
// the menu one level up (for a menu of the bar: the bar's title).
QAction* ItemForF2(const QWidget* menu) {
  if (!menu) return nullptr;
  if (QAction* active = ActiveAction(menu)) return active;
  QAction* opener = ActiveAction(menu->parentWidget());
  return opener && opener->menu() == menu ? opener : nullptr;
}

}  // namespace glossmith
