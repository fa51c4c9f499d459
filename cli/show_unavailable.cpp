// show and lint build the previews with Qt; a build without Qt says so.
#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"

namespace glossmith::cli {

namespace {

[[noreturn]] void RefuseWithoutPreviews(const std::string& command) {
  throw EUsageError("glossmith-cli: '" + command + "' needs the build with the Qt previews");
}

}  // namespace

int ShowPreviews(const TCommandOptions&) { RefuseWithoutPreviews("show"); }

int LintPreviews(const TCommandOptions&) { RefuseWithoutPreviews("lint"); }

}  // namespace glossmith::cli
