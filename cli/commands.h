#pragma once
// The commands of glossmith-cli and the run of a whole command line.
#include "cli/command_line.h"
#include "cli/command_options.h"

namespace glossmith::cli {

// A command's work on what its command line gave: kExitDone, or kExitReported
// for something to report. Errors are thrown (see exit_status.h).
using TCommandBody = int (*)(const TCommandOptions& options);

int DumpMenuFile(const TCommandOptions& options);
int CheckTranslations(const TCommandOptions& options);
int NormalizeLanguageFile(const TCommandOptions& options);
int ShowPreviews(const TCommandOptions& options);  // needs the preview builder (Qt, offscreen)
int LintPreviews(const TCommandOptions& options);  // likewise
int SuggestTranslations(const TCommandOptions& options);

int ExportTranslations(const TCommandOptions& options);  // XLIFF only in the build with Qt
// --language as a BCP 47 tag in its usual letter case, "" when not given;
// throws EUsageError for a text that is no tag.
std::string LanguageOption(const TCommandOptions& options);
int ImportTranslations(const TCommandOptions& options);  // likewise
int CompareMenuFiles(const TCommandOptions& options);    // update

struct TCommandBodies {
  TCommandBody Dump, Check, Normalize, Show, Lint;
  TCommandBody Suggest = SuggestTranslations;  // GUI-free: the same in every build
  TCommandBody Export = ExportTranslations;    // GUI-free but for XLIFF, so the same in every build
  TCommandBody Import = ImportTranslations;
  TCommandBody Update = CompareMenuFiles;  // GUI-free
};

// Parses the words, runs the command they name and returns the exit code; on
// any error, after its message on stderr.
int RunCommandLine(const Args& words, const TCommandBodies& bodies);

}  // namespace glossmith::cli
