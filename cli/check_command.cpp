// glossmith-cli check: how many of the texts the previews show are translated.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/json_bytes.h"
#include "cli/reachable_texts.h"
#include "definitions/menu_reader.h"
#include "platform/files.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

namespace {

const char* const kCheckUsage =
    "Usage: glossmith-cli check MENUFILE LANGFILE [--json]\n"
    "\n"
    "Counts the texts of the command and submenu entries that the menu previews\n"
    "show (\"Main\" and the twelve context menus, with their submenus and\n"
    "includes, whatever the plugins) and how many the language file translates.\n"
    "A language file that does not exist counts as empty.\n"
    "\n"
    "Prints \"N of M texts translated (P%)\", then each untranslated text on a\n"
    "line of its own. With --json: {\"texts\": M, \"translated\": N,\n"
    "\"untranslated\": [...]}, each text as a JSON string of its bytes.\n"
    "\n"
    "Exit status: 0 all translated, 1 some untranslated, 2 usage or file error.\n";

struct CheckResult {
  size_t texts = 0;
  std::vector<std::string> untranslated;
};

CheckResult CheckTexts(const std::vector<std::string>& texts, const TTranslationTable& table) {
  CheckResult result;
  result.texts = texts.size();
  for (const std::string& text : texts) {
    if (table.GetTranslation(text).empty()) result.untranslated.push_back(text);
  }
  return result;
}

// Rounded down, so that 100% means every text is translated.
size_t PercentTranslated(const CheckResult& result) {
  if (result.texts == 0) return 100;
  return (result.texts - result.untranslated.size()) * 100 / result.texts;
}

void PrintText(const CheckResult& result) {
  const size_t translated = result.texts - result.untranslated.size();
  std::printf("%zu of %zu texts translated (%zu%%)\n", translated, result.texts, PercentTranslated(result));
  for (const std::string& text : result.untranslated) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  }
}

void PrintJson(const CheckResult& result) {
  std::string out = "{\"texts\": " + std::to_string(result.texts) +
                    ", \"translated\": " + std::to_string(result.texts - result.untranslated.size()) +
                    ", \"untranslated\": [";
  for (size_t i = 0; i < result.untranslated.size(); ++i) {
    if (i > 0) out += ", ";
    out += JsonBytes(result.untranslated[i]);
  }
  out += "]}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace

int RunCheck(const Args& args) {
  ParsedArgs parsed;
  const bool parsedOk = ParseArgs("check", args, {"--json"}, parsed);
  if (parsedOk && parsed.help) {
    std::fputs(kCheckUsage, stdout);
    return 0;
  }
  if (!parsedOk || parsed.operands.size() != 2) {
    std::fputs(kCheckUsage, stderr);
    return 2;
  }
  const std::string& menuFile = parsed.operands[0];
  const std::string& languageFile = parsed.operands[1];
  if (!FileExists(menuFile)) {
    std::fputs("Menus file does not exist. Check the file name and try again.\n", stderr);
    return 2;
  }
  try {
    TVPMenu menus;
    TPluginEngine engine;
    LoadMenuFile(menuFile, menus, engine);
    // As the window reads it: a missing file leaves the table empty.
    TTranslationTable table;
    table.LoadTranslations(languageFile);
    table.NormalizeTranslations();
    const CheckResult result = CheckTexts(ReachableTexts(menus), table);
    if (parsed.Has("--json")) {
      PrintJson(result);
    } else {
      PrintText(result);
    }
    return result.untranslated.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}

}  // namespace glossmith::cli
