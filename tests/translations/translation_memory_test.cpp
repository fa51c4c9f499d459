// A translation memory's matches: the same text first, fitted to the asked
// text, in the order the sources were added, then similar texts by score;
// combined with the language file's own suggestions, and a translation the
// code page cannot hold kept apart.
#include "translations/translation_memory.h"

#include <gtest/gtest.h>

#include "translations/suggestion_index.h"

namespace glossmith {
namespace {

TMemorySource Source(std::string name, std::vector<TMemoryUnit> units) {
  TMemorySource source;
  source.Name = std::move(name);
  source.Units = std::move(units);
  return source;
}

std::vector<std::string> Lines(const std::vector<TMemoryMatch>& matches) {
  std::vector<std::string> out;
  for (const TMemoryMatch& m : matches) {
    out.push_back(m.Translation + " <" + m.Source + "; " + m.Memory + (m.Exact ? "; exact" : "") + "; " +
                  std::to_string(m.Score) + ">");
  }
  return out;
}

TEST(TranslationMemory, RanksTheSameTextBeforeSimilarOnesAcrossSources) {
  TTranslationMemory memory;
  memory.Add(Source("old.po", {{"Open link in new window", "Open-link-new-window"}, {"Open...", "Offnen..."}}));
  TMemorySource refused = Source("ru.tmx", {{"Open", "Otkryt"}});
  refused.Problem = TMemoryProblem::LanguageMismatch;
  memory.Add(refused);
  memory.Add(Source("team.tmx", {{"&Open", "Auf"}, {"Open link", "Link-auf"}, {"open", "Offnen..."}, {"", "x"}}));
  EXPECT_EQ(memory.UnitCount(), 5u);
  EXPECT_EQ(Lines(memory.Find("&Open")),
            (std::vector<std::string>{"&Offnen <Open...; old.po; exact; 100>", "&Auf <&Open; team.tmx; exact; 100>",
                                      "Link-auf <Open link; team.tmx; 50>"}));
  EXPECT_EQ(Lines(memory.Find("Open link in new tab")),
            (std::vector<std::string>{"Open-link-new-window <Open link in new window; old.po; 75>",
                                      "Link-auf <Open link; team.tmx; 50>"}));
  EXPECT_TRUE(memory.Find("Close").empty());
  memory.Remove("old.po");
  // Fitted to the asked text: no access key, no closing "...".
  EXPECT_EQ(Lines(memory.Find("Open", 2)),
            (std::vector<std::string>{"Auf <&Open; team.tmx; exact; 100>", "Offnen <open; team.tmx; exact; 100>"}));
}

// The language file's own rule: two-word texts sharing one word seldom
// translate alike, unless that word is all the shorter text has.
TEST(TranslationMemory, SimilarOnlyWhereEnoughWordsAreShared) {
  TTranslationMemory memory;
  memory.Add(Source("team.tmx", {{"Page source", "Seitenquelltext"}, {"Page setup options", "Seitenoptionen"}}));
  EXPECT_EQ(Lines(memory.Find("Page setup")),
            (std::vector<std::string>{"Seitenoptionen <Page setup options; team.tmx; 66>"}));
  EXPECT_EQ(Lines(memory.Find("Page")), (std::vector<std::string>{"Seitenquelltext <Page source; team.tmx; 50>"}));
}

TEST(TranslationMemory, CombinesWithTheFilesOwnSuggestions) {
  const std::vector<TSuggestion> own = {{"\xD6"
                                         "ffnen",
                                         "&Open...", TSuggestionKind::SameText, 100},
                                        {"Link \xF6"
                                         "ffnen",
                                         "Open &link", TSuggestionKind::Similar, 50}};
  const std::vector<TMemoryMatch> memory = {
      {"Auf", "Open", "team.tmx", true, 100},
      {"\xC3\x96"
       "ffnen",
       "Open", "old.po", true, 100},  // the file suggests it already
      {"\xD0\x92\xD1\x96\xD0\xB4\xD0\xBA\xD1\x80\xD0\xB8\xD1\x82\xD0\xB8", "Open", "uk.tmx", true, 100},
      {"Neu \xC3\xB6"
       "ffnen",
       "Open new", "team.tmx", false, 67},
  };
  std::vector<TSuggestion> unwritable;
  const std::vector<TSuggestion> all = CombineSuggestions(own, memory, 1252, 5, &unwritable);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].Translation,
            "\xD6"
            "ffnen");
  EXPECT_EQ(all[1].Translation, "Auf");
  EXPECT_EQ(all[1].Kind, TSuggestionKind::Memory);
  EXPECT_EQ(all[1].Memory, "team.tmx");
  EXPECT_EQ(all[2].Translation,
            "Neu \xF6"
            "ffnen");  // a better score than the file's own similar one
  EXPECT_EQ(all[3].Translation,
            "Link \xF6"
            "ffnen");
  ASSERT_EQ(unwritable.size(), 1u);
  EXPECT_EQ(unwritable[0].Unwritable, U'\u0412');
  EXPECT_EQ(unwritable[0].Memory, "uk.tmx");
  EXPECT_EQ(CombineSuggestions(own, memory, 1252, 2).size(), 2u);
}

}  // namespace
}  // namespace glossmith
