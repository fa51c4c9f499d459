// The reader matches its line patterns by plain scans that also cut out the
// groups; here those scans are held against RE2, whether a line matches and
// what each group holds, on every line of small alphabets.
#include "definitions/menu_patterns.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/regex.h"

namespace glossmith {
namespace {

// Every text of length 0..maxLength over the alphabet, each with the prefix.
std::vector<std::string> AllTexts(const std::string& prefix, std::string_view alphabet, int maxLength) {
  // The prefix alone is the text of length 0.
  std::vector<std::string> texts{prefix};
  size_t levelStart = 0;
  for (int length = 1; length <= maxLength; ++length) {
    // The texts from levelStart to levelEnd are those of the previous length, and each is extended
    // by each character. The end is fixed before the loop because the list grows inside it. With
    // "ab" and length 2 this gives "", a, b, aa, ab, ba, bb.
    const size_t levelEnd = texts.size();
    for (size_t i = levelStart; i < levelEnd; ++i) {
      for (const char c : alphabet) texts.push_back(texts[i] + c);
    }
    levelStart = levelEnd;
  }
  return texts;
}

// A pattern as the menu file means it: every byte one character, '.' any byte.
class PatternOracle {
 public:
  explicit PatternOracle(std::string_view pattern) : re_(re2::StringPiece(pattern.data(), pattern.size()), Options()) {}

  // Whether the pattern matches anywhere in `line`, and what group `group` took.
  bool Find(std::string_view line, int group, std::string_view& cut) const {
    // Slot 0 holds the whole match, so group 2 needs three slots and is the last of them.
    std::vector<re2::StringPiece> groups(static_cast<size_t>(group) + 1);
    if (!re_.Match(re2::StringPiece(line.data(), line.size()), 0, line.size(), RE2::UNANCHORED, groups.data(),
                   group + 1)) {
      return false;
    }
    // The cut points into the caller's line and is good only while that line lives.
    cut = std::string_view(groups.back().data(), groups.back().size());
    return true;
  }

 private:
  static RE2::Options Options() {
    // RE2 reads patterns and text as UTF-8 by default, where a lone byte such as FC is no
    // character, and its '.' stops at a line feed.
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_dot_nl(true);
    return options;
  }

