// Showing bytes in a code page and storing typed text in it. The system's
// converter is the authority on every page; single-byte and double-byte pages
// are asked once per byte or pair and then read from tables, so that showing
// a hundred thousand captions costs no more than a table lookup per byte.
#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/code_pages.h"
#include "platform/system_codec.h"
#include "platform/text.h"

namespace glossmith {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct TByteRange {
  unsigned char First, Last;
};

struct TDoubleByteShape {
  std::vector<TByteRange> Leads, Trails;
};

// Which bytes open a two-byte character and which may follow them, as the
// pages define them (and Windows' lead-byte tables say), whether or not a
// given pair is assigned a character.
TDoubleByteShape ShapeOf(int number) {
  switch (number) {
    case 932:
      return {{{0x81, 0x9F}, {0xE0, 0xFC}}, {{0x40, 0x7E}, {0x80, 0xFC}}};
    case 936:
      return {{{0x81, 0xFE}}, {{0x40, 0x7E}, {0x80, 0xFE}}};
    case 949:
      return {{{0x81, 0xFE}}, {{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}};
    case 950:
      return {{{0x81, 0xFE}}, {{0x40, 0x7E}, {0xA1, 0xFE}}};
    default:
      return {};
  }
}

std::array<bool, 256> ByteSet(const std::vector<TByteRange>& ranges) {
  std::array<bool, 256> set{};
  for (const TByteRange& range : ranges) {
    for (int b = range.First; b <= range.Last; ++b) set[static_cast<size_t>(b)] = true;
  }
  return set;
}

// The character the system makes of one byte or pair, if it is one. Windows
// fills the gaps of some pages with C1 controls or private-use characters
// where glibc reports them undefined; neither is a character of the page, so
// both builds show every page the same way.
std::optional<char16_t> SystemCharacter(int number, std::string_view bytes) {
  std::u16string text;
  if (!SystemDecode(number, bytes, text) || text.size() != 1) return std::nullopt;
  const char16_t u = text[0];
  if ((u >= 0x80 && u <= 0x9F) || (u >= 0xE000 && u <= 0xF8FF)) return std::nullopt;
  return u;
}

struct TPageTables {
  std::array<char16_t, 256> Single{};  // each byte on its own
  bool DoubleByte = false;
  std::array<bool, 256> Lead{}, Trail{};
  std::vector<char16_t> Pairs;  // [(lead - 0x80) * 256 + trail]; 0 where undefined

  char16_t Pair(unsigned char lead, unsigned char trail) const {
    return Pairs[static_cast<size_t>(lead - 0x80) * 256 + trail];
  }
};

std::unique_ptr<TPageTables> BuildTables(int number) {
  auto tables = std::make_unique<TPageTables>();
  const TDoubleByteShape shape = ShapeOf(number);
  tables->DoubleByte = !shape.Leads.empty();
  tables->Lead = ByteSet(shape.Leads);
  tables->Trail = ByteSet(shape.Trails);
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    tables->Single[static_cast<size_t>(b)] = tables->Lead[static_cast<size_t>(b)]
                                                 ? kReplacement
                                                 : SystemCharacter(number, {&byte, 1}).value_or(kReplacement);
  }
  if (!tables->DoubleByte) return tables;
  tables->Pairs.assign(128 * 256, 0);
  for (int lead = 0x80; lead < 256; ++lead) {
    if (!tables->Lead[static_cast<size_t>(lead)]) continue;
    for (int trail = 0; trail < 256; ++trail) {
      if (!tables->Trail[static_cast<size_t>(trail)]) continue;
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      tables->Pairs[static_cast<size_t>(lead - 0x80) * 256 + static_cast<size_t>(trail)] =
          SystemCharacter(number, {pair, 2}).value_or(0);
    }
  }
  return tables;
}

// A number that is not offered counts as Windows-1252.
int Offered(int number) { return FindCodePage(number) ? number : kWesternCodePage; }

// Built on first use, once per page, and read-only from then on.
const TPageTables& TablesFor(int number) {
  constexpr size_t kMostPages = 32;
  static std::array<std::once_flag, kMostPages> built;
  static std::array<std::unique_ptr<TPageTables>, kMostPages> tables;
  const TCodePageInfo* page = FindCodePage(Offered(number));
  const auto slot = static_cast<size_t>(page - KnownCodePages().data());
  std::call_once(built.at(slot), [&] { tables[slot] = BuildTables(page->Number); });
  return *tables[slot];
}

size_t Utf8LengthAt(std::string_view text, size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  const size_t wanted = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (wanted == 1 || pos + wanted > text.size()) return 1;
  std::u16string decoded;
  return SystemDecode(kUtf8CodePage, text.substr(pos, wanted), decoded) ? wanted : 1;
}

size_t DecodeUtf8To(std::string_view bytes, char16_t* out) {
  char16_t* const start = out;
  std::u16string text;
  if (IsAscii(bytes)) {
    for (const char c : bytes) *out++ = static_cast<char16_t>(c);
  } else if (SystemDecode(kUtf8CodePage, bytes, text)) {
    out = std::copy(text.begin(), text.end(), out);
  } else {
    // Broken somewhere: each sequence on its own, each bad byte one U+FFFD.
    for (size_t pos = 0; pos < bytes.size();) {
      const size_t length = Utf8LengthAt(bytes, pos);
      const auto b = static_cast<unsigned char>(bytes[pos]);
      if (length > 1 && SystemDecode(kUtf8CodePage, bytes.substr(pos, length), text)) {
        out = std::copy(text.begin(), text.end(), out);
      } else {
        *out++ = b < 0x80 ? static_cast<char16_t>(b) : kReplacement;
      }
      pos += length;
    }
  }
  return static_cast<size_t>(out - start);
}

size_t DecodeTablesTo(const TPageTables& page, std::string_view bytes, char16_t* out) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (!page.DoubleByte) {
    for (size_t i = 0; i < size; ++i) out[i] = page.Single[b[i]];
    return size;
  }
  char16_t* const start = out;
  for (size_t i = 0; i < size;) {
    if (page.Lead[b[i]] && i + 1 < size && page.Trail[b[i + 1]]) {
      const char16_t u = page.Pair(b[i], b[i + 1]);
      *out++ = u ? u : kReplacement;
      if (!u) *out++ = kReplacement;  // one for each byte of an undefined pair
      i += 2;
    } else {
      *out++ = page.Single[b[i]];
      ++i;
    }
  }
  return static_cast<size_t>(out - start);
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

char32_t CodePoint(std::u16string_view character) {
  if (character.size() == 2) return 0x10000 + ((character[0] - 0xD800u) << 10) + (character[1] - 0xDC00u);
  return character[0];
}

}  // namespace

