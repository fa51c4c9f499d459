#pragma once
// Lossless JSON strings for 8-bit text: byte b becomes the character U+00bb,
// so the output is plain ASCII with \u00XX for every byte outside 0x20..0x7E.
// Every JSON text glossmith-cli prints is written through these.
#include <string>
#include <string_view>

namespace glossmith::cli {

// The quoted JSON string for `bytes`.
std::string JsonBytes(std::string_view bytes);

// ["a", "b"]: a JSON array of such strings, ", " between them; `texts` holds
// strings or views of them.
template <typename Texts>
std::string JsonBytesArray(const Texts& texts) {
  std::string out = "[";
  for (const std::string_view text : texts) {
    if (out.size() > 1) out += ", ";
    out += JsonBytes(text);
  }
  return out + "]";
}

}  // namespace glossmith::cli
