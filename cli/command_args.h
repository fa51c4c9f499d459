#pragma once
// Splitting a subcommand's arguments into file names, flags and options with a
// value ("--encoding NAME" or "--encoding=NAME"). "--help" and "-h" ask for
// help, "--" makes everything after it a file name, and "-" alone is a file
// name.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace glossmith::cli {

struct ParsedArgs {
  std::vector<std::string> operands;
  std::vector<std::string> flags;  // those given, out of the known ones
  std::map<std::string, std::string, std::less<>> values;  // the last value of each option given
  bool help = false;

  bool Has(std::string_view flag) const;
  std::optional<std::string> Value(std::string_view option) const;
};

// False, after a message on stderr, when an argument is an unknown option or
// an option lacks its value.
bool ParseArgs(std::string_view command, const Args& args, std::initializer_list<std::string_view> knownFlags,
               ParsedArgs& parsed, std::initializer_list<std::string_view> valueOptions = {});

}  // namespace glossmith::cli
