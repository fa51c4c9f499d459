#pragma once
// The exit codes of glossmith-cli, the same for every command, and the one
// place where an error becomes a message on stderr and one of them.
#include <functional>
#include <stdexcept>
#include <string>

namespace glossmith::cli {

inline constexpr int kExitDone = 0;        // for check, lint and update: nothing to report
inline constexpr int kExitReported = 1;    // untranslated texts (check), problems (lint), changes (update)
inline constexpr int kExitFileFailed = 1;  // a file that exists could not be read or written
inline constexpr int kExitUsage = 2;       // usage errors, missing files, names that are no regular files

// Wrong words on the command line: an unknown option or encoding, a missing
// argument. The message is printed as it is.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file the command needs is not there.
class EMissingFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What `command` returns; or, when it throws, the error's message on stderr
// and its exit code: usage errors, missing files and names that are no
// regular files 2, every other failure (file errors above all) 1.
int RunReportingErrors(const std::function<int()>& command);

}  // namespace glossmith::cli
