/*
 * Byte-wise helpers: an ASCII test, and copies by position that clamp their range instead of
 * throwing.
 */
#include "platform/text.h"

namespace glossmith {

bool IsAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string CopyText(std::string_view text, long long start, long long count) {
  if (start < 1) start = 1;
  const auto size = static_cast<long long>(text.size());
  if (start > size || count <= 0) return {};
  // Comparing count with what is left avoids a sum that could overflow: size 5 and start 4 leave
  // 2, so a count of 10 copies 2.
  const long long available = size - start + 1;
  return std::string(
      text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count < available ? count : available)));
}

std::string CopyFrom(std::string_view text, long long start) {
  return CopyText(text, start, static_cast<long long>(text.size()) + 1);
}

}  // namespace glossmith
