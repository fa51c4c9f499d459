#pragma once
// A file that only grows at its end, each addition on the disk before the call
// returns, and never left holding a torn addition while it is open.
#include <cstdint>
#include <string>
#include <string_view>

namespace glossmith {

class TDurableAppendFile {
 public:
  // Opens an existing regular file for writing after its first `keptSize`
  // bytes; whatever follows them is cut off first. Throws EFOpenError.
  TDurableAppendFile(const std::string& fileName, std::uint64_t keptSize);
  ~TDurableAppendFile();
  TDurableAppendFile(TDurableAppendFile&& other) noexcept;
  TDurableAppendFile& operator=(TDurableAppendFile&& other) noexcept;
  TDurableAppendFile(const TDurableAppendFile&) = delete;
  TDurableAppendFile& operator=(const TDurableAppendFile&) = delete;

  // Writes the bytes at the end and waits for the disk (fdatasync,
  // FlushFileBuffers). Throws EWriteError when they could not all be written
  // or synced; the file is then cut back to its size before the call. Should
  // even that fail, every later Append throws EWriteError at once, so nothing
  // is ever added after a torn addition.
  void Append(std::string_view bytes);

  std::uint64_t Size() const { return size_; }

 private:
  void Close();

#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
  std::uint64_t size_ = 0;
  bool broken_ = false;
};

}  // namespace glossmith
