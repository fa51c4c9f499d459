#pragma once
// One item of a preview menu. It keeps the state the previews are defined by
// (8-bit caption, status icon, visibility as built, hint, shortcut) and
// derives what Qt shows from it:
//  - a caption of exactly "-" shows as a separator line;
//  - separator lines are always left to the menu's own separator collapsing,
//    so their built visibility never reaches the screen;
//  - items on the menu bar row show neither icon nor shortcut text, since Qt
//    draws a bar item with an icon as the icon alone.
#include <QAction>
#include <QMenu>
#include <optional>
#include <string>

#include "preview/shortcut_text.h"
#include "preview/status_icon.h"

namespace glossmith {

class TVPMenuItem;
class TMenuImages;

class TPreviewItem : public QAction {
  Q_OBJECT
 public:
  // The item shows `caption` (and its shortcut) from the start: the text an
  // action is made with costs nothing, while setting it later notifies.
  TPreviewItem(QObject* owner, bool onMenuBar, const TMenuImages& images, std::string caption = {},
               std::optional<TShortCut> shortCut = std::nullopt);

  const TVPMenuItem* Tag = nullptr;  // the entry it was built from; none for separators
  std::string Hint;                  // submenu items: "#menu#" + Text + "$$$" + Caption
  bool ReportsClicks = false;        // command items: a click opens the translate box

  const std::string& Caption() const { return caption_; }
  TStatusIcon StatusIcon() const { return statusIcon_; }
  bool Visible() const { return visible_; }
  const std::optional<TShortCut>& ShortCut() const { return shortCut_; }
  bool OnMenuBar() const { return onMenuBar_; }
  bool ShowsAsSeparator() const { return caption_.size() == 1 && caption_[0] == '-'; }

  void SetCaption(std::string caption);
  void SetStatusIcon(TStatusIcon icon) { statusIcon_ = icon; }
  void SetVisible(bool visible);

  // Pushes the state into the QAction (text, icon, separator, visibility).
  void Apply();
  // Shows the caption again, through the code page chosen now.
  void Redisplay();

 private:
  void ShowIcon(TStatusIcon icon);

  const TMenuImages& images_;
  std::string caption_;
  std::optional<TShortCut> shortCut_;
  TStatusIcon statusIcon_ = TStatusIcon::None;
  TStatusIcon shownIcon_ = TStatusIcon::None;  // the picture the action shows
  bool textStale_ = true;                      // caption or shortcut changed since the last Apply
  bool visible_ = true;
  bool onMenuBar_;
};

// A submenu or context menu of the previews.
class TPreviewMenu : public QMenu {
  Q_OBJECT
 public:
  explicit TPreviewMenu(QWidget* parent);
};

TPreviewItem* AsPreviewItem(QAction* action);
const TPreviewItem* AsPreviewItem(const QAction* action);

// Visits every preview item below `menu` in menu order: an item before the
// items of its submenu, submenus that were never opened included.
template <typename Visit>
void ForEachPreviewItem(const QWidget* menu, const Visit& visit) {
  const auto actions = menu->actions();
  for (QAction* action : actions) {
    if (TPreviewItem* item = AsPreviewItem(action)) visit(*item);
    if (const QMenu* submenu = action->menu()) ForEachPreviewItem(submenu, visit);
  }
}

}  // namespace glossmith
