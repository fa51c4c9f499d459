/*
 * Runs a command and turns an exception derived from std::exception into its message on stderr and
 * an exit code.
 */
#include "cli/exit_status.h"

#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/errors.h"

namespace glossmith::cli {

namespace {

int Report(const std::exception& error, int exitCode) {
  const std::string_view message = error.what();
  std::fflush(stdout);  // what was printed before the error comes first
  std::fputs(error.what(), stderr);
  // Usage messages may already end in a newline; this avoids a blank line after them.
  if (!message.ends_with('\n')) std::fputc('\n', stderr);
  return exitCode;
}

}  // namespace

int RunReportingErrors(const std::function<int()>& command) {
  try {
    return command();
  } catch (const EUsageError& error) {
    return Report(error, kExitUsage);
  } catch (const EMissingFileError& error) {
    return Report(error, kExitUsage);
  } catch (const ENotRegularFileError& error) {
    // The specific types must stay above std::exception, which would otherwise catch them and
    // return kExitFileFailed.
    return Report(error, kExitUsage);
  } catch (const std::exception& error) {
    return Report(error, kExitFileFailed);
  }
}

}  // namespace glossmith::cli
