#pragma once
// The code pages a language file can be written in, by their Windows numbers
// (65001 is UTF-8). Files stay bytes; these facts tell where a character
// starts and ends, so that nothing treats half of a double-byte character as
// a letter of its own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glossmith {

constexpr int kUtf8CodePage = 65001;
constexpr int kWesternCodePage = 1252;

struct TCodePageInfo {
  int Number;         // 874, 1250..1258, 932, 936, 949, 950, 65001
  const char* Label;  // as users know it: "Cyrillic (Windows-1251)"
  const char* Name;   // the name --encoding prints first: "windows-1251"
};

// Every page Glossmith offers, in the order the window lists them.
const std::vector<TCodePageInfo>& KnownCodePages();
// nullptr for a number that is not offered.
const TCodePageInfo* FindCodePage(int number);
// Case-insensitive: windows-874, windows-1250..1258, cp1250..cp1258, cp874,
// shift_jis/cp932, gbk/cp936, cp949, big5/cp950, utf-8.
std::optional<int> CodePageByName(std::string_view name);
// "windows-874, windows-1250, ..., utf-8", for messages about an unknown name.
std::string AcceptedCodePageNames();

// 932, 936, 949 and 950.
bool IsDoubleByte(int number);
// Number of bytes of the character that starts at `pos` (at least 1, never
// past the end): a lead byte and its trail byte in double-byte pages, a whole
// sequence in UTF-8; a broken sequence counts byte by byte.
size_t CharLengthAt(int number, std::string_view text, size_t pos);

// The page a language file opens in when nothing was chosen: UTF-8 for a file
// that starts with a UTF-8 byte order mark or is valid UTF-8 with non-ASCII
// bytes; else on Windows the system's ANSI code page, elsewhere 1252.
int DefaultCodePageFor(std::string_view languageFileBytes);
// The rule for files alone, on every system (glossmith-cli uses it so that
// both builds print the same): UTF-8 for a file that starts with a UTF-8 byte
// order mark or is valid UTF-8 with non-ASCII bytes, else 1252.
int GuessCodePage(std::string_view bytes);

// Text as the screen shows it. Each byte or sequence that is not valid in the
// page becomes U+FFFD; the bytes themselves are never changed by showing them.
std::u16string DecodeText(int number, std::string_view bytes);
// The same into `out`, which has room for bytes.size() units (no text takes
// more units than bytes); gives the number of units written.
size_t DecodeTextTo(int number, std::string_view bytes, char16_t* out);
// The same, as UTF-8, for terminals.
std::string DecodeToUtf8(int number, std::string_view bytes);

// Typed text in the page's bytes, or the first character the page cannot hold
// (encoding it and decoding the result must give the text back exactly).
struct TEncoded {
  std::string Bytes;
  std::optional<char32_t> Unwritable;
};
TEncoded EncodeText(int number, std::u16string_view text);

}  // namespace glossmith
