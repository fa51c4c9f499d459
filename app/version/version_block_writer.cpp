/*
 * Builds a version block in two stages: a specification becomes a tree of nodes, and WriteNode
 * then turns that tree into bytes, depth first. Between the two stages a caller can alter the
 * tree. Numbers are appended byte by byte, low byte first, so the result does not depend on the
 * host's byte order. The layout has to agree with what ReadNode and ReadRoot accept.
 */
#include "app/version/version_block_writer.h"

#include <stdexcept>

#include "app/version/version_block.h"

namespace glossmith::version_block {

namespace {

constexpr std::uint32_t kStrucVersion = 0x00010000;
constexpr std::uint32_t kFileFlagsMask = 0x3F;
constexpr std::uint32_t kFileOsNtWindows32 = 0x00040004;
constexpr std::uint32_t kFileTypeApp = 1;

void AppendWord(std::vector<unsigned char>& out, std::uint16_t word) {
  out.push_back(static_cast<unsigned char>(word & 0xFF));
  out.push_back(static_cast<unsigned char>(word >> 8));
}

void AppendDword(std::vector<unsigned char>& out, std::uint32_t dword) {
  AppendWord(out, static_cast<std::uint16_t>(dword & 0xFFFF));
  AppendWord(out, static_cast<std::uint16_t>(dword >> 16));
}

// Overwrites two bytes that must already exist, unlike AppendWord; WriteNode uses it for header
// fields known only at the end.
void PutWord(std::vector<unsigned char>& out, std::size_t at, std::uint16_t word) {
  out[at] = static_cast<unsigned char>(word & 0xFF);
  out[at + 1] = static_cast<unsigned char>(word >> 8);
}

// 8-bit text as UTF-16LE code units (bytes taken as Latin-1), NUL included.
std::vector<unsigned char> Utf16WithNul(const std::string& text) {
  std::vector<unsigned char> out;
  // Without the cast, a char that is signed would be sign-extended: byte 0xE9 would become 0xFFE9
  // instead of 0x00E9.
  for (char c : text) AppendWord(out, static_cast<unsigned char>(c));
  AppendWord(out, 0);
  return out;
}

// Alignment counts from the start of this vector. That also holds within the finished block,
// because WriteNode places children at aligned offsets.
void PadTo4(std::vector<unsigned char>& out) { out.resize(AlignUp4(out.size()), 0); }

// Version {1, 0, 0, 13} gives 0x00010000 here and 0x0000000D from Low.
std::uint32_t High(const std::array<std::uint16_t, 4>& v) { return std::uint32_t{v[0]} << 16 | v[1]; }
std::uint32_t Low(const std::array<std::uint16_t, 4>& v) { return std::uint32_t{v[2]} << 16 | v[3]; }

// Makes three levels: this node, a node per table, and a text node per string. The upper two have
// no value, and strings keep their given order.
TNodeSpec StringFileInfoNode(const std::vector<TStringTableSpec>& tables) {
  TNodeSpec info{"StringFileInfo", kTextType, {}, {}, {}};
  for (const TStringTableSpec& table : tables) {
    TNodeSpec tableNode{table.key, kTextType, {}, {}, {}};
    for (const auto& [name, text] : table.strings) tableNode.children.push_back(TextNode(name, text));
    info.children.push_back(std::move(tableNode));
  }
  return info;
}

// The pairs share one binary value of four bytes each, language first: 0x0409 and 0x04E4 are
// stored as 09 04 E4 04. TVersionInfo::TranslationEntry reads them in that order.
TNodeSpec VarFileInfoNode(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& translations) {
  std::vector<unsigned char> pairs;
  for (const auto& [language, codePage] : translations) {
    AppendWord(pairs, language);
    AppendWord(pairs, codePage);
  }
  TNodeSpec info{"VarFileInfo", kTextType, {}, {}, {}};
  info.children.push_back(BinaryNode("Translation", std::move(pairs)));
  return info;
}

}  // namespace

TNodeSpec TextNode(const std::string& key, const std::string& text) {
  return TNodeSpec{key, kTextType, Utf16WithNul(text), {}, {}};
}

TNodeSpec BinaryNode(const std::string& key, std::vector<unsigned char> value) {
  return TNodeSpec{key, 0, std::move(value), {}, {}};
}

std::vector<unsigned char> FixedInfoBytes(const std::array<std::uint16_t, 4>& fileVersion,
                                          const std::array<std::uint16_t, 4>& productVersion) {
  std::vector<unsigned char> out;
  // Thirteen fields of four bytes make the 52 that ReadRoot demands of a root value, so adding or
  // dropping one makes the block unreadable.
  for (std::uint32_t field : {kFixedInfoSignature, kStrucVersion, High(fileVersion), Low(fileVersion),
                              High(productVersion), Low(productVersion), kFileFlagsMask, 0u,
                              kFileOsNtWindows32, kFileTypeApp, 0u, 0u, 0u}) {
    AppendDword(out, field);
  }
  return out;
}

TNodeSpec VersionInfoNode(const TVersionBlockSpec& spec) {
  // The type must be 0, as ReadRoot refuses a text root. Without fixed info the value stays empty,
  // which it accepts.
  TNodeSpec root{std::string(kRootKey), 0, {}, {}, {}};
  if (spec.hasFixedInfo) root.value = FixedInfoBytes(spec.fileVersion, spec.productVersion);
  if (!spec.stringTables.empty()) root.children.push_back(StringFileInfoNode(spec.stringTables));
  if (!spec.translations.empty()) root.children.push_back(VarFileInfoNode(spec.translations));
  return root;
}

// Text node "A" with value "1" takes 6 header bytes and 4 key bytes, is padded to 12 and ends at
// 16 after the value. Its header then says length 16, value length 2 (units, NUL included) and
// type 1.
std::vector<unsigned char> WriteNode(const TNodeSpec& node) {
  std::vector<unsigned char> out(kHeaderSize, 0);
  const std::vector<unsigned char> key = Utf16WithNul(node.key);
  out.insert(out.end(), key.begin(), key.end());
  PadTo4(out);
  out.insert(out.end(), node.value.begin(), node.value.end());
  for (const TNodeSpec& child : node.children) {
    // Padding goes before a child, not after it, so the parent's length includes the gaps between
    // children but none after the last.
    PadTo4(out);
    const std::vector<unsigned char> bytes = WriteNode(child);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  // Must precede the casts below, which would silently cut a longer size to 16 bits. As the root
  // contains its children, the limit applies to the whole block.
  if (out.size() > 0xFFFF) throw std::length_error("version block node longer than 65535 bytes: " + node.key);
  const std::size_t trueValueLength = node.type == kTextType ? node.value.size() / 2 : node.value.size();
  PutWord(out, 0, static_cast<std::uint16_t>(out.size()));
  // An override changes this header field alone; the value bytes and the node's length stay true.
  PutWord(out, 2, node.valueLength.value_or(static_cast<std::uint16_t>(trueValueLength)));
  PutWord(out, 4, node.type);
  return out;
}

std::vector<unsigned char> WriteVersionBlock(const TVersionBlockSpec& spec) {
  return WriteNode(VersionInfoNode(spec));
}

}  // namespace glossmith::version_block
