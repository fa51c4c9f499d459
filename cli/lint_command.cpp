// glossmith-cli lint: the menu checks of the window (access keys, shortcuts,
// ellipses, lengths, missing definitions) over the previews built offscreen.
#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/offscreen_previews.h"
#include "definitions/menu_reader.h"
#include "platform/files.h"
#include "preview/live_update.h"
#include "preview/menu_check_levels.h"
#include "preview/menu_images.h"
#include "preview/popups.h"
#include "preview/preview_builder.h"
#include "preview/preview_hooks.h"

namespace glossmith::cli {

namespace {

const char* const kLintUsage =
    "Usage: glossmith-cli lint MENUFILE LANGFILE [--plugin NAME]... [--encoding NAME] [--json]\n";

const char* const kLintHelp =
    "Usage: glossmith-cli lint MENUFILE LANGFILE [--plugin NAME]... [--encoding NAME] [--json]\n"
    "\n"
    "Builds the thirteen previews as the window does and checks every displayed\n"
    "menu level (includes spliced in, separators and hidden items left out):\n"
    "  duplicate-access-key  two items of one level share the letter after \"&\"\n"
    "  lost-access-key       the original has an access key, the translation none\n"
    "  extra-access-key      the translation has more than one single \"&\"\n"
    "  duplicate-shortcut    one shortcut on items of different texts in one tree\n"
    "                        (the menu bar's, or one context menu's)\n"
    "  ellipsis              \"...\" (or U+2026) ends only one of original and translation\n"
    "  bad-access-key        the translation's \"&\" ends it or stands before a blank\n"
    "  too-long              the translation is longer than 255 characters\n"
    "  undefined-menu        a submenu or include line names no definition\n"
    "Text checks are reported once per text, at the first level showing it.\n"
    "\n"
    "Without --plugin the checks run with every plugin off and with every plugin\n"
    "on; each problem says \"all off\" or \"all on\" (\"all off\" when found under\n"
    "both). --plugin NAME (repeatable) checks exactly the state with those\n"
    "plugins on (\"given\"). --encoding NAME names the language file's code page\n"
    "(windows-1250..1258, windows-874, shift_jis, gbk, cp949, big5, utf-8); by\n"
    "default it is guessed from the file.\n"
    "\n"
    "Prints one problem a line: menu path, check, key, the original texts and\n"
    "the plugin state. With --json:\n"
    "  {\"problems\": [{\"check\": C, \"menu\": [CAPTION, ...], \"key\": K, \"texts\": [T, ...],\n"
    "                 \"plugins\": \"all off\"|\"all on\"|\"given\"}, ...],\n"
    "   \"levels\": N, \"items\": N}\n"
    "\"menu\" is the path of captions from \"Main\" or the context menu's name (for\n"
    "undefined-menu: the definition holding the line); \"key\" is present for the\n"
    "two duplicate checks; \"texts\" are sorted byte-wise; \"levels\" and \"items\"\n"
    "count what was checked, summed over the runs. Texts are written byte for\n"
    "byte as \\u00XX escapes where not plain ASCII.\n"
    "\n"
    "Exit status: 0 no problem, 1 problems found, 2 wrong arguments or a file\n"
    "that is missing or cannot be read.\n";

struct LintOptions {
  std::string MenuFile;
  std::string LanguageFile;
  std::vector<std::string> Plugins;
  std::optional<std::string> Encoding;
  bool Json = false;
  bool Help = false;
};

std::optional<LintOptions> ParseLintArgs(const Args& args) {
  LintOptions options;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else if (arg == "--json") {
      options.Json = true;
    } else if (arg == "--plugin" && hasValue) {
      options.Plugins.push_back(args[++i]);
    } else if (arg == "--encoding" && hasValue) {
      options.Encoding = args[++i];
    } else {
      std::fprintf(stderr, "glossmith-cli lint: unknown option or missing value '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  if (options.Help) return options;
  if (files.size() != 2) return std::nullopt;
  options.MenuFile = files[0];
  options.LanguageFile = files[1];
  return options;
}

std::string ProblemJson(const TMenuProblem& problem) {
  std::string out = "{\"check\": " + JsonBytes(problem.Check) + ", \"menu\": [";
  for (size_t i = 0; i < problem.Menu.size(); ++i) out += (i ? ", " : "") + JsonBytes(problem.Menu[i]);
  out += "]";
  if (problem.Check == kDuplicateAccessKey || problem.Check == kDuplicateShortcut) {
    out += ", \"key\": " + JsonBytes(problem.Key);
  }
  out += ", \"texts\": [";
  for (size_t i = 0; i < problem.Texts.size(); ++i) out += (i ? ", " : "") + JsonBytes(problem.Texts[i]);
  return out + "], \"plugins\": " + JsonBytes(problem.Plugins) + "}";
}

std::string ReportJson(const TCheckReport& report) {
  std::string out = "{\"problems\": [";
  for (size_t i = 0; i < report.Problems.size(); ++i) out += (i ? ", " : "") + ProblemJson(report.Problems[i]);
  out += "], \"levels\": " + std::to_string(report.Levels) + ", \"items\": " + std::to_string(report.Items);
  return out + "}\n";
}

std::string ReportText(const TCheckReport& report, int codePage) {
  std::string out;
  for (const TMenuProblem& problem : report.Problems) out += DescribeProblem(problem, codePage) + "\n";
  return out;
}

TCheckReport LintFiles(const LintOptions& options, int codePage) {
  TOffscreenPreviews previews(options.MenuFile, options.LanguageFile, options.Plugins, codePage);
  if (!options.Plugins.empty()) return CheckPreviews(previews.Roots(), previews.Menus, codePage, kGivenPlugins);
  return CheckAllOffAndAllOn(previews.Roots(), previews.Menus, previews.Engine, codePage);
}

int Write(const std::string& out) {
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) return 2;
  return 0;
}

}  // namespace

int RunLint(const Args& args) {
  const std::optional<LintOptions> parsed = ParseLintArgs(args);
  if (!parsed) {
    std::fputs(kLintUsage, stderr);
    return 2;
  }
  const LintOptions& options = *parsed;
  if (options.Help) {
    std::fputs(kLintHelp, stdout);
    return 0;
  }
  if (RefuseNotRegularFiles({options.MenuFile, options.LanguageFile})) return 2;
  for (const std::string* file : {&options.MenuFile, &options.LanguageFile}) {
    if (!FileExists(*file)) {
      std::fprintf(stderr, "glossmith-cli lint: no file %s\n", file->c_str());
      return 2;
    }
  }
  try {
    const std::optional<int> codePage = OutputCodePage(options.Encoding, options.LanguageFile);
    if (!codePage) return 2;
    const TOffscreenApplication application;
    const TCheckReport report = LintFiles(options, *codePage);
    if (Write(options.Json ? ReportJson(report) : ReportText(report, *codePage)) != 0) return 2;
    return report.Problems.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}

}  // namespace glossmith::cli
