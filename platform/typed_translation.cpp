/*
 * Looks for faults in the UTF-16 text first, then encodes it and tests the bytes, returning at the
 * first fault, so bytes come back only when every test has passed.
 */
#include "platform/typed_translation.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "platform/text.h"

namespace glossmith {

namespace {

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

TCheckedTranslation Fault(TTypedFault fault, char32_t character = 0) { return {std::string(), fault, character}; }

}  // namespace

TCheckedTranslation CheckTypedTranslation(std::u16string_view typed, int page) {
  // Comes before the control test because CR and LF are below 0x20 too and would otherwise be
  // reported as ControlCharacter.
  if (std::any_of(typed.begin(), typed.end(), IsLineBreak)) return Fault(TTypedFault::LineBreak);
  if (std::any_of(typed.begin(), typed.end(), IsControl)) return Fault(TTypedFault::ControlCharacter);
  TEncoded encoded = EncodeText(page, typed);
  if (encoded.Unwritable) return Fault(TTypedFault::Unwritable, *encoded.Unwritable);
  const std::string& bytes = encoded.Bytes;
  // The emptiness test must stay first: front() and back() need at least one byte.
  if (!bytes.empty() && (IsTrimmable(bytes.front()) || IsTrimmable(bytes.back()))) {
    return Fault(TTypedFault::OuterBlank);
  }
  return {std::move(encoded.Bytes), TTypedFault::None, 0};
}

}  // namespace glossmith
