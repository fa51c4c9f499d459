/*
 * Checks the input files, settles the code page and loads a menu file with its translations. The
 * page has to be known before the loading, which hands it to the table. What was loaded then
 * serves as the newer side when an earlier menu file is paired with it.
 */
#include "cli/input_files.h"

#include "cli/exit_status.h"
#include "definitions/menu_reader.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace glossmith::cli {

void RefuseNotRegularFiles(const std::vector<std::string>& fileNames) {
  for (const std::string& name : fileNames) {
    if (FileKindOf(name) == TFileKind::NotRegular) throw ENotRegularFileError(name);
  }
}

void RequireFile(const std::string& fileName) {
  if (!FileExists(fileName)) throw EMissingFileError("glossmith-cli: no such file: " + fileName);
}

int OutputCodePage(const std::optional<std::string>& encodingName, const std::string& languageFile) {
  // A missing language file is guessed from as no bytes, so nothing is read that is not there.
  if (!encodingName) return GuessCodePage(FileExists(languageFile) ? ReadFileBytes(languageFile) : std::string());
  const std::optional<int> page = CodePageByName(*encodingName);
  if (!page) {
    throw EUsageError("glossmith-cli: unknown encoding '" + *encodingName + "'; accepted: " + AcceptedCodePageNames());
  }
  return *page;
}

void ReadMenusAndTranslations(const std::string& menuFile, const std::string& languageFile, int codePage,
                              TReadFiles& files) {
  LoadMenuFile(menuFile, files.Menus, files.Engine);
  files.Table.SetCodePage(codePage);
  files.Table.LoadTranslations(languageFile);
  files.Table.NormalizeTranslations();
}

TMenuPairing PairWithPrevious(const std::string& previousMenuFile, const TReadFiles& files) {
  RequireFile(previousMenuFile);
  TVPMenu previous;
  // The earlier menu gets an engine of its own, with a log that drops its lines, so loading it
  // leaves files.Engine as it was.
  TPluginEngine engine([](std::string_view) {});
  LoadMenuFile(previousMenuFile, previous, engine);
  return PairMenuTexts(MenuTextsOf(previous), MenuTextsOf(files.Menus), files.Table);
}

}  // namespace glossmith::cli
