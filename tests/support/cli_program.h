#pragma once
// Runs the built glossmith-cli as a program of its own, the way a script
// does, in a scratch folder that holds the test's files.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/file_sandbox.h"

namespace glossmith::test {

struct TProgramRun {
  int ExitCode = -1;
  std::string Out, Err;
};

class TCliProgram {
 public:
  const TFileSandbox& Files() const { return files_; }
  const std::string& Folder() const { return files_.Folder(); }
  std::string Path(std::string_view name) const { return files_.Path(name); }
  // Writes the bytes to a file of the scratch folder; its full name.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // glossmith-cli with the words, run in the scratch folder, so that plain
  // names are its files.
  TProgramRun Run(const std::vector<std::string>& words) const;
  // The same with the command's name before the arguments.
  TProgramRun Run(const std::string& command, std::vector<std::string> args) const;

 private:
  TFileSandbox files_;
  TFileSandbox captures_;  // stdout and stderr, kept out of the files' folder
};

// The words with a blank between them, for messages.
std::string Joined(const std::vector<std::string>& words);

}  // namespace glossmith::test
