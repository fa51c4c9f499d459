#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/regex.h"

namespace glossmith {
namespace {

using Pieces = std::vector<std::string>;

// The fixed patterns of the menu file reader and the plugin engine.
constexpr const char* kHeader = "^([\\ a-zA-Z&]+[a-zA-Z&])\\ *\\{";
constexpr const char* kCallMany = "^[a-z]+\\((.*),\\ (.*)\\);*$";
constexpr const char* kCallOne = "^[a-z]+\\((.*)\\);*$";
constexpr const char* kClosing = "\\}";
constexpr const char* kPlainName = "^[a-zA-Z0-9]+$";
constexpr const char* kNameSeparators = "[^a-zA-Z0-9]+";
constexpr const char* kAnySeparator = "\\ *\\|\\ *";
constexpr const char* kAllSeparator = "\\ *&\\ *";
constexpr const char* kLevelSeparator = "\\ *#\\ *";

struct GroupCase {
  const char* pattern;
  std::string input;
  bool matches;
  std::string group1, group2;
};

// Greedy groups settled left to right, as a backtracking engine finds them.
TEST(PlatformRegex, GroupsFollowBacktrackingOrder) {
  const GroupCase cases[] = {
      {kHeader, "Edit {", true, "Edit", ""},
      {kHeader, "Main Menu  {x} {", true, "Main Menu", ""},  // ends at the first brace
      {kHeader, "&File{", true, "&File", ""},
      {kHeader, "A b{", true, "A b", ""},
      {kHeader, " ab {", true, " ab", ""},
      {kHeader, "E {", false, "", ""},  // the name needs two characters
      {kHeader, "Edit2 {", false, "", ""},
      {kHeader, "Edit\t{", false, "", ""},
      {kHeader, "x Edit {", true, "x Edit", ""},
      {kHeader, "Edit", false, "", ""},
      {kHeader, "Ed\xe9t {", false, "", ""},
      {kCallMany, "plug(a, b, c)", true, "a, b", "c"},  // the last ", "
      {kCallMany, "plug(a, b);;", true, "a", "b"},
      {kCallMany, "plug(Go(1), x(2))", true, "Go(1)", "x(2)"},
      {kCallMany, "plug(a, b);)", true, "a", "b);"},  // up to the last ')'
      {kCallMany, "plug(, )", true, "", ""},
      {kCallMany, "plug(a, , b)", true, "a, ", "b"},
      {kCallMany, "plug(a,b)", false, "", ""},
      {kCallMany, "plug(a, b) ;", false, "", ""},
      {kCallMany, "plug(a, b)x", false, "", ""},
      {kCallMany, "plug(a, b)\n", false, "", ""},  // '$' only at the very end
      {kCallMany, "Plug(a, b)", false, "", ""},
      {kCallMany, "plug (a, b)", false, "", ""},
      {kCallMany, "(a, b)", false, "", ""},
      {kCallOne, "plug(Go(1))", true, "Go(1)", ""},
      {kCallOne, "plug(a,b)", true, "a,b", ""},
      {kCallOne, "plug()", true, "", ""},
      {kCallOne, "plug(a));", true, "a)", ""},
      {kCallOne, "p(\n)", true, "\n", ""},  // '.' matches line breaks too
      {kCallOne, "plug(", false, "", ""},
      {kCallOne, "plug(a)b", false, "", ""},
  };
  for (const GroupCase& c : cases) {
    TRegExpr re(c.pattern);
    ASSERT_EQ(re.Exec(c.input), c.matches) << c.pattern << " on " << c.input;
    EXPECT_EQ(re.Match(1), c.group1) << c.pattern << " on " << c.input;
    EXPECT_EQ(re.Match(2), c.group2) << c.pattern << " on " << c.input;
    EXPECT_EQ(re.Matches(c.input), c.matches) << c.pattern << " on " << c.input;
  }
}

TEST(PlatformRegex, SearchesFindWhereThePatternMatches) {
  struct Case {
    const char* pattern;
    std::string input;
    bool matches;
  } cases[] = {
      {kPlainName, "abc1", true},  {kPlainName, "A9z", true}, {kPlainName, "", false},
      {kPlainName, "a b", false},  {kPlainName, "a\n", false}, {kPlainName, "a-b", false},
      {kPlainName, "\xe9", false}, {kClosing, "Open}", true},  {kClosing, "} Edit {", true},
      {kClosing, "Open", false},   {kClosing, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TRegExpr(c.pattern).Matches(c.input), c.matches) << c.pattern << " on " << c.input;
    EXPECT_EQ(ExecRegExpr(c.pattern, c.input), c.matches) << c.pattern << " on " << c.input;
  }
}

TEST(PlatformRegex, ExecNextContinuesAfterThePreviousMatch) {
  TRegExpr re(kAnySeparator);
  ASSERT_TRUE(re.Exec("a  | b|c"));
  EXPECT_EQ(re.MatchPos(), 2);  // the leftmost start takes the blanks before '|'
  EXPECT_EQ(re.MatchLen(), 4);
  ASSERT_TRUE(re.ExecNext());
  EXPECT_EQ(re.MatchPos(), 7);
  EXPECT_EQ(re.MatchLen(), 1);
  EXPECT_FALSE(re.ExecNext());
}

// k matches give k+1 pieces, empty pieces included.
TEST(PlatformRegex, SplitGivesThePiecesBetweenMatches) {
  struct Case {
    const char* pattern;
    std::string input;
    Pieces pieces;
  } cases[] = {
      {kNameSeparators, "a | b", {"a", "b"}},
      {kNameSeparators, "-a-", {"", "a", ""}},
      {kNameSeparators, "", {""}},
      {kNameSeparators, "abc", {"abc"}},
      {kNameSeparators, "!a", {"", "a"}},
      {kNameSeparators, "a  b--c", {"a", "b", "c"}},
      {kNameSeparators, "a\xe9z", {"a", "z"}},
      {kNameSeparators, "-", {"", ""}},
      {kAnySeparator, "a | b|c", {"a", "b", "c"}},
      {kAnySeparator, "|a|", {"", "a", ""}},
      {kAnySeparator, "a||b", {"a", "", "b"}},
      {kAnySeparator, " a  |  b ", {" a", "b "}},  // only blanks next to '|' go
      {kAnySeparator, "a&b", {"a&b"}},
      {kAllSeparator, "a & b&c", {"a", "b", "c"}},
      {kAllSeparator, "a&&b", {"a", "", "b"}},
      {kLevelSeparator, "#a#! b&c#", {"", "a", "! b&c", ""}},
      {kLevelSeparator, "#", {"", ""}},
      {kLevelSeparator, "##", {"", "", ""}},
      {kLevelSeparator, "# a # b #", {"", "a", "b", ""}},
      {kLevelSeparator, "#! #", {"", "!", ""}},
  };
  for (const auto& c : cases) {
    Pieces pieces{"kept"};
    TRegExpr(c.pattern).Split(c.input, pieces);  // appends
    Pieces expected{"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(pieces, expected) << c.pattern << " on " << c.input;

    SplitRegExpr(c.pattern, c.input, pieces);  // empties first
    EXPECT_EQ(pieces, c.pieces) << c.pattern << " on " << c.input;
  }
}

TEST(PlatformRegex, SplitEachStopsWhenAsked) {
  Pieces seen;
  TRegExpr(kAnySeparator).SplitEach("a|b|c", [&seen](std::string_view piece) {
    seen.emplace_back(piece);
    return piece != "b";
  });
  EXPECT_EQ(seen, (Pieces{"a", "b"}));
}

}  // namespace
}  // namespace glossmith
