// glossmith-cli normalize: tidies a language file in place, as Save does.
#include <stdexcept>
#include <string>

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
  // Reading stops at a NUL byte: a save would drop every byte from it on.
  if (const auto& cut = table.CutAtNul(); cut && !options.TruncateAtNul) {
    throw std::runtime_error(languageFile + ": reading stopped at a NUL byte in line " + std::to_string(cut->Line) +
                             "; normalizing would drop the " + std::to_string(cut->BytesNotRead) +
                             " bytes from it on. Give --truncate-at-nul to drop them.");
  }
  table.SaveTranslations(languageFile);  // normalises first
  return kExitDone;
}

}  // namespace glossmith::cli