  RE2 re_;
};

using PlainRule = bool (*)(std::string_view, std::string_view&);

// Runs one scan and its pattern over all lines. The cut is compared only after a match, so a scan
// may leave anything there when it fails. The first difference ends the function, which keeps
// thousands of lines from failing one after another.
void ExpectSameAsRegex(std::string_view pattern, int group, PlainRule rule, const std::vector<std::string>& lines) {
  const PatternOracle oracle(pattern);
  for (const std::string& line : lines) {
    std::string_view cut;
    std::string_view groupCut;
    const bool matched = rule(line, cut);
    ASSERT_EQ(matched, oracle.Find(line, group, groupCut)) << pattern << " on \"" << line << '"';
    if (matched) {
      ASSERT_EQ(cut, groupCut) << pattern << " on \"" << line << '"';
    }
  }
}

// What a backtracking engine takes: greedy groups settled left to right.
TEST(DefinitionsPatterns, ScansCutTheGroupsOfTheLeftmostGreedyMatch) {
  // The case owns its line because the cut is a view into it.
  struct Case {
    const char* rule;
    PlainRule scan;
    std::string line;
    bool matches;
    std::string cut;
  };
  // The calls with several arguments need a comma and a blank: "plug(a,b)" fails there but is one
  // argument, "a,b", to the other scan. After the last parenthesis only semicolons may follow, so
  // "plug(a, b) ;" fails on its blank. The name has to be there, in lower case and right before
  // the parenthesis.
  const Case cases[] = {
      {"header", MatchHeader, "Edit {", true, "Edit"},
      {"header", MatchHeader, "Main Menu  {x} {", true, "Main Menu"},  // ends at the first brace
      {"header", MatchHeader, "&File{", true, "&File"},
      {"header", MatchHeader, "A b{", true, "A b"},
      {"header", MatchHeader, " ab {", true, " ab"},
      {"header", MatchHeader, "E {", false, ""},  // the name needs two characters
      {"header", MatchHeader, "Edit2 {", false, ""},
      {"header", MatchHeader, "Edit\t{", false, ""},
      {"header", MatchHeader, "x Edit {", true, "x Edit"},
      {"header", MatchHeader, "Edit", false, ""},
      {"header", MatchHeader, "Ed\xe9t {", false, ""},
      {"call, many", MatchPluginCallMany, "plug(a, b, c)", true, "c"},  // after the last ", "
      {"call, many", MatchPluginCallMany, "plug(a, b);;", true, "b"},
      {"call, many", MatchPluginCallMany, "plug(Go(1), x(2))", true, "x(2)"},
      {"call, many", MatchPluginCallMany, "plug(a, b);)", true, "b);"},  // up to the last ')'
      {"call, many", MatchPluginCallMany, "plug(, )", true, ""},
      {"call, many", MatchPluginCallMany, "plug(a, , b)", true, "b"},
      {"call, many", MatchPluginCallMany, "plug(a,b)", false, ""},
      {"call, many", MatchPluginCallMany, "plug(a, b) ;", false, ""},
      {"call, many", MatchPluginCallMany, "plug(a, b)x", false, ""},
      {"call, many", MatchPluginCallMany, "Plug(a, b)", false, ""},
      {"call, many", MatchPluginCallMany, "plug (a, b)", false, ""},
      {"call, many", MatchPluginCallMany, "(a, b)", false, ""},
      {"call, one", MatchPluginCallOne, "plug(Go(1))", true, "Go(1)"},
      {"call, one", MatchPluginCallOne, "plug(a,b)", true, "a,b"},
      {"call, one", MatchPluginCallOne, "plug()", true, ""},
      {"call, one", MatchPluginCallOne, "plug(a));", true, "a)"},
      {"call, one", MatchPluginCallOne, "plug(", false, ""},
      {"call, one", MatchPluginCallOne, "plug(a)b", false, ""},
  };
  for (const Case& c : cases) {
    std::string_view cut;
    ASSERT_EQ(c.scan(c.line, cut), c.matches) << c.rule << " on \"" << c.line << '"';
    if (c.matches) {
      EXPECT_EQ(cut, c.cut) << c.rule << " on \"" << c.line << '"';
    }
  }
}

TEST(DefinitionsPatterns, HeaderNameIsGroupOne) {
  // Eight characters up to length 6 make 299593 lines, which cover names that are too short,
  // digits, tabs and braces in any order.
  ExpectSameAsRegex(kHeaderPattern, 1, MatchHeader, AllTexts("", "A &{1}\tb", 6));
  // These add what the small alphabet lacks: an underscore and bytes above 7F.
  ExpectSameAsRegex(kHeaderPattern, 1, MatchHeader,
                    {"Main Menu  {", "&File{x}", "E {", "Edit_Menu {", "Men\xFC {", "\xC4nderung {"});
}

TEST(DefinitionsPatterns, PluginCallWithManyArgumentsCaptionIsGroupTwo) {
  // The fixed "p(" leaves all six characters for the arguments, so lines of up to eight characters
  // are reached. The next call has no prefix and covers faults in the name and a missing
  // parenthesis.
  ExpectSameAsRegex(kPluginCallManyPattern, 2, MatchPluginCallMany, AllTexts("p(", ", ();a", 6));
  ExpectSameAsRegex(kPluginCallManyPattern, 2, MatchPluginCallMany, AllTexts("", "p(, );A", 6));
  // Longer names and arguments than the generated lines can hold.
  ExpectSameAsRegex(kPluginCallManyPattern, 2, MatchPluginCallMany,
                    {"plug(a, b, c)", "plug(Go(1), x(2));;", "plug(a, b);)", "plug(a, b) x"});
}

TEST(DefinitionsPatterns, PluginCallWithOneArgumentCaptionIsGroupOne) {
  // The same lines as for several arguments, so both scans are tested on calls that only one of
  // them takes.
  ExpectSameAsRegex(kPluginCallOnePattern, 1, MatchPluginCallOne, AllTexts("p(", ", ();a", 6));
  ExpectSameAsRegex(kPluginCallOnePattern, 1, MatchPluginCallOne, AllTexts("", "p(, );A", 6));
}

TEST(DefinitionsPatterns, ClosingLineHoldsABraceAnywhere) {
  // This pattern has no group to cut out, so only whether it matches is compared, through the
  // program's own regex class.
  const TRegExpr re(kClosingPattern);
  for (const std::string& line : AllTexts("", "}{a ", 5)) {
    EXPECT_EQ(IsClosingLine(line), re.Matches(line)) << line;
  }
}

}  // namespace
}  // namespace glossmith
