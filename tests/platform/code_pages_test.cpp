// Code pages as the system defines them, the same with glibc and on Windows:
// names, where characters start, what bytes show as, what typed text becomes.
#include "platform/code_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/name_compare.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glossmith {
namespace {

// Shows bytes as two capital hex digits each, so "\x83\x41" gives "8341". Failure messages use it,
// and so does the comparison with PageFacts.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    char digits[4];
    // Where char is signed, E9 would be widened to FFFFFFE9 without the cast and would not fit the
    // buffer.
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
    hex += digits;
  }
  return hex;
}

TEST(CodePages, OfferedWithTheLabelsUsersKnow) {
  std::vector<std::string> labels;
  for (const TCodePageInfo& page : KnownCodePages()) {
    labels.emplace_back(page.Label);
    // Compares addresses: the lookup must return the table's own entry, not an equal one.
    EXPECT_EQ(FindCodePage(page.Number), &page);
    EXPECT_EQ(CodePageByName(page.Name), page.Number) << page.Name;
  }
  // The order is pinned along with the wording, so adding, removing or moving a page means
  // changing this list.
  EXPECT_EQ(labels, (std::vector<std::string>{
                        "Western (Windows-1252)", "Cyrillic (Windows-1251)", "Central European (Windows-1250)",
                        "Greek (Windows-1253)", "Turkish (Windows-1254)", "Hebrew (Windows-1255)",
                        "Arabic (Windows-1256)", "Baltic (Windows-1257)", "Vietnamese (Windows-1258)",
                        "Thai (Windows-874)", "Japanese (Shift_JIS, 932)", "Simplified Chinese (GBK, 936)",
                        "Korean (949)", "Traditional Chinese (Big5, 950)", "Unicode (UTF-8)"}));
  EXPECT_EQ(FindCodePage(437), nullptr);
}

// The whole name has to match, apart from letter case: "windows-125" is only the start of a name
// and "cp1251 " has a blank too many, so both give no page.
TEST(CodePages, NamesAreTakenInAnyLetterCase) {
  const std::map<std::string, std::optional<int>> cases = {
      {"windows-1251", 1251},
      {"WINDOWS-1251", 1251},
      {"cp1251", 1251},
      {"Cp1258", 1258},
      {"windows-874", 874},
      {"cp874", 874},
      {"Shift_JIS", 932},
      {"cp932", 932},
      {"GBK", 936},
      {"cp936", 936},
      {"cp949", 949},
      {"Big5", 950},
      {"cp950", 950},
      {"UTF-8", kUtf8CodePage},
      {"koi8-r", std::nullopt},
      {"", std::nullopt},
      {"windows-125", std::nullopt},
      {"cp1251 ", std::nullopt},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(CodePageByName(name), number) << name;
  const std::string accepted = AcceptedCodePageNames();
  // rfind with position 0 can match only at the start, so this asks whether the list begins with
  // "windows-874, ".
  EXPECT_EQ(accepted.rfind("windows-874, ", 0), 0u) << accepted;
  for (const char* name : {"cp1250", "windows-1258", "shift_jis", "gbk", "cp949", "big5", "utf-8"}) {
    EXPECT_NE(accepted.find(name), std::string::npos) << name;
  }
}

// A byte order mark decides for UTF-8 even when broken bytes follow. Without one the text needs at
// least one non-ASCII character and no broken sequence; otherwise the Western page is the guess.
TEST(CodePages, FilesOpenAsUtf8OnlyWhenTheirBytesSaySo) {
  const struct {
    const char* what;
    std::string bytes;
    int page;
  } cases[] = {
      {"empty", "", kWesternCodePage},
      {"plain ASCII", "Open=Ouvrir\r\n", kWesternCodePage},
      {"valid UTF-8 with non-ASCII bytes",
       "Open=\xC3\x96"
       "ffnen\r\n",
       kUtf8CodePage},
      {"a byte order mark, then broken UTF-8",
       "\xEF\xBB\xBF"
       "a=\xE9\r\n",
       kUtf8CodePage},
      {"a byte order mark alone", "\xEF\xBB\xBF", kUtf8CodePage},
      {"Windows-1252 bytes",
       "Open=\xD6"
       "ffnen\r\n",
       kWesternCodePage},
      {"UTF-8 broken at the end", "a=\xC3\xA4\xC3", kWesternCodePage},
      {"an encoded surrogate", "a=\xED\xA0\x80", kWesternCodePage},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuessCodePage(c.bytes), c.page) << c.what;
#ifndef _WIN32
    EXPECT_EQ(DefaultCodePageFor(c.bytes), c.page) << c.what;
#else
    // On Windows the system's own page stands in for the Western one if it is among the offered
    // pages. With 1251 as the system page, plain ASCII is expected to open as 1251, while
    // recognised UTF-8 stays UTF-8.
    const int ansi = FindCodePage(static_cast<int>(GetACP())) ? static_cast<int>(GetACP()) : kWesternCodePage;
    EXPECT_EQ(DefaultCodePageFor(c.bytes), c.page == kUtf8CodePage ? kUtf8CodePage : ansi) << c.what;
#endif
  }
}

