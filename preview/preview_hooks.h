#pragma once
// What the previews report to their host (the window, or a test), as signals:
// clicks on command items, the hint of the highlighted item, and F2 presses
// inside an open preview menu or the menu bar. The host's problem tips show
// as the items' tooltips.
#include <QObject>
#include <set>
#include <string>

#include "preview/preview_item.h"
#include "preview/problem_tips.h"

class QAction;
class QHelpEvent;
class QWidget;

namespace glossmith {

class TPreviewHooks : public QObject {
  Q_OBJECT
 public:
  explicit TPreviewHooks(QObject* parent = nullptr) : QObject(parent) {}

  // Reports hints, F2 and the clicks on the command items standing in `menu`.
  void AttachMenu(QWidget* menu);
  // Marks a command item, whose clicks its menu then reports.
  void AttachCommand(TPreviewItem* item);
  // The items' tooltips come from `tips` (null: none), which must stay while
  // the menus do.
  void ShowTipsFrom(const TProblemTips* tips) { tips_ = tips; }
  // Keys that belong to the host, not to an open menu: an open menu hands
  // them on as HostKeyPressed instead of swallowing them.
  void SetHostKeys(std::set<int> keys) { hostKeys_ = std::move(keys); }

 signals:
  void CommandClicked(glossmith::TPreviewItem* item);
  // The application hint as the previews set it: the highlighted item's hint
  // from after its first '|', or "" when nothing with a hint is highlighted.
  void HintChanged(const std::string& hint);
  // An item was highlighted in an open menu or the menu bar.
  void ItemHighlighted(glossmith::TPreviewItem* item);
  // F2 in an open preview menu; `highlighted` may be null.
  void F2Pressed(glossmith::TPreviewItem* highlighted);
  // One of the host's keys (as QKeyCombination::toCombined()) in an open menu.
  void HostKeyPressed(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ShowTip(QWidget* menu, const QHelpEvent& help) const;

  const TProblemTips* tips_ = nullptr;
  std::set<int> hostKeys_;
};

// The item F2 acts on when pressed in `menu`: its highlighted item, or, with
// none highlighted, the highlighted item that opened it.
QAction* ItemForF2(const QWidget* menu);

// The part of a hint that the application shows: after its first '|'.
std::string HintAfterBar(const std::string& hint);

}  // namespace glossmith
