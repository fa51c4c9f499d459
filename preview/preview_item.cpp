#include "preview/preview_item.h"

#include "preview/codepage.h"
#include "preview/menu_images.h"

namespace glossmith {

TPreviewItem::TPreviewItem(QObject* owner, bool onMenuBar, const TMenuImages& images)
    : QAction(owner), images_(images), onMenuBar_(onMenuBar) {}

void TPreviewItem::SetCaption(std::string caption) { caption_ = std::move(caption); }
void TPreviewItem::SetImageIndex(int imageIndex) { imageIndex_ = imageIndex; }
void TPreviewItem::SetVisible(bool visible) { visible_ = visible; }
void TPreviewItem::SetShortCut(std::optional<TShortCut> shortCut) { shortCut_ = shortCut; }

void TPreviewItem::Apply() {
  const bool separator = ShowsAsSeparator();
  setSeparator(separator);
  if (separator) {
    setText(QString());
    setIcon(QIcon());
  } else {
    // A tab in the caption would be taken for the shortcut column.
    QString text = ToDisplay(caption_).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (shortCut_ && !onMenuBar_) text += QLatin1Char('\t') + QString::fromLatin1(ShortCutToText(*shortCut_));
    setText(text);
    setIcon(onMenuBar_ ? QIcon() : images_.Icon(imageIndex_));
  }
  QAction::setVisible(separator || visible_);
}

TPreviewMenu::TPreviewMenu(QWidget* parent) : QMenu(parent) {
  setSeparatorsCollapsible(true);
}

TPreviewItem* AsPreviewItem(QAction* action) { return qobject_cast<TPreviewItem*>(action); }

}  // namespace glossmith
