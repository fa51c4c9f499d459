#pragma once
// What export and import share: the two exchange formats, the language a
// code page stands for, and the English for what the GUI-free code reports.
#include <string>
#include <string_view>

#include "translations/exchange_message.h"
#include "translations/import_plan.h"

namespace glossmith::cli {

enum class TExchangeFormat { Po, Xliff };

// "po" or "xliff"; throws EUsageError for any other name.
TExchangeFormat ExchangeFormatNamed(const std::string& name);
// By the file's extension (.po, .pot; .xlf, .xliff), else by its first bytes
// (XML starts with '<').
TExchangeFormat ExchangeFormatOf(const std::string& fileName, std::string_view bytes);

// The language code the page is written for beyond doubt ("ja" for
// Shift_JIS), "" when it serves several (windows-1252, UTF-8, ...).
std::string LanguageOfCodePage(int codePage);

// "FILE:LINE: what is wrong".
std::string FormatErrorText(const std::string& fileName, const EExchangeFormatError& error);
// "FILE:LINE: "original": why it is refused".
std::string RefusalText(const std::string& fileName, const TImportRefusal& refusal, int codePage);

}  // namespace glossmith::cli
