#pragma once
// The commands' output: written whole, or the command fails.
#include <string_view>

namespace glossmith::cli {

// Writes the bytes to stdout and flushes them; throws EFileError when they do
// not all get there (a full disk, a closed pipe).
void WriteToStdout(std::string_view bytes);

}  // namespace glossmith::cli
