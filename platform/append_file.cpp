/*
 * Keeps one file open together with size_, the length known to be good. The constructor cuts the
 * file to that length, Append writes beyond it and raises it only once the bytes are synced, and a
 * failed Append cuts back to it. Windows writes wherever the file pointer stands, while the POSIX
 * half passes an offset to each write.
 */
#include "platform/append_file.h"

#include <utility>

#include "platform/errors.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace glossmith {

#ifdef _WIN32

namespace {

// SetEndOfFile cuts at the file pointer, so the pointer moves first; it stays there, where the
// next write must begin.
bool CutAt(HANDLE file, std::uint64_t size) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a 32-bit count, so 2.5 GiB goes out as 1, 1 and 0.5 GiB.
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return FlushFileBuffers(file) != 0;
}

}  // namespace

TDurableAppendFile::TDurableAppendFile(const std::string& fileName, std::uint64_t keptSize) : size_(keptSize) {
  // Others may read it, and it may be deleted or renamed while open.
  HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFOpenError(fileName);
  LARGE_INTEGER current{};
  // A file shorter than keptSize is refused before CutAt, which would lengthen it instead. With
  // keptSize 100, a file of 120 bytes is cut and flushed; one of 100 needs no flush.
  const bool usable = GetFileSizeEx(file, &current) && static_cast<std::uint64_t>(current.QuadPart) >= keptSize &&
                      CutAt(file, keptSize) &&
                      (static_cast<std::uint64_t>(current.QuadPart) == keptSize || FlushFileBuffers(file));
  if (!usable) {
    CloseHandle(file);
    throw EFOpenError(fileName);
  }
  handle_ = file;
}

void TDurableAppendFile::Append(std::string_view bytes) {
  if (broken_) throw EWriteError();
  HANDLE file = static_cast<HANDLE>(handle_);
  if (WriteAll(file, bytes)) {
    size_ += bytes.size();
    return;
  }
  // size_ still holds the length before this call. If the cut reaches the disk, broken_ stays
  // false and a later Append may try again.
  broken_ = !(CutAt(file, size_) && FlushFileBuffers(file));
  throw EWriteError();
}

void TDurableAppendFile::Close() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}

#else

namespace {

// File systems that cannot sync say so; that is no failure of the write.
bool SyncFailed(int fd) { return fdatasync(fd) != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP; }

bool WriteAllAt(int fd, std::string_view bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    // An interrupted call wrote nothing, so the same bytes go again at the same offset.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return !SyncFailed(fd);
}

bool CutAt(int fd, std::uint64_t size) { return ftruncate(fd, static_cast<off_t>(size)) == 0 && !SyncFailed(fd); }

}  // namespace

TDurableAppendFile::TDurableAppendFile(const std::string& fileName, std::uint64_t keptSize) : size_(keptSize) {
  // O_NONBLOCK keeps open from waiting on a pipe without a reader; S_ISREG then turns away
  // whatever is not a regular file.
  const int fd = open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat info {};
  const bool usable = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      static_cast<std::uint64_t>(info.st_size) >= keptSize &&
                      (static_cast<std::uint64_t>(info.st_size) == keptSize || CutAt(fd, keptSize));
  if (!usable) {
    if (fd >= 0) close(fd);
    throw EFOpenError(fileName);
  }
  fd_ = fd;
}

void TDurableAppendFile::Append(std::string_view bytes) {
  if (broken_) throw EWriteError();
  if (WriteAllAt(fd_, bytes, size_)) {
    size_ += bytes.size();
    return;
  }
  broken_ = !CutAt(fd_, size_);
  throw EWriteError();
}

void TDurableAppendFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

#endif

TDurableAppendFile::~TDurableAppendFile() { Close(); }

// The members' initializers run first, so the Close inside the assignment finds nothing to close.
TDurableAppendFile::TDurableAppendFile(TDurableAppendFile&& other) noexcept { *this = std::move(other); }

TDurableAppendFile& TDurableAppendFile::operator=(TDurableAppendFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
#ifdef _WIN32
  // The source is left without a handle, so its destructor cannot close this one.
  handle_ = std::exchange(other.handle_, nullptr);
#else
  fd_ = std::exchange(other.fd_, -1);
#endif
  size_ = other.size_;
  broken_ = other.broken_;
  return *this;
}

}  // namespace glossmith
