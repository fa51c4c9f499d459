/*
 * Reads shortcut texts into a key with three modifier flags and writes them back in one fixed
 * spelling. Reading strips modifiers until none is left and takes the remainder as a key name;
 * writing looks the name up in the same key table, so both directions must cover the same keys.
 */
#include "shortcut_text.h"

#include <array>
#include <utility>

namespace glossmith {

namespace {

struct NamedKey {
  const char* Name;
  Qt::Key Key;
};

// Searched both ways, by name in KeyFromName and by key in KeyName. "Enter" stands for Key_Return,
// not the keypad's Key_Enter.
constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"BkSp", Qt::Key_Backspace},
    {"Tab", Qt::Key_Tab},
    {"Enter", Qt::Key_Return},
    {"Esc", Qt::Key_Escape},
    {"Space", Qt::Key_Space},
    {"PgUp", Qt::Key_PageUp},
    {"PgDn", Qt::Key_PageDown},
    {"End", Qt::Key_End},
    {"Home", Qt::Key_Home},
    {"Left", Qt::Key_Left},
    {"Up", Qt::Key_Up},
    {"Right", Qt::Key_Right},
    {"Down", Qt::Key_Down},
    {"Ins", Qt::Key_Insert},
    {"Del", Qt::Key_Delete},
}};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

// Leaves `text` untouched when it returns false, so the caller can try one prefix after another.
bool StripPrefix(std::string_view& text, std::string_view prefix) {
  if (text.size() < prefix.size() || !SameLetters(text.substr(0, prefix.size()), prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<int> FunctionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || Upper(name[0]) != 'F') return std::nullopt;
  int number = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // The leading zero is refused as well: "F5" gives 5, but "F05", "F0" and "F25" give nothing.
  if (name[1] == '0' || number < 1 || number > 24) return std::nullopt;
  return number;
}

std::optional<Qt::Key> KeyFromName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (SameLetters(name, key.Name)) return key.Key;
  }
  if (name.size() == 1) {
    const char c = Upper(name[0]);
    // Qt's codes for these keys equal the ASCII codes of the capitals and digits, so the character
    // itself is the key.
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<Qt::Key>(c);
  }
  if (const auto number = FunctionKeyNumber(name)) return static_cast<Qt::Key>(Qt::Key_F1 + (*number - 1));
  return std::nullopt;
}

std::string KeyName(Qt::Key key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.Key == key) return named.Name;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return "F" + std::to_string(key - Qt::Key_F1 + 1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return std::string(1, static_cast<char>(key));
  }
  return {};
}

}  // namespace

QKeySequence TShortCut::ToKeySequence() const {
  Qt::KeyboardModifiers modifiers;
  if (Shift) modifiers |= Qt::ShiftModifier;
  if (Ctrl) modifiers |= Qt::ControlModifier;
  if (Alt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, Key));
}

std::optional<TShortCut> TextToShortCut(std::string_view text) {
  TShortCut shortCut;
  // "^shift+F5" loses "^", then "shift+", and leaves "F5"; ShortCutToText writes the result as
  // "Shift+Ctrl+F5". A repeated modifier merely sets its flag again.
  for (;;) {
    if (StripPrefix(text, "Shift+")) {
      shortCut.Shift = true;
    } else if (StripPrefix(text, "Ctrl+") || StripPrefix(text, "^")) {
      shortCut.Ctrl = true;
    } else if (StripPrefix(text, "Alt+")) {
      shortCut.Alt = true;
    } else {
      break;
    }
  }
  if (text.empty()) return std::nullopt;
  const auto key = KeyFromName(text);
  if (!key) return std::nullopt;
  shortCut.Key = *key;
  return shortCut;
}

std::string ShortCutToText(const TShortCut& shortCut) {
  std::string text;
  if (shortCut.Shift) text += "Shift+";
  if (shortCut.Ctrl) text += "Ctrl+";
  if (shortCut.Alt) text += "Alt+";
  return text + KeyName(shortCut.Key);
}

}  // namespace glossmith
