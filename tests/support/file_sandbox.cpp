/*
 * Makes and removes scratch folders, reads and writes whole files, and creates names that exist
 * but resist being read. The Windows and POSIX halves each define the sandbox's set-up and
 * clean-up and the odd-name helpers, while listing, reading, writing and permissions are shared
 * between them. Both destructors keep one order: first let go of what pins the folder (open
 * handles or mounts), then lift read-only marks, then delete. Clean-up ignores errors since it
 * runs in destructors; helpers that fail throw, except the two mount calls, which return false and
 * put the reason in whyNot.
 */
#include "tests/support/file_sandbox.h"

#include <sys/stat.h>

#ifdef _WIN32
#include <windows.h>

#include <mutex>
#include <random>
#include <utility>
#else
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace glossmith::test {

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// Files that MakeSocket holds open, by name, until their sandbox goes.
std::mutex heldFilesLock;
std::vector<std::pair<std::string, HANDLE>> heldFiles;

void ReleaseHeldFiles(const std::string& folder) {
  const std::lock_guard<std::mutex> lock(heldFilesLock);
  std::erase_if(heldFiles, [&](const auto& held) {
    // rfind with position 0 can match only at the very start, so this is a starts-with test on the
    // full name.
    if (held.first.rfind(folder, 0) != 0) return false;
    CloseHandle(held.second);
    return true;
  });
}

}  // namespace

TFileSandbox::TFileSandbox() {
  std::random_device random;
  for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
    const fs::path folder = fs::temp_directory_path() / ("glossmith-test-" + std::to_string(random()));
    // create_directory returns false for a folder that already exists, which leaves folder_ empty
    // and sends the loop on to another random name.
    if (fs::create_directory(folder)) folder_ = folder.string();
  }
  if (folder_.empty()) throw std::runtime_error("cannot make a sandbox folder");
}

TFileSandbox::~TFileSandbox() {
  // Must come before remove_all: Windows does not delete a file while a handle opened without
  // delete sharing is still on it.
  ReleaseHeldFiles(folder_);
  std::error_code ignored;
  // Read-only files and folders must be writable again to be removed.
  for (auto it = fs::recursive_directory_iterator(folder_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    SetFileAttributesA(it->path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  fs::remove_all(folder_, ignored);
}

bool TFileSandbox::MountTmpfs(const std::string&, size_t, std::string& whyNot) {
  whyNot = "Windows has no tmpfs to mount";
  return false;
}

bool TFileSandbox::RemountReadOnly(const std::string&, std::string& whyNot) {
  whyNot = "Windows has no tmpfs to remount";
  return false;
}

void MakeSocket(const std::string& fileName) {
  // The handle has write access, so an open whose share mode does not allow other writers is
  // refused for as long as it lives. CREATE_ALWAYS makes the file, or empties one already there.
  const HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + fileName + " open");
  const std::lock_guard<std::mutex> lock(heldFilesLock);
  heldFiles.emplace_back(fileName, file);
}

bool IgnoresFolderPermissions(const TFileSandbox&) {
  return true;  // a read-only attribute on a folder never stops creating files in it
}

std::string SocketReadError(const std::string& fileName) { return "Cannot open file " + fileName; }

std::vector<std::string> NotRegularFiles(const TFileSandbox& sandbox) { return {sandbox.Folder()}; }

#else

TFileSandbox::TFileSandbox() {
  std::string pattern = (fs::temp_directory_path() / "glossmith-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X in place, hence the mutable string, and creates
  // the folder in the same step.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a sandbox folder");
  folder_ = pattern;
}

TFileSandbox::~TFileSandbox() {
  // Newest first, so that a mount made inside another goes before the one that holds it.
  // MNT_DETACH takes the mount out of the tree even while something still uses it.
  for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) umount2(mount->c_str(), MNT_DETACH);
  std::error_code ignored;
  // Folders made read-only by a test must be writable again to be emptied.
  for (auto it = fs::recursive_directory_iterator(folder_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    // The iterator opens a folder only on the next increment, so access granted at this point is
    // in time for the walk to descend into it.
    if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(folder_, ignored);
}

bool TFileSandbox::MountTmpfs(const std::string& subfolder, size_t bytes, std::string& whyNot) {
  const std::string target = Path(subfolder);
  fs::create_directories(target);
  const std::string options = "size=" + std::to_string(bytes);
  if (mount("tmpfs", target.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    whyNot = "cannot mount a small tmpfs (" + std::string(std::strerror(errno)) + "); needs root";
    return false;
  }
  // Recorded only once the mount has succeeded, so the destructor unmounts nothing that was never
  // mounted.
  mounts_.push_back(target);
  return true;
}

bool TFileSandbox::RemountReadOnly(const std::string& subfolder, std::string& whyNot) {
  const std::string target = Path(subfolder);
  // MS_REMOUNT changes the flags of the mount already at the target; no second mount arises, so
  // mounts_ stays as it is.
  if (mount("tmpfs", target.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    whyNot = "cannot remount read-only (" + std::string(std::strerror(errno)) + ")";
    return false;
  }
  return true;
}

#endif

std::vector<std::string> TFileSandbox::Entries(const std::string& subfolder) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(subfolder.empty() ? folder_ : Path(subfolder))) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order; sorting lets tests compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + fileName);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& fileName, std::string_view bytes) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the check brings a late failure, such as a full disk, to light here; the
  // stream's destructor would swallow it.
  if (!out.flush()) throw std::runtime_error("cannot write " + fileName);
}

mode_t PermissionsOf(const std::string& fileName) {
  struct stat info {};
  if (stat(fileName.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + fileName);
  // Masks off the file type and keeps the permission, set-id and sticky bits: 0100644 becomes
  // 0644.
  return info.st_mode & 07777;
}

#ifndef _WIN32

void MakeSocket(const std::string& fileName) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // An equal length is refused too, because the copy below takes size() + 1 bytes to include the
  // closing zero.
  if (fileName.size() >= sizeof address.sun_path) throw std::runtime_error("socket name too long");
  std::memcpy(address.sun_path, fileName.c_str(), fileName.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor does not remove the name that bind made; it stays in the folder until
  // it is deleted.
  if (fd >= 0) close(fd);
  if (!bound) throw std::runtime_error("cannot make socket " + fileName);
}

std::string SocketReadError(const std::string& fileName) { return fileName + " is not a regular file."; }

std::vector<std::string> NotRegularFiles(const TFileSandbox& sandbox) {
  const std::string pipe = sandbox.Path("pipe.cfg");
  // An existing pipe is kept, so a second call in the same sandbox does not fail in mkfifo.
  if (access(pipe.c_str(), F_OK) != 0 && mkfifo(pipe.c_str(), 0644) != 0) {
    throw std::runtime_error("cannot make pipe " + pipe);
  }
  return {sandbox.Folder(), "/dev/zero", pipe};
}

// Finds out by trying: a file is created in a folder with read and search rights only. Full rights
// return before the removal, which needs them to empty the folder.
bool IgnoresFolderPermissions(const TFileSandbox& sandbox) {
  const std::string folder = sandbox.Path("permission-probe");
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string probe = folder + "/probe";
  const bool created = std::ofstream(probe).good();
  fs::permissions(folder, fs::perms::owner_all);
  fs::remove_all(folder);
  return created;
}

#endif

}  // namespace glossmith::test
