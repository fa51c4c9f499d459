#include "cli_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace glossmith::test {

namespace {

using namespace std::string_literals;

// One word for the shell: cmd's double quotes on Windows, else single quotes.
std::string Quoted(const std::string& text) {
#ifdef _WIN32
  return '"' + text + '"';
#else
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? "'\\''"s : std::string(1, c);
  return quoted + "'";
#endif
}

std::string ShellCommand(const std::string& folder, const std::vector<std::string>& words, const std::string& out,
                         const std::string& err) {
#ifdef _WIN32
  std::string command = "cd /d " + Quoted(folder) + " && " + Quoted(GLOSSMITH_CLI);
#else
  std::string command = "cd " + Quoted(folder) + " && " + Quoted(GLOSSMITH_CLI);
#endif
  for (const std::string& word : words) command += " " + Quoted(word);
  command += " >" + Quoted(out) + " 2>" + Quoted(err);
#ifdef _WIN32
  command = '"' + command + '"';  // cmd /c takes off the outer pair of quotes
#endif
  return command;
}

int ExitCodeOf(int status) {
#ifdef _WIN32
  return status;
#else
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// The shell makes the output files before it starts the program: with no
// file, no program ran. Wine under load now and then fails to start the
// shell at all, so that case is tried again; the files of an earlier run go
// first, so that they are never taken for this run's.
int RunShell(const std::string& command, const std::string& out, const std::string& err) {
  constexpr int kAttempts = 3;
  int status = -1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::remove(out.c_str());
    std::remove(err.c_str());
    status = std::system(command.c_str());
    if (std::filesystem::exists(out)) return status;
  }
  throw std::runtime_error("the shell never started " + command + " (status " + std::to_string(status) + ")");
}

}  // namespace

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::string TCliProgram::Write(std::string_view name, std::string_view bytes) const {
  const std::string file = Path(name);
  WriteBytes(file, bytes);
  return file;
}

TProgramRun TCliProgram::Run(const std::vector<std::string>& words) const {
  const std::string out = captures_.Path("stdout");
  const std::string err = captures_.Path("stderr");
  TProgramRun run;
  run.ExitCode = ExitCodeOf(RunShell(ShellCommand(Folder(), words, out, err), out, err));
  run.Out = ReadBytes(out);
  run.Err = ReadBytes(err);
  return run;
}

TProgramRun TCliProgram::Run(const std::string& command, std::vector<std::string> args) const {
  args.insert(args.begin(), command);
  return Run(args);
}

}  // namespace glossmith::test
