#pragma once
// The words of a same-text key, as the suggestions compare texts: those of
// the language file and those of a translation memory alike.
#include <string_view>
#include <vector>

namespace glossmith {

// The distinct words of `key` (SameTextKey), sorted; short words such as
// "in" or "to" left out unless nothing else is left.
std::vector<std::string_view> DistinctWords(std::string_view key, int codePage);

// How many ids two sorted lists share.
size_t SharedCount(const std::vector<int>& a, const std::vector<int>& b);

// Levenshtein distance of two byte strings, for ties of score.
size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace glossmith
