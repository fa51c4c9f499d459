/*
 * Pins down how the platform's text helpers cut strings. TrimView drops bytes up to 32 from both
 * ends, while CopyText and CopyFrom count characters from 1 and give back whatever part of the
 * range the text holds.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace glossmith {
namespace {

using namespace std::string_literals;

TEST(PlatformText, TrimRemovesControlCharactersAndBlanksOnlyAtTheEnds) {
  struct Case {
    // The row with NUL bytes needs the s suffix: a string built from a plain literal would end at
    // its first NUL.
    std::string text, trimmed;
  } cases[] = {
      {"", ""},
      {" \t\r\n", ""},
      {"  a b \t", "a b"},
      {"\x01\x1f a\x20", "a"},
      {"\0 a \0"s, "a"},
      {"\x7f a \xff", "\x7f a \xff"},  // 127 and the high bytes are text
      {"\xa0x\xa0", "\xa0x\xa0"},
      {"!", "!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimView(c.text), c.trimmed) << '"' << c.text << '"';
  }
}

// With start -5 and count 2 the result is "ab": the count does not shrink by the positions before
// the text.
TEST(PlatformText, CopyTextClampsStartAndCount) {
  struct Case {
    long long start, count;
    std::string copied;
  } cases[] = {
      {1, 3, "abc"}, {0, 3, "abc"},              // a start below 1 counts as 1, count kept
      {-5, 2, "ab"}, {6, 1, "f"},   {7, 1, ""},  // past the end
      {3, 0, ""},    {3, -1, ""},   {4, 100, "def"}, {1, 6, "abcdef"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyText("abcdef", c.start, c.count), c.copied) << c.start << ", " << c.count;
  }
  EXPECT_EQ(CopyText("", 1, 1), "");
  EXPECT_EQ(CopyFrom("abc", 2), "bc");
  EXPECT_EQ(CopyFrom("abc", 4), "");
  EXPECT_EQ(CopyFrom("abc", 0), "abc");
}

}  // namespace
}  // namespace glossmith
