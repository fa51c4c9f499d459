// The version resource linked into this test program and into glossmith-cli:
// what Windows shows for them must be the build's own version number.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/version/version_info.h"
#include "glossmith_version.h"

namespace glossmith {
namespace {

// Reads the version resource back from finished executables, the running test program and the
// command line tool, and compares it with the version constant of the build. RunningExecutable
// asks Windows for the program's own path, and TVersionInfo then opens that file like any other.
std::string RunningExecutable() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

TEST(OwnVersion, TheExecutableCarriesTheProjectVersion) {
  const TVersionInfo info(RunningExecutable());
  ASSERT_TRUE(info.IsLoaded());
  EXPECT_EQ(info.FileVersionText(), kGlossmithVersion);
  EXPECT_EQ(info.TranslationKey(), "040904E4");
  EXPECT_EQ(info.StringValue("ProductName"), "Glossmith");
  EXPECT_EQ(info.StringValue("ProductVersion"), kGlossmithVersion);
  EXPECT_EQ(info.StringValue("CompanyName"), "Glossmith developers");
  EXPECT_EQ(info.StringValue("FileDescription"), "Glossmith menu translation tool");
  EXPECT_EQ(info.StringValue("LegalCopyright"), "Copyright (C) 2026 Glossmith developers");
  // The fixed part stores the version as numbers, apart from the texts, so the two could disagree.
  // Formatting both halves must give the same string as the text entries.
  const auto fixed = info.FixedFileVersion();
  ASSERT_TRUE(fixed);
  EXPECT_EQ(FormatFileVersion(fixed->MostSignificant, fixed->LeastSignificant), kGlossmithVersion);
}

TEST(OwnVersion, TheCommandLineToolCarriesTheProjectVersion) {
  const TVersionInfo info(GLOSSMITH_CLI);
  ASSERT_TRUE(info.IsLoaded());
  EXPECT_EQ(info.FileVersionText(), kGlossmithVersion);
  EXPECT_EQ(info.StringValue("ProductName"), "Glossmith");
}

}  // namespace
}  // namespace glossmith
