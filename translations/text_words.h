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

// Similar texts score at least this (the shared words, in percent of the
// longer text's words).
inline constexpr int kMinSimilarScore = 50;

// Whether a text of `words` words and one of `otherWords` sharing `shared`
// of them are similar enough to suggest one for the other.
bool SharesEnough(size_t shared, size_t words, size_t otherWords);

// The texts that may be similar to one made of the word ids `asked` (a
// negative id: a word no text holds), given which texts hold each word:
// sorted, each once.
std::vector<size_t> SimilarCandidates(const std::vector<int>& asked,
                                      const std::vector<std::vector<size_t>>& textsWithWord);

}  // namespace glossmith
