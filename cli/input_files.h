#pragma once
// What every command checks before it reads a file, and the code page its
// text output is shown in.
#include <optional>
#include <string>
#include <vector>

namespace glossmith::cli {

// True, after "NAME is not a regular file." on stderr, when one of the names
// is a folder, a device or a pipe: those are refused before anything is read
// (a pipe could keep the command waiting, /dev/zero would never end).
bool RefuseNotRegularFiles(const std::vector<std::string>& fileNames);

// The code page that --encoding names or, without it, the language file's own
// (UTF-8 for a file that is valid UTF-8 with non-ASCII bytes or starts with a
// UTF-8 byte order mark, else windows-1252; the same on every system).
// nullopt, after a message listing the accepted names, for an unknown name.
std::optional<int> OutputCodePage(const std::optional<std::string>& encodingName, const std::string& languageFile);

}  // namespace glossmith::cli
