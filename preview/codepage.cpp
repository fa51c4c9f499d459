#include "preview/codepage.h"

#include <array>
#include <unordered_map>

namespace glossmith {

namespace {

// Unicode for bytes 0x80..0x9F; undefined bytes keep their C1 value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t ByteToUnicode(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b; }

const std::unordered_map<char16_t, char>& ReverseHigh() {
  static const std::unordered_map<char16_t, char> table = [] {
    std::unordered_map<char16_t, char> map;
    for (int i = 0; i < 32; ++i) map[kHigh[static_cast<size_t>(i)]] = static_cast<char>(0x80 + i);
    return map;
  }();
  return table;
}

}  // namespace

QString ToDisplay(std::string_view bytes) {
  QString text;
  text.resize(static_cast<qsizetype>(bytes.size()));
  QChar* out = text.data();
  for (const char c : bytes) *out++ = QChar(ByteToUnicode(static_cast<unsigned char>(c)));
  return text;
}

std::string FromDisplay(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      bytes += static_cast<char>(u);
      continue;
    }
    const auto found = ReverseHigh().find(u);
    bytes += found != ReverseHigh().end() ? found->second : '?';
  }
  return bytes;
}

}  // namespace glossmith
