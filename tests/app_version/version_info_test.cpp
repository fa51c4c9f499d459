// TVersionInfo on files without a version resource, through the system's own
// version calls, and the formatting of a fixed file version.
#include "app/version/version_info.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace glossmith {
namespace {

// Checks how two 32-bit words become a dotted version, and that a TVersionInfo built on something
// without a version block keeps its path but answers nothing else. The formatting test needs no
// files. The queries run in a fixture that gives each test a fresh folder under the temporary
// directory and removes it afterwards.
TEST(FormatFileVersion, PrintsFourUnsignedParts) {
  struct Case {
    std::uint32_t most, least;
    const char* text;
  };
  // Each word holds two parts, high half first: 0x000A0014 gives 10 and 20. Halves with the top
  // bit set, such as 0x8000, must print as 32768, not as a negative number.
  const Case cases[] = {
      {0x00010000, 0x0000000D, "1.0.0.13"},
      {0x00000000, 0x00000000, "0.0.0.0"},
      {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.65535.65535"},
      {0x80007FFF, 0x8000FFFE, "32768.32767.32768.65534"},
      {0x000A0014, 0x001E0028, "10.20.30.40"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFileVersion(c.most, c.least), c.text);
}

class VersionInfoQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter separates tests within one process, the random number separates processes
    // running side by side.
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("glossmith-version-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string WriteBytes(const std::vector<unsigned char>& bytes, const std::string& name) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(VersionInfoQueries, FilesWithoutABlockAnswerNothing) {
  // No bytes, bytes that merely begin like an executable, a name that does not exist, and a
  // folder.
  const std::vector<std::string> files = {
      WriteBytes({}, "empty"),
      WriteBytes({'M', 'Z', 0, 0, 'n', 'o', ' ', 'b', 'l', 'o', 'c', 'k'}, "plain"),
      (dir_ / "missing").string(),
      dir_.string(),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const TVersionInfo info(file);
    EXPECT_STREQ(info.SourcePath(), file.c_str());
    EXPECT_FALSE(info.IsLoaded());
    EXPECT_EQ(info.BlockSize(), 0u);
    EXPECT_EQ(info.Block(), nullptr);
    EXPECT_FALSE(info.TranslationEntry());
    EXPECT_FALSE(info.FixedInfo());
    EXPECT_EQ(info.TranslationKey(), "");
    EXPECT_EQ(info.StringValue("FileVersion"), "");
    EXPECT_EQ(info.FileVersionText(), "");
  }
}

}  // namespace
}  // namespace glossmith
