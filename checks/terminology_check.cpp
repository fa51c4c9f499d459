/*
 * Reports each glossary term of an original whose translation holds no approved wording for it.
 * CheckTerminology() decodes both texts, TermsIn() finds the entries that occur in the original,
 * and TranslatesAsApproved() judges the translation for each of them. Texts are compared as lists
 * of words, folded so that letter case does not matter, except for terms that are to stay
 * untranslated. Texts without a translation are passed over.
 */
#include "terminology_check.h"

#include <algorithm>
#include <memory>

#include "caption_words.h"
#include "platform/case_folding.h"
#include "platform/code_pages.h"

namespace glossmith {

namespace {

std::vector<std::u16string> WordsOf(std::u16string_view text, bool folded) {
  std::vector<std::u16string> words;
  for (TCaptionWord& word : CaptionWords(text)) words.push_back(folded ? FoldCase(word.Plain) : std::move(word.Plain));
  return words;
}

// Approved as written, letter case too: "link → Link" is a translation.
bool IsDoNotTranslate(const TGlossaryEntry& entry) {
  return std::find(entry.Translations.begin(), entry.Translations.end(), entry.Term) != entry.Translations.end();
}

// Where the words of `term` stand together in `words`; words.size() when not.
size_t FindWords(const std::vector<std::u16string>& words, const std::vector<std::u16string>& term) {
  // In {open, new, tab} the term {new, tab} is found at 1, while {new, page} gives 3, the size.
  if (term.empty() || term.size() > words.size()) return words.size();
  for (size_t start = 0; start + term.size() <= words.size(); ++start) {
    if (std::equal(term.begin(), term.end(), words.begin() + static_cast<std::ptrdiff_t>(start))) return start;
  }
  return words.size();
}

// The parts may match in any order and need not stand side by side: {"link"} fits {"linkliste"}.
// No parts give false, where all_of alone would say true. Both lists must be folded, or neither.
bool EachStartsAWord(const std::vector<std::u16string>& parts, const std::vector<std::u16string>& words) {
  return !parts.empty() && std::all_of(parts.begin(), parts.end(), [&words](const std::u16string& part) {
    return std::any_of(words.begin(), words.end(),
                       [&part](const std::u16string& word) { return word.starts_with(part); });
  });
}

TMenuProblem TermProblem(const std::string& original, std::string term, std::string_view plugins) {
  TMenuProblem problem;
  problem.Check = kTerminology;
  problem.Plugins = plugins;
  problem.Key = std::move(term);
  // The text goes into OwnTexts first and Texts is filled from there, so the problem brings its
  // own text along.
  problem.OwnTexts = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{original});
  problem.Texts.push_back(problem.OwnTexts->front());
  return problem;
}

}  // namespace

std::vector<const TGlossaryEntry*> TermsIn(std::u16string_view original, const TGlossary& glossary) {
  const std::vector<std::u16string> words = WordsOf(original, true);
  std::vector<size_t> indexes;
  for (const std::u16string& word : words) {
    const auto candidates = glossary.EntriesByFirstWord.find(word);
    if (candidates == glossary.EntriesByFirstWord.end()) continue;
    for (const size_t index : candidates->second) {
      if (FindWords(words, glossary.TermWords[index]) < words.size()) indexes.push_back(index);
    }
  }
  std::sort(indexes.begin(), indexes.end());
  // A word written twice in the original brings up its entries twice; on sorted indexes unique()
  // drops the repeats, and the terms come out in glossary order.
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  std::vector<const TGlossaryEntry*> found;
  // The pointers reach into glossary.Entries, so the glossary must stay unchanged while the result
  // is used.
  for (const size_t index : indexes) found.push_back(&glossary.Entries[index]);
  return found;
}

bool HoldsApproved(std::u16string_view translation, std::u16string_view approved) {
  while (!approved.empty() && approved.back() == u'*') approved.remove_suffix(1);
  return EachStartsAWord(WordsOf(approved, true), WordsOf(translation, true));
}

bool TranslatesAsApproved(const TGlossaryEntry& entry, std::u16string_view original, std::u16string_view translation) {
  if (IsDoNotTranslate(entry)) {
    // The term's words as the original writes them, letter case kept.
    const std::vector<std::u16string> originalWords = WordsOf(original, false);
    // The place is found in the folded words and used in the unfolded ones; both lists hold one
    // item per caption word, so the positions agree.
    const size_t at = FindWords(WordsOf(original, true), WordsOf(entry.Term, true));
    const size_t count = WordsOf(entry.Term, true).size();
    // For an absent term FindWords() gives the word count, so adding `count` goes past the end and
    // there is nothing to compare.
    if (at + count > originalWords.size()) return true;
    // In "Open Link in Tab" the term "link" stands at 1 with a count of 1, so `written` is
    // {"Link"}: "Linkliste" passes and "link" does not.
    const std::vector<std::u16string> written(originalWords.begin() + static_cast<std::ptrdiff_t>(at),
                                              originalWords.begin() + static_cast<std::ptrdiff_t>(at + count));
    return EachStartsAWord(written, WordsOf(translation, false));
  }
  return std::any_of(entry.Translations.begin(), entry.Translations.end(),
                     [translation](const std::u16string& approved) { return HoldsApproved(translation, approved); });
}

std::vector<TMenuProblem> CheckTerminology(const std::vector<std::string>& texts, const TTranslationTable& table,
                                           int codePage, const TGlossary& glossary, std::string_view plugins) {
  std::vector<TMenuProblem> problems;
  if (glossary.Entries.empty()) return problems;
  for (const std::string& original : texts) {
    const std::string translation = table.GetTranslation(original);
    if (translation.empty()) continue;
    const std::u16string originalText = DecodeText(codePage, original);
    const std::u16string translationText = DecodeText(codePage, translation);
    for (const TGlossaryEntry* entry : TermsIn(originalText, glossary)) {
      if (TranslatesAsApproved(*entry, originalText, translationText)) continue;
      // When Unwritable is set, the problem's Key gets the term in UTF-8 instead of the texts'
      // code page.
      const TEncoded term = EncodeText(codePage, entry->Term);
      problems.push_back(
          TermProblem(original, term.Unwritable ? EncodeText(kUtf8CodePage, entry->Term).Bytes : term.Bytes, plugins));
    }
  }
  return problems;
}

}  // namespace glossmith
