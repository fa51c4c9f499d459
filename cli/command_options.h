#pragma once
// The commands of glossmith-cli and what their command line gives them.
#include <optional>
#include <string>
#include <vector>

namespace glossmith::cli {

enum class TCommand { Dump, Check, Normalize, Show, Lint, Suggest, Export, Import, Update };

inline constexpr TCommand kAllCommands[] = {TCommand::Dump,   TCommand::Check,  TCommand::Normalize,
                                            TCommand::Show,   TCommand::Lint,   TCommand::Suggest,
                                            TCommand::Export, TCommand::Import, TCommand::Update};

// Each command takes the files and options its usage names; the rest stay
// empty.
struct TCommandOptions {
  std::string MenuFile;
  std::string LanguageFile;             // "" when show is given none
  std::vector<std::string> Plugins;     // --plugin, in the order given
  std::optional<std::string> Encoding;  // --encoding, the last one given
  bool Json = false;
  std::string ExchangeFile;             // import: the PO or XLIFF file
  std::string Format;                   // export: po or xliff
  std::string Output;                   // export: -o, "" for stdout
  bool DryRun = false;                  // import
  bool Fuzzy = false;                   // import
  bool RemoveEmpty = false;             // import
  std::string Text;                     // suggest: the text to translate
  bool TruncateAtNul = false;           // normalize: write a file whose reading stopped at a NUL byte
  std::string PreviousMenuFile;         // update: OLD_MENUFILE; export: --previous, "" for none
  std::optional<std::string> Spell;     // lint: --spell, the dictionary's name
  std::optional<std::string> Glossary;  // lint: --glossary, a TBX or CSV file
  std::vector<std::string> Memories;    // suggest: --memory, in the order given
  std::string Language;                 // export, suggest: --language, the translation's BCP 47 tag; "" when not given
};

}  // namespace glossmith::cli
