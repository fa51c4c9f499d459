// Saving must never cost the user the file they had: every failure is staged
// for real (permission bits, read-only and full file systems) and the old file
// must come through byte for byte, with no temporary file left behind.
#include "platform/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/support/file_sandbox.h"
#include "translations/translation_table.h"

namespace glossmith {
namespace {

namespace fs = std::filesystem;
using test::PermissionsOf;
using test::ReadBytes;
using test::TFileSandbox;
using test::WriteBytes;

const std::string kOldBytes = "Open=Ouvrir\r\nClose=Fermer\r\n";

// Windows has no permission bits and no symbolic links for everyone; its
// attributes and read-only files are tested with the platform's own calls.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << why
#else
#define SKIP_ON_WINDOWS(why)
#endif

// Larger than the small file systems the faults are staged on. Windows has
// none of those, and there every lookup is a scan, so a small table does.
#ifdef _WIN32
constexpr int kLargeTableEntries = 500;
#else
constexpr int kLargeTableEntries = 20000;
#endif

TTranslationTable LargeTable() {
  TTranslationTable table;
  for (int i = 0; i < kLargeTableEntries; ++i) table.SetTranslation(" Entry " + std::to_string(i), "Eintrag  ");
  return table;
}

// --- Successful saves ----------------------------------------------------

TEST(SafeSave, ReplacesTheContentAndKeepsThePermissions) {
  SKIP_ON_WINDOWS("no permission bits on Windows (see WindowsFiles.SavingReplacesTheContentAndKeepsTheAttributes)");
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  for (const mode_t mode : std::initializer_list<mode_t>{0600, 0640, 0664, 0751}) {
    SCOPED_TRACE(mode);
    WriteBytes(file, kOldBytes);
    chmod(file.c_str(), mode);
    SaveFileSafely(file, "new");
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(PermissionsOf(file), mode);
    EXPECT_EQ(sandbox.Entries(), std::vector<std::string>{"language.cfg"});
  }
}

TEST(SafeSave, NewFileGetsTheDefaultPermissions) {
  SKIP_ON_WINDOWS("no umask on Windows");
  TFileSandbox sandbox;
  // MinGW's umask takes and gives int, glibc's mode_t.
  const auto mask = umask(027);
  const std::string file = sandbox.Path("language.cfg");
  SaveFileSafely(file, "");
  umask(mask);
  EXPECT_EQ(ReadBytes(file), "");
  EXPECT_EQ(PermissionsOf(file), 0640u);
}

TEST(SafeSave, SymbolicLinksStayAndTheFileTheyNameIsReplaced) {
  SKIP_ON_WINDOWS("symbolic links need a privilege on Windows");
  TFileSandbox sandbox;
  fs::create_directory(sandbox.Path("real"));
  const std::string target = sandbox.Path("real/language.cfg");
  WriteBytes(target, kOldBytes);
  fs::create_symlink("real/language.cfg", sandbox.Path("inner-link"));  // relative to its folder
  fs::create_symlink(sandbox.Path("inner-link"), sandbox.Path("outer-link"));

  SaveFileSafely(sandbox.Path("outer-link"), "new");

  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_TRUE(fs::is_symlink(sandbox.Path("outer-link")));
  EXPECT_TRUE(fs::is_symlink(sandbox.Path("inner-link")));
  EXPECT_EQ(sandbox.Entries("real"), std::vector<std::string>{"language.cfg"});
}

TEST(SafeSave, DanglingLinkCreatesTheFileItNames) {
  SKIP_ON_WINDOWS("symbolic links need a privilege on Windows");
  TFileSandbox sandbox;
  fs::create_symlink("language.cfg", sandbox.Path("link"));
  SaveFileSafely(sandbox.Path("link"), "new");
  EXPECT_EQ(ReadBytes(sandbox.Path("language.cfg")), "new");
  EXPECT_TRUE(fs::is_symlink(sandbox.Path("link")));
}

// --- Names that cannot be saved to -----------------------------------------

TEST(SafeSave, NamesThatCannotBeCreatedFail) {
  TFileSandbox sandbox;
  std::vector<std::string> names = {sandbox.Folder(), sandbox.Path("missing/language.cfg"),
                                    sandbox.Path("plain/language.cfg"), std::string()};
#ifndef _WIN32
  fs::create_symlink("loop-b", sandbox.Path("loop-a"));
  fs::create_symlink("loop-a", sandbox.Path("loop-b"));
  names.push_back(sandbox.Path("loop-a"));
#endif
  WriteBytes(sandbox.Path("plain"), "");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    try {
      SaveFileSafely(name, "new");
      ADD_FAILURE() << "no error";
    } catch (const EFCreateError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot create file " + name);
    }
  }
#ifdef _WIN32
  EXPECT_EQ(sandbox.Entries(), (std::vector<std::string>{"plain"}));
#else
  EXPECT_EQ(sandbox.Entries(), (std::vector<std::string>{"loop-a", "loop-b", "plain"}));
#endif
}

TEST(SafeSave, DevicesAreRefusedUnwritten) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  EXPECT_THROW(SaveFileSafely("/dev/full", "new"), ENotRegularFileError);
}

