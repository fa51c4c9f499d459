// glossmith-cli normalize: tidies a language file in place, as Save does.
#include <cstdio>
#include <exception>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "platform/files.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

namespace {

const char* const kNormalizeUsage =
    "Usage: glossmith-cli normalize LANGFILE\n"
    "\n"
    "Rewrites the language file as the Save translation command writes it: the\n"
    "blanks around the original and the translation of every line holding '='\n"
    "are removed, and every line ends with CR LF. Other lines keep their text and\n"
    "place. The file is replaced only once the new text is safely on disk; on any\n"
    "failure it stays as it was.\n"
    "\n"
    "Exit status: 0 done, 1 the file could not be read or written, 2 usage error\n"
    "or no such file.\n";

}  // namespace

int RunNormalize(const Args& args) {
  ParsedArgs parsed;
  const bool parsedOk = ParseArgs("normalize", args, {}, parsed);
  if (parsedOk && parsed.help) {
    std::fputs(kNormalizeUsage, stdout);
    return 0;
  }
  if (!parsedOk || parsed.operands.size() != 1) {
    std::fputs(kNormalizeUsage, stderr);
    return 2;
  }
  const std::string& languageFile = parsed.operands[0];
  try {
    TTranslationTable table;
    if (!table.LoadTranslations(languageFile)) {
      std::fprintf(stderr, "Language file does not exist: %s\n", languageFile.c_str());
      return 2;
    }
    table.SaveTranslations(languageFile);  // normalises first
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace glossmith::cli
