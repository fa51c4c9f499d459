/*
 * Turns the command's words into a request and runs the body that belongs to its command, whose
 * result becomes the exit status. Parsing, answering and running all happen inside
 * RunReportingErrors, so an error thrown by any of them passes through it.
 */
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/standard_output.h"

namespace glossmith::cli {

namespace {

TCommandBody BodyOf(TCommand command, const TCommandBodies& bodies) {
  switch (command) {
    case TCommand::Dump:
      return bodies.Dump;
    case TCommand::Check:
      return bodies.Check;
    case TCommand::Normalize:
      return bodies.Normalize;
    case TCommand::Show:
      return bodies.Show;
    case TCommand::Lint:
      return bodies.Lint;
    case TCommand::Suggest:
      return bodies.Suggest;
    case TCommand::Export:
      return bodies.Export;
    case TCommand::Import:
      return bodies.Import;
    case TCommand::Update:
      return bodies.Update;
  }
  return nullptr;
}

}  // namespace

int RunCommandLine(const Args& words, const TCommandBodies& bodies) {
  return RunReportingErrors([&] {
    const TRequest request = ParseCommandLine(words);
    // A request that brings its own answer is done once that is printed; no command body runs.
    if (request.Answer) {
      WriteToStdout(*request.Answer);
      return kExitDone;
    }
    return BodyOf(request.Command, bodies)(request.Options);
  });
}

}  // namespace glossmith::cli
