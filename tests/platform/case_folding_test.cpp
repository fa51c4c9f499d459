/*
 * Checks FoldCase for single code points and for UTF-16 texts. A table pairs code points with
 * their expected folding, among them characters that must stay unchanged. The text test then
 * expects the same folding inside strings, where a surrogate pair is one character and an unpaired
 * surrogate passes through.
 */
#include "platform/case_folding.h"

#include <gtest/gtest.h>

#include <string>

namespace glossmith {
namespace {

// The letters of every offered page fold alike on every system; what has no
// simple folding stays as it is.
TEST(CaseFolding, FoldsEachCodePointByUnicodesSimpleRule) {
  const struct {
    char32_t c, folded;
    const char* what;
  } cases[] = {
      {U'A', U'a', "ASCII"},
      {U'z', U'z', "already lower case"},
      {U'@', U'@', "no letter"},
      {U'\u00D6', U'\u00F6', "O with diaeresis"},
      {U'\u00D7', U'\u00D7', "the multiplication sign among Latin-1's capitals"},
      {U'\u00DF', U'\u00DF', "sharp s: its folding is two letters, not a simple one"},
      {U'\u0178', U'\u00FF', "Y with diaeresis, whose lower case is in Latin-1"},
      {U'\u0130', U'\u0130', "Turkish dotted I: no locale is consulted"},
      {U'\u0160', U'\u0161', "S with caron (Latin Extended-A, pairs)"},
      {U'\u01AF', U'\u01B0', "Vietnamese horned U"},
      {U'\u0388', U'\u03AD', "Greek Epsilon with tonos"},
      {U'\u03C2', U'\u03C3', "Greek final sigma"},
      {U'\u0401', U'\u0451', "Cyrillic Io"},
      {U'\u042F', U'\u044F', "Cyrillic Ya"},
      {U'\u212A', U'k', "Kelvin sign"},
      {U'\uFF21', U'\uFF41', "full-width A"},
      {U'\U00010400', U'\U00010428', "Deseret, beyond the BMP"},
      {U'\u4E00', U'\u4E00', "a CJK ideograph"},
  };
  // The description is printed on failure, since many of these characters look alike or cannot be
  // shown.
  for (const auto& c : cases) EXPECT_EQ(FoldCase(c.c), c.folded) << c.what;
}

TEST(CaseFolding, FoldsATextCharacterByCharacterKeepingItsLength) {
  EXPECT_EQ(FoldCase(u"\u00D6ffnen \u0417\u0410\u041A\u0420\u042B\u0422\u042C"),
            u"\u00F6ffnen \u0437\u0430\u043A\u0440\u044B\u0442\u044C");
  // U+10400 is the pair D801 DC00 and folds to D801 DC28. Only the second unit changes, and it can
  // be folded only together with the first.
  EXPECT_EQ(FoldCase(u"a\U00010400b"), u"a\U00010428b");
  EXPECT_EQ(FoldCase(u"\xD801x"), u"\xD801x");  // a lone surrogate stays
  EXPECT_EQ(FoldCase(u""), u"");
}

}  // namespace
}  // namespace glossmith
