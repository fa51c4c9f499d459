#pragma once
// Lossless JSON strings for 8-bit text: byte b becomes the character U+00bb,
// so the output is plain ASCII with \u00XX for every byte outside 0x20..0x7E.
// Every JSON text glossmith-cli prints is written through these.
#include <string>
#include <string_view>
#include <vector>

namespace glossmith::cli {

// The quoted JSON string for `bytes`.
std::string JsonBytes(std::string_view bytes);

// ["a", "b"]: a JSON array of such strings, ", " between them.
std::string JsonBytesArray(const std::vector<std::string>& texts);

}  // namespace glossmith::cli
