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
#include "glossmith_version.h"
#include "platform/safe_save.h"
#include "preview/exchange_export.h"
#include "preview/xliff_file.h"
#include "translations/po_file.h"

namespace glossmith::cli {

namespace {

std::string PoText(const std::string& menuName, int codePage, const std::vector<TExchangeMessage>& messages) {
  TPoHeader header = {{"Project-Id-Version", menuName},
                      {"MIME-Version", "1.0"},
                      {"Content-Type", "text/plain; charset=UTF-8"},
                      {"Content-Transfer-Encoding", "8bit"}};
  const std::string language = LanguageOfCodePage(codePage);
  if (!language.empty()) header.emplace_back("Language", language);
  header.emplace_back("X-Generator", "Glossmith " + std::string(kGlossmithVersion));
  return WritePoFile(header, menuName, messages);
}

std::string XliffText(const std::string& menuName, int codePage, const std::vector<TExchangeMessage>& messages) {
  return WriteXliffFile({menuName, LanguageOfCodePage(codePage), std::string(kGlossmithVersion)}, messages);
}

}  // namespace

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
  const std::string text =
      format == TExchangeFormat::Po ? PoText(menuName, codePage, messages) : XliffText(menuName, codePage, messages);
  if (options.Output.empty()) {
    WriteToStdout(text);
  } else {
    SaveFileSafely(options.Output, text);
  }
  return kExitDone;
}

}  // namespace glossmith::cli
