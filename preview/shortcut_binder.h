#pragma once
// Makes the main menu's shortcuts live keys of the window. Each key
// combination is bound once, to the first item in menu order that bears it
// (an item before the items of its submenu), visible or not: Qt would fire
// neither of two actions sharing a shortcut and ignores hidden actions' keys.
#include <QShortcut>
#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace glossmith {

class TPreviewItem;

class TShortcutBinder {
 public:
  using Click = std::function<void(TPreviewItem*)>;

  // Replaces the earlier bindings with those of the current menu bar.
  void Bind(QWidget* window, QMenuBar* mainMenu, const Click& click);
  void Clear() { shortcuts_.clear(); }
  int Count() const { return static_cast<int>(shortcuts_.size()); }

 private:
  std::vector<std::unique_ptr<QShortcut>> shortcuts_;
};

}  // namespace glossmith
