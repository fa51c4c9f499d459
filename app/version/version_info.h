#pragma once
// The version resource of a Windows executable, read once through the
// system's version calls. Built on Windows only: elsewhere the program's
// version comes from glossmith_version.h. GUI-free.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace glossmith {

// One entry of a block's translation table.
struct TTranslation {
  std::uint16_t Language = 0;
  std::uint16_t CodePage = 0;
};

// The fixed part of a version block, in the block's own field order.
struct TFixedFileInfo {
  std::uint32_t Signature = 0;
  std::uint32_t StrucVersion = 0;
  std::uint32_t FileVersionMS = 0;
  std::uint32_t FileVersionLS = 0;
  std::uint32_t ProductVersionMS = 0;
  std::uint32_t ProductVersionLS = 0;
  std::uint32_t FileFlagsMask = 0;
  std::uint32_t FileFlags = 0;
  std::uint32_t FileOS = 0;
  std::uint32_t FileType = 0;
  std::uint32_t FileSubtype = 0;
  std::uint32_t FileDateMS = 0;
  std::uint32_t FileDateLS = 0;
};

// A file version as the fixed part holds it, most significant half first.
struct TFileVersion {
  std::uint32_t MostSignificant = 0;
  std::uint32_t LeastSignificant = 0;
};

// The four 16-bit parts joined by dots, each printed unsigned ("1.0.0.13").
std::string FormatFileVersion(std::uint32_t mostSignificant, std::uint32_t leastSignificant);

class TVersionInfo {
 public:
  // Reads the file's version block; a file without one (or that cannot be
  // read) gives an object whose queries answer "none". Only running out of
  // memory throws.
  explicit TVersionInfo(const std::string& fileName);
  ~TVersionInfo();
  TVersionInfo(const TVersionInfo&) = delete;
  TVersionInfo& operator=(const TVersionInfo&) = delete;

  const char* SourcePath() const { return sourcePath_.get(); }
  bool IsLoaded() const { return isLoaded_; }
  std::uint32_t BlockSize() const { return blockSize_; }
  const unsigned char* Block() const { return block_.get(); }
  std::uint32_t SizeHandle() const { return sizeHandle_; }

  // The first pair of the translation table; the others are never used.
  std::optional<TTranslation> TranslationEntry() const;
  // Language then code page as 8 upper-case hex digits ("040904E4"), or "".
  std::string TranslationKey() const;
  // A copy of the fixed part, when the block has one.
  std::optional<TFixedFileInfo> FixedInfo() const;
  std::optional<TFileVersion> FixedFileVersion() const;
  // The named text of the string table under TranslationKey(), or "".
  std::string StringValue(const std::string& name) const;
  // The FileVersion text exactly as held; the fixed version when that text
  // is missing or empty; "" when neither is there.
  std::string FileVersionText() const;

 private:
  void ReadBlock();
  // The value at a query path and its size in bytes, or nullopt.
  std::optional<std::pair<const void*, unsigned>> Query(const std::string& path) const;

  std::unique_ptr<char[]> sourcePath_;
  bool isLoaded_ = false;
  std::uint32_t blockSize_ = 0;
  std::unique_ptr<unsigned char[]> block_;
  std::uint32_t sizeHandle_ = 0;
};

}  // namespace glossmith
