#pragma once
// SHA-256, to tell whether a file still holds the bytes it held when loaded.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glossmith {

using TSha256Digest = std::array<std::uint8_t, 32>;

TSha256Digest Sha256(std::string_view bytes);

// The digest as 64 lowercase hexadecimal digits, as the journal writes it.
std::string Sha256Hex(std::string_view bytes);

}  // namespace glossmith
