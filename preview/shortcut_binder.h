#pragma once
// Makes the main menu's shortcuts live keys of the window. Each key
// combination is bound once, to the first item in menu order that bears it
// (an item before the items of its submenu), visible or not: Qt would fire
// neither of two actions sharing a shortcut and ignores hidden actions' keys.
// Keys the window keeps for its own commands are left unbound (and logged),
// and Esc, Enter, Tab and Space are never bound: they close, confirm and move.
#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QMenuBar;
class QWidget;

namespace glossmith {

class TPreviewItem;

// A menu shortcut left unbound because the window keeps its keys, as the
// menu file spells both.
struct TUnboundShortcut {
  std::string Keys;
  std::string Caption;
  auto operator<=>(const TUnboundShortcut&) const = default;
};

// The debug pane's note about it, in the interface language; the caption
// through the code page shown now.
QString UnboundShortcutNote(const TUnboundShortcut& unbound);

class TShortcutBinder {
 public:
  using Click = std::function<void(TPreviewItem*)>;
  using NoteUnbound = std::function<void(const TUnboundShortcut&)>;

  // Replaces the earlier bindings with those of the current menu bar.
  // `reserved`: key combinations (QKeyCombination::toCombined) of the window's own commands.
  void Bind(QWidget* window, QMenuBar* mainMenu, const Click& click, const std::set<int>& reserved,
            const NoteUnbound& note);
  void Clear() { shortcuts_.clear(); }
  // Each note is logged once until this is called (at a load), not at every refresh.
  void ForgetNotes() { noted_.clear(); }
  // Off while a text field has the focus, so keys there do what they do in
  // any text field.
  void SetEnabled(bool enabled);

 private:
  std::vector<std::unique_ptr<QShortcut>> shortcuts_;
  bool enabled_ = true;
  std::set<TUnboundShortcut> noted_;
};

// Esc, Enter, Tab and Space, alone or with Shift.
bool IsNeverAShortcut(QKeyCombination keys);

}  // namespace glossmith
