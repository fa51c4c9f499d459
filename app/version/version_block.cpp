/*
 * Parses a version block in place, keeping offsets instead of copying its parts. ReadNode does the
 * bounds checks for one node; the root check, the path search and the text reader build on the
 * offsets it returns, so a TNode is meaningful only with the span it was read from. To find a
 * block in a whole file, the code searches for the root key, steps back over the header in front
 * of it and puts the candidate through the same root check that later queries use.
 */
#include "app/version/version_block.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace glossmith::version_block {

namespace {

char AsciiLower(unsigned c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }

// The UTF-16LE bytes of the root key and its NUL, made at run time so that
// the program's own bytes never hold a stray copy a file scan could meet.
std::vector<unsigned char> RootKeyPattern() {
  std::vector<unsigned char> pattern;
  for (char c : kRootKey) {
    pattern.push_back(static_cast<unsigned char>(c));
    pattern.push_back(0);
  }
  // The closing NUL keeps a longer key that merely begins with the same letters from matching.
  // With 15 letters the pattern is 32 bytes long.
  pattern.insert(pattern.end(), {0, 0});
  return pattern;
}

// Units of the NUL-terminated key starting at offset, or nullopt when no NUL
// comes before end.
std::optional<std::size_t> KeyUnits(Bytes block, std::size_t offset, std::size_t end) {
  // Moves by whole units, so a single odd byte before end is not read.
  for (std::size_t at = offset; at + 2 <= end; at += 2) {
    if (ReadWord(block, at) == 0) return (at - offset) / 2;
  }
  return std::nullopt;
}

// ReadRoot accepts a value of 0 or 52 bytes by size alone; this also asks a 52-byte value for its
// signature, which weeds out places where the key text merely happens to occur.
bool IsPlausibleRoot(Bytes block) {
  const std::optional<TNode> root = ReadRoot(block);
  if (!root) return false;
  return root->ValueSize() == 0 || HasFixedInfo(block, *root);
}

}  // namespace

std::uint16_t ReadWord(Bytes block, std::size_t offset) {
  return static_cast<std::uint16_t>(block[offset] | block[offset + 1] << 8);
}

std::uint32_t ReadDword(Bytes block, std::size_t offset) {
  // The cast comes before the shift because ReadWord's result would otherwise be promoted to a
  // signed int, and a high word such as 0xFEEF does not fit there once shifted by 16.
  return ReadWord(block, offset) | static_cast<std::uint32_t>(ReadWord(block, offset + 2)) << 16;
}

std::optional<TNode> ReadNode(Bytes block, std::size_t offset, std::size_t limit) {
  limit = std::min(limit, block.size());
  // The order matters: offset is compared with limit first, so that the unsigned subtraction
  // cannot wrap.
  if (offset > limit || limit - offset < kHeaderSize) return std::nullopt;
  const std::size_t length = ReadWord(block, offset);
  // The lower bound also keeps ForEachChild moving: a node of length 0 would otherwise be read
  // again at the same offset without end.
  if (length < kHeaderSize || length > limit - offset) return std::nullopt;
  TNode node;
  node.start = offset;
  node.end = offset + length;
  node.type = ReadWord(block, offset + 4);
  node.keyStart = offset + kHeaderSize;
  const std::optional<std::size_t> keyUnits = KeyUnits(block, node.keyStart, node.end);
  if (!keyUnits) return std::nullopt;
  node.keyUnits = *keyUnits;
  const std::size_t valueLength = ReadWord(block, offset + 2);
  const std::size_t valueBytes = node.IsText() ? valueLength * 2 : valueLength;
  // For the root, the key starts at 6 and takes 30 bytes plus its NUL, which gives 38, aligned to
  // 40; a 52-byte value then ends at 92. A node without a value may stop before that padding, so
  // the start is held at node.end and the subtraction below cannot wrap.
  node.valueStart = std::min(AlignUp4(node.keyStart + 2 * node.keyUnits + 2), node.end);
  if (valueBytes > node.end - node.valueStart) {
    if (!node.IsText()) return std::nullopt;
    node.valueEnd = node.end;
  } else {
    node.valueEnd = node.valueStart + valueBytes;
  }
  // Not yet aligned; ForEachChild rounds it up before it reads the first child.
  node.childrenStart = node.valueEnd;
  return node;
}

