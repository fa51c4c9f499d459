// The checks of the language file as a whole: originals that are the same
// text translated differently, and lines no menu text uses.
#include "translations/line_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_pages.h"

namespace glossmith {
namespace {

TTranslationTable TableOf(std::vector<std::string> lines, int codePage = kWesternCodePage) {
  TTranslationTable table;
  table.SetCodePage(codePage);
  table.LoadLines(std::move(lines));
  return table;
}

TEST(InconsistentTranslations, SameTextsWhoseTranslationsDiffer) {
  const TTranslationTable table = TableOf({
      "&Close tab=Tab &schlie\xDF"
      "en",                // 0
      "&Open=\xD6&ffnen",  // 1
      "Close &tab=Reiter &schlie\xDF"
      "en",  // 2: differs from 0
      "Open...=\xD6"
      "ffnen...",                 // 3: the same as 1 once normalised
      "Save=Speichern",           // 4
      "SAVE=Sichern",             // 5: hidden by 4, so no original of its own
      "Print=",                   // 6: no translation
      "Print:=Drucken",           // 7
      "a comment = with a sign",  // 8
      "A COMMENT:=with a sign",   // 9
      "Close tab:=Tab schlie\xDF"
      "en:",  // 10: joins 0 and 2
  });
  const std::vector<std::vector<int>> expected = {{0, 2, 10}};
  EXPECT_EQ(InconsistentTranslationLines(table, kWesternCodePage), expected);
  EXPECT_EQ(OriginalOfLine(table, 2), "Close &tab");
}

TEST(InconsistentTranslations, DoubleByteTextsCompareWhole) {
  // Shift_JIS: ア is 0x83 0x41, ャ 0x83 0x61; the trail bytes look like 'A' and 'a'.
  const TTranslationTable table = TableOf({"\x83\x41=x", "\x83\x61=y", "&Open=a", "open...=b"}, 932);
  const std::vector<std::vector<int>> expected = {{2, 3}};
  EXPECT_EQ(InconsistentTranslationLines(table, 932), expected);
}

TEST(UnusedTranslations, LinesWhoseOriginalNoMenuTextMatches) {
  const TTranslationTable table = TableOf({
      "&Open=\xD6&ffnen",        // 0: used
      "  &OPEN = Auf",           // 1: hidden by 0, not unused
      "Old=Alt",                 // 2: unused
      "a comment line",          // 3: no '=', never listed
      "close &TAB=Tab zu",       // 4: used, letter case aside
      "=nothing",                // 5: unused
      "Old=Alt again",           // 6: hidden by 2, which is unused itself
      "&Open...=\xD6&ffnen...",  // 7: the same text as 0, but not the same original
  });
  const std::vector<int> expected = {2, 5, 6, 7};
  EXPECT_EQ(UnusedTranslationLines(table, {"&Open", " Close &tab ", "Not translated"}), expected);
  EXPECT_EQ(UnusedTranslationLines(table, {}), (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace glossmith
