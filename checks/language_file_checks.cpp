/*
 * Reports faults of the translation table as a whole in the same form as the menu checks. The
 * table's checks yield line numbers, which are turned into originals and wrapped by FileProblem,
 * first the inconsistent groups, then the unused lines.
 */
#include "language_file_checks.h"

#include <algorithm>
#include <memory>
#include <string>

#include "definitions/reachable_texts.h"
#include "translations/line_checks.h"

namespace glossmith {

namespace {

TMenuProblem FileProblem(std::string_view check, std::vector<std::string> originals, std::string_view plugins) {
  // Sorted so that the same originals make the same problem whatever their order in the table;
  // FaultKey joins a problem's texts in sequence.
  std::sort(originals.begin(), originals.end());
  TMenuProblem problem;
  problem.Check = check;
  problem.Plugins = plugins;
  // Texts refers to the strings held here, so they are put in their final, shared place first.
  // Later edits of the table can't reach them.
  problem.OwnTexts = std::make_shared<const std::vector<std::string>>(std::move(originals));
  for (const std::string& original : *problem.OwnTexts) problem.Texts.push_back(original);
  return problem;
}

}  // namespace

std::vector<TMenuProblem> CheckLanguageFile(const TVPMenu& menus, const TTranslationTable& table, int codePage,
                                            std::string_view plugins) {
  return CheckLanguageFile(ReachableTexts(menus), table, codePage, plugins);
}

std::vector<TMenuProblem> CheckLanguageFile(const std::vector<std::string>& reachableTexts,
                                            const TTranslationTable& table, int codePage, std::string_view plugins) {
  std::vector<TMenuProblem> problems;
  for (const std::vector<int>& lines : InconsistentTranslationLines(table, codePage)) {
    std::vector<std::string> originals;
    for (const int line : lines) originals.push_back(OriginalOfLine(table, line));
    problems.push_back(FileProblem(kInconsistentTranslation, std::move(originals), plugins));
  }
  for (const int line : UnusedTranslationLines(table, reachableTexts)) {
    problems.push_back(FileProblem(kUnusedTranslation, {OriginalOfLine(table, line)}, plugins));
  }
  return problems;
}

}  // namespace glossmith
