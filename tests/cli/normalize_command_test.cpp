// glossmith-cli normalize: tidies the file in place, or leaves it untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "cli_run.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::ReadBytes;
using test::RunCli;
using test::TFileSandbox;
using test::WriteBytes;

// Runs normalize on files in a sandbox and compares their bytes before and after, since the
// command's result is the file itself. Successful runs must give exactly the tidied bytes, while
// refused ones must leave the contents as they were. The tests also list the sandbox's entries
// where a run could leave a stray file behind. This untidy text serves both the success and the
// failure cases.
const std::string kUntidy = "  Open = Ouvrir \n  a note  \r\n\tClose\t=\tFermer\rTail=x";

// Lines end as the file's first line break does, LF alone or else CR LF.
TEST(NormalizeCommand, RewritesTheFileTidiedKeepingItsLineBreaks) {
  // The text mixes LF, CR LF and a lone CR and has no break at its end. Its first break is LF, so
  // all become LF; with CR LF put in front, the same text comes out with CR LF throughout. Spaces
  // around the key and the value go, but a line without an equals sign keeps its own.
  const struct {
    std::string before, after;
  } cases[] = {
      {kUntidy, "Open=Ouvrir\n  a note  \nClose=Fermer\nTail=x\n"},
      {"\r\n" + kUntidy, "\r\nOpen=Ouvrir\r\n  a note  \r\nClose=Fermer\r\nTail=x\r\n"},
  };
  for (const auto& c : cases) {
    TFileSandbox sandbox;
    const std::string file = sandbox.Path("language.cfg");
    WriteBytes(file, c.before);
    const auto run = RunCli({"normalize", file});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadBytes(file), c.after);
    // A temporary file left beside the rewritten one would show up here.
    EXPECT_EQ(sandbox.Entries(), std::vector<std::string>{"language.cfg"});
  }
}

TEST(NormalizeCommand, FailuresLeaveTheFileAsItWas) {
  TFileSandbox sandbox;
  const std::string readOnly = sandbox.Path("read-only.cfg");
  WriteBytes(readOnly, kUntidy);
  chmod(readOnly.c_str(), 0444);  // refused by its permission bits, for root too
  const std::string socket = sandbox.Path("socket");
  test::MakeSocket(socket);
  const struct {
    std::string file, err;
    int exitCode;
  } cases[] = {
      {readOnly, "Cannot create file " + readOnly + "\n", 1},
#ifdef _WIN32
      {socket, "Cannot open file " + socket + "\n", 1},
#else
      {socket, socket + " is not a regular file.\n", 2},  // refused before reading
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto run = RunCli({"normalize", c.file});
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(ReadBytes(readOnly), kUntidy);
  EXPECT_EQ(sandbox.Entries(), (std::vector<std::string>{"read-only.cfg", "socket"}));
}

TEST(NormalizeCommand, MissingFileOrBadUsageExitsTwoAndCreatesNothing) {
  TFileSandbox sandbox;
  const struct {
    const char* what;
    cli::Args args;
  } cases[] = {
      {"missing file", {sandbox.Path("missing.cfg")}},
      {"a folder", {sandbox.Folder()}},
      {"no file", {}},
      {"two files", {sandbox.Path("a.cfg"), sandbox.Path("b.cfg")}},
      {"unknown option", {"--force", sandbox.Path("a.cfg")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The command's name goes in front, so the case with no arguments still reaches normalize and
    // not the program's general usage error.
    cli::Args words = {"normalize"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    const auto run = RunCli(words);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err, "");
  }
  // Checked once after all cases, so it covers each path they named, including the two files that
  // were given but never existed.
  EXPECT_TRUE(sandbox.Entries().empty());
}

// Reading stops at a NUL byte: normalizing would drop every byte from it on,
// so it is refused unless asked for.
TEST(NormalizeCommand, RefusesAFileCutAtANulByteUnlessTold) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  // The length is given because the constructor would otherwise stop at the NUL. It counts 15
  // bytes for the first line, 15 for the second with its NUL, and 8 for the last, so it must
  // change with the text.
  const std::string bytes("Open = Ouvrir\r\nClose=Fer\0mer\r\nTail=x\r\n", 38);
  WriteBytes(file, bytes);
  const auto refused = RunCli({"normalize", file});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("line 2"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--truncate-at-nul"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadBytes(file), bytes);
  const auto told = RunCli({"normalize", "--truncate-at-nul", file});
  EXPECT_EQ(told.exitCode, 0) << told.err;
  EXPECT_EQ(ReadBytes(file), "Open=Ouvrir\r\nClose=Fer\r\n");
}

}  // namespace
}  // namespace glossmith
