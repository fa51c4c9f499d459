// TVersionInfo on crafted version blocks. The blocks are found by the file
// scan that stands in for the Windows calls, so these run away from Windows;
// files without a block are tested everywhere.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/version/version_info.h"
#include "version_test_files.h"

namespace glossmith {
namespace {

using testing::ScratchFiles;
using testing::StandardSpec;
using version_block::TVersionBlockSpec;

TEST(FormatFileVersion, PrintsFourUnsignedParts) {
  struct Case {
    std::uint32_t most, least;
    const char* text;
  };
  const Case cases[] = {
      {0x00010000, 0x0000000D, "1.0.0.13"},
      {0x00000000, 0x00000000, "0.0.0.0"},
      {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.65535.65535"},
      {0x80007FFF, 0x8000FFFE, "32768.32767.32768.65534"},
      {0x000A0014, 0x001E0028, "10.20.30.40"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFileVersion(c.most, c.least), c.text);
}

using VersionInfoQueries = ScratchFiles;

#ifndef _WIN32

struct BlockCase {
  const char* name;
  std::function<TVersionBlockSpec()> spec;
  const char* key;
  const char* fileVersion;
};

TVersionBlockSpec WithoutFileVersion(TVersionBlockSpec spec) {
  std::erase_if(spec.stringTables[0].strings, [](const auto& s) { return s.first == "FileVersion"; });
  return spec;
}

void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }

const BlockCase kBlockCases[] = {
    {"dotted", [] { return StandardSpec("1.0.0.13"); }, "040904E4", "1.0.0.13"},
    {"commas kept", [] { return StandardSpec("1, 0, 0, 13"); }, "040904E4", "1, 0, 0, 13"},
    {"words kept", [] { return StandardSpec("1.0.0.13 (test build)"); }, "040904E4", "1.0.0.13 (test build)"},
    {"string wins over fixed",
     [] {
       TVersionBlockSpec s = StandardSpec("2.5");
       s.fileVersion = {9, 9, 9, 9};
       return s;
     },
     "040904E4", "2.5"},
    {"empty string: fixed", [] { return StandardSpec(""); }, "040904E4", "1.0.0.13"},
    {"missing string: fixed", [] { return WithoutFileVersion(StandardSpec()); }, "040904E4", "1.0.0.13"},
    {"fixed parts of 65535",
     [] {
       TVersionBlockSpec s = WithoutFileVersion(StandardSpec());
       s.fileVersion = {65535, 65535, 65535, 65535};
       return s;
     },
     "040904E4", "65535.65535.65535.65535"},
    {"first translation only, whatever the table order",
     [] {
       TVersionBlockSpec s = StandardSpec();
       s.stringTables = {{"040904E4", {{"FileVersion", "english"}}},
                         {"040704E4", {{"FileVersion", "german"}}}};
       s.translations = {{0x0407, 0x04E4}, {0x0409, 0x04E4}};
       return s;
     },
     "040704E4", "german"},
    {"language before code page",
     [] {
       TVersionBlockSpec s = StandardSpec();
       s.stringTables = {{"040504E2", {{"FileVersion", "5.4.3.2"}}}};
       s.translations = {{0x0405, 0x04E2}};
       return s;
     },
     "040504E2", "5.4.3.2"},
    {"key with no table: fixed",
     [] {
       TVersionBlockSpec s = StandardSpec("7.7.7.7");
       s.translations = {{0x0405, 0x04E2}};
       return s;
     },
     "040504E2", "1.0.0.13"},
    {"no translation table: fixed",
     [] {
       TVersionBlockSpec s = StandardSpec("7.7.7.7");
       s.translations.clear();
       return s;
     },
     "", "1.0.0.13"},
    {"no fixed part, string present",
     [] {
       TVersionBlockSpec s = StandardSpec("3.1");
       s.hasFixedInfo = false;
       return s;
     },
     "040904E4", "3.1"},
    {"no fixed part, no string",
     [] {
       TVersionBlockSpec s = WithoutFileVersion(StandardSpec());
       s.hasFixedInfo = false;
       return s;
     },
     "040904E4", ""},
    {"nothing but the root",
     [] {
       TVersionBlockSpec s;
       s.hasFixedInfo = false;
       return s;
     },
     "", ""},
};

class VersionInfoOnBlocks : public ScratchFiles, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(VersionInfoOnBlocks, GivesKeyAndFileVersion) {
  const std::string file = WriteEmbedded(version_block::WriteVersionBlock(GetParam().spec()));
  const TVersionInfo info(file);
  ASSERT_TRUE(info.IsLoaded());
  EXPECT_STREQ(info.SourcePath(), file.c_str());
  EXPECT_GT(info.BlockSize(), 0u);
  EXPECT_EQ(info.TranslationKey(), GetParam().key);
  EXPECT_EQ(info.FileVersionText(), GetParam().fileVersion);
}

INSTANTIATE_TEST_SUITE_P(Blocks, VersionInfoOnBlocks, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST_F(VersionInfoQueries, AnswerFromTheBlock) {
  const TVersionInfo info(WriteEmbedded(version_block::WriteVersionBlock(StandardSpec())));
  ASSERT_TRUE(info.IsLoaded());
  EXPECT_EQ(info.StringValue("ProductName"), "Glossmith");
  EXPECT_EQ(info.StringValue("CompanyName"), "Glossmith developers");
  EXPECT_EQ(info.StringValue("Comments"), "");
  const auto entry = info.TranslationEntry();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Language, 0x0409);
  EXPECT_EQ(entry->CodePage, 0x04E4);
  const auto fixed = info.FixedInfo();
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->Signature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->FileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->FileVersionLS, 0x0000000Du);
  // A name far longer than any real one is simply not there.
  EXPECT_EQ(info.StringValue(std::string(1000, 'N')), "");
}

#endif  // _WIN32

// On Windows through the system's own version calls.
TEST_F(VersionInfoQueries, FilesWithoutABlockAnswerNothing) {
  const std::vector<std::string> files = {
      WriteBytes({}, "empty"),
      WriteBytes({'M', 'Z', 0, 0, 'n', 'o', ' ', 'b', 'l', 'o', 'c', 'k'}, "plain"),
      (dir_ / "missing").string(),
      dir_.string(),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const TVersionInfo info(file);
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
