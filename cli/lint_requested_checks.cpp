#include "cli/lint_requested_checks.h"

#include "cli/exit_status.h"
#include "preview/spell_dictionaries.h"
#include "preview/spelling_check.h"

namespace glossmith::cli {

namespace {

std::unique_ptr<TSpeller> OpenSpeller(const std::string& name) {
  const std::vector<std::string> folders = DictionaryFolders();
  const std::vector<TDictionaryFiles> found = FindDictionaries(folders);
  const std::optional<TDictionaryFiles> files = DictionaryNamed(found, name);
  if (!files) {
    std::string message = "glossmith-cli: no dictionary '" + name + "'; ";
    message += found.empty() ? "none found" : "found: " + DictionaryNames(found);
    std::string searched;
    for (const std::string& folder : folders) searched += (searched.empty() ? "" : ", ") + folder;
    throw EMissingFileError(message + " (in " + searched + ")");
  }
  return std::make_unique<TSpeller>(*files, PersonalWordsFile(name));
}

}  // namespace

TRequestedChecks::TRequestedChecks(const TCommandOptions& options) {
  if (options.Spell) speller_ = OpenSpeller(*options.Spell);
}

TRequestedChecks::~TRequestedChecks() = default;

std::vector<TMenuProblem> TRequestedChecks::Check(const std::vector<std::string>& texts,
                                                  const TTranslationTable& table, int codePage,
                                                  std::string_view plugins) {
  std::vector<TMenuProblem> problems;
  if (speller_) problems = CheckSpelling(texts, table, codePage, *speller_, plugins);
  return problems;
}

}  // namespace glossmith::cli
