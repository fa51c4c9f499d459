#pragma once
// What every command checks before it reads a file, and the code page its
// text output is shown in. Each throws the error that ends the command.
#include <optional>
#include <string>
#include <vector>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"
#include "releases/menu_pairing.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

// Throws ENotRegularFileError ("NAME is not a regular file.") when one of the
// names is a folder, a device or a pipe: those are refused before anything is
// read (a pipe could keep the command waiting, /dev/zero would never end).
void RefuseNotRegularFiles(const std::vector<std::string>& fileNames);

// Throws EMissingFileError ("glossmith-cli: no such file: NAME") unless the
// file exists.
void RequireFile(const std::string& fileName);

// The code page that --encoding names or, without it, the language file's own
// (UTF-8 for a file that is valid UTF-8 with non-ASCII bytes or starts with a
// UTF-8 byte order mark, else windows-1252; the same on every system).
// Throws EUsageError, listing the accepted names, for an unknown name.
int OutputCodePage(const std::optional<std::string>& encodingName, const std::string& languageFile);

// The menu file and the language file, read as check, export and suggest
// read them: a missing language file leaves the table empty.
struct TReadFiles {
  TVPMenu Menus;
  TPluginEngine Engine;
  TTranslationTable Table;
};
void ReadMenusAndTranslations(const std::string& menuFile, const std::string& languageFile, int codePage,
                              TReadFiles& files);

// The texts of `files` paired with those of an earlier menu file (update,
// export --previous); throws EMissingFileError when it is not there.
TMenuPairing PairWithPrevious(const std::string& previousMenuFile, const TReadFiles& files);

}  // namespace glossmith::cli
