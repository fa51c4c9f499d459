#include "cli/commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

int main(int argc, char** argv) {
  using namespace glossmith::cli;
#ifdef _WIN32
  // Bytes out as they are: no CR added before each LF, so the output is the
  // same as on other systems.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const TCommandBodies commands{DumpMenuFile, CheckTranslations, NormalizeLanguageFile, ShowPreviews, LintPreviews};
  return RunCommandLine(Args(argv + 1, argv + argc), commands);
}
