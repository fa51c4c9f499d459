#pragma once
// Runs a glossmith-cli command line in-process and collects what it printed.
// Only the GUI-free commands: show and lint start Qt and are run as programs
// (cli_program.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/commands.h"

namespace glossmith::test {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline int NotInProcess(const cli::TCommandOptions&) {
  ADD_FAILURE() << "show and lint are tested as a program";
  return -1;
}

inline CliRun RunCli(const cli::Args& words) {
  const cli::TCommandBodies commands{cli::DumpMenuFile, cli::CheckTranslations, cli::NormalizeLanguageFile,
                                     NotInProcess, NotInProcess};
  CliRun run;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  run.exitCode = cli::RunCommandLine(words, commands);
  std::fflush(stdout);
  std::fflush(stderr);
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace glossmith::test
