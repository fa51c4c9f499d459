#pragma once
// Splitting a subcommand's arguments into file names and flags. "--help" and
// "-h" ask for help, "--" makes everything after it a file name, and "-" alone
// is a file name.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace glossmith::cli {

struct ParsedArgs {
  std::vector<std::string> operands;
  std::vector<std::string> flags;  // those given, out of the known ones
  bool help = false;

  bool Has(std::string_view flag) const;
};

// False, after a message on stderr, when an argument is an unknown option.
bool ParseArgs(std::string_view command, const Args& args, std::initializer_list<std::string_view> knownFlags,
               ParsedArgs& parsed);

}  // namespace glossmith::cli
