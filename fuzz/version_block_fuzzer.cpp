// The stand-ins for the Windows version calls on any file: the size query
// and the copy agree, and every query answers "not there" or points at a
// value that lies wholly inside the caller's buffer (texts NUL-terminated,
// the fixed part signed and whole).
//
// The input is the file; it lives in a memory file so that the calls read it
// by name as they read the program itself.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/version/version_api.h"
#include "app/version/version_block.h"
#include "app/version/version_info.h"
#include "fuzz_check.h"

namespace glossmith::fuzz {
namespace {

namespace vb = version_block;

class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("glossmith-fuzz", 0)), name_("/proc/self/fd/" + std::to_string(fd_)) {
    Require(fd_ >= 0, "a memory file can be made");
  }
  void Fill(const std::uint8_t* data, std::size_t size) {
    Require(ftruncate(fd_, 0) == 0 && pwrite(fd_, data, size, 0) == static_cast<ssize_t>(size), "the file is written");
  }
  const std::string& Name() const { return name_; }

 private:
  int fd_;
  std::string name_;
};

struct Answer {
  const unsigned char* value = nullptr;
  winver::UINT size = 0;
};

// Queries path and checks that an answer lies inside [buffer, buffer + length).
bool Query(const std::vector<unsigned char>& buffer, const std::string& path, Answer& answer) {
  void* value = nullptr;
  if (winver::VerQueryValueA(buffer.data(), path.c_str(), &value, &answer.size) == 0) return false;
  answer.value = static_cast<const unsigned char*>(value);
  Require(answer.value >= buffer.data() && answer.value <= buffer.data() + buffer.size() &&
              answer.size <= static_cast<std::size_t>(buffer.data() + buffer.size() - answer.value),
          "an answer lies inside the caller's buffer");
  return true;
}

void CheckText(const std::vector<unsigned char>& buffer, const std::string& path) {
  Answer answer;
  if (!Query(buffer, path, answer)) return;
  Require(answer.size >= 1 && answer.value[answer.size - 1] == 0, "a text ends with its NUL");
  const auto* text = reinterpret_cast<const char*>(answer.value);
  Require(std::strlen(text) == answer.size - 1, "a text's size counts its characters and the NUL");
  for (std::size_t i = 0; i + 1 < answer.size; ++i) Require(answer.value[i] < 128, "texts are 7-bit, '?' for the rest");
}

// An 8-bit name for a node's key, or false when a unit does not fit.
bool KeyText(vb::Bytes block, const vb::TNode& node, std::string& key) {
  key.clear();
  for (std::size_t i = 0; i < node.keyUnits; ++i) {
    const std::uint16_t unit = vb::ReadWord(block, node.keyStart + 2 * i);
    if (unit == 0 || unit > 127 || unit == '\\') return false;
    key.push_back(static_cast<char>(unit));
  }
  return true;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

// Every text the block holds, by the path a caller would ask for. Only the
// first child of a name (in any letter case) is reached by its path.
void CheckEveryText(const std::vector<unsigned char>& buffer, vb::Bytes block, const vb::TNode& node,
                    const std::string& path, int depth) {
  if (depth > vb::kMaxDepth) return;
  std::vector<std::string> seen;
  vb::ForEachChild(block, node, [&](const vb::TNode& child) {
    std::string key;
    if (!KeyText(block, child, key) || key.empty()) return true;
    if (std::find(seen.begin(), seen.end(), Lowered(key)) != seen.end()) return true;
    seen.push_back(Lowered(key));
    const std::string childPath = path + "\\" + key;
    if (child.IsText()) CheckText(buffer, childPath);
    CheckEveryText(buffer, block, child, childPath, depth + 1);
    return true;
  });
}

}  // namespace
}  // namespace glossmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  static fuzz::MemoryFile file;
  file.Fill(data, size);
  const char* name = file.Name().c_str();

  const std::optional<version_block::Bytes> found = version_block::FindVersionBlock(version_block::Bytes(data, size));
  if (found) {
    Require(found->data() >= data && found->data() + found->size() <= data + size, "a found block lies in the file");
    Require(version_block::ReadRoot(*found).has_value(), "a found block has a well-formed root");
  }
  winver::DWORD handle = 1;
  const winver::DWORD needed = winver::GetFileVersionInfoSizeA(name, &handle);
  Require(handle == 0, "the handle is always 0");
  Require((needed != 0) == found.has_value(), "the size query finds the block the scan finds");
  if (needed == 0) return 0;

  std::vector<unsigned char> tooSmall(needed - 1);
  Require(winver::GetFileVersionInfoA(name, 0, needed - 1, tooSmall.data()) == 0, "a short buffer is refused");
  std::vector<unsigned char> buffer(needed);  // exactly as large as asked: ASan sees any overrun
  Require(winver::GetFileVersionInfoA(name, 0, needed, buffer.data()) != 0, "the block is copied");
  Require(std::memcmp(buffer.data(), found->data(), found->size()) == 0, "the copy starts with the block");

  fuzz::Answer answer;
  if (fuzz::Query(buffer, "\\", answer)) {
    Require(answer.size == sizeof(winver::VS_FIXEDFILEINFO), "the fixed part is whole");
    std::uint32_t signature = 0;
    std::memcpy(&signature, answer.value, sizeof signature);
    Require(signature == version_block::kFixedInfoSignature, "the fixed part is signed");
  }
  fuzz::Query(buffer, "\\VarFileInfo\\Translation", answer);
  for (const char* odd : {"", "\\\\", "\\StringFileInfo\\\\", "\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l"}) {
    fuzz::Query(buffer, odd, answer);
  }
  const version_block::Bytes block(buffer.data(), found->size());
  if (const auto root = version_block::ReadRoot(block)) fuzz::CheckEveryText(buffer, block, *root, "", 0);

  // The reader behind the About box on the same file.
  const TVersionInfo info(file.Name());
  Require(info.IsLoaded(), "the About box's reader loads the same block");
  const std::string version = info.FileVersionText();
  Require(version.find('\0') == std::string::npos, "the version text is one text");
  return 0;
}
