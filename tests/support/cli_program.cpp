#include "tests/support/cli_program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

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

// The files of an earlier try go first, so that they are never taken for this
// one's. Windows keeps a file that a program still holds open (Wine's server
// under load may hold it a moment longer): waited for, a few times.
void RemoveEarlierOutput(const std::string& out, const std::string& err) {
  constexpr int kTries = 50;
  for (int i = 0; i < kTries; ++i) {
    std::remove(out.c_str());
    std::remove(err.c_str());
    if (!std::filesystem::exists(out) && !std::filesystem::exists(err)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("cannot remove the output of an earlier run: " + out);
}

// A run worth reading: the shell made the output files (it makes them before
// it starts the program) and, under Wine, the program said something on
// stdout or stderr, as glossmith-cli does on every run but a silent success
// (normalize, export to a file, lint with nothing to report), which a further
// try merely repeats. Elsewhere a program that started never went missing.
bool WorthReading(const std::string& out, const std::string& err) {
  if (!std::filesystem::exists(out)) return false;
#ifdef _WIN32
  const auto holdsBytes = [](const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return !error && size > 0;
  };
  return holdsBytes(out) || holdsBytes(err);
#else
  (void)err;
  return true;
#endif
}

// Wine under load now and then fails to start the shell at all, or starts it
// yet not the program: the shell made the files, then the program never ran
// or died starting (a DLL that failed to start: no output, any status). Such
// a run is tried again; after the last try the run is taken as it is, so
// that a program that really prints nothing is still seen.
int RunShell(const std::string& command, const std::string& out, const std::string& err) {
  constexpr int kAttempts = 4;
  int status = -1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    RemoveEarlierOutput(out, err);
    status = std::system(command.c_str());
    if (WorthReading(out, err)) return status;
  }
  if (std::filesystem::exists(out)) return status;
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
