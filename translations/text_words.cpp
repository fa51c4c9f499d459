#include "translations/text_words.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "platform/code_pages.h"

namespace glossmith {

namespace {

// Words that say little about what a menu text does: "Open link in new
// window" is still much like "Open link".
bool IsShortWord(std::string_view word) {
  static constexpr std::array<std::string_view, 15> kWords = {"a",    "an", "and", "as", "at", "by",  "for", "from",
                                                              "into", "in", "of",  "on", "or", "the", "to"};
  return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

bool IsWordCharacter(std::string_view character) {
  const auto c = static_cast<unsigned char>(character[0]);
  return character.size() > 1 || c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
         (c >= 'A' && c <= 'Z');
}

}  // namespace

std::vector<std::string_view> DistinctWords(std::string_view key, int codePage) {
  std::vector<std::string_view> words;
  size_t start = std::string_view::npos;
  for (size_t pos = 0; pos <= key.size();) {
    const size_t length = pos < key.size() ? CharLengthAt(codePage, key, pos) : 1;
    const bool inWord = pos < key.size() && IsWordCharacter(key.substr(pos, length));
    if (inWord && start == std::string_view::npos) start = pos;
    if (!inWord && start != std::string_view::npos) {
      words.push_back(key.substr(start, pos - start));
      start = std::string_view::npos;
    }
    pos += length;
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::vector<std::string_view> telling;
  std::copy_if(words.begin(), words.end(), std::back_inserter(telling), [](auto w) { return !IsShortWord(w); });
  return telling.empty() ? words : telling;
}

size_t SharedCount(const std::vector<int>& a, const std::vector<int>& b) {
  size_t shared = 0;
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      ++shared, ++i, ++j;
    }
  }
  return shared;
}

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Half of the longer text's words, and more than one word unless that is all
// the shorter text has: two-word texts sharing one word ("Page setup",
// "Page source") seldom translate alike.
bool SharesEnough(size_t shared, size_t words, size_t otherWords) {
  const size_t longer = std::max(words, otherWords);
  const size_t shorter = std::min(words, otherWords);
  return shared * 100 >= longer * kMinSimilarScore && (shared >= 2 || shared == shorter);
}

// A text scoring at least half shares at least half of the asked text's
// words, so it holds one of the rarest words beyond that half: only the
// texts holding those are looked at.
std::vector<size_t> SimilarCandidates(const std::vector<int>& asked,
                                      const std::vector<std::vector<size_t>>& textsWithWord) {
  const size_t words = asked.size();
  if (words == 0) return {};
  const auto holders = [&](int word) { return word < 0 ? 0 : textsWithWord[static_cast<size_t>(word)].size(); };
  std::vector<int> rarest = asked;
  std::sort(rarest.begin(), rarest.end(), [&](int a, int b) { return holders(a) < holders(b); });
  const size_t needed = (words * kMinSimilarScore + 99) / 100;
  std::vector<size_t> candidates;
  for (size_t i = 0; i < words - needed + 1; ++i) {
    if (rarest[i] < 0) continue;
    const auto& with = textsWithWord[static_cast<size_t>(rarest[i])];
    candidates.insert(candidates.end(), with.begin(), with.end());
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  return candidates;
}

}  // namespace glossmith
