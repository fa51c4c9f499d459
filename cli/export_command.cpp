// glossmith-cli export: the menu texts and their translations as a PO or
// XLIFF file for translation tools.
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/exchange_texts.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"
#include "exchange/exchange_export.h"
#include "exchange/exchange_files.h"
#include "platform/safe_save.h"
#include "translations/language_tag.h"

namespace glossmith::cli {

// An empty value counts as not given. Otherwise the normalized tag is returned rather than the
// text typed, and a text that NormalLanguageTag cannot read ends as a usage error.
std::string LanguageOption(const TCommandOptions& options) {
  if (options.Language.empty()) return std::string();
  const std::optional<std::string> tag = NormalLanguageTag(options.Language);
  if (!tag) {
    throw EUsageError("glossmith-cli: '" + options.Language + "' is not a BCP 47 language tag (such as uk, pt-BR)");
  }
  return *tag;
}

int ExportTranslations(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile, options.PreviousMenuFile});
  RequireFile(options.MenuFile);
  if (!options.PreviousMenuFile.empty()) RequireFile(options.PreviousMenuFile);
  // Settled before the menus are read, so a wrong --format fails without that work.
  const TExchangeFormat format = ExchangeFormatNamed(options.Format);
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  TReadFiles files;
  ReadMenusAndTranslations(options.MenuFile, options.LanguageFile, codePage, files);
  std::vector<TExchangeMessage> messages = ExportMessages(files.Menus, files.Table, codePage);
  // Changes `messages` in place, so it has to stand between ExportMessages, which makes them, and
  // ExchangeFileText, which writes them out.
  if (!options.PreviousMenuFile.empty()) {
    MarkChangedMessages(messages, PairWithPrevious(options.PreviousMenuFile, files), files.Table, codePage);
  }
  // Only the last part of the path is passed on: "menus/main.mnu" gives "main.mnu", so the
  // directory the user ran from does not show in the result.
  const std::string menuName = std::filesystem::path(options.MenuFile).filename().string();
  // The whole text, --language check included, is ready before any output starts; a bad tag leaves
  // an existing output file as it was.
  const std::string text = ExchangeFileText(format, menuName, codePage, messages, LanguageOption(options));
  if (options.Output.empty()) {
    WriteToStdout(text);
  } else {
    SaveFileSafely(options.Output, text);
  }
  return kExitDone;
}

}  // namespace glossmith::cli
