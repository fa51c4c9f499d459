#pragma once
// The folders the program keeps the user's own files in and reads shipped
// files from, named the same way by the window and glossmith-cli.
#include <string>

namespace glossmith {

// The user's data folder for Glossmith: $XDG_DATA_HOME/glossmith (else
// ~/.local/share/glossmith), %APPDATA%\Glossmith on Windows; "" when the
// system names none. Not created here.
std::string UserDataFolder();

// The folder holding the running program, on Windows; "" elsewhere, where
// programs and their data live apart.
std::string ProgramFolder();

// `folder` and `name` joined by the system's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Creates `folder` and the folders above it that are missing; false when it
// could not.
bool MakeFolders(const std::string& folder);

}  // namespace glossmith
