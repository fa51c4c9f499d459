#pragma once
// Replacing a file without ever leaving it half written: the new bytes go to a
// temporary file in the same folder, which is flushed to disk and then renamed
// over the original in one step.
#include <string>
#include <string_view>

namespace glossmith {

// Writes `bytes` as the whole content of the file. A symbolic link is kept and
// the file it points to is replaced. The file keeps its permissions; a new one
// gets the usual defaults. On any failure the file stays exactly as it was and
// no temporary file is left behind:
// - EFCreateError(fileName) when the file is read-only (by its permission
//   bits, even for a user the system would let write it), is a folder, or
//   cannot be created or replaced (for example a read-only folder);
// - EWriteError when the bytes cannot be written (for example a full disk);
// - ENotRegularFileError for a device or a pipe, which has nothing to replace.
// Each carries the system's reason where it gave one (SystemError()).
void SaveFileSafely(const std::string& fileName, std::string_view bytes);

}  // namespace glossmith
