// Spelling with Hunspell: words as the dictionary sees them (access keys out),
// dictionaries found and converted to their own encoding, translations in
// Windows-1252, Windows-1251 and UTF-8 checked, the personal word list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/caption_words.h"
#include "checks/spell_dictionaries.h"
#include "checks/speller.h"
#include "checks/spelling_check.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/user_folders.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::TFileSandbox;
using test::WriteBytes;

// Test texts are written as UTF-8 bytes, while CaptionWords and TSpeller take UTF-16, so the
// expected words and the input both go through this one conversion.
std::u16string U16(std::string_view utf8) { return DecodeText(kUtf8CodePage, utf8); }

// The system's dictionaries; on Windows the folder beside the program, where
// the Wine test copies one in.
std::optional<TDictionaryFiles> SystemDictionary(std::string_view name) {
  return DictionaryNamed(FindDictionaries(DictionaryFolders()), name);
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would run on without a dictionary. It is not
// wrapped in braces, so that var stays visible to the rest of the test, and the static_assert at
// the end takes the semicolon written after the macro.
#define REQUIRE_DICTIONARY(var, name)                                                           \
  const std::optional<TDictionaryFiles> var = SystemDictionary(name);                           \
  if (!var) GTEST_SKIP() << "no " << name << " dictionary (scripts/install-deps installs one)"; \
  static_assert(true)

TEST(CaptionWords, LeaveTheAccessKeyMarkerOut) {
  struct TCase {
    const char* Caption;
    std::vector<std::string> Words;
  };
  // Punctuation is cut from the ends of a word and kept inside it: "z.B." gives "z.B" and "-Minus"
  // gives "Minus", yet "E-Mail-Adresse" stays one word. An access key added in brackets, "(&F)",
  // yields no word "F", and neither "&&" nor a lone "&" yields one. Numbers do come out as words,
  // so it is left to the spelling check to accept them.
  const TCase cases[] = {
      {"Dr&uckvorschau", {"Druckvorschau"}},
      {"&Datei \xC3\xB6"
       "ffnen... (&F)",
       {"Datei",
        "\xC3\xB6"
        "ffnen"}},
      {"Tom && Jerry", {"Tom", "Jerry"}},
      {"E-Mail-Adresse, z.B. hier", {"E-Mail-Adresse", "z.B", "hier"}},
      {"Seite 2 von 10", {"Seite", "2", "von", "10"}},
      {"\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(&F)", {"\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB"}},
      {"-Minus 'quoted'", {"Minus", "quoted"}},
      {"&", {}},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> words;
    // Plain is the word with its marker taken out; it goes back to UTF-8 so that it can be
    // compared with the literals.
    for (const TCaptionWord& word : CaptionWords(U16(c.Caption)))
      words.push_back(EncodeText(kUtf8CodePage, word.Plain).Bytes);
    EXPECT_EQ(words, c.Words) << c.Caption;
  }
}

TEST(CaptionWords, SpanTheWordAsWrittenWithItsMarker) {
  // Only two words are expected, since the bracketed "(&N)" at the end counts as none.
  const std::vector<TCaptionWord> words = CaptionWords(u"Neue Dr&uckvorschau (&N)");
  ASSERT_EQ(words.size(), 2u);
  // Start and Length refer to the caption as written, in UTF-16 units: "Neue " takes 0 to 4, so
  // the second word starts at 5, and its 13 letters and the marker make 14. Taken from the plain
  // text, the length would be one short.
  EXPECT_EQ(words[1].Start, 5u);
  EXPECT_EQ(words[1].Length, 14u);  // "Dr&uckvorschau"
  // Inside a word only the "&" goes, but the bracketed key at the end goes whole, together with
  // the space before it.
  EXPECT_EQ(WithoutAccessKey(u"Neue Dr&uckvorschau (&N)"), u"Neue Druckvorschau");
}

TEST(Dictionaries, CodePageOfTheirSetName) {
  // The ISO8859 pages are 28590 plus the part number, as in 28605 for part 15. The sum alone is
  // not enough: part 99 would give 28689, and the answer must be nullopt.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"UTF-8", 65001},   {"ISO8859-1", 28591},       {"ISO8859-15", 28605},
      {"KOI8-R", 20866},  {"microsoft-cp1251", 1251}, {"windows-1250", 1250},
      {"cp1252", 1252},   {"EBCDIC", std::nullopt},   {"ISO8859-99", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, page] : cases) EXPECT_EQ(DictionaryCodePage(name), page) << name;
}

