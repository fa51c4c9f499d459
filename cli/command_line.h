#pragma once
// glossmith-cli's command line, parsed in one place (CLI11) for the program
// and every command: --help and --version, the command's name, its files and
// its options.
#include <optional>
#include <string>
#include <vector>

#include "cli/command_options.h"

namespace glossmith::cli {

using Args = std::vector<std::string>;  // the words after the program's name

struct TRequest {
  std::optional<std::string> Answer;  // for --help and --version: print this and run nothing
  TCommand Command = TCommand::Dump;
  TCommandOptions Options;
};

// Throws EUsageError with what is wrong and the usage to follow.
TRequest ParseCommandLine(const Args& words);

}  // namespace glossmith::cli
