#pragma once
// The subcommands of glossmith-cli. Each returns the process exit code.
#include <string>
#include <vector>

namespace glossmith::cli {

using Args = std::vector<std::string>;  // the arguments after the subcommand name

int RunDump(const Args& args);
int RunCheck(const Args& args);
int RunNormalize(const Args& args);
int RunShow(const Args& args);  // needs the preview builder (Qt, offscreen)
int RunLint(const Args& args);  // likewise

}  // namespace glossmith::cli