TEST(Dictionaries, FoundInFoldersFirstFolderWinsAndOfferedByLanguage) {
  TFileSandbox sandbox;
  ASSERT_TRUE(MakeFolders(sandbox.Path("one")) && MakeFolders(sandbox.Path("two")));
  // de_DE lies in both folders, so that the path checked below tells which copy was kept.
  for (const char* name : {"one/de_DE", "one/ru_RU", "two/de_DE", "two/de_AT", "two/pt_BR", "two/fr_FR"}) {
    // A Hunspell .dic begins with its word count. These hold no words, since the expectations look
    // only at names and paths.
    WriteBytes(sandbox.Path(std::string(name) + ".dic"), "0\n");
    if (std::string_view(name) != "two/fr_FR") WriteBytes(sandbox.Path(std::string(name) + ".aff"), "SET UTF-8\n");
  }
  // A folder that does not exist adds nothing and must not stop the search. The names are expected
  // in alphabetical order, not folder by folder: de_AT from the second folder comes before de_DE
  // from the first.
  const std::vector<TDictionaryFiles> found = FindDictionaries({sandbox.Path("one"), sandbox.Path("two"), "/nowhere"});
  EXPECT_EQ(DictionaryNames(found), "de_AT, de_DE, pt_BR, ru_RU");  // fr_FR has no .aff
  EXPECT_EQ(DictionaryNamed(found, "de_DE")->Dic, JoinPath(sandbox.Path("one"), "de_DE.dic"));
  // Letter case and the choice of "-" or "_" do not matter: "DE_at" finds de_AT. A language
  // without a region, or with one that has no dictionary, gets the first of that language by name,
  // so both "de" and "de_CH" are offered de_AT. "fr" gets nothing, because fr_FR was left out
  // above.
  const std::pair<const char*, const char*> offers[] = {
      {"de", "de_AT"}, {"de-DE", "de_DE"}, {"DE_at", "de_AT"}, {"de_CH", "de_AT"},
      {"pt", "pt_BR"}, {"ru", "ru_RU"},    {"fr", ""},         {"", ""},
  };
  for (const auto& [language, name] : offers) {
    const std::optional<TDictionaryFiles> offered = DictionaryForLanguage(found, language);
    // No offer at all is compared as an empty name.
    EXPECT_EQ(offered ? offered->Name : "", name) << language;
  }
}

// The translation's language rules; the other guess serves only when the tag
// is empty or has no dictionary.
TEST(Dictionaries, OfferedFromTheTranslationsLanguageFirst) {
  TFileSandbox sandbox;
  ASSERT_TRUE(MakeFolders(sandbox.Path("dictionaries")));
  // German and Chinese come with two regions each, so a rule that looked only at the language
  // would show up in the cases below. es_419 has a region made of digits.
  for (const char* name : {"de_AT", "de_DE", "ru_RU", "zh_CN", "zh_TW", "pt_BR", "es_419"}) {
    WriteBytes(sandbox.Path("dictionaries/" + std::string(name) + ".dic"), "0\n");
    WriteBytes(sandbox.Path("dictionaries/" + std::string(name) + ".aff"), "SET UTF-8\n");
  }
  const std::vector<TDictionaryFiles> found = FindDictionaries({sandbox.Path("dictionaries")});
  struct TCase {
    const char* Tag;
    const char* Guess;
    const char* Offered;
  };
  // A dictionary of the tag's language beats the guess even when the region differs: "de" with the
  // guess "ru" gives de_AT. The script part does not hide the region, so "zh-Hant-TW" finds zh_TW
  // although the guess names zh_CN. "sr-Latn-RS" has no dictionary of its language here, so the
  // guess "ru" leads to ru_RU; "uk" without a guess ends with no offer.
  const TCase cases[] = {
      {"de-DE", "ru", "de_DE"},
      {"de", "ru", "de_AT"},
      {"de-CH", "", "de_AT"},
      {"zh-Hant-TW", "zh_CN", "zh_TW"},
      {"zh-Hans", "", "zh_CN"},
      {"es-419", "", "es_419"},
      {"pt-BR", "de_DE", "pt_BR"},
      {"", "ru_RU", "ru_RU"},
      {"fr", "de_DE", "de_DE"},
      {"uk", "", ""},
      {"", "", ""},
      {"sr-Latn-RS", "ru", "ru_RU"},
  };
  for (const TCase& c : cases) {
    const std::optional<TDictionaryFiles> offered = OfferedDictionary(found, c.Tag, c.Guess);
    EXPECT_EQ(offered ? offered->Name : "", c.Offered) << c.Tag << " / " << c.Guess;
  }
}

