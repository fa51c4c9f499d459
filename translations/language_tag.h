#pragma once
// The language a translation is in, as a BCP 47 tag ("uk", "pt-BR",
// "zh-Hant"): a language file has no header that says it, so the translator
// names it once (offered from the code page and the file's name) and export
// writes it; a translation memory's sources must be in it.
#include <optional>
#include <string>
#include <string_view>

namespace glossmith {

// The typed tag in its usual letter case ("pt_br" -> "pt-BR", blanks at the
// ends aside, '_' taken for '-'), or none when it is no BCP 47 tag:
// language (2-3 letters), then optional script (4 letters), region (2
// letters or 3 digits) and variants (1-8 letters or digits).
std::optional<std::string> NormalLanguageTag(std::string_view typed);

// A guess for a language file: a language code or English or native language
// name among the words of its name ("uk.cfg", "language_pt_BR.cfg",
// "Russian.lng"), else the language the code page is made for (932: "ja");
// "" when neither says.
std::string OfferedLanguageTag(int codePage, std::string_view fileName);

// The language the page is written for beyond doubt ("ja" for Shift_JIS,
// "zh-CN" for GBK), "" when it serves several (windows-1252, UTF-8, ...).
std::string LanguageTagOfCodePage(int codePage);

// gettext's form for a PO Language header: "pt_BR".
std::string PoLanguage(std::string_view tag);

// Whether a source in language `other` serves a translation into `tag`: the
// same language subtag, and the same script where both name one.
bool SameLanguage(std::string_view tag, std::string_view other);

}  // namespace glossmith
