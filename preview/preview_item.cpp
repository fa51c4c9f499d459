#include "preview_item.h"

#include "menu_images.h"
#include "platform/code_page_display.h"

namespace glossmith {

namespace {

// What the action shows for a caption: nothing for a separator line; else
// the caption, with the shortcut after a tab unless it stands on the bar.
QString DisplayText(const std::string& caption, const std::optional<TShortCut>& shortCut, bool onMenuBar) {
  if (caption == "-") return {};
  QString text = ToDisplay(caption);
  // A tab in the caption would be taken for the shortcut column.
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  if (shortCut && !onMenuBar) text += QLatin1Char('\t') + ToDisplay(ShortCutToText(*shortCut));
  return text;
}

}  // namespace

TPreviewItem::TPreviewItem(QObject* owner, bool onMenuBar, const TMenuImages& images, std::string caption,
                           std::optional<TShortCut> shortCut)
    : QAction(DisplayText(caption, shortCut, onMenuBar), owner),
      images_(images),
      caption_(std::move(caption)),
      shortCut_(shortCut),
      textStale_(false),
      onMenuBar_(onMenuBar) {}

void TPreviewItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  textStale_ = true;
}
void TPreviewItem::Redisplay() {
  textStale_ = true;
  Apply();
}
void TPreviewItem::SetVisible(bool visible) { visible_ = visible; }

// Every QAction setter that changes something notifies the action's
// observers, and setIcon does so even when nothing changes; a refresh applies
// a hundred thousand items and a plugin switch may apply all of them, so only
// what differs from what the action shows is handed on.
void TPreviewItem::Apply() {
  const bool separator = ShowsAsSeparator();
  setSeparator(separator);
  if (textStale_) {
    setText(DisplayText(caption_, shortCut_, onMenuBar_));
    textStale_ = false;
  }
  ShowIcon(separator || onMenuBar_ ? TStatusIcon::None : statusIcon_);
  QAction::setVisible(separator || visible_);
}

void TPreviewItem::ShowIcon(TStatusIcon icon) {
  if (icon == shownIcon_) return;
  setIcon(images_.Icon(icon));
  shownIcon_ = icon;
}

TPreviewMenu::TPreviewMenu(QWidget* parent) : QMenu(parent) { setSeparatorsCollapsible(true); }

// No class derives from TPreviewItem, so comparing the class alone tells what
// qobject_cast does, without walking the class tree for each of 100,000 actions.
TPreviewItem* AsPreviewItem(QAction* action) {
  return const_cast<TPreviewItem*>(AsPreviewItem(static_cast<const QAction*>(action)));
}

const TPreviewItem* AsPreviewItem(const QAction* action) {
  return action && action->metaObject() == &TPreviewItem::staticMetaObject ? static_cast<const TPreviewItem*>(action)
                                                                           : nullptr;
}

}  // namespace glossmith
