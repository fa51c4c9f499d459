#include "platform/safe_save.h"

#include <cerrno>
#include <random>

#include "platform/errors.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glossmith {

namespace {

// Long names would make the temporary name too long for the file system.
constexpr size_t kMaxBaseInTempName = 160;
constexpr int kTempNameAttempts = 100;

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '/';
#endif
}

// The folder part of a path, separator included ("" for a bare name).
std::string FolderOf(const std::string& path) {
  size_t end = path.size();
  while (end > 0 && !IsSeparator(path[end - 1])) --end;
  return path.substr(0, end);
}

std::string BaseOf(const std::string& path) { return path.substr(FolderOf(path).size()); }

// A hidden name next to the target that no one else is likely to pick.
std::string TempNameFor(const std::string& target) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
#ifdef GLOSSMITH_FUZZ_BUILD
  // Fuzzing must meet the same names on every run to give the same verdict.
  static std::mt19937 random{1};
#else
  static std::mt19937 random{std::random_device{}()};
#endif
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
  std::string name = FolderOf(target) + "." + BaseOf(target).substr(0, kMaxBaseInTempName) + ".tmp-";
  for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
  return name;
}

}  // namespace

#ifdef _WIN32

namespace {

// The file a symbolic link finally names, so that the link itself survives.
std::string ResolveLinks(const std::string& fileName) {
  const DWORD attributes = GetFileAttributesA(fileName.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return fileName;
  HANDLE file = CreateFileA(fileName.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return fileName;
  std::string path(32768, '\0');
  const DWORD length = GetFinalPathNameByHandleA(file, path.data(), static_cast<DWORD>(path.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(file);
  if (length == 0 || length >= path.size()) return fileName;
  path.resize(length);
  return path;
}

class TempFile {
 public:
  TempFile(const std::string& target, const std::string& fileName) {
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
      name_ = TempNameFor(target);
      handle_ = CreateFileA(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ != INVALID_HANDLE_VALUE) return;
      if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    throw EFCreateError(fileName);
  }
  ~TempFile() {
    Close();
    if (!kept_) DeleteFileA(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
      DWORD written = 0;
      if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr) || written == 0) throw EWriteError();
      bytes.remove_prefix(written);
    }
    if (!FlushFileBuffers(handle_)) throw EWriteError();
    if (!Close()) throw EWriteError();
  }
  const std::string& Name() const { return name_; }
  void Keep() { kept_ = true; }

 private:
  bool Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

  std::string name_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool kept_ = false;
};

// The full name: Wine's ReplaceFileA fails on a bare relative one.
std::string FullPathOf(const std::string& path) {
  std::string full(32768, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return path;
  full.resize(length);
  return full;
}

// A program that holds the file open without sharing its deletion keeps the
// replace from happening; find that out before anything is written.
bool CanBeReplaced(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// Attributes the user set that the new content keeps.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

void SaveFileSafely(const std::string& fileName, std::string_view bytes) {
  if (fileName.empty()) throw EFCreateError(fileName);
  const std::string target = FullPathOf(ResolveLinks(fileName));
  const DWORD attributes = GetFileAttributesA(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    throw EFCreateError(fileName, EACCES);
  }
  if (exists && !CanBeReplaced(target)) throw EFCreateError(fileName, EACCES);
  TempFile temp(target, fileName);
  temp.Write(bytes);
  // ReplaceFileA keeps the original's access rights.
  const bool replaced = exists ? ReplaceFileA(target.c_str(), temp.Name().c_str(), nullptr,
                                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                               : MoveFileExA(temp.Name().c_str(), target.c_str(),
                                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!replaced) throw EFCreateError(fileName);
  temp.Keep();
  // Not every ReplaceFileA carries the attributes over (Wine's does not).
  if (exists && (attributes & kKeptAttributes) != 0) {
    const DWORD now = GetFileAttributesA(target.c_str());
    if (now != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(target.c_str(), now | (attributes & kKeptAttributes));
  }
}

#else

namespace {

constexpr int kMaxLinkHops = 40;

std::string ReadLink(const std::string& path, const std::string& fileName) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) throw EFCreateError(fileName);
    if (static_cast<size_t>(length) < target.size()) {
      target.resize(static_cast<size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// The file a chain of symbolic links finally names (which may not exist yet),
// so that the links themselves survive the save.
std::string ResolveLinks(const std::string& fileName) {
  std::string path = fileName;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::string target = ReadLink(path, fileName);
    path = (!target.empty() && target[0] == '/') ? target : FolderOf(path) + target;
  }
  throw EFCreateError(fileName);  // a loop of links
}

// Read-only by the permission bits, also for root, whom the system would let
// write anyway; for others, whatever denies them writing.
// Returns why (an errno value), 0 when it may be written.
int ReadOnlyReason(const std::string& path, const struct stat& info) {
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 ? errno : 0;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw EWriteError(written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// File systems that cannot sync say so; that is no failure of the write.
bool SyncFailed(int fd) { return fsync(fd) != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP; }

// Best effort: makes the rename itself survive a power cut.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

class TempFile {
 public:
  // An existing original lends its owner and permissions; a new file gets the
  // defaults a plain create would give (0666 less the umask).
  TempFile(const std::string& target, const std::string& fileName, const struct stat* original) {
    const mode_t mode = original ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
      name_ = TempNameFor(target);
      fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ >= 0) break;
      if (errno != EEXIST) throw EFCreateError(fileName, errno);
    }
    if (fd_ < 0) throw EFCreateError(fileName, EEXIST);
    if (original) {
      [[maybe_unused]] const int ignored = fchown(fd_, original->st_uid, original->st_gid);
      if (fchmod(fd_, original->st_mode & 07777) != 0) {
        const int reason = errno;
        Discard();
        throw EFCreateError(fileName, reason);
      }
    }
  }
  ~TempFile() { Discard(); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void Write(std::string_view bytes) {
    WriteAll(fd_, bytes);
    if (SyncFailed(fd_)) throw EWriteError(errno);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) throw EWriteError(errno);
  }
  const std::string& Name() const { return name_; }
  void Keep() { kept_ = true; }

 private:
  void Discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!kept_ && !name_.empty()) unlink(name_.c_str());
    kept_ = true;
  }

  std::string name_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

void SaveFileSafely(const std::string& fileName, std::string_view bytes) {
  if (fileName.empty() || IsSeparator(fileName.back())) throw EFCreateError(fileName);
  const std::string target = ResolveLinks(fileName);
  struct stat info {};
  const bool exists = stat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) throw EFCreateError(fileName, errno);
  if (exists && S_ISDIR(info.st_mode)) throw EFCreateError(fileName, EISDIR);
  // A device or a pipe has no file to replace, and one never ends or blocks.
  if (exists && !S_ISREG(info.st_mode)) throw ENotRegularFileError(fileName);
  if (const int reason = exists ? ReadOnlyReason(target, info) : 0) throw EFCreateError(fileName, reason);

  TempFile temp(target, fileName, exists ? &info : nullptr);
  temp.Write(bytes);
  if (rename(temp.Name().c_str(), target.c_str()) != 0) throw EFCreateError(fileName, errno);
  temp.Keep();
  SyncFolder(FolderOf(target));
}

#endif

}  // namespace glossmith
