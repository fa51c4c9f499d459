#include "platform/regex.h"

#include <re2/re2.h>

#include <stdexcept>

namespace glossmith {

namespace {
RE2::Options Latin1Options() {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_dot_nl(true);
  options.set_case_sensitive(true);
  options.set_log_errors(false);
  options.set_max_mem(64 << 20);
  return options;
}
}  // namespace

TRegExpr::TRegExpr(std::string_view pattern)
    : re_(std::make_unique<RE2>(re2::StringPiece(pattern.data(), pattern.size()), Latin1Options())) {
  if (!re_->ok()) throw std::logic_error("bad pattern: " + re_->error());
  groups_.resize(static_cast<size_t>(re_->NumberOfCapturingGroups()) + 1);
}

TRegExpr::~TRegExpr() = default;

bool TRegExpr::SearchFrom(size_t start) {
  std::vector<re2::StringPiece> found(groups_.size());
  const bool ok = start <= input_.size() &&
                  re_->Match(re2::StringPiece(input_.data(), input_.size()), start, input_.size(),
                             RE2::UNANCHORED, found.data(), static_cast<int>(found.size()));
  for (size_t i = 0; i < groups_.size(); ++i) {
    groups_[i] = ok && found[i].data() ? std::string_view(found[i].data(), found[i].size()) : std::string_view();
  }
  return ok;
}

bool TRegExpr::Exec(std::string_view input) {
  input_ = input;
  return SearchFrom(0);
}

bool TRegExpr::ExecNext() {
  if (!groups_[0].data()) return false;
  size_t next = static_cast<size_t>(groups_[0].data() - input_.data()) + groups_[0].size();
  if (groups_[0].empty()) ++next;
  return SearchFrom(next);
}

std::string_view TRegExpr::Match(int n) const {
  if (n < 0 || static_cast<size_t>(n) >= groups_.size()) return {};
  return groups_[static_cast<size_t>(n)];
}

long long TRegExpr::MatchPos() const {
  if (!groups_[0].data()) return 0;
  return static_cast<long long>(groups_[0].data() - input_.data()) + 1;
}

long long TRegExpr::MatchLen() const { return static_cast<long long>(groups_[0].size()); }

bool TRegExpr::FindFrom(std::string_view input, size_t start, std::string_view& match) const {
  re2::StringPiece found;
  if (start > input.size() || !re_->Match(re2::StringPiece(input.data(), input.size()), start, input.size(),
                                          RE2::UNANCHORED, &found, 1)) {
    return false;
  }
  match = std::string_view(found.data(), found.size());
  return true;
}

void TRegExpr::SplitEach(std::string_view input, const std::function<bool(std::string_view)>& visit) const {
  size_t pieceStart = 0;
  size_t searchFrom = 0;
  std::string_view match;
  while (FindFrom(input, searchFrom, match)) {
    const auto matchStart = static_cast<size_t>(match.data() - input.data());
    if (!visit(input.substr(pieceStart, matchStart - pieceStart))) return;
    pieceStart = matchStart + match.size();
    searchFrom = match.empty() ? pieceStart + 1 : pieceStart;
  }
  visit(input.substr(pieceStart));
}

void TRegExpr::Split(std::string_view input, std::vector<std::string>& pieces) const {
  SplitEach(input, [&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  });
}

bool TRegExpr::Matches(std::string_view input) const {
  return RE2::PartialMatch(re2::StringPiece(input.data(), input.size()), *re_);
}

bool ExecRegExpr(std::string_view pattern, std::string_view input) {
  return TRegExpr(pattern).Matches(input);
}

void SplitRegExpr(std::string_view pattern, std::string_view input, std::vector<std::string>& pieces) {
  pieces.clear();
  TRegExpr(pattern).Split(input, pieces);
}

}  // namespace glossmith
