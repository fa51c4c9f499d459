#pragma once
// What export and import share: the format a --format names, and the
// English for what the GUI-free code reports.
#include <string>
#include <string_view>

#include "exchange/exchange_files.h"
#include "exchange/exchange_message.h"
#include "exchange/import_plan.h"

namespace glossmith::cli {

// "po", "xliff" or "xliff2"; throws EUsageError for any other name.
TExchangeFormat ExchangeFormatNamed(const std::string& name);
// "FILE:LINE: what is wrong".
std::string FormatErrorText(const std::string& fileName, const EExchangeFormatError& error);
// The character and its code: "Я (U+042F)".
std::string CharacterText(char32_t c);
// The page as users know it: "Western (Windows-1252)".
std::string PageName(int codePage);
// "FILE:LINE: skipped: why", for a unit that is no message.
std::string SkippedText(const std::string& fileName, const TSkippedUnit& unit);
// "FILE:LINE: "original": why it is refused".
std::string RefusalText(const std::string& fileName, const TImportRefusal& refusal, int codePage);

}  // namespace glossmith::cli
