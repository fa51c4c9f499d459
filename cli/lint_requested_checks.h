#pragma once
// The checks lint runs only when asked: spelling (--spell NAME) and
// terminology (--glossary FILE).
#include <memory>
#include <string>
#include <vector>

#include "checks/glossary.h"
#include "checks/menu_checks.h"
#include "checks/speller.h"
#include "cli/command_options.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

class TRequestedChecks {
 public:
  // Opens what the options ask for before any preview is built. Throws
  // EMissingFileError for a dictionary that is not there, naming those that
  // are, and for a glossary file that is missing; std::runtime_error for a
  // glossary that cannot be read, saying where and why.
  explicit TRequestedChecks(const TCommandOptions& options);
  ~TRequestedChecks();

  // The problems of those checks over the translations of `texts`.
  std::vector<TMenuProblem> Check(const std::vector<std::string>& texts, const TTranslationTable& table, int codePage,
                                  std::string_view plugins);

 private:
  std::unique_ptr<TSpeller> speller_;
  std::unique_ptr<TGlossary> glossary_;
};

}  // namespace glossmith::cli
