#pragma once
// Regular expressions over 8-bit text, backed by RE2 in Latin-1 mode: every
// byte is one character and '.' matches any byte. RE2 reports the same groups
// as a backtracking Perl-style engine (leftmost, greedy, groups settled left
// to right) while guaranteeing time linear in the input.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace glossmith {

class TRegExpr {
 public:
  explicit TRegExpr(std::string_view pattern);
  ~TRegExpr();
  TRegExpr(const TRegExpr&) = delete;
  TRegExpr& operator=(const TRegExpr&) = delete;

  // Leftmost match anywhere in input. The input must outlive the group views.
  bool Exec(std::string_view input);
  // Searches again from where the previous match ended (one further if empty).
  bool ExecNext();
  // Text of group n of the last match; "" for a group that took no part.
  std::string_view Match(int n) const;
  // 1-based position and length of the whole last match.
  long long MatchPos() const;
  long long MatchLen() const;

  // Appends the pieces between successive matches (k matches, k+1 pieces).
  void Split(std::string_view input, std::vector<std::string>& pieces) const;
  // The same pieces handed over one by one as views into input; `visit`
  // returns false to stop early. Keeps no list, so a long input with many
  // matches costs no more than the input itself.
  void SplitEach(std::string_view input, const std::function<bool(std::string_view piece)>& visit) const;
  // Whether the pattern matches anywhere in input; no groups are kept.
  bool Matches(std::string_view input) const;

 private:
  bool SearchFrom(size_t start);
  bool FindFrom(std::string_view input, size_t start, std::string_view& match) const;

  std::unique_ptr<re2::RE2> re_;
  std::string_view input_;
  std::vector<std::string_view> groups_;
};

// One-shot search: does the pattern match anywhere in input?
bool ExecRegExpr(std::string_view pattern, std::string_view input);
// One-shot split: empties pieces, then splits input into it.
void SplitRegExpr(std::string_view pattern, std::string_view input, std::vector<std::string>& pieces);

}  // namespace glossmith
