#pragma once
// What --help prints, for glossmith-cli and for each command, and the usage
// lines shown after a wrong command line.
#include <string>
#include <string_view>

#include "cli/command_options.h"

namespace glossmith::cli {

// glossmith-cli --help: the commands, the options and the exit codes.
std::string ProgramHelp();

// The word that names the command on the command line.
std::string_view CommandName(TCommand command);

// "Usage: glossmith-cli NAME ARGS...\n".
std::string CommandUsage(TCommand command);

// glossmith-cli NAME --help: the usage line, what the command does, the exit
// codes.
std::string CommandHelp(TCommand command);

// "Glossmith VERSION\n", for --version, as the window prints it.
std::string VersionText();

}  // namespace glossmith::cli
