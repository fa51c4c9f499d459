#pragma once
// XLIFF 2.0 exchange files, through Qt's XML streams like XLIFF 1.2
// (xliff_file.h), which reads both versions.
#include <string>
#include <vector>

#include "exchange_message.h"
#include "xliff_file.h"

namespace glossmith {

// A <unit> per message with the id XliffId gives, one <segment> with its
// <source> and, when translated, its <target>; the paths, shortcuts and
// "same as original" as <note category="menu|shortcut|translator">. 2.0 has
// no state for a translation to review: a fuzzy one is written as
// state="initial" with its target, a translated one as state="translated".
// trgLang only when the language is known. Every text reads back as
// written; one that XML cannot hold throws EUnwritableTextError.
std::string WriteXliff2File(const TXliffHeader& header, const std::vector<TExchangeMessage>& messages);

}  // namespace glossmith
