// Language files in every code page: read and written byte for byte, and
// originals told apart by their characters, not by stray bytes of them.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_pages.h"
#include "tests/support/file_sandbox.h"
#include "translations/translation_table.h"

namespace glossmith {
namespace {

using test::ReadBytes;
using test::TFileSandbox;
using test::WriteBytes;

// Every single byte and, in double-byte pages, every pair that is a character
// of the page; line breaks and NUL left out, as a line cannot hold them.
std::string EverySequence(int page) {
  std::string all;
  for (int b = 1; b < 256; ++b) {
    const std::string single(1, static_cast<char>(b));
    if (b != '\r' && b != '\n' && DecodeText(page, single) != u"\uFFFD") all += single;
  }
  for (int lead = 0x80; IsDoubleByte(page) && lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      if (CharLengthAt(page, pair, 0) == 2 && DecodeText(page, pair).find(u'\uFFFD') == std::u16string::npos) {
        all += pair;
      }
    }
  }
  return all;
}

TEST(CodePageFiles, EveryCharacterOfEveryPageIsSavedByteForByte) {
  TFileSandbox sandbox;
  for (const TCodePageInfo& page : KnownCodePages()) {
    if (page.Number == kUtf8CodePage) continue;  // its characters are tested on their own
    SCOPED_TRACE(page.Label);
    const std::string all = EverySequence(page.Number);
    std::string original = all;  // an original ends at its first '='
    std::erase(original, '=');
    // In the middle of a translation, of an original, and of a note line.
    const std::string bytes = "a=<" + all + ">\r\n<" + original + ">=b\r\n<" + all + ">\r\n";
    const std::string file = sandbox.Path("language.cfg");
    WriteBytes(file, bytes);
    TTranslationTable table;
    table.SetCodePage(page.Number);
    ASSERT_TRUE(table.LoadTranslations(file));
    EXPECT_EQ(table.GetTranslation("A"), "<" + all + ">");
    EXPECT_EQ(table.GetTranslation("<" + original + ">"), "b");
    table.SaveTranslations(file);
    EXPECT_EQ(ReadBytes(file), bytes);
  }
}

// In Shift_JIS "ア" is 83 41 and "ャ" 83 61: only the trail byte differs, by
// what would be the letter case of 'A'. Two originals, two translations.
TEST(CodePageFiles, DoubleByteOriginalsDifferingInATrailByteAreTwo) {
  const std::string katakanaA = "\x83\x41";        // ア
  const std::string smallKatakanaYa = "\x83\x61";  // ャ
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  WriteBytes(file, katakanaA + "=A\r\n" + smallKatakanaYa + "=Ya\r\n&File=&\x83\x74\x83\x40\x83\x43\x83\x8B\r\n");
  TTranslationTable table;
  table.SetCodePage(932);
  ASSERT_TRUE(table.LoadTranslations(file));
  EXPECT_EQ(table.GetTranslation(katakanaA), "A");
  EXPECT_EQ(table.GetTranslation(smallKatakanaYa), "Ya");
  EXPECT_EQ(table.GetTranslation("&FILE"), "&\x83\x74\x83\x40\x83\x43\x83\x8B");  // real letters still fold

  table.SetTranslation(smallKatakanaYa, "Small ya");
  EXPECT_EQ(table.GetTranslation(katakanaA), "A");
  EXPECT_EQ(table.Translations().Count(), 3);

  // Read as Windows-1252 the same bytes are "ƒA" and "ƒa": one name.
  table.SetCodePage(kWesternCodePage);
  EXPECT_EQ(table.GetTranslation(smallKatakanaYa), "A");
  table.SetCodePage(932);
  EXPECT_EQ(table.GetTranslation(smallKatakanaYa), "Small ya");
}

}  // namespace
}  // namespace glossmith
