/*
 * Turns a charset name into a code page number, and bytes of such a page into UTF-8 by way of
 * UTF-16 and the system codec. Names are lowered first, then tried against the fixed spellings,
 * the ISO-8859 family and last CodePageByName. No state is kept between calls.
 */
#include "platform/charsets.h"

#include "platform/code_pages.h"
#include "platform/system_codec.h"

namespace glossmith {

namespace {

// Changes A to Z only, byte by byte, so the locale has no say and other bytes pass through.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Windows numbers the ISO-8859 pages 28590 + N, KOI8-R 20866, KOI8-U 21866.
std::optional<int> IsoPage(const std::string& name) {
  for (const char* prefix : {"iso-8859-", "iso8859-", "iso_8859-", "iso8859"}) {
    const std::string_view start(prefix);
    if (name.rfind(start, 0) != 0) continue;
    const std::string number = name.substr(start.size());
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 15}) {
      // The whole remainder is compared as text: "iso-8859-15" gives 28605, while a remainder of
      // "10" or "01" matches nothing.
      if (number == std::to_string(n)) return 28590 + n;
    }
  }
  return std::nullopt;
}

bool Utf8Encode(std::u16string_view text, std::string& out) { return SystemEncode(kUtf8CodePage, text, out); }

}  // namespace

std::optional<int> CodePageOfCharset(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "latin1" || lower == "latin-1") return 28591;
  if (lower == "koi8-r" || lower == "koi8r") return 20866;
  if (lower == "koi8-u" || lower == "koi8u") return 21866;
  if (lower == "utf8") return kUtf8CodePage;
  if (const std::optional<int> iso = IsoPage(lower)) return iso;
  return CodePageByName(lower);
}

std::optional<std::string> CharsetToUtf8(int codePage, std::string_view bytes, size_t* badOffset) {
  std::u16string text;
  std::string utf8;
  if (SystemDecode(codePage, bytes, text) && Utf8Encode(text, utf8)) return utf8;
  if (badOffset) {
    // The first line that does not convert on its own.
    *badOffset = 0;
    // If "ab" and a line feed come before a bad line, start moves from 0 to 3 and 3 is reported.
    // When each line converts alone, the offset stays 0.
    for (size_t start = 0; start < bytes.size();) {
      const size_t end = bytes.find('\n', start);
      const std::string_view line = bytes.substr(start, end == std::string_view::npos ? end : end - start);
      if (!SystemDecode(codePage, line, text)) {
        *badOffset = start;
        break;
      }
      start = end == std::string_view::npos ? bytes.size() : end + 1;
    }
  }
  return std::nullopt;
}

}  // namespace glossmith
