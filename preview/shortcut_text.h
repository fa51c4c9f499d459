#pragma once
// Shortcut texts as written in menu files ("Ctrl+O", "^O", "shift+alt+F5")
// and the display text written back from the key combination.
#include <QKeySequence>
#include <optional>
#include <string>
#include <string_view>

namespace glossmith {

struct TShortCut {
  Qt::Key Key = Qt::Key_unknown;
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;

  QKeySequence ToKeySequence() const;
  friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

// Modifier names ("Shift+", "Ctrl+", "^", "Alt+") are stripped from the front
// in any order and letter case; the rest must be a key name. Anything else
// gives no shortcut.
std::optional<TShortCut> TextToShortCut(std::string_view text);

// "Shift+", "Ctrl+", "Alt+" in this order, then the key name ("Ctrl+O", "PgDn").
std::string ShortCutToText(const TShortCut& shortCut);

}  // namespace glossmith
