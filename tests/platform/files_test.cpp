// Only regular files are read: a folder, a device or a pipe is refused before
// anything is read from it, so none can keep a reader waiting or never end.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace glossmith {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the test and the random seed, holding a regular file
// menus.cfg. The folder is removed again afterwards with all that a test put into it.
class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("glossmith-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // Binary mode keeps CR LF as written on every system. The temporary stream closes at the end
    // of the statement, so the file is complete before a test reads it.
    std::ofstream(PathOf("menus.cfg"), std::ios::binary) << "Main {\r\n}\r\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(PlatformFiles, KindsOfNames) {
  std::vector<std::pair<std::string, TFileKind>> cases = {
      {PathOf("menus.cfg"), TFileKind::Regular},
      {PathOf("missing.cfg"), TFileKind::Missing},
      {"", TFileKind::Missing},
      {dir_.string(), TFileKind::NotRegular},
  };
#ifndef _WIN32
  // The link is followed: what it points to decides its kind, so a link to a regular file counts
  // as regular.
  fs::create_symlink(PathOf("menus.cfg"), PathOf("link.cfg"));
  ASSERT_EQ(mkfifo(PathOf("pipe.cfg").c_str(), 0644), 0);
  cases.insert(cases.end(), {{PathOf("link.cfg"), TFileKind::Regular},
                             {"/dev/zero", TFileKind::NotRegular},
                             {PathOf("pipe.cfg"), TFileKind::NotRegular}});
#endif
  for (const auto& [name, kind] : cases) {
    EXPECT_EQ(FileKindOf(name), kind) << name;
    // FileExists is true for regular files only; a folder or a pipe that is there still gives
    // false.
    EXPECT_EQ(FileExists(name), kind == TFileKind::Regular) << name;
  }
}

TEST_F(PlatformFiles, ReadingWhatIsNoRegularFileIsRefusedBeforeReading) {
  std::vector<std::string> names = {dir_.string()};
#ifndef _WIN32
  ASSERT_EQ(mkfifo(PathOf("pipe.cfg").c_str(), 0644), 0);  // no writer: reading would wait for ever
  names.insert(names.end(), {"/dev/zero", PathOf("pipe.cfg")});
#endif
  for (const std::string& name : names) {
    try {
      ReadFileBytes(name);
      // Reached only if the read did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "read " << name;
    } catch (const ENotRegularFileError& error) {
      EXPECT_EQ(std::string(error.what()), name + " is not a regular file.");
    }
  }
  EXPECT_EQ(ReadFileBytes(PathOf("menus.cfg")), "Main {\r\n}\r\n");
}

}  // namespace
}  // namespace glossmith
