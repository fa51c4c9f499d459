// The program's own version block, as linked into this test program: the
// About box reads the running executable the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/version/version_info.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>

#include "app/version/own_version_block.h"
#endif

namespace glossmith {
namespace {

std::string RunningExecutable() {
#ifdef _WIN32
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
#else
  return std::filesystem::read_symlink("/proc/self/exe").string();
#endif
}

TEST(OwnVersion, TheExecutableCarriesTheProjectVersion) {
  const TVersionInfo info(RunningExecutable());
  ASSERT_TRUE(info.IsLoaded());
  EXPECT_EQ(info.FileVersionText(), GLOSSMITH_VERSION_TEXT);
  EXPECT_EQ(info.TranslationKey(), "040904E4");
  EXPECT_EQ(info.StringValue("ProductName"), "Glossmith");
  EXPECT_EQ(info.StringValue("ProductVersion"), GLOSSMITH_VERSION_TEXT);
  EXPECT_EQ(info.StringValue("CompanyName"), "Glossmith developers");
  EXPECT_EQ(info.StringValue("FileDescription"), "Glossmith menu translation tool");
  EXPECT_EQ(info.StringValue("LegalCopyright"), "Copyright (C) 2026 Glossmith developers");
  const auto fixed = info.FixedFileVersion();
  ASSERT_TRUE(fixed);
  EXPECT_EQ(FormatFileVersion(fixed->MostSignificant, fixed->LeastSignificant), GLOSSMITH_VERSION_TEXT);
}

#ifdef GLOSSMITH_CLI
// The command-line tool carries the same resource as the window.
TEST(OwnVersion, TheCommandLineToolCarriesTheProjectVersion) {
  const TVersionInfo info(GLOSSMITH_CLI);
  ASSERT_TRUE(info.IsLoaded());
  EXPECT_EQ(info.FileVersionText(), GLOSSMITH_VERSION_TEXT);
  EXPECT_EQ(info.StringValue("ProductName"), "Glossmith");
}
#endif

#ifndef _WIN32
TEST(OwnVersion, TheScanFindsTheLinkedBlockItself) {
  const TVersionInfo info(RunningExecutable());
  ASSERT_TRUE(info.IsLoaded());
  const std::span<const unsigned char> own = OwnVersionBlock();
  ASSERT_GE(info.BlockSize(), own.size());
  EXPECT_TRUE(std::equal(own.begin(), own.end(), info.Block()));
}
#endif

}  // namespace
}  // namespace glossmith
