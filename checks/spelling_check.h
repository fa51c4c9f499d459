#pragma once
// The spelling check of translations: each word a dictionary does not know,
// apart from the browser's name and the words a translation keeps unchanged
// from its original. GUI-free; the window underlines the same words.
#include <string>
#include <string_view>
#include <vector>

#include "caption_words.h"
#include "language_file_checks.h"
#include "menu_checks.h"
#include "speller.h"
#include "translations/translation_table.h"

namespace glossmith {

// Never flagged in any language.
inline constexpr std::u16string_view kBrowserName = u"Vesprel";

// The words of `translation` that `speller` does not know, each where it
// stands (a word written twice is there twice). Words holding a digit are
// left alone, as are those `original` holds as they are.
std::vector<TCaptionWord> MisspelledWords(std::u16string_view translation, std::u16string_view original,
                                          TSpeller& speller);

// One problem per misspelled word of each translated text of `texts` (a word
// repeated in one translation once), texts in code page `codePage`.
std::vector<TMenuProblem> CheckSpelling(const std::vector<std::string>& texts, const TTranslationTable& table,
                                        int codePage, TSpeller& speller, std::string_view plugins);

}  // namespace glossmith
