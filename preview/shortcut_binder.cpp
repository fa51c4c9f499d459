/*
 * Turns the shortcuts of the menu bar's items into QShortcut objects that pass the item to a click
 * callback. Bind drops the old set and makes a new one in a single walk over the items. The
 * enabled state and the notes already given outlive a Bind, so a refresh neither switches the keys
 * back on nor repeats a note.
 */
#include "shortcut_binder.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/code_page_display.h"
#include "preview_item.h"

namespace glossmith {

bool IsNeverAShortcut(QKeyCombination keys) {
  // Shift and the keypad flag are ignored, since Qt sets the latter for the Enter of the numeric
  // keypad. With Ctrl, Alt or Meta the same keys can be bound.
  if ((keys.keyboardModifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
  switch (keys.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
      return true;
    default:
      return false;
  }
}

QString UnboundShortcutNote(const TUnboundShortcut& unbound) {
  return QCoreApplication::translate("TShortcutBinder",
                                     "NOTE: shortcut %1 of “%2” is not bound: Glossmith uses it for a command "
                                     "of its own")
      .arg(ToDisplay(unbound.Keys), ToDisplay(unbound.Caption));
}

void TShortcutBinder::Bind(QWidget* window, QMenuBar* mainMenu, const Click& click, const std::set<int>& reserved,
                           const NoteUnbound& note) {
  shortcuts_.clear();
  std::set<int> bound;
  ForEachPreviewItem(mainMenu, [&](TPreviewItem& item) {
    if (!item.ShortCut()) return;
    const QKeySequence keys = item.ShortCut()->ToKeySequence();
    if (IsNeverAShortcut(keys[0])) return;
    // Keys are claimed before the reserved check, so when two items bear the same reserved keys
    // only the first is noted.
    if (!bound.insert(keys[0].toCombined()).second) return;
    if (reserved.count(keys[0].toCombined())) {
      TUnboundShortcut unbound{ShortCutToText(*item.ShortCut()), item.Caption()};
      if (note && noted_.insert(unbound).second) note(unbound);
      return;
    }
    auto shortcut = std::make_unique<QShortcut>(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setEnabled(enabled_);
    // The guarded pointer turns null if the item is deleted while its shortcut still exists; the
    // key then does nothing.
    QObject::connect(shortcut.get(), &QShortcut::activated, window, [click, target = QPointer<TPreviewItem>(&item)] {
      if (target) click(target);
    });
    shortcuts_.push_back(std::move(shortcut));
  });
}

void TShortcutBinder::SetEnabled(bool enabled) {
  enabled_ = enabled;
  for (const auto& shortcut : shortcuts_) shortcut->setEnabled(enabled);
}

}  // namespace glossmith
