// glossmith-cli normalize: tidies a language file in place, as Save does.
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

int NormalizeLanguageFile(const TCommandOptions& options) {
  const std::string& languageFile = options.LanguageFile;
  RefuseNotRegularFiles({languageFile});
  RequireFile(languageFile);
  TTranslationTable table;
  table.LoadTranslations(languageFile);
  table.SaveTranslations(languageFile);  // normalises first
  return kExitDone;
}

}  // namespace glossmith::cli
