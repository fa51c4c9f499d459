#pragma once
// Checks of the language file's lines as a whole, rather than of a menu:
// translations that disagree, and lines no menu text uses.
#include <string>
#include <vector>

#include "translations/translation_table.h"

namespace glossmith {

// Groups of lines whose originals are the same text (same_text.h) but whose
// translations are not, each group's lines in file order, the groups in the
// order of their first lines. Only the line the table uses for an original
// counts, and only when it translates.
std::vector<std::vector<int>> InconsistentTranslationLines(const TTranslationTable& table, int codePage);

// The lines holding '=' whose original, as the table matches originals,
// is none of `usedTexts`, in file order. A later line of a used original,
// hidden by the first one, is not unused. Lines without '=' are never listed.
std::vector<int> UnusedTranslationLines(const TTranslationTable& table, const std::vector<std::string>& usedTexts);

// The original of a line holding '=' without its outer blanks.
std::string OriginalOfLine(const TTranslationTable& table, int line);

}  // namespace glossmith
