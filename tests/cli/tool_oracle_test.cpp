// The tools translators use are the oracle: translate-toolkit (po2xliff,
// xliff2po, pocount) and Qt's lconvert. What they write from our exports
// imports with no change; what they read of our exports keeps every message.
// A tool that is not installed skips its test, saying so; scripts/test
// installs them all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "exchange/po_file.h"
#include "exchange/xliff_file.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RunCli;
using test::WriteBytes;

const char kLconvert[] = "/usr/lib/qt6/bin/lconvert";

#ifdef _WIN32
bool Have(const std::string&) { return false; }  // the Debian tools: Linux programs
#else
bool Have(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
#endif

bool HaveTranslateToolkit() {
  return Have("po2xliff --version") && Have("xliff2po --version") && Have("pocount --help");
}

bool HaveLconvert() { return fs::exists(kLconvert) && Have(std::string(kLconvert) + " -help"); }

struct TFiles {
  const char* what;
  std::string menus, language;
  cli::Args encoding;
};

std::vector<TFiles> Fixtures() {
  const std::string examples = std::string(GLOSSMITH_SOURCE_DIR) + "/examples/";
  return {
      {"the examples", ReadBytes(examples + "menus.cfg"), ReadBytes(examples + "language.cfg") + "Unused=Alt\r\n", {}},
      {"windows-1251",
       "Main {\n  :&File\n}\n&File {\n  &Open...\\tCtrl+O = open\n  Say \"hi\" & <go> = say\n  E&xit = exit\n}\n",
       "&File=&\xD4\xE0\xE9\xEB\r\n&Open...=&\xCE\xF2\xEA\xF0\xFB\xF2\xFC...\r\nGone=\xD3\xF8\xB8\xEB\r\n",
       {"--encoding", "windows-1251"}},
  };
}

// "Original=Translation" per message that is not obsolete, in order.
std::vector<std::string> Pairs(const std::vector<TExchangeMessage>& messages) {
  std::vector<std::string> out;
  for (const TExchangeMessage& m : messages) {
    if (!m.Obsolete) out.push_back(m.Original + "=" + m.Translation);
  }
  return out;
}

class ToolOracles : public testing::Test {
 protected:
  void SetUpFiles(const TFiles& files) {
    files_ = files;
    WriteBytes(menuFile_, files.menus);
    WriteBytes(languageFile_, files.language);
  }

  std::string Export(const std::string& format, const std::string& name) {
    cli::Args args = {"export", menuFile_, languageFile_, "--format", format, "-o", sandbox_.Path(name)};
    args.insert(args.end(), files_.encoding.begin(), files_.encoding.end());
    const auto run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return sandbox_.Path(name);
  }

  // The tool's file imported: it must change nothing.
  void ImportsWithNoChange(const std::string& file) {
    cli::Args args = {"import", menuFile_, languageFile_, file};
    args.insert(args.end(), files_.encoding.begin(), files_.encoding.end());
    const auto run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0 lines changed in " + languageFile_ + "\n");
    EXPECT_EQ(ReadBytes(languageFile_), files_.language);
  }

  // What the tool prints goes to `output` in the sandbox.
  void Run(const std::string& command, const std::string& output = "tool.log") {
    ASSERT_EQ(std::system((command + " >" + sandbox_.Path(output) + " 2>" + sandbox_.Path("errors.log")).c_str()), 0)
        << command << "\n"
        << ReadBytes(sandbox_.Path("errors.log"));
  }

  test::TFileSandbox sandbox_;
  const std::string menuFile_ = sandbox_.Path("menus.cfg");
  const std::string languageFile_ = sandbox_.Path("language.cfg");
  TFiles files_;
};

TEST_F(ToolOracles, TranslateToolkit) {
  if (!HaveTranslateToolkit()) GTEST_SKIP() << "translate-toolkit (po2xliff, xliff2po, pocount) is not installed";
  for (const TFiles& files : Fixtures()) {
    SCOPED_TRACE(files.what);
    SetUpFiles(files);
    const std::string po = Export("po", "ours.po");
    const std::vector<std::string> ours = Pairs(ReadPoFile(ReadBytes(po)));

    // po2xliff's XLIFF 1.1, its header unit first, imports with no change.
    Run("po2xliff --progress=none " + po + " " + sandbox_.Path("tk.xlf"));
    ImportsWithNoChange(sandbox_.Path("tk.xlf"));

    // xliff2po reads every message of our XLIFF, and its PO imports.
    const std::string xliff = Export("xliff", "ours.xlf");
    Run("xliff2po --progress=none " + xliff + " " + sandbox_.Path("tk.po"));
    EXPECT_EQ(Pairs(ReadPoFile(ReadBytes(sandbox_.Path("tk.po")))), ours);
    ImportsWithNoChange(sandbox_.Path("tk.po"));

    // pocount counts every message of the PO export, and the translated ones.
    Run("pocount --csv " + po, "count.csv");
    std::istringstream csv(ReadBytes(sandbox_.Path("count.csv")));
    std::string header, row;
    std::getline(csv, header);
    std::getline(csv, row);
    std::vector<int> numbers;
    std::istringstream fields(row.substr(row.find(',') + 1));
    for (std::string field; std::getline(fields, field, ',');) numbers.push_back(std::stoi(field));
    ASSERT_GE(numbers.size(), 8u) << row;
    size_t translated = 0;
    for (const std::string& pair : ours) translated += pair.back() != '=' ? 1 : 0;
    EXPECT_EQ(numbers[7], static_cast<int>(ours.size())) << row;  // total messages
    EXPECT_EQ(numbers[0], static_cast<int>(translated)) << row;
  }
}

TEST_F(ToolOracles, Lconvert) {
  if (!HaveLconvert()) GTEST_SKIP() << "Qt's lconvert (" << kLconvert << ", Debian's qt6-l10n-tools) is not installed";
  const std::string lconvert = kLconvert;
  for (const TFiles& files : Fixtures()) {
    SCOPED_TRACE(files.what);
    SetUpFiles(files);
    const std::string po = Export("po", "ours.po");
    const std::vector<std::string> ours = Pairs(ReadPoFile(ReadBytes(po)));

    // lconvert's XLIFF, trolltech: elements and obsolete units marked
    // translate="no", imports with no change and holds every message.
    Run(lconvert + " -if po -of xlf -i " + po + " -o " + sandbox_.Path("qt.xlf"));
    EXPECT_EQ(Pairs(ReadXliffFile(ReadBytes(sandbox_.Path("qt.xlf")))), ours);
    ImportsWithNoChange(sandbox_.Path("qt.xlf"));

    // lconvert reads every message of our XLIFF.
    const std::string xliff = Export("xliff", "ours.xlf");
    Run(lconvert + " -if xlf -of po -i " + xliff + " -o " + sandbox_.Path("qt.po"));
    EXPECT_EQ(Pairs(ReadPoFile(ReadBytes(sandbox_.Path("qt.po")))), ours);
    ImportsWithNoChange(sandbox_.Path("qt.po"));
  }
}

}  // namespace
}  // namespace glossmith
