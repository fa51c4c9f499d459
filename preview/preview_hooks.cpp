#include "preview/preview_hooks.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "preview/preview_item.h"

namespace glossmith {

std::string HintAfterBar(const std::string& hint) {
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void TPreviewHooks::ReportHint(const std::string& hint) {
  if (OnHint) OnHint(hint);
}

void TPreviewHooks::AttachMenu(QWidget* menu) {
  auto onHovered = [this](QAction* action) {
    TPreviewItem* item = AsPreviewItem(action);
    ReportHint(item ? HintAfterBar(item->Hint) : std::string());
  };
  if (auto* popup = qobject_cast<QMenu*>(menu)) {
    connect(popup, &QMenu::hovered, this, onHovered);
    connect(popup, &QMenu::aboutToHide, this, [this] { ReportHint({}); });
  } else if (auto* bar = qobject_cast<QMenuBar*>(menu)) {
    connect(bar, &QMenuBar::hovered, this, onHovered);
  }
  menu->installEventFilter(this);
}

void TPreviewHooks::AttachCommand(TPreviewItem* item) {
  connect(item, &QAction::triggered, this, [this, item] {
    if (OnClick) OnClick(item);
  });
}

bool TPreviewHooks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2) {
    return QObject::eventFilter(watched, event);
  }
  QAction* active = nullptr;
  if (auto* popup = qobject_cast<QMenu*>(watched)) active = popup->activeAction();
  if (auto* bar = qobject_cast<QMenuBar*>(watched)) active = bar->activeAction();
  if (OnF2) OnF2(AsPreviewItem(active));
  return true;
}

}  // namespace glossmith