size_t CharLengthAt(int number, std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  if (number == kUtf8CodePage) return Utf8LengthAt(text, pos);
  if (!IsDoubleByte(number)) return 1;
  const TPageTables& page = TablesFor(number);
  const auto lead = static_cast<unsigned char>(text[pos]);
  const bool paired = page.Lead[lead] && pos + 1 < text.size() && page.Trail[static_cast<unsigned char>(text[pos + 1])];
  return paired ? 2 : 1;
}

size_t DecodeTextTo(int number, std::string_view bytes, char16_t* out) {
  if (number == kUtf8CodePage) return DecodeUtf8To(bytes, out);
  return DecodeTablesTo(TablesFor(number), bytes, out);
}

std::u16string DecodeText(int number, std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  text.resize(DecodeTextTo(number, bytes, text.data()));
  return text;
}

std::string DecodeToUtf8(int number, std::string_view bytes) {
  // Decoded text is whole characters and U+FFFD, which UTF-8 always holds.
  std::string utf8;
  SystemEncode(kUtf8CodePage, DecodeText(number, bytes), utf8);
  return utf8;
}

TEncoded EncodeText(int number, std::u16string_view text) {
  number = Offered(number);
  TEncoded result;
  std::string bytes;
  for (size_t i = 0; i < text.size();) {
    const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    const std::u16string_view character = text.substr(i, pair ? 2 : 1);
    // The system's word alone is not enough: what it writes must read back as
    // the very character typed.
    if (!SystemEncode(number, character, bytes) || DecodeText(number, bytes) != character) {
      result.Bytes.clear();
      result.Unwritable = CodePoint(character);
      return result;
    }
    result.Bytes += bytes;
    i += character.size();
  }
  return result;
}

}  // namespace glossmith
