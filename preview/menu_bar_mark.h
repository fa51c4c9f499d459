#pragma once
// The menu bar cannot show the status icons of its titles, so an untranslated
// title is drawn in red instead; hovering a title that F2 translates says so
// in a tooltip and in the window's status bar.
#include <QColor>
#include <QCoreApplication>

class QAction;
class QMenuBar;

namespace glossmith {

class TPreviewItem;

inline const QColor kUntranslatedTitleColor{0xC0, 0x00, 0x00};
inline const char* const kBarTitleTip = QT_TRANSLATE_NOOP("TPreviewItem", "F2 translates this title");

bool IsUntranslated(const TPreviewItem& item);
// Gives `bar` the marking style and the title tooltips, for its whole life.
void MarkUntranslatedTitles(QMenuBar* bar);
// Frames `title` (none: no title) as the one holding the text chosen in a list.
void MarkLocatedTitle(QMenuBar* bar, QAction* title);
QAction* LocatedTitle(const QMenuBar* bar);

}  // namespace glossmith
