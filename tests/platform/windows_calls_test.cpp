// The Windows calls behind the platform layer, made for real: letter case by
// CompareStringA, existence by FindFirstFileA, reading with writers denied,
// and saving over files that are read-only or busy. Elsewhere the same
// operations have their own code, tested through the tables and files.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/name_compare.h"
#include "platform/safe_save.h"
#include "platform/string_list.h"

namespace glossmith {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// --- Names -------------------------------------------------------------------

struct NameCase {
  std::string a, b;
  bool same;
};

// Asks SameName in both orders, since a comparison that folds just one side could pass in one
// order and fail in the other.
void ExpectNames(const std::vector<NameCase>& cases) {
  for (const NameCase& c : cases) {
    EXPECT_EQ(SameName(c.a, c.b), c.same) << '"' << c.a << "\" and \"" << c.b << '"';
    EXPECT_EQ(SameName(c.b, c.a), c.same) << '"' << c.b << "\" and \"" << c.a << '"';
  }
}

TEST(WindowsNames, AsciiLettersDifferingOnlyInCaseAreOneName) {
  ExpectNames({
      {"Open", "oPEN", true},
      {"&Save as...", "&SAVE AS...", true},
      {"", "", true},
      {"Open", "Opem", false},
      {"Open", "Open ", false},  // the whole of both texts counts
      {"Open", "", false},
      {"a", "b", false},
  });
}

// The bytes above 127 are letters by the code page alone, so on a system with another ANSI page
// the expected pairs would mean nothing and the test is skipped.
TEST(WindowsNames, LettersOfTheAnsiCodePageFoldToo) {
  if (GetACP() != 1252) {
    GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", these letters are Windows-1252's";
  }
  ExpectNames({
      {"\xC4rger", "\xE4RGER", true},  // Ärger, äRGER
      {"Caf\xC9", "caf\xE9", true},    // CafÉ, café
      {"\x8A"
       "koda",
       "\x9A"
       "KODA",
       true},                // Škoda, šKODA
      {"\xC4", "A", false},  // an accent is no letter case
      {"\xE9", "e", false},
  });
}

// Where the comparison is the system's, the list cannot trust a folded key:
// it has to find names that only the system calls equal.
TEST(WindowsNames, TheStringListFindsWhatTheSystemCallsEqual) {
  if (GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not Windows-1252";
  TStringList list;
  list.Assign({"note", "\xC4rger=Trouble", "\xE4rger=later"});
  // The lookup passes over "note", which has no value, and stops at the first of two lines whose
  // names the system calls equal.
  EXPECT_EQ(list.IndexOfName("\xE4RGER"), 1);
  EXPECT_EQ(list.Value("\xE4rger"), "Trouble");
  // Setting an empty value takes the first matching line out, so the later line with the same
  // name, hidden until now, gives the next answer.
  list.SetValue("\xE4RGER", "");
  EXPECT_EQ(list.Value("\xC4rger"), "later");
}

// --- Files -------------------------------------------------------------------

class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number gives each test its own folder, so that tests running at the same time do
    // not meet in one.
    dir_ = fs::temp_directory_path() / ("glossmith-windows-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The handles have to go first: Windows does not remove a file that is held open without
    // delete sharing, and the folder would stay behind.
    for (HANDLE handle : handles_) CloseHandle(handle);
    // A read-only file cannot be deleted either, so the attributes that tests have set are reset
    // before the folder is removed.
    for (const auto& entry : fs::directory_iterator(dir_)) {
      SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(dir_);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary and closes at the end of this statement, so the bytes are written
    // and no handle is left open when the caller gets the path. Binary mode keeps CR LF as given.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return PathOf(name);
  }

  // Reads without the code under test, so a fault in ReadFileBytes cannot hide one in saving. A
  // file that cannot be opened reads as empty, which is why tests that expect empty content also
  // look at Entries.
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Opens the file as another program would, and keeps it open until the end.
  void Hold(const std::string& file, DWORD access, DWORD sharing) {
    const HANDLE handle =
        CreateFileA(file.c_str(), access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT_NE returns from the function it stands in, so Hold has to return void. A handle that
    // failed to open is not stored, and TearDown closes just the real ones.
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << "cannot open " << file;
    handles_.push_back(handle);
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with a written
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::vector<HANDLE> handles_;
};

TEST_F(WindowsFiles, OnlyAnExistingFileExists) {
  const std::string file = Write("language.cfg", "a=b\r\n");
  // The folder carries a file's extension, so its name gives no hint that it is not a file.
  fs::create_directory(dir_ / "folder.cfg");
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists("\\\\?\\" + file));  // a long-name prefix is no pattern
  const std::string notFiles[] = {
      PathOf("folder.cfg"),  // a folder counts as missing
      PathOf("folder.cfg\\"), PathOf("missing.cfg"),
      PathOf("*.cfg"),  // patterns name no file, even where one matches
      PathOf("language.cf?"), "",
  };
  for (const std::string& name : notFiles) EXPECT_FALSE(FileExists(name)) << name;
}

// The first holder shares everything, so the refusal has to come from the reader not sharing
// writing. The other two share nothing, so the system turns down the second open whatever the
// reader would share.
TEST_F(WindowsFiles, ReadingIsRefusedWhileAnotherHandleMayWrite) {
  struct Case {
    const char* holder;
    DWORD access, sharing;
  } const cases[] = {
      {"a writer sharing everything", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
      {"a writer sharing nothing", GENERIC_WRITE, 0},
      {"a reader sharing nothing", GENERIC_READ, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    // Each case gets a file of its own, because the handles stay open until TearDown and an
    // earlier holder would otherwise still block the next case.
    const std::string file = Write(std::string(c.holder) + ".cfg", "a=b\r\n");
    Hold(file, c.access, c.sharing);
    try {
      ReadFileBytes(file);
      ADD_FAILURE() << "read while held";
    } catch (const EFOpenError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot open file " + file);
    }
  }
}

TEST_F(WindowsFiles, OtherReadersDoNotStopReading) {
  // The NUL in the middle shows that the length comes from the file and not from a terminator. The
  // s suffix keeps it in the literal.
  const std::string file = Write("language.cfg", "a=b\r\nc\0d"s);
  // This holder neither writes nor forbids reading, so it fits beside a reader that keeps writers
  // out.
  Hold(file, GENERIC_READ, FILE_SHARE_READ);
  EXPECT_EQ(ReadFileBytes(file), "a=b\r\nc\0d"s);
}

TEST_F(WindowsFiles, ThingsThatAreNoFilesCannotBeRead) {
  const std::string pipeName = "\\\\.\\pipe\\glossmith-test-" + std::to_string(std::random_device{}());
  // An outbound pipe can be opened for reading by a client, so a plain open would succeed. The
  // refusal has to come from noticing that this is no file.
  const HANDLE pipe =
      CreateNamedPipeA(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  // CloseHandle works for pipes too, so TearDown can take care of this one. Until then the name
  // stays in existence.
  handles_.push_back(pipe);
  fs::create_directory(dir_ / "folder.cfg");
  // A pipe nobody writes to would keep the reader waiting for ever.
  for (const std::string& name : {pipeName, PathOf("folder.cfg"), PathOf("missing.cfg")}) {
    EXPECT_THROW(ReadFileBytes(name), EFOpenError) << name;
  }
}

TEST_F(WindowsFiles, SavingOverAReadOnlyFileFailsAndKeepsIt) {
  const std::string file = Write("language.cfg", "Open=Ouvrir\r\n");
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  try {
    SaveFileSafely(file, "new");
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + file);
  }
  EXPECT_EQ(Read(file), "Open=Ouvrir\r\n");
  // The attribute must still be there: a save that cleared it to get through, and failed later,
  // would have changed the file.
  EXPECT_NE(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(Entries(), std::vector<std::string>{"language.cfg"}) << "a temporary file was left behind";
}

TEST_F(WindowsFiles, SavingOverAFileInUseFailsAndKeepsIt) {
  const std::string file = Write("language.cfg", "Open=Ouvrir\r\n");
  // The handle shares reading but neither writing nor deletion, so the file can be neither
  // overwritten nor replaced while it is held.
  Hold(file, GENERIC_READ, FILE_SHARE_READ);  // as an editor that has it open
  try {
    SaveFileSafely(file, "new");
    ADD_FAILURE() << "saved over a file in use";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + file);
  }
  // Reading back works although the file is still held, because the holder shares reading.
  EXPECT_EQ(Read(file), "Open=Ouvrir\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"language.cfg"}) << "a temporary file was left behind";
}

TEST_F(WindowsFiles, SavingReplacesTheContentAndKeepsTheAttributes) {
  const std::string file = Write("language.cfg", "Open=Ouvrir\r\n");
  // A new file put in place of the old one would bring its own attributes, so the hidden flag
  // shows whether they are carried over.
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
  SaveFileSafely(file, "Open=Ouvrir\r\nClose=Fermer\r\n");
  EXPECT_EQ(Read(file), "Open=Ouvrir\r\nClose=Fermer\r\n");
  EXPECT_NE(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  // Saving also has to work where there is no file to replace, and with no bytes to write.
  SaveFileSafely(PathOf("new.cfg"), "");
  EXPECT_EQ(Read(PathOf("new.cfg")), "");
  // Proves that new.cfg was created, since Read gives an empty text for a missing file as well,
  // and that neither save left a temporary file.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"language.cfg", "new.cfg"}));
}

TEST_F(WindowsFiles, SavingByARelativeNameReplacesTheFileInTheCurrentFolder) {
  Write("language.cfg", "Open=Ouvrir\r\n");
  // The current folder belongs to the whole process. It is put back before the checks, so that
  // later tests start where they expect to and TearDown can remove the folder, which Windows
  // refuses while it is the current one.
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  SaveFileSafely("language.cfg", "new");
  fs::current_path(before);
  // Looks by the full path, so a file saved to some other folder would not pass.
  EXPECT_EQ(Read(PathOf("language.cfg")), "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"language.cfg"});
}

}  // namespace
}  // namespace glossmith

#endif  // _WIN32
