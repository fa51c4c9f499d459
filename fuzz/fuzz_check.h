#pragma once
// A broken rule is a finding: say which one and stop, so libFuzzer keeps the
// input that broke it.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace glossmith::fuzz {

inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

inline bool HasLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace glossmith::fuzz
