#pragma once
// The system's own converters between a code page's bytes and UTF-16: glibc's
// iconv, or MultiByteToWideChar and WideCharToMultiByte on Windows. Both calls
// are strict: a byte the page does not define, or a character it cannot hold,
// makes the call fail; nothing is ever replaced or best-fitted.
#include <string>
#include <string_view>

namespace glossmith {

bool SystemDecode(int codePage, std::string_view bytes, std::u16string& text);
bool SystemEncode(int codePage, std::u16string_view text, std::string& bytes);

}  // namespace glossmith
