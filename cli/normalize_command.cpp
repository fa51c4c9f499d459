#include "cli/commands.h"

namespace glossmith::cli {

int RunNormalize(const Args&) { return 2; }  // placeholder until the command is written

}  // namespace glossmith::cli
