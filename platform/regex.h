#pragma once
// Regular expressions over 8-bit text, backed by RE2 in Latin-1 mode: every
// byte is one character and '.' matches any byte. RE2 finds the same matches
// as a backtracking Perl-style engine (leftmost, greedy) while guaranteeing
// time linear in the input.
#include <functional>
#include <memory>
#include <string_view>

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

  // The pieces between successive matches (k matches, k+1 pieces), handed
  // over one by one as views into input; `visit` returns false to stop early.
  // Keeps no list, so a long input with many matches costs no more than the
  // input itself.
  void SplitEach(std::string_view input, const std::function<bool(std::string_view piece)>& visit) const;
  // Whether the pattern matches anywhere in input; no groups are kept.
  bool Matches(std::string_view input) const;

 private:
  bool FindFrom(std::string_view input, size_t start, std::string_view& match) const;

  std::unique_ptr<re2::RE2> re_;
};

}  // namespace glossmith
