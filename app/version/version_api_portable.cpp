// Stand-ins for the Windows version calls where there are no PE resources: the
// version block is found by its layout anywhere in the file's bytes.
//
// A filled buffer holds the block, then (from the next 32-bit boundary) an
// area with an 8-bit copy of every text value, at half the value's offset in
// the block. Distinct values never share bytes, so their copies never overlap,
// and a value's copy with its NUL always fits in half the block plus one.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/version/version_api.h"
#include "app/version/version_block.h"

namespace glossmith::winver {

namespace {

using version_block::Bytes;
using version_block::TNode;

std::size_t TextAreaOffset(std::size_t blockLength) { return version_block::AlignUp4(blockLength); }

std::size_t BufferSize(std::size_t blockLength) {
  return TextAreaOffset(blockLength) + version_block::AlignUp4(blockLength / 2 + 1);
}

// The file's bytes; empty when it cannot be read (missing, a folder, no access).
std::vector<unsigned char> ReadWholeFile(const char* fileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return {};
  std::ifstream file(fileName, std::ios::binary);
  std::vector<unsigned char> bytes;
  char chunk[65536];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + file.gcount());
  }
  if (file.bad()) return {};
  return bytes;
}

// The file's first version block, copied out; empty when there is none.
std::vector<unsigned char> LoadBlock(const char* fileName) {
  if (fileName == nullptr) return {};
  const std::vector<unsigned char> bytes = ReadWholeFile(fileName);
  const std::optional<Bytes> block = version_block::FindVersionBlock(bytes);
  if (!block) return {};
  return std::vector<unsigned char>(block->begin(), block->end());
}

void CopyTextValues(Bytes block, const TNode& node, char* textArea, int depth) {
  if (node.IsText()) {
    const std::string text = version_block::TextValue(block, node);
    std::memcpy(textArea + node.valueStart / 2, text.c_str(), text.size() + 1);
  }
  if (depth >= version_block::kMaxDepth) return;
  version_block::ForEachChild(block, node, [&](const TNode& child) {
    CopyTextValues(block, child, textArea, depth + 1);
    return true;
  });
}

// The block that a filled buffer starts with, bounded by its own wLength.
Bytes BlockOf(const unsigned char* data) { return Bytes(data, version_block::ReadWord(Bytes(data, 2), 0)); }

}  // namespace

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
  if (handle != nullptr) *handle = 0;
  const std::vector<unsigned char> block = LoadBlock(fileName);
  return block.empty() ? 0 : static_cast<DWORD>(BufferSize(block.size()));
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD /*handle*/, DWORD len, void* data) {
  const std::vector<unsigned char> block = LoadBlock(fileName);
  if (block.empty() || data == nullptr || len < BufferSize(block.size())) return 0;
  auto* bytes = static_cast<unsigned char*>(data);
  std::memset(bytes, 0, BufferSize(block.size()));
  std::memcpy(bytes, block.data(), block.size());
  const Bytes copy(bytes, block.size());
  const std::optional<TNode> root = version_block::ReadRoot(copy);
  if (root) CopyTextValues(copy, *root, reinterpret_cast<char*>(bytes + TextAreaOffset(copy.size())), 0);
  return 1;
}

BOOL VerQueryValueA(const void* data, const char* subBlock, void** buffer, UINT* len) {
  if (data == nullptr || subBlock == nullptr) return 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  const Bytes block = BlockOf(bytes);
  const std::optional<TNode> node = version_block::FindPath(block, subBlock);
  if (!node) return 0;
  const unsigned char* result = bytes + node->valueStart;
  std::size_t size = node->ValueSize();
  if (node->start == 0) {
    if (!version_block::HasFixedInfo(block, *node)) return 0;
  } else if (node->IsText()) {
    result = bytes + TextAreaOffset(block.size()) + node->valueStart / 2;
    size = version_block::TextValue(block, *node).size() + 1;
  }
  if (buffer != nullptr) *buffer = const_cast<unsigned char*>(result);
  if (len != nullptr) *len = static_cast<UINT>(size);
  return 1;
}

}  // namespace glossmith::winver
