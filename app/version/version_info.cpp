/*
 * Loads a file's version block once, on construction, and answers later questions from that
 * buffer. Lookups go through Query, which hands out pointers into block_; the public methods copy
 * what they need, so their results outlive the object. String lookups depend on the translation
 * table, since its first pair names the string table to read.
 */
#include "app/version/version_info.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winver.h>

#include <cstdio>
#include <cstring>

namespace glossmith {

namespace {

constexpr const char* kTranslationPath = "\\VarFileInfo\\Translation";
constexpr const char* kFixedInfoPath = "\\";
constexpr const char* kStringTablePath = "\\StringFileInfo\\";

// FixedInfo copies raw bytes into TFixedFileInfo, so its size must equal the system structure's.
static_assert(sizeof(TFixedFileInfo) == sizeof(VS_FIXEDFILEINFO));

std::uint16_t LittleEndianWord(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace

std::string FormatFileVersion(std::uint32_t mostSignificant, std::uint32_t leastSignificant) {
  char text[32];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned{mostSignificant >> 16}, unsigned{mostSignificant & 0xFFFF},
                unsigned{leastSignificant >> 16}, unsigned{leastSignificant & 0xFFFF});
  return text;
}

// The extra byte holds the terminating NUL, which the copy below includes; the version calls take
// the path as a C string.
TVersionInfo::TVersionInfo(const std::string& fileName) : sourcePath_(std::make_unique<char[]>(fileName.size() + 1)) {
  std::memcpy(sourcePath_.get(), fileName.c_str(), fileName.size() + 1);
  ReadBlock();
}

TVersionInfo::~TVersionInfo() = default;

// The size call comes first because it determines the buffer. If it gives 0, block_ stays null; if
// only the second call fails, blockSize_ and block_ remain set, so isLoaded_ is what tells whether
// the contents count.
void TVersionInfo::ReadBlock() {
  isLoaded_ = false;
  DWORD handle = 0;
  blockSize_ = GetFileVersionInfoSizeA(sourcePath_.get(), &handle);
  sizeHandle_ = handle;
  if (blockSize_ == 0) return;
  block_ = std::make_unique<unsigned char[]>(blockSize_);
  isLoaded_ = GetFileVersionInfoA(sourcePath_.get(), sizeHandle_, blockSize_, block_.get()) != 0;
}

// The returned pointer is not owned by the caller and is valid only while this object lives.
std::optional<std::pair<const void*, unsigned>> TVersionInfo::Query(const std::string& path) const {
  if (!isLoaded_) return std::nullopt;
  void* value = nullptr;
  UINT size = 0;
  if (VerQueryValueA(block_.get(), path.c_str(), &value, &size) == 0 || value == nullptr) {
    return std::nullopt;
  }
  return std::pair<const void*, unsigned>(value, size);
}

std::optional<TTranslation> TVersionInfo::TranslationEntry() const {
  const auto value = Query(kTranslationPath);
  // One pair takes four bytes; a shorter value cannot be read as an entry.
  if (!value || value->second < 4) return std::nullopt;
  const auto* bytes = static_cast<const unsigned char*>(value->first);
  return TTranslation{LittleEndianWord(bytes), LittleEndianWord(bytes + 2)};
}

std::string TVersionInfo::TranslationKey() const {
  const std::optional<TTranslation> entry = TranslationEntry();
  if (!entry) return {};
  // Room for eight digits and the NUL; a 16-bit number never needs more than four hex digits.
  char key[9];
  std::snprintf(key, sizeof key, "%04X%04X", unsigned{entry->Language}, unsigned{entry->CodePage});
  return key;
}

std::optional<TFixedFileInfo> TVersionInfo::FixedInfo() const {
  const auto value = Query(kFixedInfoPath);
  if (!value || value->second < sizeof(TFixedFileInfo)) return std::nullopt;
  TFixedFileInfo info;
  // Copying bytes makes no demand on the alignment of the value within the block.
  std::memcpy(&info, value->first, sizeof info);
  return info;
}

std::optional<TFileVersion> TVersionInfo::FixedFileVersion() const {
  const std::optional<TFixedFileInfo> info = FixedInfo();
  if (!info) return std::nullopt;
  return TFileVersion{info->FileVersionMS, info->FileVersionLS};
}

std::string TVersionInfo::StringValue(const std::string& name) const {
  // With the pair 0409 and 04E4, the name FileVersion gives
  // "\StringFileInfo\040904E4\FileVersion".
  const auto value = Query(kStringTablePath + TranslationKey() + "\\" + name);
  if (!value) return {};
  const auto* text = static_cast<const char*>(value->first);
  // The reported size may count the closing NUL, so the text ends at the first NUL, and at the
  // size if there is none.
  return std::string(text, strnlen(text, value->second));
}

std::string TVersionInfo::FileVersionText() const {
  std::string text = StringValue("FileVersion");
  if (text.empty() && isLoaded_) {
    if (const std::optional<TFileVersion> fixed = FixedFileVersion()) {
      text = FormatFileVersion(fixed->MostSignificant, fixed->LeastSignificant);
    }
  }
  return text;
}

}  // namespace glossmith
