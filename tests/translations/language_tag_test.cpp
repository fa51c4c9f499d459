// A translation's language as a BCP 47 tag: typed in any letter case,
// offered from the file's name and the code page, compared for a memory.
#include "translations/language_tag.h"

#include <gtest/gtest.h>

namespace glossmith {
namespace {

TEST(LanguageTag, TypedTagsInTheirUsualCase) {
  // Blanks around a tag go, '_' becomes '-', and case follows the part: language lower, script
  // with a capital, region upper. Empty parts and parts that are too long give no tag.
  const struct {
    const char* typed;
    const char* tag;  // "" for none
  } cases[] = {
      {"uk", "uk"},
      {" RU ", "ru"},
      {"pt_br", "pt-BR"},
      {"zh-hant-tw", "zh-Hant-TW"},
      {"es-419", "es-419"},
      {"de-DE-1996", "de-DE-1996"},
      {"", ""},
      {"u", ""},
      {"Ukrainian", ""},
      {"uk-", ""},
      {"uk--UA", ""},
      {"1a", ""},
      {"ru-RU-toolongvariant", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto tag = NormalLanguageTag(c.typed);
    EXPECT_EQ(tag.value_or(""), c.tag);
  }
}

TEST(LanguageTag, OfferedFromTheFileNameThenTheCodePage) {
  // A language found in the name wins over the code page. Without one, 932 offers ja and 936
  // zh-CN, but 1251 serves several languages and offers nothing.
  const struct {
    int codePage;
    const char* file;
    const char* tag;
  } cases[] = {
      {1251, "/home/t/uk.cfg", "uk"},
      {1251, "C:\\Vesprel\\Russian.lng", "ru"},
      {1252, "language_pt_BR.cfg", "pt-BR"},
      {1252, "menus-de.cfg", "de"},
      {932, "language.cfg", "ja"},
      {936, "language.cfg", "zh-CN"},
      {1251, "language.cfg", ""},
      {65001, "deutsch.cfg", "de"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(OfferedLanguageTag(c.codePage, c.file), c.tag);
  }
}

TEST(LanguageTag, SameLanguageForAMemory) {
  EXPECT_TRUE(SameLanguage("uk", "uk-UA"));
  EXPECT_TRUE(SameLanguage("pt-BR", "PT"));
  // Chinese is compared by script: Taiwan writes the traditional one, so zh-TW goes with zh-Hant,
  // while Hant and Hans stay apart.
  EXPECT_TRUE(SameLanguage("zh-Hant", "zh-TW"));
  EXPECT_FALSE(SameLanguage("zh-Hant", "zh-Hans"));
  EXPECT_FALSE(SameLanguage("uk", "ru"));
  // An unknown language matches no known one.
  EXPECT_FALSE(SameLanguage("uk", ""));
  EXPECT_EQ(PoLanguage("pt-BR"), "pt_BR");
}

}  // namespace
}  // namespace glossmith
