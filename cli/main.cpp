#include <cstdio>
#include <string>

#include "cli/commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const kUsage =
    "Usage: glossmith-cli COMMAND ARGS...\n"
    "\n"
    "Commands:\n"
    "  dump MENUFILE                      print the menu file as read, as JSON\n"
    "  check MENUFILE LANGFILE [--encoding NAME] [--json]\n"
    "                                     count the translated menu texts\n"
    "  normalize LANGFILE                 tidy a language file in place\n"
    "  show MENUFILE [LANGFILE] [--plugin NAME]... [--encoding NAME] [--json]\n"
    "                                     print the thirteen menu previews\n"
    "  lint MENUFILE LANGFILE [--plugin NAME]... [--encoding NAME] [--json]\n"
    "                                     check access keys, shortcuts and more\n"
    "\n"
    "Run 'glossmith-cli COMMAND --help' for a command's details.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace glossmith::cli;
#ifdef _WIN32
  // Bytes out as they are: no CR added before each LF, so the output is the
  // same as on other systems.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  const Args args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "dump") return RunDump(args);
  if (command == "check") return RunCheck(args);
  if (command == "normalize") return RunNormalize(args);
  if (command == "show") return RunShow(args);
  if (command == "lint") return RunLint(args);
  std::fprintf(stderr, "glossmith-cli: unknown command '%s'\n\n%s", command.c_str(), kUsage);
  return 2;
}
