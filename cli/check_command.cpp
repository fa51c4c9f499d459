// glossmith-cli check: how many of the texts the previews show are translated.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "definitions/menu_reader.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "preview/progress.h"
#include "preview/reachable_texts.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

namespace {

const char* const kCheckUsage =
    "Usage: glossmith-cli check MENUFILE LANGFILE [--encoding NAME] [--json]\n"
    "\n"
    "Counts the texts of the command and submenu entries that the menu previews\n"
    "show (\"Main\" and the twelve context menus, with their submenus and\n"
    "includes, whatever the plugins) and how many the language file translates.\n"
    "A language file that does not exist counts as empty; a folder, device or\n"
    "pipe is refused.\n"
    "\n"
    "Prints \"N of M texts translated (P%)\", then each untranslated text on a\n"
    "line of its own, as UTF-8: the files' bytes are read in the code page NAME\n"
    "(windows-1250 ... windows-1258, windows-874, shift_jis, gbk, cp949, big5,\n"
    "utf-8; also cp1250 ...). Without --encoding: utf-8 for a language file\n"
    "that is valid UTF-8 with non-ASCII bytes or starts with a UTF-8 byte order\n"
    "mark, else windows-1252. With --json: {\"texts\": M, \"translated\": N,\n"
    "\"untranslated\": [...]}, each text as a JSON string of its bytes, whatever\n"
    "the encoding.\n"
    "\n"
    "Exit status: 0 all translated, 1 some untranslated, 2 usage or file error.\n";

void PrintText(const TProgress& result, int codePage) {
  std::printf("%zu of %zu texts translated (%zu%%)\n", result.Translated, result.Texts, result.Percent);
  for (const std::string& untranslated : result.Untranslated) {
    const std::string text = DecodeToUtf8(codePage, untranslated);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  }
}

void PrintJson(const TProgress& result) {
  std::string out = "{\"texts\": " + std::to_string(result.Texts) +
                    ", \"translated\": " + std::to_string(result.Translated) + ", \"untranslated\": [";
  for (size_t i = 0; i < result.Untranslated.size(); ++i) {
    if (i > 0) out += ", ";
    out += JsonBytes(result.Untranslated[i]);
  }
  out += "]}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace

int RunCheck(const Args& args) {
  ParsedArgs parsed;
  const bool parsedOk = ParseArgs("check", args, {"--json"}, parsed, {"--encoding"});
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
  if (RefuseNotRegularFiles(parsed.operands)) return 2;
  if (!FileExists(menuFile)) {
    std::fputs("Menus file does not exist. Check the file name and try again.\n", stderr);
    return 2;
  }
  try {
    const std::optional<int> codePage = OutputCodePage(parsed.Value("--encoding"), languageFile);
    if (!codePage) return 2;
    TVPMenu menus;
    TPluginEngine engine;
    LoadMenuFile(menuFile, menus, engine);
    // As the window reads it: a missing file leaves the table empty.
    TTranslationTable table;
    table.SetCodePage(*codePage);
    table.LoadTranslations(languageFile);
    table.NormalizeTranslations();
    const TProgress result = CountProgress(ReachableTexts(menus), table);
    if (parsed.Has("--json")) {
      PrintJson(result);
    } else {
      PrintText(result, *codePage);
    }
    return result.Untranslated.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}

}  // namespace glossmith::cli
