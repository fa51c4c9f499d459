#include "spelling_check.h"

#include <algorithm>
#include <memory>

#include "platform/case_folding.h"
#include "platform/code_pages.h"

namespace glossmith {

namespace {

bool HasDigit(std::u16string_view word) {
  return std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool IsKept(std::u16string_view word, const std::vector<TCaptionWord>& originalWords) {
  return word == kBrowserName || std::any_of(originalWords.begin(), originalWords.end(),
                                             [word](const TCaptionWord& kept) { return kept.Plain == word; });
}

// Compound parts are at least this long, so that a typo is not read as a
// compound of short words.
constexpr size_t kShortestPart = 3;

bool IsOriginalWord(std::u16string_view part, const std::vector<TCaptionWord>& originalWords) {
  const std::u16string folded = FoldCase(part);
  return part.size() >= kShortestPart &&
         std::any_of(originalWords.begin(), originalWords.end(),
                     [&folded](const TCaptionWord& kept) { return FoldCase(kept.Plain) == folded; });
}

// The head of a compound, with the linking "s" German puts after many heads.
bool IsKnownHead(std::u16string_view head, TSpeller& speller) {
  if (speller.Knows(head)) return true;
  return head.size() > kShortestPart && head.back() == u's' && speller.Knows(head.substr(0, head.size() - 1));
}

// A lower-case first letter as a capital, for the scripts whose nouns a
// compounding dictionary lists capitalised: Latin and Cyrillic.
char16_t Capital(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) || (c >= 0x0430 && c <= 0x044F)) {
    return static_cast<char16_t>(c - 0x20);
  }
  if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
  return c;
}

// The tail as the dictionary writes it alone: a noun starts with a capital.
bool IsKnownTail(std::u16string_view tail, TSpeller& speller) {
  std::u16string capitalised(tail);
  capitalised[0] = Capital(capitalised[0]);
  return speller.Knows(capitalised) || (capitalised[0] != tail[0] && speller.Knows(tail));
}

// A compound the dictionary does not list: its head a word it knows, or a
// word of the original (a loanword such as "Link" kept in "Linkliste"), and
// its tail the same; two dictionary words only where the dictionary
// compounds words itself.
bool IsCompound(std::u16string_view word, const std::vector<TCaptionWord>& originalWords, TSpeller& speller) {
  for (size_t split = kShortestPart; split + kShortestPart <= word.size(); ++split) {
    const std::u16string_view head = word.substr(0, split);
    const std::u16string_view tail = word.substr(split);
    const bool headFromOriginal = IsOriginalWord(head, originalWords);
    const bool tailFromOriginal = IsOriginalWord(tail, originalWords);
    if (!headFromOriginal && !tailFromOriginal && !speller.Compounds()) continue;
    if ((headFromOriginal || IsKnownHead(head, speller)) && (tailFromOriginal || IsKnownTail(tail, speller))) {
      return true;
    }
  }
  return false;
}

TMenuProblem SpellingProblem(const std::string& original, std::string word, std::string_view plugins) {
  TMenuProblem problem;
  problem.Check = kSpelling;
  problem.Plugins = plugins;
  problem.Key = std::move(word);
  problem.OwnTexts = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{original});
  problem.Texts.push_back(problem.OwnTexts->front());
  return problem;
}

}  // namespace

std::vector<TCaptionWord> MisspelledWords(std::u16string_view translation, std::u16string_view original,
                                          TSpeller& speller) {
  const std::vector<TCaptionWord> originalWords = CaptionWords(original);
  std::vector<TCaptionWord> misspelled;
  for (TCaptionWord& word : CaptionWords(translation)) {
    if (HasDigit(word.Plain) || IsKept(word.Plain, originalWords) || speller.Knows(word.Plain) ||
        IsCompound(word.Plain, originalWords, speller)) {
      continue;
    }
    misspelled.push_back(std::move(word));
  }
  return misspelled;
}

std::vector<TMenuProblem> CheckSpelling(const std::vector<std::string>& texts, const TTranslationTable& table,
                                        int codePage, TSpeller& speller, std::string_view plugins) {
  std::vector<TMenuProblem> problems;
  for (const std::string& original : texts) {
    const std::string translation = table.GetTranslation(original);
    if (translation.empty()) continue;
    std::vector<std::u16string> seen;
    for (const TCaptionWord& word :
         MisspelledWords(DecodeText(codePage, translation), DecodeText(codePage, original), speller)) {
      if (std::find(seen.begin(), seen.end(), word.Plain) != seen.end()) continue;
      seen.push_back(word.Plain);
      problems.push_back(SpellingProblem(original, EncodeText(codePage, word.Plain).Bytes, plugins));
    }
  }
  return problems;
}

}  // namespace glossmith
