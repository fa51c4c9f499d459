// glossmith-cli lint: the menu checks of the window (access keys, shortcuts,
// ellipses, lengths, missing definitions) over the previews built offscreen,
// and the checks of the language file as a whole.
#include <string>
#include <utility>

#include "checks/language_file_checks.h"
#include "checks/menu_checks.h"
#include "checks/problem_sentences.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/lint_requested_checks.h"
#include "cli/offscreen_previews.h"
#include "cli/standard_output.h"
#include "definitions/reachable_texts.h"
#include "preview/menu_check_levels.h"

namespace glossmith::cli {

namespace {

std::string ProblemJson(const TMenuProblem& problem) {
  std::string out =
      "{\"check\": " + JsonBytes(problem.Check) + ", \"menu\": " + JsonBytesArray(problem.Menu.Captions());
  if (problem.Check == kDuplicateAccessKey || problem.Check == kDuplicateShortcut) {
    out += ", \"key\": " + JsonBytes(problem.Key);
  }
  if (problem.Check == kSpelling) out += ", \"word\": " + JsonBytes(problem.Key);
  if (problem.Check == kTerminology) out += ", \"term\": " + JsonBytes(problem.Key);
  return out + ", \"texts\": " + JsonBytesArray(problem.Texts) + ", \"plugins\": " + JsonBytes(problem.Plugins) + "}";
}

std::string ReportJson(const TCheckReport& report) {
  std::string out = "{\"problems\": [";
  for (size_t i = 0; i < report.Problems.size(); ++i) out += (i ? ", " : "") + ProblemJson(report.Problems[i]);
  out += "], \"levels\": " + std::to_string(report.Levels) + ", \"items\": " + std::to_string(report.Items);
  return out + "}\n";
}

// One plain sentence a problem, in English.
std::string ReportText(const TCheckReport& report, const TTranslationTable& table, int codePage) {
  const TTranslationLookup translationOf = TranslationsIn(table);
  std::string out;
  for (const TMenuProblem& problem : report.Problems) {
    out += EnglishText(ProblemSentence(problem, translationOf, codePage)) + "\n";
  }
  return out;
}

TCheckReport LintFiles(const TCommandOptions& options, TOffscreenPreviews& previews, int codePage,
                       TRequestedChecks& requested) {
  const bool given = !options.Plugins.empty();
  TCheckReport report = given ? CheckPreviews(previews.Roots(), previews.Menus, codePage, kGivenPlugins)
                              : CheckAllOffAndAllOn(previews.Roots(), previews.Menus, previews.Engine, codePage);
  // The language file's checks do not depend on plugins: found once, under the first run's label.
  for (TMenuProblem& problem :
       CheckLanguageFile(previews.Menus, previews.Table, codePage, given ? kGivenPlugins : kAllPluginsOff)) {
    report.Problems.push_back(std::move(problem));
  }
  for (TMenuProblem& problem : requested.Check(ReachableTexts(previews.Menus), previews.Table, codePage,
                                               given ? kGivenPlugins : kAllPluginsOff)) {
    report.Problems.push_back(std::move(problem));
  }
  return report;
}

}  // namespace

int LintPreviews(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile});
  RequireFile(options.MenuFile);  // a missing language file counts as empty, as for check
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  TRequestedChecks requested(options);
  const TOffscreenApplication application;
  // The report names the previews' texts: it is written while they stand.
  TOffscreenPreviews previews(options.MenuFile, options.LanguageFile, options.Plugins, codePage);
  const TCheckReport report = LintFiles(options, previews, codePage, requested);
  WriteToStdout(options.Json ? ReportJson(report) : ReportText(report, previews.Table, codePage));
  return report.Problems.empty() ? kExitDone : kExitReported;
}

}  // namespace glossmith::cli
