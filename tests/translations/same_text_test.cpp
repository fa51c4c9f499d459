// When two texts are the same text, and how a translation is fitted to the
// asked one, in single-byte, UTF-8 and double-byte pages.
#include "translations/same_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_pages.h"

namespace glossmith {
namespace {

constexpr int kShiftJis = 932;

TEST(SameText, KeysIgnoreKeyEndingCaseAndBlanks) {
  struct Case {
    std::string a, b;
    int codePage;
    bool same;
  };
  const Case cases[] = {
      {"&Open...", "open", kWesternCodePage, true},
      {" OPEN: ", "Open", kWesternCodePage, true},
      {"Open\x85", "O&pen", kWesternCodePage, true},  // windows-1252's "…"
      {"Open \xE2\x80\xA6", "Open", kUtf8CodePage, true},
      {"\xE9\x96\x8B\xE3\x81\x8F(&O)...", "\xE9\x96\x8B\xE3\x81\x8F", kUtf8CodePage, true},
      {"Save && close", "save && Close", kWesternCodePage, true},
      {"Save && close", "Save close", kWesternCodePage, false},
      {"Open", "Open link", kWesternCodePage, false},
      {"Open...", "Open......", kWesternCodePage, false},  // one ending only
      // Shift_JIS: 0x82 0x81 is one character, so the 0x81 0x63 after its
      // lead byte is no "…"; and a trail byte that looks like 'A' never folds.
      {"\x82\x81\x63", "\x82\x81", kShiftJis, false},
      {"\x83\x41", "\x83\x61", kShiftJis, false},
      {"\x8A\x4A\x81\x63", "\x8A\x4A", kShiftJis, true},  // a real "…"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameTextKey(c.a, c.codePage) == SameTextKey(c.b, c.codePage), c.same) << c.a << " / " << c.b;
  }
}

TEST(SameText, AdaptsKeyAndEndingToTheAskedText) {
  struct Case {
    std::string asked, translation, expected;
    int codePage = kWesternCodePage;
    TKeyStyle style = TKeyStyle::Inline;
  };
  const Case cases[] = {
      // access key dropped, kept, or placed
      {"Open", "\xD6&ffnen...",
       "\xD6"
       "ffnen"},
      {"O&pen", "\xD6&ffnen", "\xD6&ffnen"},  // the translation's own key stays
      {"&Close",
       "Schlie\xDF"
       "en",
       "S&chlie\xDF"
       "en"},                                      // before the first L, letter case ignored
      {"&Quit", "Beenden", "&Beenden"},            // no L: before the first letter
      {"&Quit", "  123 Beenden", "123 &Beenden"},  // digits are no letters
      {"&Quit", "--", "--(&Q)"},                   // no letter at all
      {"Save && close",
       "Speichern && &schlie\xDF"
       "en",
       "Speichern && schlie\xDF"
       "en"},  // "&&" is no key
      {"&Quit", "Speichern && beenden", "&Speichern && beenden"},
      // endings added, dropped, kept or exchanged
      {"Name:", "Nom", "Nom:"},
      {"Name", "Nom :", "Nom"},
      {"Name:", "Nom :", "Nom :"},
      {"Save as...", "Speichern unter:", "Speichern unter..."},
      {"Save as\x85", "Speichern unter...", "Speichern unter..."},  // an ellipsis either way
      {"  Open  ",
       "  \xD6"
       "ffnen  ",
       "\xD6"
       "ffnen"},
      // "(&X)" as Japanese menus write it (UTF-8: 開く)
      {"Open", "\xE9\x96\x8B\xE3\x81\x8F(&O)...", "\xE9\x96\x8B\xE3\x81\x8F", kUtf8CodePage},
      {"O&pen...", "\xE9\x96\x8B\xE3\x81\x8F(&O)", "\xE9\x96\x8B\xE3\x81\x8F(&O)...", kUtf8CodePage},
      {"&open...", "\xE9\x96\x8B\xE3\x81\x8F", "\xE9\x96\x8B\xE3\x81\x8F(&O)...", kUtf8CodePage,
       TKeyStyle::Parenthesis},
      // UTF-8: the first letter is a two-byte one, and "…" is three bytes
      {"&Open\xE2\x80\xA6",
       "\xC3\x96"
       "ffnen",
       "&\xC3\x96"
       "ffnen\xE2\x80\xA6",
       kUtf8CodePage},
      {"Open",
       "\xC3\x96"
       "ffnen\xE2\x80\xA6",
       "\xC3\x96"
       "ffnen",
       kUtf8CodePage},
      // Shift_JIS 開く: its first trail byte is 'J', which is no letter J
      {"&Jump", "\x8A\x4A\x82\xAD", "&\x8A\x4A\x82\xAD", kShiftJis},
      {"&Jump...", "\x8A\x4A\x82\xAD", "\x8A\x4A\x82\xAD(&J)...", kShiftJis, TKeyStyle::Parenthesis},
      {"Jump", "\x8A\x4A\x82\xAD(&J)\x81\x63", "\x8A\x4A\x82\xAD", kShiftJis},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdaptTranslation(c.asked, c.translation, c.codePage, c.style), c.expected)
        << c.asked << " / " << c.translation;
  }
}

TEST(SameText, TellsHowATranslationMarksItsKey) {
  EXPECT_TRUE(HasParenthesisKey("\xE9\x96\x8B\xE3\x81\x8F(&O)...", kUtf8CodePage));
  EXPECT_FALSE(HasParenthesisKey("&Open (Ctrl)", kWesternCodePage));
  EXPECT_TRUE(HasAccessKey("Ö&ffnen"));
  EXPECT_FALSE(HasAccessKey("Save && close"));
}

}  // namespace
}  // namespace glossmith
