#pragma once
// A throw-away folder for tests that touch real files, with the odd corners a
// save can run into: read-only mounts, full file systems, unreadable names.
// Mounts exist only away from Windows; elsewhere they fail with a reason.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace glossmith::test {

class TFileSandbox {
 public:
  TFileSandbox();   // a fresh folder under the system's temporary folder
  ~TFileSandbox();  // unmounts what it mounted and removes everything
  TFileSandbox(const TFileSandbox&) = delete;
  TFileSandbox& operator=(const TFileSandbox&) = delete;

  const std::string& Folder() const { return folder_; }
  std::string Path(std::string_view name) const { return folder_ + "/" + std::string(name); }

  // Makes the subfolder a tmpfs of the given size. Needs root; false with the
  // reason otherwise.
  bool MountTmpfs(const std::string& subfolder, size_t bytes, std::string& whyNot);
  bool RemountReadOnly(const std::string& subfolder, std::string& whyNot);

  // The names in a folder of the sandbox ("" for the sandbox itself), sorted.
  std::vector<std::string> Entries(const std::string& subfolder = "") const;

 private:
  std::string folder_;
  std::vector<std::string> mounts_;
};

std::string ReadBytes(const std::string& fileName);
void WriteBytes(const std::string& fileName, std::string_view bytes);
mode_t PermissionsOf(const std::string& fileName);
// A name that exists, is no folder, and still cannot be opened: a socket.
// Windows has none in its file system; there it is a file that another handle
// holds open for writing until the sandbox around it goes.
void MakeSocket(const std::string& fileName);
// Whether this process may create files in a folder whose permission bits
// forbid it (root may).
bool IgnoresFolderPermissions(const TFileSandbox& sandbox);
// What reading MakeSocket's name says: a socket is not a regular file; the
// file held open on Windows cannot be opened.
std::string SocketReadError(const std::string& fileName);
// Names that exist but are no regular files, made in the sandbox where they
// need making: the sandbox folder, and away from Windows /dev/zero and a pipe
// without a writer (reading either would never end).
std::vector<std::string> NotRegularFiles(const TFileSandbox& sandbox);

}  // namespace glossmith::test