// --- Faults staged on real files -------------------------------------------

// A fault is staged in the sandbox folder "place": `prepare` runs before the
// old file is written there, `stage` after. Either may find that the fault
// cannot be staged on this system and say why.
using Stager = bool (*)(TFileSandbox&, std::string& whyNot);

struct SaveFault {
  const char* name;
  bool fileExists;
  Stager prepare;
  Stager stage;
  std::string expectedMessage;  // with FILE for the file name
  int expectedReason;           // the system's, as SystemError() tells it
};

bool Nothing(TFileSandbox&, std::string&) { return true; }
bool MountSmallFileSystem(TFileSandbox& s, std::string& whyNot) { return s.MountTmpfs("place", 1 << 20, whyNot); }
bool MountTinyFileSystem(TFileSandbox& s, std::string& whyNot) { return s.MountTmpfs("place", 64 << 10, whyNot); }
bool MakeMountReadOnly(TFileSandbox& s, std::string& whyNot) { return s.RemountReadOnly("place", whyNot); }
bool MakeFileReadOnly(TFileSandbox& s, std::string&) { return chmod(s.Path("place/language.cfg").c_str(), 0444) == 0; }
bool MakeFolderReadOnly(TFileSandbox& s, std::string& whyNot) {
  if (test::IgnoresFolderPermissions(s)) {
#ifdef _WIN32
    whyNot = "a read-only folder still takes new files on Windows";
#else
    whyNot = "this process writes into read-only folders anyway (root); ReadOnlyMount stages the case instead";
#endif
    return false;
  }
  return chmod(s.Path("place").c_str(), 0555) == 0;
}

const SaveFault kFaults[] = {
    {"ReadOnlyFile", true, Nothing, MakeFileReadOnly, "Cannot create file FILE", EACCES},
    {"ReadOnlyFolder", true, Nothing, MakeFolderReadOnly, "Cannot create file FILE", EACCES},
    {"ReadOnlyMount", true, MountSmallFileSystem, MakeMountReadOnly, "Cannot create file FILE", EROFS},
    {"NewFileOnReadOnlyMount", false, MountSmallFileSystem, MakeMountReadOnly, "Cannot create file FILE", EROFS},
    {"FullFileSystem", true, MountTinyFileSystem, Nothing, "Stream write error", ENOSPC},
};

void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.name; }

class SaveFaults : public testing::TestWithParam<SaveFault> {};

TEST_P(SaveFaults, LeaveTheOldFileExactlyAsItWas) {
  const SaveFault& fault = GetParam();
  TFileSandbox sandbox;
  std::string whyNot;
  fs::create_directory(sandbox.Path("place"));
  if (!fault.prepare(sandbox, whyNot)) GTEST_SKIP() << whyNot;
  const std::string file = sandbox.Path("place/language.cfg");
  if (fault.fileExists) WriteBytes(file, kOldBytes);
  const std::vector<std::string> entriesBefore = sandbox.Entries("place");
  if (!fault.stage(sandbox, whyNot)) GTEST_SKIP() << whyNot;
  const mode_t modeBefore = fault.fileExists ? PermissionsOf(file) : 0;

  TTranslationTable table = LargeTable();
  try {
    table.SaveTranslations(file);
    FAIL() << "the save succeeded";
  } catch (const EFileError& error) {
    std::string expected = fault.expectedMessage;
    if (const size_t at = expected.find("FILE"); at != std::string::npos) expected.replace(at, 4, file);
    EXPECT_EQ(std::string(error.what()), expected);
    EXPECT_EQ(error.SystemError(), fault.expectedReason) << std::strerror(error.SystemError());
  }

  if (fault.fileExists) {
    EXPECT_EQ(ReadBytes(file), kOldBytes);
    EXPECT_EQ(PermissionsOf(file), modeBefore);
  }
  EXPECT_EQ(sandbox.Entries("place"), entriesBefore) << "a temporary file was left behind";
  EXPECT_EQ(table.Translations()[0], "Entry 0=Eintrag") << "the table is normalised all the same";
  EXPECT_TRUE(table.Modified());
}

INSTANTIATE_TEST_SUITE_P(Staged, SaveFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<SaveFault>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace glossmith
