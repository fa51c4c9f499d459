#pragma once
// The window's wording of what the GUI-free code reports as codes: file
// errors with the system's reason, recovery journals that cannot be read,
// exchange files that cannot be read or whose messages an import refuses.
// All in the interface language; glossmith-cli keeps the English what().
#include <QString>
#include <exception>
#include <string>

#include "exchange/exchange_message.h"
#include "exchange/import_plan.h"

namespace glossmith {

class EFileError;
class EJournalUnreadable;

// The system's reason for an errno value: the common ones translated (the C
// library's own texts stay English in most setups), any other as the system
// words it; empty for 0.
QString SystemReasonText(int systemError);

// "Cannot open file /home/anna/menüs.cfg.", the file name as the system spells it.
QString FileErrorText(const EFileError& error);
QString JournalFaultText(const EJournalUnreadable& error);

// The box of a file that could not be read or written: the error's sentence,
// then, after an empty line, the system's reason where it gave one. Any
// other exception as UnexpectedFailureText words it.
QString FailureMessage(const std::exception& error);
// Not enough memory, in words; anything else as a sentence that carries the
// exception's own (English) what() for a bug report, as ErrorBoxText ends it.
QString UnexpectedFailureText(const std::exception& error);
// The message with a full stop added when it is not empty and its last
// character sorts after '.'.
std::string ErrorBoxText(const std::string& message);

// Why an exchange file cannot be read: "Line 7 is not UTF-8 text."
QString ExchangeFaultText(const EExchangeFormatError& error);
// Why an import refuses one message; pages named through CodePageLabel.
QString ImportRefusalText(const TImportRefusal& refusal, int codePage);

}  // namespace glossmith