TEST(Speller, ConvertsWordsToTheDictionarysOwnEncoding) {
  TFileSandbox sandbox;
  // "окно" and "Straße" in KOI8-R and ISO-8859-1 dictionaries of one word each.
  WriteBytes(sandbox.Path("ru_KOI.aff"), "SET KOI8-R\n");
  WriteBytes(sandbox.Path("ru_KOI.dic"), "1\n\xCF\xCB\xCE\xCF\n");
  WriteBytes(sandbox.Path("de_LAT.aff"), "SET ISO8859-1\n");
  // The literal is split after \xDF because a hex escape in C++ takes in each hex digit that
  // follows, and the "e" of "Straße" is one.
  WriteBytes(sandbox.Path("de_LAT.dic"),
             "1\nStra\xDF"
             "e\n");
  const std::vector<TDictionaryFiles> found = FindDictionaries({sandbox.Folder()});
  TSpeller russian(*DictionaryNamed(found, "ru_KOI"), "");
  EXPECT_TRUE(russian.Knows(U16("\xD0\xBE\xD0\xBA\xD0\xBD\xD0\xBE")));
  // The same word with its last letter changed to "а". The affix file has no rules that could
  // derive it, so a speller that accepted whatever converts to KOI8-R would fail here.
  EXPECT_FALSE(russian.Knows(U16("\xD0\xBE\xD0\xBA\xD0\xBD\xD0\xB0")));
  EXPECT_FALSE(russian.Knows(u"\u4E00"));  // KOI8-R cannot hold it: unknown, not a crash
  TSpeller german(*DictionaryNamed(found, "de_LAT"), "");
  EXPECT_TRUE(
      german.Knows(U16("Stra\xC3\x9F"
                       "e")));
}

TEST(Speller, RefusesAnEncodingItCannotConvertAndMissingFiles) {
  TFileSandbox sandbox;
  WriteBytes(sandbox.Path("xx.aff"), "SET EBCDIC-US\n");
  WriteBytes(sandbox.Path("xx.dic"), "1\nword\n");
  // Both failures surface as EFOpenError from the constructor, so no half-made speller is left
  // behind. The file sets are put together by hand because FindDictionaries would not list "yy",
  // whose files were never written.
  EXPECT_THROW(TSpeller({"xx", sandbox.Path("xx.aff"), sandbox.Path("xx.dic")}, ""), EFOpenError);
  EXPECT_THROW(TSpeller({"yy", sandbox.Path("yy.aff"), sandbox.Path("yy.dic")}, ""), EFOpenError);
}

TEST(Speller, GermanDictionarySuggestsTheRightWord) {
  REQUIRE_DICTIONARY(german, "de_DE");
  TSpeller speller(*german, "");
  EXPECT_TRUE(speller.Knows(u"Druckvorschau"));
  EXPECT_FALSE(speller.Knows(u"Druckforschau"));
  const std::vector<std::u16string> suggestions = speller.Suggestions(u"Druckforschau");
  // The right word may stand anywhere in the list, as the order and number of suggestions depend
  // on the dictionary installed.
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), u"Druckvorschau"), suggestions.end());
}

TEST(Speller, PersonalWordListIsKeptPerDictionary) {
  REQUIRE_DICTIONARY(german, "de_DE");
  TFileSandbox sandbox;
  const std::string personal = sandbox.Path("words/de_DE.txt");  // its folder is made on the first word
  {
    // The block ends this speller's life before the file is read, so the words must be on disk by
    // then, and the second speller below can know them only from the file.
    TSpeller speller(*german, personal);
    EXPECT_FALSE(speller.Knows(u"Glossmithwort"));
    speller.Ignore(u"Einmalwort");
    speller.AddToPersonal(u"Glossmithwort");
    // The ß shows that the word list is written as UTF-8, whatever encoding the dictionary itself
    // has.
    speller.AddToPersonal(u"Stra\u00DFenwortx");
    EXPECT_TRUE(speller.Knows(u"Glossmithwort"));
  }
  // One word a line, in the order added; the ignored word must not be among them.
  EXPECT_EQ(test::ReadBytes(personal),
            "Glossmithwort\nStra\xC3\x9F"
            "enwortx\n");
  TSpeller again(*german, personal);
  EXPECT_TRUE(again.Knows(u"Glossmithwort"));
  EXPECT_TRUE(again.Knows(u"Stra\u00DFenwortx"));
  EXPECT_FALSE(again.Knows(u"Einmalwort"));  // ignored for one session only
}

