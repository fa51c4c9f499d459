// Build-time tool: writes a C++ source holding the program's version block.
//   glossmith_version_block_gen OUTPUT.cpp MAJOR.MINOR.PATCH.TWEAK NAME=TEXT...
// The NAME=TEXT pairs become the strings of the one string table, in order.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/version/version_block_writer.h"

namespace {

using glossmith::version_block::TVersionBlockSpec;

constexpr const char* kTableKey = "040904E4";
constexpr std::uint16_t kLanguage = 0x0409;  // English (United States)
constexpr std::uint16_t kCodePage = 0x04E4;  // Windows-1252

std::optional<std::array<std::uint16_t, 4>> ParseVersion(std::string_view text) {
  std::array<std::uint16_t, 4> parts{};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && (at == end || *at++ != '.')) return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return parts;
}

std::string ArrayText(const std::vector<unsigned char>& bytes) {
  std::string text;
  char number[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(number, sizeof number, "0x%02X,", unsigned{bytes[i]});
    text += (i % 12 == 0) ? "\n    " : " ";
    text += number;
  }
  return text;
}

std::string SourceText(const std::vector<unsigned char>& block) {
  return "// Written at build time by glossmith_version_block_gen from the project's\n"
         "// version; do not edit.\n"
         "#include \"app/version/own_version_block.h\"\n\n"
         "#include <cstddef>\n\n"
         "namespace glossmith {\n\n"
         "// Kept even though only a file scan looks for it.\n"
         "extern const unsigned char kOwnVersionBlock[];\n"
         "[[gnu::used]] alignas(4) const unsigned char kOwnVersionBlock[" +
         std::to_string(block.size()) + "] = {" + ArrayText(block) +
         "\n};\n\n"
         "std::span<const unsigned char> OwnVersionBlock() {\n"
         "  return {kOwnVersionBlock, std::size_t{" +
         std::to_string(block.size()) + "}};\n}\n\n}  // namespace glossmith\n";
}

int Fail(const char* message) {
  std::fprintf(stderr, "glossmith_version_block_gen: %s\n", message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: glossmith_version_block_gen OUTPUT.cpp VERSION NAME=TEXT...");
  const std::optional<std::array<std::uint16_t, 4>> version = ParseVersion(argv[2]);
  if (!version) return Fail("the version must be four numbers 0..65535 joined by dots");
  TVersionBlockSpec spec;
  spec.fileVersion = spec.productVersion = *version;
  spec.translations = {{kLanguage, kCodePage}};
  spec.stringTables.push_back({kTableKey, {}});
  for (int i = 3; i < argc; ++i) {
    const std::string_view pair = argv[i];
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return Fail("strings are given as NAME=TEXT");
    spec.stringTables[0].strings.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
  }
  std::vector<unsigned char> block;
  try {
    block = glossmith::version_block::WriteVersionBlock(spec);
  } catch (const std::length_error& error) {
    return Fail(error.what());
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << SourceText(block);
  out.close();
  if (!out) return Fail("cannot write the output file");
  return 0;
}
