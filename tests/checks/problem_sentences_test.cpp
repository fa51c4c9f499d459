// Each check's problem told as one English sentence (glossmith-cli lint's
// text): where it is, what the translator sees, what to change, with the
// originals; translated texts told from those not yet translated.
#include "checks/problem_sentences.h"

#include <gtest/gtest.h>

#include <map>

#include "checks/language_file_checks.h"

namespace glossmith {
namespace {

struct TSentenceCase {
  const char* Name;
  TMenuProblem Problem;
  const char* Sentence;
};

// The German translations of the fixture's menus, in code page 1252.
const std::map<std::string, std::string, std::less<>> kGerman = {
    {"Save &as...", "Speichern &unter..."},
    {"&Open", "\xD6&ffnen"},
    {"&Close",
     "&Schlie\xDF"
     "en"},
    {"&Print...", "Drucken"},
    {"&Find", "Suchen..."},
    {"E&xit", "&Be&enden"},
    {"&Tab", "Tab &"},
    {"Close &tab", "&Tab zu"},
    {"&Close tab",
     "Tab &schlie\xDF"
     "en"},
    {"Old", "Alt"},
};

std::optional<std::string> German(std::string_view original) {
  const auto found = kGerman.find(original);
  if (found == kGerman.end()) return std::nullopt;
  return found->second;
}

TMenuProblem Problem(std::string_view check, TMenuPath menu, std::string key, TProblemTexts texts,
                     std::string_view plugins = kAllPluginsOff) {
  return TMenuProblem{check, std::move(menu), std::move(key), std::move(texts), std::string(plugins), {}};
}

void ExpectSentences(const std::vector<TSentenceCase>& cases) {
  for (const TSentenceCase& c : cases) {
    EXPECT_EQ(EnglishText(ProblemSentence(c.Problem, German, kWesternCodePage)), c.Sentence) << c.Name;
  }
}

TEST(ProblemSentence, DuplicateAccessKey) {
  ExpectSentences({
      {"two, one not yet translated",
       Problem(kDuplicateAccessKey, {"Main", "&Datei"}, "u", {"Page set&up...", "Save &as..."}),
       "\xE2\x80\x9C"
       "Datei\xE2\x80\x9D menu: \xE2\x80\x9CPage set&up...\xE2\x80\x9D (not yet translated) and "
       "\xE2\x80\x9CSpeichern &unter...\xE2\x80\x9D both use the access key U (Page set&up..., Save &as...). "
       "Give one of them another key."},
      {"three, on the menu bar, with all plugins on",
       Problem(kDuplicateAccessKey, {"Main"}, "\xF6", {"&Close", "&Open", "&Other"}, kAllPluginsOn),
       "With all plugins on: Menu bar: \xE2\x80\x9C&Schlie\xC3\x9F"
       "en\xE2\x80\x9D, \xE2\x80\x9C\xC3\x96&ffnen"
       "\xE2\x80\x9D and \xE2\x80\x9C&Other\xE2\x80\x9D (not yet translated) all use the access key \xC3\xB6 "
       "(&Close, &Open, &Other). Give each of them its own key."},
      {"a context menu, an ampersand in its name",
       Problem(kDuplicateAccessKey, {"LinkPopup"}, "o", {"&Open", "&Other"}),
       "\xE2\x80\x9CLinkPopup\xE2\x80\x9D context menu: \xE2\x80\x9C\xC3\x96&ffnen\xE2\x80\x9D and \xE2\x80\x9C"
       "&Other\xE2\x80\x9D (not yet translated) both use the access key O (&Open, &Other). "
       "Give one of them another key."},
  });
}

TEST(ProblemSentence, DuplicateShortcut) {
  ExpectSentences({
      {"two", Problem(kDuplicateShortcut, {"Main"}, "Ctrl+O", {"&Open", "&Other"}),
       "Menu bar: \xE2\x80\x9C\xC3\x96&ffnen\xE2\x80\x9D and \xE2\x80\x9C&Other\xE2\x80\x9D (not yet translated) "
       "both have the shortcut Ctrl+O (&Open, &Other). Only one of them can answer to it; tell the menu file's "
       "authors."},
      {"three", Problem(kDuplicateShortcut, {"DocumentPopup"}, "F5", {"A", "B", "C"}),
       "\xE2\x80\x9C"
       "DocumentPopup\xE2\x80\x9D context menu: \xE2\x80\x9C"
       "A\xE2\x80\x9D (not yet translated), "
       "\xE2\x80\x9C"
       "B\xE2\x80\x9D (not yet translated) and \xE2\x80\x9C"
       "C\xE2\x80\x9D (not yet translated) all "
       "have the shortcut F5 (A, B, C). Only one of them can answer to it; tell the menu file's authors."},
  });
}

TEST(ProblemSentence, TranslationChecks) {
  ExpectSentences({
      {"lost key", Problem(kLostAccessKey, {"Main", "&File"}, "", {"&Print..."}),
       "\xE2\x80\x9C"
       "File\xE2\x80\x9D menu: \xE2\x80\x9C"
       "Drucken\xE2\x80\x9D has no access key, though its "
       "original \xE2\x80\x9C&Print...\xE2\x80\x9D has one. Mark a letter with &."},
      {"extra key", Problem(kExtraAccessKey, {"Main", "&File"}, "", {"E&xit"}),
       "\xE2\x80\x9C"
       "File\xE2\x80\x9D menu: \xE2\x80\x9C&Be&enden\xE2\x80\x9D marks more than one access key "
       "(E&xit). Keep one & and write && for an ampersand."},
      {"bad key", Problem(kBadAccessKey, {"Main", "&View"}, "", {"&Tab"}),
       "\xE2\x80\x9CView\xE2\x80\x9D menu: \xE2\x80\x9CTab &\xE2\x80\x9D has an & before a blank or at its end, "
       "which marks no key (&Tab). Put it before a letter, or write && for an ampersand."},
      {"ellipsis lost", Problem(kEllipsis, {"Main", "&File"}, "", {"&Print..."}),
       "\xE2\x80\x9C"
       "File\xE2\x80\x9D menu: \xE2\x80\x9C"
       "Drucken\xE2\x80\x9D lacks the ellipsis (...) its "
       "original \xE2\x80\x9C&Print...\xE2\x80\x9D ends with. Add it: the command opens a dialog."},
      {"ellipsis added", Problem(kEllipsis, {"Main", "&Edit"}, "", {"&Find"}),
       "\xE2\x80\x9C"
       "Edit\xE2\x80\x9D menu: \xE2\x80\x9CSuchen...\xE2\x80\x9D ends with an ellipsis (...), its "
       "original \xE2\x80\x9C&Find\xE2\x80\x9D does not. Remove it: the command opens no dialog."},
  });
}

TEST(ProblemSentence, TooLongCountsCharactersNotBytes) {
  const std::string longText(300, '\xE4');  // one byte a character in 1252, two in UTF-8
  const TTranslationLookup lookup = [&](std::string_view) { return std::optional<std::string>(longText); };
  const TPhrase sentence = ProblemSentence(Problem(kTooLong, {"Main", "&&Tools"}, "", {"Long"}), lookup, 1252);
  EXPECT_EQ(sentence.Id, TPhraseId::Placed);
  ASSERT_EQ(sentence.Arguments.size(), 2u);
  EXPECT_EQ(EnglishText(sentence.Arguments[0]), "\xE2\x80\x9C&Tools\xE2\x80\x9D menu");
  EXPECT_EQ(sentence.Arguments[1].Count, 300);
  const std::string text = EnglishText(sentence);
  EXPECT_NE(text.find("\xE2\x80\x9D is 300 characters long (Long); the Translate box takes at most 255. Shorten it."),
            std::string::npos)
      << text;
}

TEST(ProblemSentence, MenuAndLanguageFileChecks) {
  ExpectSentences({
      {"undefined menu", Problem(kUndefinedMenu, {"Main"}, "", {"Missing"}),
       "Menu file, definition \xE2\x80\x9CMain\xE2\x80\x9D: The menu \xE2\x80\x9CMissing\xE2\x80\x9D is named but "
       "never defined. Define it in the menu file or correct the name."},
      {"inconsistent", Problem(kInconsistentTranslation, {}, "", {"&Close tab", "Close &tab"}),
       "Language file: The same text is translated differently: \xE2\x80\x9CTab &schlie\xC3\x9F"
       "en\xE2\x80\x9D and "
       "\xE2\x80\x9C&Tab zu\xE2\x80\x9D (&Close tab, Close &tab). Give them one translation."},
      {"unused", Problem(kUnusedTranslation, {}, "", {"Old"}),
       "Language file: No menu shows \xE2\x80\x9COld\xE2\x80\x9D, so its translation \xE2\x80\x9C"
       "Alt\xE2\x80\x9D "
       "is never used. Remove the line unless another version of the menus needs it."},
  });
}

// Without translations to look up (a caller that has none), texts are quoted
// as they are, none called untranslated.
TEST(ProblemSentence, WithoutLookupTextsAreQuotedAsTheyAre) {
  const TMenuProblem problem = Problem(kDuplicateAccessKey, {"Main", "&File"}, "o", {"&Offline", "&Open"});
  EXPECT_EQ(EnglishText(ProblemSentence(problem, {}, kWesternCodePage)),
            "\xE2\x80\x9C"
            "File\xE2\x80\x9D menu: \xE2\x80\x9C&Offline\xE2\x80\x9D and \xE2\x80\x9C&Open\xE2\x80\x9D "
            "both use the access key O (&Offline, &Open). Give one of them another key.");
}

// A "%1" inside a menu text is text, not a place for an argument.
TEST(FillTemplate, PlacesArgumentsInOnePass) {
  EXPECT_EQ(FillTemplate("%1 and %2 (%n)", {"100%2", "b"}, 3), "100%2 and b (3)");
  EXPECT_EQ(FillTemplate("%1 %3 %n", {"a"}, -1), "a %3 %n");
}

}  // namespace
}  // namespace glossmith
