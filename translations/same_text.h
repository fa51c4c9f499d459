#pragma once
// When two menu texts are the same text, and how the translation of one fits
// the other. Two texts are the same when they differ only in the access key
// ("&", or a closing "(&X)" as Japanese and Chinese menus write it), a
// closing "...", "…" or ":", letter case (the code page's rules, as the
// translation table compares originals) and blanks at either end.
// Texts are bytes in the language file's code page; no step splits a
// double-byte or UTF-8 character.
#include <string>
#include <string_view>

namespace glossmith {

// Equal keys mean the same text.
std::string SameTextKey(std::string_view text, int codePage);

// How a translation shows an access key that it has to be given.
enum class TKeyStyle {
  Inline,       // "&" before a letter of the translation
  Parenthesis,  // "(&K)" after it, as Japanese and Chinese menus do
};

// `translation`, the translation of a text that is the same as `asked`, made
// to fit `asked`: no access key when `asked` has none; when it has one on
// letter L, the translation's own key stays where it is, else "&" goes before
// the first L of the translation (letter case ignored), else before its first
// letter, or "(&L)" ends it in Parenthesis style or when it has no letter;
// its closing "...", "…" or ":" is added or dropped to match `asked`.
std::string AdaptTranslation(std::string_view asked, std::string_view translation, int codePage,
                             TKeyStyle style = TKeyStyle::Inline);

// Whether the translation marks its access key as a closing "(&K)".
bool HasParenthesisKey(std::string_view translation, int codePage);
// Whether it has a single "&" anywhere ("&&" is a literal ampersand).
bool HasAccessKey(std::string_view translation);
// A caption as a reader sees it: each single "&" gone, "&&" one ampersand.
std::string CaptionText(std::string_view caption);

}  // namespace glossmith
