/*
 * Looks for words in the translations that the speller does not know and reports them as menu
 * problems. CheckSpelling fetches and decodes each translation, MisspelledWords picks the words,
 * and SpellingProblem wraps each one with its original text. Words are compared as UTF-16 and go
 * back to the code page only as a problem's key.
 */
#include "spelling_check.h"

#include <algorithm>
#include <memory>

#include "platform/code_pages.h"

namespace glossmith {

namespace {

bool HasDigit(std::u16string_view word) {
  return std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// A word the translation carries over unchanged from the original, such as a name, does not count
// as misspelled.
bool IsKept(std::u16string_view word, const std::vector<TCaptionWord>& originalWords) {
  return word == kBrowserName || std::any_of(originalWords.begin(), originalWords.end(),
                                             [word](const TCaptionWord& kept) { return kept.Plain == word; });
}

TMenuProblem SpellingProblem(const std::string& original, std::string word, std::string_view plugins) {
  TMenuProblem problem;
  problem.Check = kSpelling;
  problem.Plugins = plugins;
  problem.Key = std::move(word);
  // The problem keeps its own copy of the original in a shared vector, which must be filled before
  // Texts takes its entry from it.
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
    // The speller comes last, asked only about words that have no digit and are not kept.
    if (HasDigit(word.Plain) || IsKept(word.Plain, originalWords) || speller.Knows(word.Plain)) continue;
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
    // Starts empty for each text: a wrong word used twice in one translation gives one problem,
    // while the same word in two translations gives two.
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
