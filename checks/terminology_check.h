#pragma once
// The terminology check: an original holding a glossary term (whole words,
// letter case aside) whose translation holds none of the term's approved
// translations, or changes a term not to be translated. GUI-free.
#include <string>
#include <string_view>
#include <vector>

#include "glossary.h"
#include "language_file_checks.h"
#include "translations/translation_table.h"

namespace glossmith {

// The entries whose term `original` holds as whole words, letter case and
// the access-key marker aside; in glossary order.
std::vector<const TGlossaryEntry*> TermsIn(std::u16string_view original, const TGlossary& glossary);

// Whether `translation` holds `approved`: after the access-key marker is
// removed and letter case set aside, each of its words starts a word of the
// translation ("Fenster" is in "Fensters"); a closing "*" marks a stem.
bool HoldsApproved(std::u16string_view translation, std::u16string_view approved);

// Whether `translation` translates the term of `entry` that `original` holds
// as approved. A term not to be translated must stay as the original writes
// it (letter case too).
bool TranslatesAsApproved(const TGlossaryEntry& entry, std::u16string_view original, std::u16string_view translation);

// One problem per term of each translated text of `texts` not translated as
// approved; Key is the term in code page `codePage`.
std::vector<TMenuProblem> CheckTerminology(const std::vector<std::string>& texts, const TTranslationTable& table,
                                           int codePage, const TGlossary& glossary, std::string_view plugins);

}  // namespace glossmith
