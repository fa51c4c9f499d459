#pragma once
// Writing VS_VERSIONINFO blocks: the program's own block at build time, and
// crafted (also deliberately broken) blocks in the tests.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glossmith::version_block {

// One node; its children are written after the value, each on a 32-bit
// boundary, and the node's wLength covers them.
struct TNodeSpec {
  std::string key;
  std::uint16_t type = 0;            // 1: the value is UTF-16 text
  std::vector<unsigned char> value;  // text values hold their UTF-16 bytes and NUL
  std::optional<std::uint16_t> valueLength;  // written instead of the true wValueLength
  std::vector<TNodeSpec> children;
};

TNodeSpec TextNode(const std::string& key, const std::string& text);
TNodeSpec BinaryNode(const std::string& key, std::vector<unsigned char> value);

struct TStringTableSpec {
  std::string key;  // language and code page, e.g. "040904E4"
  std::vector<std::pair<std::string, std::string>> strings;
};

struct TVersionBlockSpec {
  bool hasFixedInfo = true;
  std::array<std::uint16_t, 4> fileVersion{};
  std::array<std::uint16_t, 4> productVersion{};
  std::vector<TStringTableSpec> stringTables;  // none: no StringFileInfo
  std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;  // none: no VarFileInfo
};

// The fixed part (VS_FIXEDFILEINFO) for an application with these versions.
std::vector<unsigned char> FixedInfoBytes(const std::array<std::uint16_t, 4>& fileVersion,
                                          const std::array<std::uint16_t, 4>& productVersion);

// The block as a tree of nodes, for tests that alter it before writing.
TNodeSpec VersionInfoNode(const TVersionBlockSpec& spec);

std::vector<unsigned char> WriteNode(const TNodeSpec& node);
std::vector<unsigned char> WriteVersionBlock(const TVersionBlockSpec& spec);

}  // namespace glossmith::version_block