// A lead byte without a fitting trail byte counts as one byte, as does a broken UTF-8 sequence.
// Only the end of the text gives 0, so a loop that adds the length to its position moves on over
// any bytes.
TEST(CodePages, CharactersAreOneOrMoreBytes) {
  const struct {
    int page;
    std::string text;
    size_t pos, length;
  } cases[] = {
      {932, "\x83\x41", 0, 2},
      {932, "\x83\x41", 1, 1},  // a trail byte read on its own
      {932, "\x83", 0, 1},
      {932, "\x83\n", 0, 1},
      {932, "\xA1\x41", 0, 1},  // half-width katakana
      {932, "A", 0, 1},
      {932, "", 0, 0},
      {1252, "\x83\x41", 0, 1},
      {936, "\x81\x40", 0, 2},
      {936, "\x80\x40", 0, 1},  // the euro sign stands alone
      {949, "\x81\x5B", 0, 1},
      {949, "\x81\x61", 0, 2},
      {950, "\xA4\x40", 0, 2},
      {950, "\xA4\x80", 0, 1},
      {kUtf8CodePage, "\xC3\xA4", 0, 2},
      {kUtf8CodePage, "\xF0\x9F\x98\x80", 0, 4},
      {kUtf8CodePage, "\xC3(", 0, 1},
      {kUtf8CodePage, "\xED\xA0\x80", 0, 1},
      {kUtf8CodePage, "\xC0\x80", 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharLengthAt(c.page, c.text, c.pos), c.length) << c.page << ' ' << Hex(c.text) << " at " << c.pos;
  }
}

// Every byte sequence that is a character of the page, in one text.
std::string EverySequence(int page) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const std::string single(1, static_cast<char>(b));
    // A lead byte on its own shows as U+FFFD and is left out here. In the joined text it would
    // otherwise pair up with the byte after it.
    if (DecodeText(page, single) != u"\uFFFD") all += single;
  }
  if (!IsDoubleByte(page)) return all;
  // Bytes below 80 are never lead bytes in these pages, so the search for pairs starts there.
  for (int lead = 0x80; lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::u16string shown = DecodeText(page, pair);
      // All three conditions are needed. A1 41 in page 932 is two characters of one byte each, and
      // an unassigned pair such as 85 40 shows as replacement marks.
      if (CharLengthAt(page, pair, 0) == 2 && shown.size() == 1 && shown != u"\uFFFD") all += pair;
    }
  }
  return all;
}

// Characters with two codes in the page: typing one gives the code the system
// prefers, which shows the same character.
std::vector<std::string> SecondCodes(int page, std::string_view all) {
  // Walks the text one character at a time, decodes each and encodes it again. If other bytes come
  // back, the sequence is a second code, and the bytes returned must still show the same
  // character.
  std::vector<std::string> second;
  for (size_t pos = 0; pos < all.size();) {
    // The length is at least 1 while pos is inside the text, so the loop ends.
    const std::string_view sequence = all.substr(pos, CharLengthAt(page, all, pos));
    const TEncoded typed = EncodeText(page, DecodeText(page, sequence));
    EXPECT_FALSE(typed.Unwritable) << page << ": " << Hex(sequence);
    if (typed.Bytes != sequence) {
      EXPECT_EQ(DecodeText(page, typed.Bytes), DecodeText(page, sequence)) << page << ": " << Hex(sequence);
      second.emplace_back(sequence);
    }
    pos += sequence.size();
  }
  return second;
}

// What each page defines, pinned: the Windows build shows the same, but for
// one byte the two systems' tables disagree on.
struct PageFacts {
  int page;
  // The bytes in rising order without separators: "818D8F909D" means 81, 8D, 8F, 90 and 9D. Lead
  // bytes of double-byte pages are not listed, though they show nothing on their own.
  std::string undefinedSingles;  // hex
  // The number of two-byte characters, 0 for a single-byte page.
  size_t pairs;
  // How many sequences come back as other bytes after decoding and encoding, as counted by
  // SecondCodes.
  size_t secondCodes;
};

