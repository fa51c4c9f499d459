// glossmith-cli import: translations from a PO or XLIFF file into the
// language file, all of them or none.
#include <string>

#include "cli/commands.h"
#include "cli/exchange_texts.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"
#include "exchange/exchange_files.h"
#include "exchange/import_plan.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace glossmith::cli {

namespace {

// A format error is rethrown as an EFileError whose message carries the file name and line. Errors
// from ReadFileBytes arise outside the try block and pass through unchanged. Units that are no
// messages are collected in `skipped`.
std::vector<TExchangeMessage> ReadMessages(const std::string& fileName, std::vector<TSkippedUnit>& skipped) {
  const std::string bytes = ReadFileBytes(fileName);
  try {
    return ReadExchangeFile(fileName, bytes, &skipped);
  } catch (const EExchangeFormatError& error) {
    throw EFileError(FormatErrorText(fileName, error));
  }
}

std::string Lines(size_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

// "FILE:LINE: add ORIGINAL=TRANSLATION" per change, as UTF-8.
std::string ChangesText(const std::string& fileName, const TTranslationTable& table, const TImportPlan& plan,
                        int codePage) {
  std::string out;
  for (const TImportChange& change : plan.Changes) {
    // Looks at the table as it is now, so this must run before ApplyImport: afterwards an added
    // original would already be there and be called "change".
    const bool exists = table.Translations().IndexOfName(change.Original) >= 0;
    // No translation means the line is to go; that is tested first, whether or not the table holds
    // the original.
    const char* kind = !change.Translation ? "remove" : exists ? "change" : "add";
    out += fileName + ":" + std::to_string(change.Line) + ": " + kind + " " + DecodeToUtf8(codePage, change.Original);
    if (change.Translation) out.append("=").append(DecodeToUtf8(codePage, *change.Translation));
    out += "\n";
  }
  return out;
}

// Puts all refusals into one message, so that the user sees every one in a single run, and ends
// with their count. It never returns: the exception keeps the caller from applying the plan.
[[noreturn]] void Refuse(const TCommandOptions& options, const TImportPlan& plan, int codePage) {
  std::string message;
  for (const TImportRefusal& refusal : plan.Refusals) {
    message += RefusalText(options.ExchangeFile, refusal, codePage) + "\n";
  }
  const size_t count = plan.Refusals.size();
  message += "glossmith-cli import: " + std::to_string(count) + (count == 1 ? " message" : " messages") + " refused; " +
             options.LanguageFile + " was not changed";
  throw EFileError(message);
}

}  // namespace

int ImportTranslations(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile, options.ExchangeFile});
  RequireFile(options.MenuFile);
  RequireFile(options.ExchangeFile);
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  std::vector<TSkippedUnit> skipped;
  // Read before the menus and the table, so a malformed exchange file ends the command early.
  const std::vector<TExchangeMessage> messages = ReadMessages(options.ExchangeFile, skipped);
  TVPMenu menus;
  TPluginEngine engine;
  LoadMenuFile(options.MenuFile, menus, engine);
  TTranslationTable table;
  // Set before loading, so that the table works in the same page that PlanImport and ChangesText
  // are given.
  table.SetCodePage(codePage);
  table.LoadTranslations(options.LanguageFile);  // a missing file is made if anything changes
  table.NormalizeTranslations();                 // as export showed the translations
  const TImportPlan plan =
      PlanImport(table, messages, {codePage, options.Fuzzy, options.RemoveEmpty, ReachableTexts(menus)});
  // One refusal stops the whole import, before ApplyImport and the save; this is what makes it all
  // or none. It also stands before the --dry-run branch, so a dry run fails on the same refusals.
  if (!plan.Refusals.empty()) Refuse(options, plan, codePage);
  std::string out = ChangesText(options.ExchangeFile, table, plan, codePage);
  // A dry run also lists the skipped units, which a real import does not print, and returns
  // kExitDone even when there are changes.
  if (options.DryRun) {
    for (const TSkippedUnit& unit : skipped) out += SkippedText(options.ExchangeFile, unit) + "\n";
    WriteToStdout(out + Lines(plan.Changes.size()) + " would change; nothing written (--dry-run)\n");
    return kExitDone;
  }
  const std::vector<TTableEdit> edits = ApplyImport(table, plan);
  // With no edits nothing is saved: an existing language file keeps its bytes, and a missing one
  // is not created. The report follows the save, so a save that throws never claims a change.
  if (!edits.empty()) table.SaveTranslations(options.LanguageFile);
  WriteToStdout(out + Lines(edits.size()) + " changed in " + options.LanguageFile + "\n");
  return kExitDone;
}

}  // namespace glossmith::cli
