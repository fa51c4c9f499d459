#pragma once
// Reading a VS_VERSIONINFO block. Every node is WORD wLength, WORD
// wValueLength, WORD wType, a NUL-terminated UTF-16LE key, padding to 32 bits,
// the value (wValueLength bytes, or UTF-16 units when wType is 1), padding,
// then the child nodes, each starting on a 32-bit boundary. Offsets and
// alignment count from the start of the block. Every read is checked against
// its node and the block, so a malformed block only ever answers "not there".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glossmith::version_block {

using Bytes = std::span<const unsigned char>;

inline constexpr std::size_t kHeaderSize = 6;
inline constexpr std::size_t kFixedInfoSize = 52;
inline constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
inline constexpr std::string_view kRootKey = "VS_VERSION_INFO";
inline constexpr std::uint16_t kTextType = 1;
// The real layout is four levels deep; anything deeper is not looked at.
inline constexpr int kMaxDepth = 8;

inline constexpr std::size_t AlignUp4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// A node that fits its place; all offsets are within the block.
struct TNode {
  std::size_t start = 0;
  std::size_t end = 0;  // start + wLength
  std::uint16_t type = 0;
  std::size_t keyStart = 0;
  std::size_t keyUnits = 0;  // without the NUL
  std::size_t valueStart = 0;
  std::size_t valueEnd = 0;
  std::size_t childrenStart = 0;

  bool IsText() const { return type == kTextType; }
  std::size_t ValueSize() const { return valueEnd - valueStart; }
};

// Little-endian reads; the caller has checked that the bytes are there.
std::uint16_t ReadWord(Bytes block, std::size_t offset);
std::uint32_t ReadDword(Bytes block, std::size_t offset);

// The node at offset when it ends by limit; a text value that claims more
// than its node holds is cut at the node's end, any other overlong value
// makes the node malformed.
std::optional<TNode> ReadNode(Bytes block, std::size_t offset, std::size_t limit);

// Compares the node's key with an 8-bit name, ignoring ASCII letter case.
bool KeyEquals(Bytes block, const TNode& node, std::string_view name);

// Calls visit(child) for each child in order while it returns true; a
// malformed child ends the walk, as nothing after it can be located.
template <class Visit>
void ForEachChild(Bytes block, const TNode& node, Visit visit) {
  std::size_t offset = AlignUp4(node.childrenStart);
  while (offset + kHeaderSize <= node.end) {
    const std::optional<TNode> child = ReadNode(block, offset, node.end);
    if (!child || !visit(*child)) return;
    offset = AlignUp4(child->end);
  }
}

// The root node when the block starts with a well-formed VS_VERSION_INFO
// header; the root's wLength (not the buffer) bounds everything below it.
std::optional<TNode> ReadRoot(Bytes block);

// The fixed part's bytes are present and carry the signature.
bool HasFixedInfo(Bytes block, const TNode& root);

// The node a query path names: "\" is the root, "\A\B" the child B of the
// root's child A. Empty path elements are skipped.
std::optional<TNode> FindPath(Bytes block, std::string_view path);

// A text value as 8-bit text: up to its NUL or its end; code units above 127
// become '?'.
std::string TextValue(Bytes block, const TNode& node);

// The first well-formed version block within a file's bytes (a root whose
// length fits the file and whose fixed part, when present, is signed).
std::optional<Bytes> FindVersionBlock(Bytes fileBytes);

}  // namespace glossmith::version_block
