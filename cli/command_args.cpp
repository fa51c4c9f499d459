/*
 * Walks a subcommand's words once from left to right and sorts them into operands, flags and
 * option values, which the command then queries by name. The caller passes the flags and value
 * options it knows, and any other word that looks like an option ends the walk with a message.
 */
#include "cli/command_args.h"

#include <algorithm>
#include <cstdio>

namespace glossmith::cli {

namespace {

bool Known(std::initializer_list<std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A string_view need not end in a null character, so its length is passed to printf along with its
// data.
void Complain(std::string_view command, const char* what, const std::string& arg) {
  std::fprintf(stderr, "glossmith-cli %.*s: %s '%s'\n", static_cast<int>(command.size()), command.data(), what,
               arg.c_str());
}

}  // namespace

bool ParsedArgs::Has(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> ParsedArgs::Value(std::string_view option) const {
  const auto found = values.find(option);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

// Adds to `parsed` without clearing it; on false it still holds what was read before the bad word.
bool ParseArgs(std::string_view command, const Args& args, std::initializer_list<std::string_view> knownFlags,
               ParsedArgs& parsed, std::initializer_list<std::string_view> valueOptions) {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const size_t equals = arg.find('=');
    // Without '=' the position is npos and this is the whole word; "--encoding=a=b" gives
    // "--encoding" here and "a=b" as its value below.
    const std::string_view option = std::string_view(arg).substr(0, equals);
    // The size test lets "-" and an empty word through as operands.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (Known(knownFlags, arg)) {
      parsed.flags.push_back(arg);
    } else if (Known(valueOptions, option) && equals != std::string::npos) {
      parsed.values[std::string(option)] = arg.substr(equals + 1);
    } else if (Known(valueOptions, arg)) {
      // The next word is taken as the value whatever it looks like, even with a leading '-', so
      // only the end of the words is an error.
      if (i + 1 == args.size()) {
        Complain(command, "option needs a value:", arg);
        return false;
      }
      parsed.values[arg] = args[++i];
    } else {
      Complain(command, "unknown option", arg);
      return false;
    }
  }
  return true;
}

}  // namespace glossmith::cli
