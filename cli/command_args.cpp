#include "cli/command_args.h"

#include <algorithm>
#include <cstdio>

namespace glossmith::cli {

bool ParsedArgs::Has(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool ParseArgs(std::string_view command, const Args& args, std::initializer_list<std::string_view> knownFlags,
               ParsedArgs& parsed) {
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (std::find(knownFlags.begin(), knownFlags.end(), arg) != knownFlags.end()) {
      parsed.flags.push_back(arg);
    } else {
      std::fprintf(stderr, "glossmith-cli %.*s: unknown option '%s'\n", static_cast<int>(command.size()),
                   command.data(), arg.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace glossmith::cli
