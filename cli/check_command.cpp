#include "cli/commands.h"

namespace glossmith::cli {

int RunCheck(const Args&) { return 2; }  // placeholder until the command is written

}  // namespace glossmith::cli
