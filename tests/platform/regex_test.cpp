/*
 * Checks TRegExpr with the fixed patterns used on menu files and plugin calls. Matches is tried on
 * a table of inputs, and SplitEach on separators between, beside and around the pieces. SplitEach
 * hands its pieces to a callback one by one, and the callback's result decides whether it goes on.
 */
#include "platform/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace glossmith {
namespace {

using Pieces = std::vector<std::string>;

// The fixed patterns of the menu file reader and the plugin engine.
constexpr const char* kHeader = "^([\\ a-zA-Z&]+[a-zA-Z&])\\ *\\{";
// Needs a comma followed by a blank somewhere between the brackets. The first group is greedy, so
// "plug(a, b, c)" splits at the last such comma into "a, b" and "c".
constexpr const char* kCallMany = "^[a-z]+\\((.*),\\ (.*)\\);*$";
// Matches every call that kCallMany matches too, since its group may hold commas. A match here
// therefore does not prove that there is a single argument.
constexpr const char* kCallOne = "^[a-z]+\\((.*)\\);*$";
constexpr const char* kClosing = "\\}";
// Anchored at both ends and needing one character, so empty text and text with a separator in it
// both fail.
constexpr const char* kPlainName = "^[a-zA-Z0-9]+$";
// A whole run is one separator: "a  b--c" gives three pieces with no empty ones between. The
// separators below differ, as each "|", "&" or "#" is a match of its own.
constexpr const char* kNameSeparators = "[^a-zA-Z0-9]+";
constexpr const char* kAnySeparator = "\\ *\\|\\ *";
constexpr const char* kAllSeparator = "\\ *&\\ *";
constexpr const char* kLevelSeparator = "\\ *#\\ *";

struct MatchCase {
  const char* pattern;
  std::string input;
  bool matches;
};

// The search may start anywhere, so only "^" and "$" tie a pattern to the ends. kHeader has no
// "$", which is why "Main Menu  {x} {" matches up to its first brace.
TEST(PlatformRegex, MatchesWhereThePatternMatchesAnywhere) {
  const MatchCase cases[] = {
      {kHeader, "Edit {", true},
      {kHeader, "Main Menu  {x} {", true},
      {kHeader, "&File{", true},
      {kHeader, "A b{", true},
      {kHeader, " ab {", true},
      {kHeader, "E {", false},  // the name needs two characters
      {kHeader, "Edit2 {", false},
      {kHeader, "Edit\t{", false},
      {kHeader, "x Edit {", true},
      {kHeader, "Edit", false},
      {kHeader, "Ed\xe9t {", false},
      {kCallMany, "plug(a, b, c)", true},
      {kCallMany, "plug(a, b);;", true},
      {kCallMany, "plug(Go(1), x(2))", true},
      {kCallMany, "plug(a, b);)", true},
      {kCallMany, "plug(, )", true},
      {kCallMany, "plug(a, , b)", true},
      {kCallMany, "plug(a,b)", false},
      {kCallMany, "plug(a, b) ;", false},
      {kCallMany, "plug(a, b)x", false},
      {kCallMany, "plug(a, b)\n", false},  // '$' only at the very end
      {kCallMany, "Plug(a, b)", false},
      {kCallMany, "plug (a, b)", false},
      {kCallMany, "(a, b)", false},
      {kCallOne, "plug(Go(1))", true},
      {kCallOne, "plug(a,b)", true},
      {kCallOne, "plug()", true},
      {kCallOne, "plug(a));", true},
      {kCallOne, "p(\n)", true},  // '.' matches line breaks too
      {kCallOne, "plug(", false},
      {kCallOne, "plug(a)b", false},
      {kPlainName, "abc1", true},
      {kPlainName, "A9z", true},
      {kPlainName, "", false},
      {kPlainName, "a b", false},
      {kPlainName, "a\n", false},
      {kPlainName, "a-b", false},
      {kPlainName, "\xe9", false},
      {kClosing, "Open}", true},
      {kClosing, "} Edit {", true},
      {kClosing, "Open", false},
      {kClosing, "", false},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(TRegExpr(c.pattern).Matches(c.input), c.matches) << c.pattern << " on " << c.input;
  }
}

// k matches give k+1 pieces, empty pieces included.
TEST(PlatformRegex, SplitEachGivesThePiecesBetweenMatches) {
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
    Pieces pieces;
    // The piece is only a view, so it is copied into a string. Returning true asks for the next
    // piece.
    TRegExpr(c.pattern).SplitEach(c.input, [&pieces](std::string_view piece) {
      pieces.emplace_back(piece);
      return true;
    });
    EXPECT_EQ(pieces, c.pieces) << c.pattern << " on " << c.input;
  }
}

// The piece for which the callback returns false has already been delivered, so "b" is in the
// result and "c" is not.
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
