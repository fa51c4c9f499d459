// Suggestions from a language file's own lines: which come, in which order,
// and how they follow the table's changes.
#include "translations/suggestion_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_pages.h"

namespace glossmith {
namespace {

using Lines = std::vector<std::string>;

// The index takes its code page separately from the table, so a test that departs from the default
// has to pass the same page to both.
TTranslationTable TableOf(Lines lines, int codePage = kWesternCodePage) {
  TTranslationTable table;
  table.SetCodePage(codePage);
  table.LoadLines(std::move(lines));
  return table;
}

// "translation <- from (kind score)", for readable failures.
std::vector<std::string> Shown(const std::vector<TSuggestion>& suggestions) {
  std::vector<std::string> shown;
  for (const TSuggestion& s : suggestions) {
    shown.push_back(s.Translation + " <- " + s.From + (s.Kind == TSuggestionKind::SameText ? " (same " : " (similar ") +
                    std::to_string(s.Score) + ")");
  }
  return shown;
}

// The position in this list ranks suggestions that are otherwise equal. Texts keep their access
// keys and endings, as menus show them.
const Lines kMenuOrder = {"&Open...", "Open &link", "Open", "Open link...", "Open link in new &window"};

TEST(Suggestions, SameTextFirstThenSimilarNeverTheTextsOwnLine) {
  const TSuggestionIndex index(TableOf({"&Open...=\xD6&ffnen...",
                                        "Open &link=&Link \xF6"
                                        "ffnen",
                                        "Old text=Alter Text"}),
                               kMenuOrder, kWesternCodePage);
  using V = std::vector<std::string>;
  // A same text is fitted to the asked one: "Open" has neither key nor ending, so both are
  // dropped. A similar text keeps its translation as it stands, key included. "Old text" shares no
  // word and is left out.
  EXPECT_EQ(Shown(index.Suggest("Open")), (V{"\xD6"
                                             "ffnen <- &Open... (same 100)",
                                             "&Link \xF6"
                                             "ffnen <- Open &link (similar 50)"}));
  // "in" and "new" aside, the text shares half of its words with "Open link".
  EXPECT_EQ(Shown(index.Suggest("Open link in new &window")), (V{"&Link \xF6"
                                                                 "ffnen <- Open &link (similar 50)"}));
  EXPECT_EQ(Shown(index.Suggest("Open link...")), (V{"Link \xF6"
                                                     "ffnen... <- Open &link (same 100)",
                                                     "\xD6&ffnen... <- &Open... (similar 50)"}));
  // Its own line is no suggestion, whatever the letter case.
  EXPECT_EQ(Shown(index.Suggest("open &LINK")), (V{"\xD6&ffnen... <- &Open... (similar 50)"}));
  EXPECT_TRUE(index.Suggest("Close").empty());
  // Without its ending nothing is left of this text, so there is no word to compare.
  EXPECT_TRUE(index.Suggest("...").empty());
  // The second argument limits the number of suggestions, and zero is a valid limit that gives
  // none.
  EXPECT_TRUE(index.Suggest("Open", 0).empty());
}

TEST(Suggestions, SimilarTextsRankByScoreThenEditDistanceThenMenuOrder) {
  const TSuggestionIndex index(TableOf({
                                   "Open foo=F",                            // tie with "Open bar": menu order decides
                                   "Open bar=B",                            //
                                   "Tab open=T",                            // every word shared: 100
                                   "Open tab now=N",                        // 66
                                   "Open tab in the new private window=W",  // 40: not offered
                                   "Open zzz=Z",                            // not in the menus: after those that are
                               }),
                               {"Open bar", "Open foo", "Tab open", "Open tab now"}, kWesternCodePage);
  using V = std::vector<std::string>;
  // One shared word of two is not enough: "Open bar" is no help for "Open tab".
  EXPECT_EQ(Shown(index.Suggest("Open tab", 10)), (V{"T <- Tab open (similar 100)", "N <- Open tab now (similar 66)"}));
  EXPECT_EQ(Shown(index.Suggest("Open", 10)), (V{"B <- Open bar (similar 50)", "F <- Open foo (similar 50)",
                                                 "T <- Tab open (similar 50)", "Z <- Open zzz (similar 50)"}));
  EXPECT_EQ(index.Suggest("Open tab", 1).size(), 1u);
}

// Half of the longer text's words shared, and two words or every word of the
// shorter text: the pairs as a translator meets them.
TEST(Suggestions, SimilarOnlyWhereEnoughWordsAreShared) {
  struct TPair {
    const char* Asked;
    const char* Known;
    bool Offered;
  };
  const TPair pairs[] = {
      {"Page set&up...", "Page &source", false},               // one word of two each
      {"Page set&up...", "Translate page", false},             //
      {"Open tab", "Open", true},                              // every word of the shorter text
      {"Open", "Open link", true},                             //
      {"Open link in new &window", "Open &link", true},        // two shared, half of the longer
      {"Save page as", "Save link as", false},                 // "as" aside: one of two
      {"Copy link address", "Copy image address", true},       // two of three
      {"Copy link address", "Copy image", false},              // one of three
      {"Open image in new private tab", "Open image", false},  // two of five: under half
      {"Open image in new tab", "Open image new", true},       // three of four (without "in")
      {"Reload", "Reload all tabs", false},                    // one of three: under half
  };
  for (const TPair& pair : pairs) {
    const TSuggestionIndex index(TableOf({std::string(pair.Known) + "=X"}), {}, kWesternCodePage);
    EXPECT_EQ(!index.Suggest(pair.Asked).empty(), pair.Offered) << pair.Asked << " / " << pair.Known;
  }
}

TEST(Suggestions, OneTranslationOnceAndSameTextsInMenuOrder) {
  const TSuggestionIndex index(TableOf({"Print:=Drucken:", "&Print...=&Drucken...", "P&rint=Ausdrucken"}),
                               {"P&rint", "&Print..."}, kWesternCodePage);
  using V = std::vector<std::string>;
  // Fitted to "Print", both "Drucken:" and "&Drucken..." become "Drucken", so they count as one
  // suggestion. It is credited to "&Print...", which is in the menu list, although "Print:" comes
  // first in the file.
  EXPECT_EQ(Shown(index.Suggest("Print")), (V{"Ausdrucken <- P&rint (same 100)", "Drucken <- &Print... (same 100)"}));
}

TEST(Suggestions, FollowTheTablesChanges) {
  TSuggestionIndex index(TableOf({"&Open...=\xD6&ffnen...", "Open=", "Open=Later line, hidden"}), kMenuOrder,
                         kWesternCodePage);
  using V = std::vector<std::string>;
  // The first line of an original counts, even an empty one.
  EXPECT_EQ(Shown(index.Suggest("&Open")), (V{"\xD6&ffnen <- &Open... (same 100)"}));

  // Update finds the line in spite of the other letter case, and the suggestion still names the
  // original as "Open". "Aufmachen" contains no O, so the key added for "&Open" goes before its
  // first letter.
  index.Update("open", "Aufmachen");
  EXPECT_EQ(Shown(index.Suggest("&Open")), (V{"\xD6&ffnen <- &Open... (same 100)", "&Aufmachen <- Open (same 100)"}));
  // An empty translation withdraws the suggestion.
  index.Update("&Open...", "");
  EXPECT_EQ(Shown(index.Suggest("&Open")), (V{"&Aufmachen <- Open (same 100)"}));
  // This original had no line in the table, so Update must also take in new entries.
  index.Update("Open link in new &window",
               "Link in neuem &Fenster \xF6"
               "ffnen");
  // Three of four words are shared, "Open", "link" and "new", which gives 75; "in" is not counted.
  EXPECT_EQ(Shown(index.Suggest("Open link in new tab")), (V{"Link in neuem &Fenster \xF6"
                                                             "ffnen <- Open link in new &window (similar 75)"}));
}

TEST(Suggestions, TheFilesKeyStyleDecidesHowAKeyIsAdded) {
  // UTF-8: ファイル(&F), 開く, 閉じる(&C)
  const TSuggestionIndex index(
      TableOf({"&File=\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(&F)", "Open=\xE9\x96\x8B\xE3\x81\x8F",
               "&Close=\xE9\x96\x89\xE3\x81\x98\xE3\x82\x8B(&C)"},
              kUtf8CodePage),
      {}, kUtf8CodePage);
  // The stored "Open" line has no key, while the other two translations write theirs in
  // parentheses. The asked O is therefore added as "(&O)" before the dots, not as an ampersand in
  // front of the first character.
  const std::vector<TSuggestion> suggestions = index.Suggest("&Open...");
  // The check has to end the test on an empty list, because calling front() on an empty vector is
  // undefined.
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions.front().Translation, "\xE9\x96\x8B\xE3\x81\x8F(&O)...");
}

}  // namespace
}  // namespace glossmith
