#pragma once
// Whether a typed translation can be stored in the language file so that it
// reads back exactly as typed: one check for the Translate box and for
// imported translations. Faults are codes with the character at fault; the
// callers word them.
#include <cstddef>
#include <string>
#include <string_view>

namespace glossmith {

// The Translate box takes at most this many characters (UTF-16 units, as the
// box counts them); an import refuses longer texts.
inline constexpr size_t kMaxTypedTranslation = 255;

enum class TTypedFault {
  None,
  LineBreak,         // a line break would split the line
  ControlCharacter,  // C0 and C1 controls and DEL: a NUL ends the file's text, the others cannot be seen
  Unwritable,        // Character has no bytes in the code page
  OuterBlank,        // reading the file trims blanks at both ends
};

struct TCheckedTranslation {
  std::string Bytes;  // the text in the page's bytes; empty when Fault is set
  TTypedFault Fault = TTypedFault::None;
  char32_t Character = 0;  // for Unwritable
};

// The typed text in the page's bytes, or the first fault that keeps it from
// being stored.
TCheckedTranslation CheckTypedTranslation(std::u16string_view typed, int page);

}  // namespace glossmith