// UTF-8 is not in this table, so the tests that loop over it do not cover that page;
// EveryUnicodeCharacterSurvivesUtf8 does.
const PageFacts kPages[] = {
    {1252, "818D8F909D", 0, 0},
    {1251, "98", 0, 0},
    {1250, "8183889098", 0, 0},
    {1253, "81888A8C8D8E8F90989A9C9D9E9FAAD2FF", 0, 0},
    {1254, "818D8E8F909D9E", 0, 0},
#ifdef _WIN32
    {1255, "818A8C8D8E8F909A9C9D9E9FD9DADBDCDDDEDFFBFCFF", 0, 0},  // Windows has CA: U+05BA
#else
    {1255, "818A8C8D8E8F909A9C9D9E9FCAD9DADBDCDDDEDFFBFCFF", 0, 0},  // glibc lacks CA
#endif
    {1256, "", 0, 0},
    {1257, "8183888A8C90989A9C9FA1A5", 0, 0},
    {1258, "818A8D8E8F909A9D9E", 0, 0},
    {874, "81828384868788898A8B8C8D8E8F9098999A9B9C9D9E9FDBDCDDDEFCFDFEFF", 0, 0},
    {932, "80A0FDFEFF", 7724, 398},
    {936, "FF", 21791, 0},
    {949, "80FF", 17048, 0},
    {950, "80FF", 13503, 10},
};

TEST(CodePages, EachPageDefinesTheSameCharactersEverywhere) {
  for (const PageFacts& facts : kPages) {
    // The result is used without a null check, so a page may stand in kPages only if it is also
    // offered.
    SCOPED_TRACE(FindCodePage(facts.page)->Label);
    std::string undefined;
    size_t pairs = 0;
    const std::string all = EverySequence(facts.page);
    for (size_t pos = 0; pos < all.size(); pos += CharLengthAt(facts.page, all, pos)) {
      // The comparison adds 1 for a two-byte character and 0 for any other.
      pairs += CharLengthAt(facts.page, all, pos) == 2;
    }
    for (int b = 0; b < 256; ++b) {
      const std::string single(1, static_cast<char>(b));
      const bool lead = CharLengthAt(facts.page, single + "A", 0) == 2;  // 'A' may follow every lead byte
      // A lead byte alone also decodes to U+FFFD, so it has to be excluded. In page 932 the byte
      // 83 is skipped as a lead byte, while 80 is reported as undefined.
      if (!lead && DecodeText(facts.page, single) == u"\uFFFD") undefined += Hex(single);
    }
    EXPECT_EQ(undefined, facts.undefinedSingles);
    EXPECT_EQ(pairs, facts.pairs);
    EXPECT_EQ(SecondCodes(facts.page, all).size(), facts.secondCodes);
  }
}

// Decodes all characters of a page as one text and writes them back. Unlike the walk in
// SecondCodes, this also shows that neighbouring characters do not disturb each other.
TEST(CodePages, EveryCharacterOfEveryPageReadsBackAsItWasWritten) {
  for (const PageFacts& facts : kPages) {
    SCOPED_TRACE(FindCodePage(facts.page)->Label);
    const std::string all = EverySequence(facts.page);
    const std::u16string shown = DecodeText(facts.page, all);
    EXPECT_EQ(shown.find(u'\uFFFD'), std::u16string::npos);
    const TEncoded typed = EncodeText(facts.page, shown);
    ASSERT_FALSE(typed.Unwritable);
    EXPECT_EQ(DecodeText(facts.page, typed.Bytes), shown);
    // Where characters have two codes, the bytes may come back as the preferred ones, so for those
    // pages only the shown text is compared.
    if (facts.secondCodes == 0) {
      EXPECT_EQ(typed.Bytes, all);
    }
  }
}

TEST(CodePages, EveryUnicodeCharacterSurvivesUtf8) {
  std::u16string text;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    // Surrogates are halves of UTF-16 pairs and no characters themselves, so UTF-8 has no valid
    // form for them.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c < 0x10000) {
      text += static_cast<char16_t>(c);
    } else {
      // Splits a code point into a surrogate pair. U+1F600 less 10000 is F600: its upper bits 3D
      // give D83D, its lower ten bits 200 give DE00.
      text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  const TEncoded bytes = EncodeText(kUtf8CodePage, text);
  ASSERT_FALSE(bytes.Unwritable);
  EXPECT_EQ(DecodeText(kUtf8CodePage, bytes.Bytes), text);
  // Valid UTF-8 must come through the conversion to UTF-8 unchanged.
  EXPECT_EQ(DecodeToUtf8(kUtf8CodePage, bytes.Bytes), bytes.Bytes);
}

