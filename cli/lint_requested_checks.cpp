/*
 * Opens the spelling dictionary and the glossary that the options name, and runs the matching
 * checks over a list of texts. All opening happens in the constructor, so a wrong name or a broken
 * glossary throws before Check can run. Check goes by which of the two pointers is set; with
 * neither, it returns no problems.
 */
#include "cli/lint_requested_checks.h"

#include <stdexcept>

#include "checks/glossary_tbx.h"
#include "checks/spell_dictionaries.h"
#include "checks/spelling_check.h"
#include "checks/terminology_check.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "platform/files.h"

namespace glossmith::cli {

namespace {

std::unique_ptr<TSpeller> OpenSpeller(const std::string& name) {
  const std::vector<std::string> folders = DictionaryFolders();
  const std::vector<TDictionaryFiles> found = FindDictionaries(folders);
  const std::optional<TDictionaryFiles> files = DictionaryNamed(found, name);
  // The message names what could have been chosen and where it was looked for: with nothing found
  // in folders A and B it ends in "none found (in A, B)".
  if (!files) {
    std::string message = "glossmith-cli: no dictionary '" + name + "'; ";
    message += found.empty() ? "none found" : "found: " + DictionaryNames(found);
    std::string searched;
    for (const std::string& folder : folders) searched += (searched.empty() ? "" : ", ") + folder;
    throw EMissingFileError(message + " (in " + searched + ")");
  }
  return std::make_unique<TSpeller>(*files, PersonalWordsFile(name));
}

std::string FaultText(TGlossaryFault fault) {
  switch (fault) {
    case TGlossaryFault::NotUtf8:
      return "the file is not UTF-8";
    case TGlossaryFault::UnclosedQuote:
      return "a quoted field is never closed";
    case TGlossaryFault::StrayQuote:
      return "a quote stands inside a field; write \"\" within quotes";
    case TGlossaryFault::MissingColumn:
      return "a row has a term but no translation";
    case TGlossaryFault::NotXml:
      return "the XML is broken";
    case TGlossaryFault::NotTbx:
      return "the file is no TBX glossary (no martif element)";
    case TGlossaryFault::NoTerms:
      return "the glossary approves no translation";
    case TGlossaryFault::None:
      // Leaves the switch for the empty text below; OpenGlossary asks for a sentence only when
      // there is a fault.
      break;
  }
  return {};
}

std::unique_ptr<TGlossary> OpenGlossary(const std::string& fileName) {
  RefuseNotRegularFiles({fileName});
  RequireFile(fileName);
  TGlossaryRead read = ReadGlossary(ReadFileBytes(fileName));
  if (read.Fault != TGlossaryFault::None) {
    const std::string line = read.Line > 0 ? ", line " + std::to_string(read.Line) : "";
    throw std::runtime_error("glossmith-cli: cannot read the glossary " + fileName + line + ": " +
                             FaultText(read.Fault));
  }
  return std::make_unique<TGlossary>(std::move(read.Glossary));
}

}  // namespace

TRequestedChecks::TRequestedChecks(const TCommandOptions& options) {
  // The dictionary comes first, so when both are missing the error is the dictionary's.
  if (options.Spell) speller_ = OpenSpeller(*options.Spell);
  if (options.Glossary) glossary_ = OpenGlossary(*options.Glossary);
}

TRequestedChecks::~TRequestedChecks() = default;

std::vector<TMenuProblem> TRequestedChecks::Check(const std::vector<std::string>& texts, const TTranslationTable& table,
                                                  int codePage, std::string_view plugins) {
  std::vector<TMenuProblem> problems;
  if (speller_) problems = CheckSpelling(texts, table, codePage, *speller_, plugins);
  if (glossary_) {
    // Terminology problems go after the spelling ones, and callers get them in that order.
    for (TMenuProblem& problem : CheckTerminology(texts, table, codePage, *glossary_, plugins)) {
      problems.push_back(std::move(problem));
    }
  }
  return problems;
}

}  // namespace glossmith::cli
