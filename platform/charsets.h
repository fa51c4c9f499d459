#pragma once
// The charsets other tools name (a PO header's charset=, a TMX file's
// encoding) as the system's code page numbers, for the converters of
// system_codec.h; beyond the pages a language file is written in
// (code_pages.h), the ISO-8859 family and KOI8.
#include <optional>
#include <string>
#include <string_view>

namespace glossmith {

// Case-insensitive: iso-8859-1 ... -9, -13, -15 (also iso8859-N, latin1),
// koi8-r, koi8-u, and every name CodePageByName takes; none for any other.
std::optional<int> CodePageOfCharset(std::string_view name);

// The bytes of that page as UTF-8, or none when a byte or sequence is not
// valid in it. `badOffset` then tells where the first bad line starts.
std::optional<std::string> CharsetToUtf8(int codePage, std::string_view bytes, size_t* badOffset = nullptr);

}  // namespace glossmith
