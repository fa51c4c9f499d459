/*
 * Runs RE2 patterns over bytes, for testing a match and for splitting. The constructor compiles
 * the pattern once and throws on a bad one. SplitEach then calls FindFrom repeatedly and derives
 * each piece's bounds from where the returned view lies within the input.
 */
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
}

TRegExpr::~TRegExpr() = default;

bool TRegExpr::FindFrom(std::string_view input, size_t start, std::string_view& match) const {
  re2::StringPiece found;
  if (start > input.size() ||
      !re_->Match(re2::StringPiece(input.data(), input.size()), start, input.size(), RE2::UNANCHORED, &found, 1)) {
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
    // After an empty match the search moves on one byte, or it would find the same spot for ever.
    // Pattern x* on "ab" matches emptily at 0, 1 and 2 and gives "", "a", "b", ""; the next start,
    // 3, exceeds the size, so FindFrom ends the loop.
    searchFrom = match.empty() ? pieceStart + 1 : pieceStart;
  }
  visit(input.substr(pieceStart));
}

bool TRegExpr::Matches(std::string_view input) const {
  return RE2::PartialMatch(re2::StringPiece(input.data(), input.size()), *re_);
}

}  // namespace glossmith