TEST(CodePages, BadBytesShowAsOneReplacementMarkEachAndTheTextGoesOn) {
  const struct {
    int page;
    std::string bytes;
    std::u16string shown;
  } cases[] = {
      {1252,
       "a\x81"
       "b",
       u"a\uFFFDb"},
      {1252, "\x80\x8D\x9D\x9F", u"\u20AC\uFFFD\uFFFD\u0178"},
      {932, "\x83\x41\x83", u"\u30A2\uFFFD"},
      {932,
       "\x85\x40"
       "A",
       u"\uFFFD\uFFFDA"},                   // a pair the page leaves unassigned
      {932, "\x83\x0A\x41", u"\uFFFD\nA"},  // a lead byte before a line break
      {932, "\xF0\x40", u"\uFFFD\uFFFD"},   // user-defined characters are no characters of the page
      {kUtf8CodePage, "a\xC3\xA4\xE2\x82", u"a\u00E4\uFFFD\uFFFD"},
      {kUtf8CodePage,
       "\xC0\xAF"
       "b",
       u"\uFFFD\uFFFDb"},                                                // overlong
      {kUtf8CodePage, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {kUtf8CodePage,
       "\xEF\xBB\xBF"
       "a",
       u"\uFEFF"
       "a"},
      {437, "\xE9", u"\u00E9"},  // a page not offered shows as Windows-1252
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeText(c.page, c.bytes), c.shown) << c.page << ' ' << Hex(c.bytes);
    // Bad bytes still produce output, so only empty input may give an empty result.
    EXPECT_EQ(DecodeToUtf8(c.page, c.bytes).empty(), c.bytes.empty());
  }
  // The "&" stays one byte and each of the four Cyrillic letters becomes two, for example D4
  // becomes D0 A4.
  EXPECT_EQ(DecodeToUtf8(1251, "&\xD4\xE0\xE9\xEB"), "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB");
}

// Encoding is all or nothing: the first character the page cannot hold is reported and no bytes
// are returned. The replacement mark itself is refused in page 1252, so a text showing a bad byte
// cannot be written back with something else in its place.
TEST(CodePages, TypedTextThatWouldNotReadBackNamesItsFirstCharacter) {
  const struct {
    int page;
    std::u16string text;
    char32_t unwritable;
  } cases[] = {
      {1252, u"a\u0416b\u0416", U'\u0416'},
      {1252, u"\uFFFD", U'\uFFFD'},
      {1251, u"\u00E9", U'\u00E9'},  // no best fit: é does not become e
      {932, u"\u30A2\U0001F600", U'\U0001F600'},
      {1258, u"\u1EDF", U'\u1EDF'},  // held only as two characters
      {kUtf8CodePage, std::u16string(1, u'\xDC00'), 0xDC00},
  };
  for (const auto& c : cases) {
    const TEncoded typed = EncodeText(c.page, c.text);
    EXPECT_EQ(typed.Unwritable, c.unwritable) << c.page;
    EXPECT_EQ(typed.Bytes, "");
  }
}

// In Shift_JIS "ア" is 83 41 and "ャ" 83 61: the trail bytes are 'A' and 'a'.
TEST(CodePages, DoubleBytePagesFoldOnlyLettersOfTheirOwn) {
  const struct {
    int page;
    std::string a, b;
    bool same;
  } cases[] = {
      {932, "\x83\x41", "\x83\x61", false},
      {932,
       "&\x83\x41"
       "File",
       "&\x83\x41"
       "FILE",
       true},
      {932,
       "\x83\x41"
       "A",
       "\x83\x41"
       "a",
       true},  // a letter after a whole character
      {936, "\x81\x41", "\x81\x61", false},
      {949, "\x81\x41", "\x81\x61", false},
      {950, "\xA4\x41", "\xA4\x61", false},
      {1252, "\x83\x41", "\x83\x61", true},  // ƒA and ƒa are one name there
      {kUtf8CodePage, "Caf\xC3\xA9", "CAF\xC3\xA9", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.a) + " and " + Hex(c.b) + " in " + std::to_string(c.page));
    // Folding byte by byte would turn the trail byte 41 into 61 and make two different characters
    // one name. In page 1252 the same bytes are two characters, and there the second really is a
    // letter.
    EXPECT_EQ(SameName(c.a, c.b, c.page), c.same);
    // Equal keys have to mean equal names only where the page's keys are exact. For other pages
    // just SameName is checked.
    if (NameKeyIsExact(c.page)) {
      EXPECT_EQ(NameKey(c.a, c.page) == NameKey(c.b, c.page), c.same);
    }
  }
}

#ifdef _WIN32
// Where a two-byte character starts, as Windows itself tells.
TEST(CodePages, LeadBytesAreWindowsOwn) {
  for (const int page : {932, 936, 949, 950}) {
    for (int b = 0; b < 256; ++b) {
      // "A" is a valid trail byte for each lead byte of these four pages, so a length of 2 marks
      // the first byte as a lead byte.
      const bool lead = CharLengthAt(page, std::string{static_cast<char>(b), 'A'}, 0) == 2;
      // The Windows function returns any nonzero value for true, so it is compared with 0 before
      // the two sides are matched.
      EXPECT_EQ(lead, IsDBCSLeadByteEx(static_cast<UINT>(page), static_cast<BYTE>(b)) != 0) << page << ' ' << b;
    }
  }
}
#endif

}  // namespace
}  // namespace glossmith
