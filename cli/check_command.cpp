// glossmith-cli check: how many of the texts the previews show are translated.
#include <string>

#include "checks/progress.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"
#include "platform/code_pages.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

namespace {

// The untranslated texts are bytes in the menu file's code page, so they are decoded with
// `codePage` before they join the UTF-8 output, one to a line after the summary.
std::string ProgressText(const TProgress& result, int codePage) {
  std::string out = std::to_string(result.Translated) + " of " + std::to_string(result.Texts) + " texts translated (" +
                    std::to_string(result.Percent) + "%)\n";
  for (const std::string& untranslated : result.Untranslated) out += DecodeToUtf8(codePage, untranslated) + "\n";
  return out;
}

// Takes no code page: the texts go to JsonBytesArray as the bytes they are. The percentage is left
// to the text form.
std::string ProgressJson(const TProgress& result) {
  return "{\"texts\": " + std::to_string(result.Texts) + ", \"translated\": " + std::to_string(result.Translated) +
         ", \"untranslated\": " + JsonBytesArray(result.Untranslated) + "}\n";
}

TProgress CountTranslated(const std::string& menuFile, const std::string& languageFile, int codePage) {
  TReadFiles files;
  ReadMenusAndTranslations(menuFile, languageFile, codePage, files);
  return CountProgress(ReachableTexts(files.Menus), files.Table);
}

}  // namespace

int CheckTranslations(const TCommandOptions& options) {
  // A missing menu file is an error here, while the language file is only refused if it is not a
  // regular file.
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile});
  RequireFile(options.MenuFile);
  // One page serves both the reading of the table and the decoding of the output; two different
  // ones would garble the listed texts.
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  const TProgress result = CountTranslated(options.MenuFile, options.LanguageFile, codePage);
  WriteToStdout(options.Json ? ProgressJson(result) : ProgressText(result, codePage));
  // The list decides the exit code, not the percentage: one untranslated text is enough for
  // kExitReported.
  return result.Untranslated.empty() ? kExitDone : kExitReported;
}

}  // namespace glossmith::cli
