#pragma once
// File access as the program needs it: existence tests, whole-file reads.
// Names are used exactly as given (relative to the current directory).
#include <cstdint>
#include <optional>
#include <string>

namespace glossmith {

enum class TFileKind {
  Missing,     // nothing of that name
  Regular,     // a file, or a link to one
  NotRegular,  // a folder, a device or a pipe
};
TFileKind FileKindOf(const std::string& fileName);

// True when the name denotes an existing regular file (or a link to one).
bool FileExists(const std::string& fileName);

// Reads the whole file, opened for reading with other writers denied where the
// platform can deny them. Throws EFOpenError("Cannot open file <name>"), or
// ENotRegularFileError("<name> is not a regular file.") before reading
// anything from a folder, device or pipe.
std::string ReadFileBytes(const std::string& fileName);

// What makes a file the same file under any of its names: the device and
// inode (the volume and file ID on Windows), and how many names it has.
struct TFileIdentity {
  std::string Id;  // stable while the file lives; another file never shares it
  std::uint64_t Links = 1;
};
// None when there is no such file (or it cannot be asked).
std::optional<TFileIdentity> FileIdentityOf(const std::string& fileName);

}  // namespace glossmith
