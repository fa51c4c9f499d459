#pragma once
// Runs a glossmith-cli subcommand in-process and collects what it printed.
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

inline CliRun RunCli(int (*command)(const cli::Args&), const cli::Args& args) {
  CliRun run;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  run.exitCode = command(args);
  std::fflush(stdout);
  std::fflush(stderr);
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace glossmith::test