// Reduces each problem to the original text and the word complained about, which is all the tests
// below compare. The expectations inside do not stop the loop, so a wrong field still leaves the
// full list to be shown.
std::vector<std::pair<std::string, std::string>> Found(const std::vector<TMenuProblem>& problems) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const TMenuProblem& problem : problems) {
    EXPECT_EQ(problem.Check, kSpelling);
    EXPECT_TRUE(problem.Menu.empty());
    found.emplace_back(std::string(problem.Texts[0]), problem.Key);
  }
  return found;
}

TEST(SpellingCheck, GermanInWindows1252) {
  REQUIRE_DICTIONARY(german, "de_DE");
  TSpeller speller(*german, "");
  TTranslationTable table;
  // Compounds the dictionary does not list pass when made of its words or of
  // words kept from the original ("blocker", "Link").
  table.LoadLines({"Print pre&view=Dr&uckforschau",
                   "&Close=&Schlie\xDF"
                   "en",
                   "About Vesprel=\xDC"
                   "ber Vesprel",
                   "Zoomify=Zoomify Fenstre Fenstre", "Page 2=Seite 2", "Untranslated=", "Unused=Falsh",
                   "Content blocker...=Inhalts&blocker...", "Link list=Linkliste", "Tab bar=Reiterleiste"});
  // "Unused" is left out on purpose: its line holds the misspelled "Falsh", which must not be
  // reported because no menu shows the text.
  const std::vector<std::string> texts = {"Print pre&view", "&Close",       "About Vesprel",      "Zoomify",
                                          "Page 2",         "Untranslated", "Content blocker...", "Link list",
                                          "Tab bar"};
  // The key is the word without its marker, "Druckforschau" for "Dr&uckforschau". "Fenstre" stands
  // twice in one translation and is reported once. "Zoomify" and "Vesprel" pass because the
  // originals contain them.
  const std::vector<std::pair<std::string, std::string>> expected = {{"Print pre&view", "Druckforschau"},
                                                                     {"Zoomify", "Fenstre"}};
  EXPECT_EQ(Found(CheckSpelling(texts, table, 1252, speller, kAllPluginsOff)), expected);
}

TEST(SpellingCheck, RussianInWindows1251AndUtf8) {
  REQUIRE_DICTIONARY(russian, "ru_RU");
  TSpeller speller(*russian, "");
  // "Печать" and the misspelled "Пичать", "&Окно" and "Закрыть", in each page's bytes.
  const std::string right = "\xD0\x9F\xD0\xB5\xD1\x87\xD0\xB0\xD1\x82\xD1\x8C \xD0\xBE&\xD0\xBA\xD0\xBD\xD0\xB0";
  const std::string wrong = "\xD0\x9F\xD0\xB8\xD1\x87\xD0\xB0\xD1\x82\xD1\x8C";
  // The same two translations must get the same verdict in either page; only the bytes in the
  // table and in the key differ.
  for (const int page : {1251, kUtf8CodePage}) {
    // The texts are written once in UTF-8 and go through UTF-16 into the page's bytes; for the
    // UTF-8 page that is a round trip which changes nothing.
    const auto bytes = [page](const std::string& utf8) {
      return EncodeText(page, DecodeText(kUtf8CodePage, utf8)).Bytes;
    };
    TTranslationTable table;
    table.SetCodePage(page);
    table.LoadLines({"Print=" + bytes(wrong), "Print window=" + bytes(right)});
    // The key is expected in the language file's own bytes, not in UTF-8. The right text is
    // "Печать о&кна", whose marker stands inside the second word and must not split it.
    const std::vector<std::pair<std::string, std::string>> expected = {{"Print", bytes(wrong)}};
    EXPECT_EQ(Found(CheckSpelling({"Print", "Print window"}, table, page, speller, kAllPluginsOff)), expected) << page;
  }
}

TEST(SpellingCheck, MisspelledWordsStandWhereTheyAreWritten) {
  REQUIRE_DICTIONARY(german, "de_DE");
  TSpeller speller(*german, "");
  // Each occurrence is returned here, so that each can be marked in the text, while CheckSpelling
  // reports a repeated word once.
  const std::vector<TCaptionWord> words = MisspelledWords(u"Dr&uckforschau und Druckforschau", u"Print", speller);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].Start, 0u);
  EXPECT_EQ(words[0].Length, 14u);
  // 14 units of the first word and 5 of " und " put the second at 19.
  EXPECT_EQ(words[1].Start, 19u);
}

}  // namespace
}  // namespace glossmith
