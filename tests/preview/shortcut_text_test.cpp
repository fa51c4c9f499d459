/*
 * Checks that shortcut text is read into a key combination and written back in one spelling. A
 * case gives the text and the spelling expected back, or null where the text must be refused; a
 * last test compares the combinations themselves, so that spellings are equal beyond their text.
 */
#include "preview/shortcut_text.h"

#include <gtest/gtest.h>

namespace glossmith {
namespace {

struct ShortCutCase {
  const char* Text;
  const char* Shown;  // nullptr: no shortcut
};

class ShortCutTextTest : public testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCutTextTest, ReadsAndWritesBack) {
  const auto shortCut = TextToShortCut(GetParam().Text);
  if (!GetParam().Shown) {
    EXPECT_FALSE(shortCut.has_value());
  } else {
    // Stops here when nothing was read, since the next line dereferences the result.
    ASSERT_TRUE(shortCut.has_value());
    EXPECT_EQ(ShortCutToText(*shortCut), GetParam().Shown);
  }
}

// Modifiers may come in any order and ^ is Ctrl, so alt+shift+^f5 comes back as Shift+Ctrl+Alt+F5.
// F24 is taken and F25 refused, as are F0, a leading zero and blanks around the text.
INSTANTIATE_TEST_SUITE_P(Cases, ShortCutTextTest,
                         testing::Values(ShortCutCase{"Ctrl+O", "Ctrl+O"}, ShortCutCase{"ctrl+o", "Ctrl+O"},
                                         ShortCutCase{"CTRL+O", "Ctrl+O"}, ShortCutCase{"^O", "Ctrl+O"},
                                         ShortCutCase{"alt+shift+^f5", "Shift+Ctrl+Alt+F5"},
                                         ShortCutCase{"Alt+Left", "Alt+Left"}, ShortCutCase{"pgdn", "PgDn"},
                                         ShortCutCase{"Shift+BkSp", "Shift+BkSp"}, ShortCutCase{"ins", "Ins"},
                                         ShortCutCase{"F24", "F24"}, ShortCutCase{"Ctrl+1", "Ctrl+1"},
                                         ShortCutCase{"enter", "Enter"}, ShortCutCase{"F25", nullptr},
                                         ShortCutCase{"F0", nullptr}, ShortCutCase{"F05", nullptr},
                                         ShortCutCase{"Strg+O", nullptr}, ShortCutCase{"Ctrl+", nullptr},
                                         ShortCutCase{"", nullptr}, ShortCutCase{"Ctrl+OO", nullptr},
                                         ShortCutCase{" Ctrl+O", nullptr}, ShortCutCase{"Ctrl+O ", nullptr}));

TEST(ShortCutText, SpellingsGiveTheSameKeyCombination) {
  EXPECT_EQ(TextToShortCut("Ctrl+O"), TextToShortCut("ctrl+o"));
  EXPECT_EQ(TextToShortCut("^O")->ToKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

}  // namespace
}  // namespace glossmith
