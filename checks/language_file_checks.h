#pragma once
// Checks of the language file as a whole, reported beside the menu checks
// (menu_checks.h) in the same list: their problems name no menu (an empty
// path) and no item. GUI-free.
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_model.h"
#include "menu_checks.h"
#include "translations/translation_table.h"

namespace glossmith {

// Two or more originals that are the same text (same_text.h) translated
// differently; Texts are those originals.
inline constexpr std::string_view kInconsistentTranslation = "inconsistent-translation";
// A line whose original is no text reachable from the thirteen previews,
// whatever the plugins; Texts holds that original.
inline constexpr std::string_view kUnusedTranslation = "unused-translation";
// A word of a translation its dictionary does not know (spelling_check.h);
// Texts holds the original, Key the word.
inline constexpr std::string_view kSpelling = "spelling";
// A glossary term of an original that its translation does not translate as
// approved (terminology_check.h); Texts holds the original, Key the term.
inline constexpr std::string_view kTerminology = "terminology";

// Both checks over `table`, whose originals are in code page `codePage`, and
// the texts `menus` can show. Each problem carries `plugins` and holds its
// texts itself: they are the table's, which edits change.
std::vector<TMenuProblem> CheckLanguageFile(const TVPMenu& menus, const TTranslationTable& table, int codePage,
                                            std::string_view plugins);
// The same with the texts `menus` can show (ReachableTexts) collected
// already: a window checks after every answer, its menus stay.
std::vector<TMenuProblem> CheckLanguageFile(const std::vector<std::string>& reachableTexts,
                                            const TTranslationTable& table, int codePage, std::string_view plugins);

}  // namespace glossmith
