/*
 * Draws a menu bar's untranslated titles in their own colour, frames the located one and shows
 * status tips as tooltips. A style does the drawing and an event filter the tooltips; the located
 * title is kept as a property of the bar, where the style looks it up at each paint.
 */
#include "menu_bar_mark.h"

#include <QHelpEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolTip>

#include "popups.h"
#include "preview_item.h"

namespace glossmith {

namespace {

const char* const kLocatedProperty = "glossmithLocatedTitle";

// The bar hands the style an option without its action; the action is found
// again by the place it is drawn at.
class TMarkStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* bar = qobject_cast<const QMenuBar*>(widget);
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || !bar || !title) return QProxyStyle::drawControl(element, option, painter, widget);
    QAction* action = bar->actionAt(option->rect.center());
    const TPreviewItem* item = AsPreviewItem(action);
    // The option is const and shared with the caller, so the colours change in a copy.
    QStyleOptionMenuItem marked(*title);
    if (item && IsUntranslated(*item)) {
      marked.palette.setColor(QPalette::ButtonText, kUntranslatedTitleColor);
      marked.palette.setColor(QPalette::WindowText, kUntranslatedTitleColor);
    }
    QProxyStyle::drawControl(element, &marked, painter, widget);
    // Drawn last, over the title, with the unmarked palette. The null test matters: with no
    // located title, a place without an action would compare equal.
    if (action && action == LocatedTitle(bar)) DrawLocatedFrame(*painter, option->rect, option->palette);
  }
};

// The bar shows no tooltips of its own.
class TTitleTips : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    // The cast holds because the filter is installed on a menu bar only.
    auto* bar = static_cast<QMenuBar*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    QAction* action = bar->actionAt(help->pos());
    if (action && !action->statusTip().isEmpty()) {
      QToolTip::showText(help->globalPos(), action->statusTip(), bar, bar->actionGeometry(action));
    } else {
      // Moving on to a title without a tip must take down the previous one's.
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
};

}  // namespace

void MarkLocatedTitle(QMenuBar* bar, QAction* title) {
  // A null title is stored too, which removes the frame.
  bar->setProperty(kLocatedProperty, QVariant::fromValue(static_cast<QObject*>(title)));
  bar->update();
}

QAction* LocatedTitle(const QMenuBar* bar) {
  return qobject_cast<QAction*>(bar->property(kLocatedProperty).value<QObject*>());
}

bool IsUntranslated(const TPreviewItem& item) { return item.Tag && MarksUntranslated(item.StatusIcon()); }

void MarkUntranslatedTitles(QMenuBar* bar) {
  auto* style = new TMarkStyle;
  // setStyle does not take ownership, so the bar is made the parent and deletes the style.
  style->setParent(bar);
  bar->setStyle(style);
  bar->installEventFilter(new TTitleTips(bar));
}

}  // namespace glossmith
