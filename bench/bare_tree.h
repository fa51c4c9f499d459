#pragma once
// The floor for the previews: the same thirteen trees a refresh builds, made
// of bare QActions and QMenus that carry only their text.
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "definitions/menu_model.h"

namespace glossmith::bench {

class TBareTree {
 public:
  explicit TBareTree(const TVPMenu& menus);

  int Items() const { return items_; }
  // Calls visit(QAction*) for every item, submenus included.
  template <typename Visit>
  void ForEachItem(const Visit& visit) const {
    Walk(MainMenu.get(), visit);
    for (const auto& popup : Popups) Walk(popup.get(), visit);
  }

  std::unique_ptr<QMenuBar> MainMenu;
  std::vector<std::unique_ptr<QMenu>> Popups;

 private:
  template <typename Visit>
  static void Walk(const QWidget* menu, const Visit& visit) {
    const auto actions = menu->actions();
    for (QAction* action : actions) {
      visit(action);
      if (const QMenu* submenu = action->menu()) Walk(submenu, visit);
    }
  }

  void Build(QWidget* parent, const TVPMenuItem* definition, int depth);

  const TVPMenu& menus_;
  int items_ = 0;
};

}  // namespace glossmith::bench
