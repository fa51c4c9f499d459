#pragma once
// Letter case set aside the same way on every system, for find and for the
// menu checks: Unicode's simple case folding, one code point to one, with no
// locale consulted (Turkish dotted and dotless i stay apart). Matching
// originals in the translation table keeps its own rule (name_compare.h).
#include <string>
#include <string_view>

namespace glossmith {

// The folded form of one code point; itself when it has none.
char32_t FoldCase(char32_t c);

// A UTF-16 text folded character by character, a surrogate pair as one
// character; the result has the text's length.
std::u16string FoldCase(std::u16string_view text);

}  // namespace glossmith
