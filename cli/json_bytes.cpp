/*
 * Quotes a byte string for JSON in one pass, one byte at a time, with no regard to the encoding
 * the bytes are in.
 */
#include "cli/json_bytes.h"

namespace glossmith::cli {

std::string JsonBytes(std::string_view bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() + 2);
  out += '"';
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += c;
    } else if (b >= 0x20 && b <= 0x7E) {
      out += c;
    } else {
      out += "\\u00";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  out += '"';
  return out;
}

}  // namespace glossmith::cli
