// glossmith-cli export: the menu texts and their translations as a PO or
// XLIFF file for translation tools.
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/exchange_files.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"
#include "platform/safe_save.h"
#include "preview/exchange_export.h"
#include "preview/exchange_files.h"

namespace glossmith::cli {

int ExportTranslations(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile});
  RequireFile(options.MenuFile, "Menus file does not exist. Check the file name and try again.");
  const TExchangeFormat format = ExchangeFormatNamed(options.Format);
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  TVPMenu menus;
  TPluginEngine engine;
  LoadMenuFile(options.MenuFile, menus, engine);
  // As check reads it: a missing file leaves the table empty.
  TTranslationTable table;
  table.SetCodePage(codePage);
  table.LoadTranslations(options.LanguageFile);
  table.NormalizeTranslations();
  const std::vector<TExchangeMessage> messages = ExportMessages(menus, table, codePage);
  const std::string menuName = std::filesystem::path(options.MenuFile).filename().string();
  const std::string text = ExchangeFileText(format, menuName, codePage, messages);
  if (options.Output.empty()) {
    WriteToStdout(text);
  } else {
    SaveFileSafely(options.Output, text);
  }
  return kExitDone;
}

}  // namespace glossmith::cli
