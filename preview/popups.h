#pragma once
// The twelve context-menu previews (ContextMenuNames): each a labelled panel on
// the window that opens its popup menu on a left or right click, and from the
// keyboard when it has the focus (Space, Enter, the Menu key, Shift+F10).
#include <QLabel>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/reachable_texts.h"
#include "preview/preview_item.h"

class QPainter;
class QPalette;
class QRect;

namespace glossmith {

class TPreviewHooks;

// The panel a context-menu preview hangs on. It is in the tab order and shows
// when it has the focus.
class TPopupPanel : public QLabel {
  Q_OBJECT
 public:
  static const char* const kToolTip;

  TPopupPanel(const QString& caption, QWidget* parent);
  void SetMenu(QMenu* menu) { menu_ = menu; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Opens the menu at `global`, or under the panel when none is given.
  void OpenMenu(std::optional<QPoint> global = std::nullopt);
  // Framed while its menu holds the text chosen in a list.
  void SetLocated(bool located);
  bool Located() const { return located_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QMenu> menu_;
  bool located_ = false;
};

// The frame around a panel or a menu-bar title that holds the chosen text.
void DrawLocatedFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

class TVPPopup {
 public:
  TVPPopup(std::string name, QWidget* window, TPreviewHooks& hooks);
  ~TVPPopup();
  TVPPopup(const TVPPopup&) = delete;
  TVPPopup& operator=(const TVPPopup&) = delete;

  // Children of the window; guarded because the window may be destroyed first.
  QPointer<TPopupPanel> Panel;
  QPointer<TPreviewMenu> PopupMenu;
  std::string Name;
};

class TVPPopups {
 public:
  TVPPopups(QWidget* window, TPreviewHooks& hooks) : window_(window), hooks_(hooks) {}

  int Count() const { return static_cast<int>(popups_.size()); }
  TVPPopup* operator[](int i) const { return popups_.at(static_cast<size_t>(i)).get(); }
  int Add(std::unique_ptr<TVPPopup> popup);
  // Creates the preview, appends it and places its panel by its index in two
  // columns: in the window's grid layout when it has one, so the panels grow
  // with their text; else by pixel, 165 px apart from x 5 and 35 px from y 8.
  int AddPopup(const std::string& name);

 private:
  QWidget* window_;
  TPreviewHooks& hooks_;
  std::vector<std::unique_ptr<TVPPopup>> popups_;
};

}  // namespace glossmith
