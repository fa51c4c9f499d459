// glossmith-cli normalize: tidies a language file in place, as Save does.
#include <cstdio>
#include <exception>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/input_files.h"
#include "platform/files.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

namespace {

const char* const kNormalizeUsage =
    "Usage: glossmith-cli normalize LANGFILE\n"
    "\n"
    "Rewrites the language file as the Save translation command writes it: the\n"
    "blanks around the original and the translation of every line holding '='\n"
    "are removed. Other lines keep their text and place. Lines end with LF when\n"
    "the file's first line break is LF alone, else with CR LF. The file is\n"
    "replaced only once the new text is safely on disk; on any failure it stays\n"
    "as it was.\n"
    "\n"
    "Exit status: 0 done, 1 the file could not be read or written, 2 usage error,\n"
    "no such file, or a folder, device or pipe.\n";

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
  if (RefuseNotRegularFiles({languageFile})) return 2;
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
