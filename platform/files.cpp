/*
 * Tells what kind of thing a file name leads to, gives a file's identity on its volume, and reads
 * a whole file into a string, once with Windows calls and once with POSIX ones. ReadFileBytes asks
 * FileKindOf before opening and checks again on the open file, since the name may lead elsewhere
 * by then. A missing file passes the first check and fails at the open, as EFOpenError.
 */
#include "platform/files.h"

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

TFileKind FileKindOf(const std::string& fileName) {
  // FindFirstFileA takes * and ? as patterns; no file is named by one. (The
  // ? of a \\?\ long-name prefix is no pattern.)
  const size_t prefix = fileName.rfind("\\\\?\\", 0) == 0 ? 4 : 0;
  if (fileName.find_first_of("*?", prefix) != std::string::npos) return TFileKind::Missing;
  WIN32_FIND_DATAA data;
  HANDLE found = FindFirstFileA(fileName.c_str(), &data);
  if (found == INVALID_HANDLE_VALUE) return TFileKind::Missing;
  FindClose(found);
  return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? TFileKind::Regular : TFileKind::NotRegular;
}

std::optional<TFileIdentity> FileIdentityOf(const std::string& fileName) {
  // Asks for attributes only and shares everything, so a file that others hold open can still be
  // identified. Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened.
  HANDLE file =
      CreateFileA(fileName.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  if (!known) return std::nullopt;
  // The two halves make one 64-bit number: high 1 and low 5 give 4294967301. The volume's serial
  // number goes in front because an index is unique only within its volume.
  const std::uint64_t index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return TFileIdentity{std::to_string(info.dwVolumeSerialNumber) + "-" + std::to_string(index), info.nNumberOfLinks};
}

std::string ReadFileBytes(const std::string& fileName) {
  if (FileKindOf(fileName) == TFileKind::NotRegular) throw ENotRegularFileError(fileName);
  // Sharing for reading only keeps writers out until the handle is closed; if another program
  // already has the file open for writing, the open fails.
  HANDLE file = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFOpenError(fileName);
  // Pipes and devices (CON, COM1, ...) could keep the reader waiting for ever.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    throw ENotRegularFileError(fileName);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    // A failure midway drops what was read so far, so the caller gets the whole file or an
    // exception.
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
      CloseHandle(file);
      throw EFOpenError(fileName);
    }
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  CloseHandle(file);
  return bytes;
}

#else

TFileKind FileKindOf(const std::string& fileName) {
  struct stat info {};
  // Missing also covers a name that stat cannot reach, such as one in a folder without search
  // permission. Links are followed, so the target's kind counts.
  if (fileName.empty() || stat(fileName.c_str(), &info) != 0) return TFileKind::Missing;
  return S_ISREG(info.st_mode) ? TFileKind::Regular : TFileKind::NotRegular;
}

std::optional<TFileIdentity> FileIdentityOf(const std::string& fileName) {
  struct stat info {};
  if (fileName.empty() || stat(fileName.c_str(), &info) != 0) return std::nullopt;
  // An inode number is unique only within its device, hence both in the text.
  return TFileIdentity{std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino),
                       static_cast<std::uint64_t>(info.st_nlink)};
}

namespace {
// Owns one descriptor and closes it on every way out of ReadFileBytes, exceptions included.
// Copying is barred, as two owners would close the same number twice. A negative value, from a
// failed open, is left alone.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};
}  // namespace

std::string ReadFileBytes(const std::string& fileName) {
  // Devices are not even opened: opening some of them does something.
  if (FileKindOf(fileName) == TFileKind::NotRegular) throw ENotRegularFileError(fileName);
  // Non-blocking open, so that a pipe put there since cannot stall us.
  FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat info {};
  // fstat looks at the file actually opened, whatever the name leads to by now.
  if (file.get() < 0 || fstat(file.get(), &info) != 0) throw EFOpenError(fileName);
  if (!S_ISREG(info.st_mode)) throw ENotRegularFileError(fileName);
  const int flags = fcntl(file.get(), F_GETFL);
  // Non-blocking mode was wanted for the open alone; the reads below run in the ordinary mode.
  if (flags >= 0) fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
  std::string bytes;
  // The size is only a hint to save reallocations. The loop reads until read gives 0, so a file
  // that grows or reports size 0 is still read to its end.
  if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      // A signal arrived before any byte was read; nothing is lost by asking again.
      if (errno == EINTR) continue;
      throw EFOpenError(fileName);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

#endif

// False for a folder or device as well, though something of that name is there.
bool FileExists(const std::string& fileName) { return FileKindOf(fileName) == TFileKind::Regular; }

}  // namespace glossmith
