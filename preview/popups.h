#pragma once
// The twelve context-menu previews: each a labelled panel on the window that
// opens its popup menu on right-click.
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>

#include "preview/preview_item.h"

namespace glossmith {

class TPreviewHooks;

class TVPPopup {
 public:
  TVPPopup(std::string name, QWidget* window, TPreviewHooks& hooks);
  ~TVPPopup();
  TVPPopup(const TVPPopup&) = delete;
  TVPPopup& operator=(const TVPPopup&) = delete;

  // Children of the window; guarded because the window may be destroyed first.
  QPointer<QLabel> Panel;
  QPointer<TPreviewMenu> PopupMenu;
  std::string Name;
};

class TVPPopups {
 public:
  TVPPopups(QWidget* window, TPreviewHooks& hooks) : window_(window), hooks_(hooks) {}

  int Count() const { return static_cast<int>(popups_.size()); }
  TVPPopup* operator[](int i) const { return popups_.at(static_cast<size_t>(i)).get(); }
  int Add(std::unique_ptr<TVPPopup> popup);
  // Creates the preview, appends it and places its panel by its index:
  // two columns 165 px apart from x 5, rows 35 px apart from y 8.
  int AddPopup(const std::string& name);

 private:
  QWidget* window_;
  TPreviewHooks& hooks_;
  std::vector<std::unique_ptr<TVPPopup>> popups_;
};

// The context menus the browser has, in panel order.
const std::vector<std::string>& ContextMenuNames();

}  // namespace glossmith
