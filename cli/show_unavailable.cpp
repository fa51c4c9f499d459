#include <cstdio>

#include "cli/commands.h"

namespace glossmith::cli {

int RunShow(const Args&) {
  std::fputs("glossmith-cli: 'show' needs the build with the Qt previews\n", stderr);
  return 2;
}

int RunLint(const Args&) {
  std::fputs("glossmith-cli: 'lint' needs the build with the Qt previews\n", stderr);
  return 2;
}

}  // namespace glossmith::cli
