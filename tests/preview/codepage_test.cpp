/*
 * Checks that FromDisplay undoes ToDisplay for bytes 1 to 255, and how Windows-1252 text converts
 * each way.
 */
#include "preview/codepage.h"

#include <gtest/gtest.h>

namespace glossmith {
namespace {

TEST(CodePage, EveryByteSurvivesTheScreen) {
  std::string all;
  // Byte 0 is left out.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(FromDisplay(ToDisplay(all)), all);
}

TEST(CodePage, ShowsWindows1252) {
  EXPECT_EQ(ToDisplay("\xE4\x80\x9C"), QString::fromUtf8("ä€œ"));
  EXPECT_EQ(FromDisplay(QString::fromUtf8("Öl €")), "\xD6l \x80");
  // One question mark per character, not per UTF-8 byte.
  EXPECT_EQ(FromDisplay(QString::fromUtf8("日本")), "??");
}

}  // namespace
}  // namespace glossmith
