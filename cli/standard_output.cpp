/*
 * Writes bytes to stdout and flushes at once, so a failure that buffering would hide throws here.
 */
#include "cli/standard_output.h"

#include <cstdio>

#include "platform/errors.h"

namespace glossmith::cli {

void WriteToStdout(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
    throw EFileError("glossmith-cli: cannot write the output");
  }
}

}  // namespace glossmith::cli