bool KeyEquals(Bytes block, const TNode& node, std::string_view name) {
  // Equal lengths also keep the reads below inside the key, whose extent ReadNode has checked.
  if (node.keyUnits != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned unit = ReadWord(block, node.keyStart + 2 * i);
    const auto byte = static_cast<unsigned char>(name[i]);
    if (unit > 127 || byte > 127 || AsciiLower(unit) != AsciiLower(byte)) return false;
  }
  return true;
}

std::optional<TNode> ReadRoot(Bytes block) {
  std::optional<TNode> root = ReadNode(block, 0, block.size());
  if (!root || root->IsText() || !KeyEquals(block, *root, kRootKey)) return std::nullopt;
  if (root->ValueSize() != 0 && root->ValueSize() != kFixedInfoSize) return std::nullopt;
  return root;
}

bool HasFixedInfo(Bytes block, const TNode& root) {
  // The size test must come first: it guarantees that the four signature bytes exist.
  return root.ValueSize() == kFixedInfoSize && ReadDword(block, root.valueStart) == kFixedInfoSignature;
}

// Walks one path element per turn. For "\StringFileInfo\040904E4" the first element is empty and
// skipped, the second runs from 1 to 15 and the last from 16 to the end. A missing child empties
// node, which ends the loop with nullopt.
std::optional<TNode> FindPath(Bytes block, std::string_view path) {
  std::optional<TNode> node = ReadRoot(block);
  int depth = 0;
  std::size_t at = 0;
  while (node && at < path.size()) {
    const std::size_t next = std::min(path.find('\\', at), path.size());
    const std::string_view name = path.substr(at, next - at);
    at = next + 1;
    if (name.empty()) continue;
    if (++depth > kMaxDepth) return std::nullopt;
    std::optional<TNode> found;
    ForEachChild(block, *node, [&](const TNode& child) {
      // The child is copied because it lives only during the visit. Returning false then stops the
      // walk, so the first of several equal keys wins.
      if (KeyEquals(block, child, name)) found = child;
      return !found;
    });
    node = found;
  }
  return node;
}

// Gives one char per UTF-16 unit, so the result never exceeds half the value's bytes. The text
// area of a filled buffer relies on this.
std::string TextValue(Bytes block, const TNode& node) {
  std::string text;
  for (std::size_t at = node.valueStart; at + 2 <= node.valueEnd; at += 2) {
    const std::uint16_t unit = ReadWord(block, at);
    if (unit == 0) break;
    text.push_back(unit < 128 ? static_cast<char>(unit) : '?');
  }
  return text;
}

// The result is a view into fileBytes and is valid only as long as those bytes are.
std::optional<Bytes> FindVersionBlock(Bytes fileBytes) {
  const std::vector<unsigned char> pattern = RootKeyPattern();
  // The searcher keeps iterators into pattern, so pattern has to outlive it.
  const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
  auto from = fileBytes.begin();
  while (true) {
    const auto hit = std::search(from, fileBytes.end(), searcher);
    if (hit == fileBytes.end()) return std::nullopt;
    const auto keyOffset = static_cast<std::size_t>(hit - fileBytes.begin());
    // A hit nearer to the start than this has no room for a header before it.
    if (keyOffset >= kHeaderSize) {
      const Bytes candidate = fileBytes.subspan(keyOffset - kHeaderSize);
      const std::size_t length = ReadWord(candidate, 0);
      // The length must be checked before first() is called, which requires a count within the
      // span.
      if (length <= candidate.size() && IsPlausibleRoot(candidate.first(length))) {
        return candidate.first(length);
      }
    }
    // Goes on one byte after a rejected hit, so a false match does not hide a real block further
    // on.
    from = hit + 1;
  }
}

}  // namespace glossmith::version_block
