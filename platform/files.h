#pragma once
// File access as the program needs it: existence tests, whole-file reads.
// Names are used exactly as given (relative to the current directory).
#include <string>

namespace glossmith {

// True when the name denotes an existing file that is not a folder.
bool FileExists(const std::string& fileName);

// Reads the whole file, opened for reading with other writers denied where the
// platform can deny them. Throws EFOpenError("Cannot open file <name>").
std::string ReadFileBytes(const std::string& fileName);

}  // namespace glossmith
