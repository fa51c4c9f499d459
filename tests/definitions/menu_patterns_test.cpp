// The reader matches its line patterns by plain scans that also cut out the
// groups; here those scans are held against the regex engine, whether a line
// matches and what each group holds, on every line of small alphabets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_patterns.h"
#include "platform/regex.h"

namespace glossmith {
namespace {

// Every text of length 0..maxLength over the alphabet, each with the prefix.
std::vector<std::string> AllTexts(const std::string& prefix, std::string_view alphabet, int maxLength) {
  std::vector<std::string> texts{prefix};
  size_t levelStart = 0;
  for (int length = 1; length <= maxLength; ++length) {
    const size_t levelEnd = texts.size();
    for (size_t i = levelStart; i < levelEnd; ++i) {
      for (const char c : alphabet) texts.push_back(texts[i] + c);
    }
    levelStart = levelEnd;
  }
  return texts;
}

using PlainRule = bool (*)(std::string_view, std::string_view&);

void ExpectSameAsRegex(std::string_view pattern, int group, PlainRule rule, const std::vector<std::string>& lines) {
  TRegExpr re(pattern);
  for (const std::string& line : lines) {
    std::string_view cut;
    const bool matched = rule(line, cut);
    ASSERT_EQ(matched, re.Exec(line)) << pattern << " on \"" << line << '"';
    if (matched) {
      ASSERT_EQ(cut, re.Match(group)) << pattern << " on \"" << line << '"';
    }
  }
}

TEST(DefinitionsPatterns, HeaderNameIsGroupOne) {
  ExpectSameAsRegex(kHeaderPattern, 1, MatchHeader, AllTexts("", "A &{1}\tb", 6));
  ExpectSameAsRegex(kHeaderPattern, 1, MatchHeader, {"Main Menu  {", "&File{x}", "E {", "Edit_Menu {", "Men\xFC {", "\xC4nderung {"});
}

TEST(DefinitionsPatterns, PluginCallWithManyArgumentsCaptionIsGroupTwo) {
  ExpectSameAsRegex(kPluginCallManyPattern, 2, MatchPluginCallMany, AllTexts("p(", ", ();a", 6));
  ExpectSameAsRegex(kPluginCallManyPattern, 2, MatchPluginCallMany, AllTexts("", "p(, );A", 6));
  ExpectSameAsRegex(kPluginCallManyPattern, 2, MatchPluginCallMany,
                    {"plug(a, b, c)", "plug(Go(1), x(2));;", "plug(a, b);)", "plug(a, b) x"});
}

TEST(DefinitionsPatterns, PluginCallWithOneArgumentCaptionIsGroupOne) {
  ExpectSameAsRegex(kPluginCallOnePattern, 1, MatchPluginCallOne, AllTexts("p(", ", ();a", 6));
  ExpectSameAsRegex(kPluginCallOnePattern, 1, MatchPluginCallOne, AllTexts("", "p(, );A", 6));
}

TEST(DefinitionsPatterns, ClosingLineHoldsABraceAnywhere) {
  const TRegExpr re(kClosingPattern);
  for (const std::string& line : AllTexts("", "}{a ", 5)) {
    EXPECT_EQ(IsClosingLine(line), re.Matches(line)) << line;
  }
}

}  // namespace
}  // namespace glossmith
