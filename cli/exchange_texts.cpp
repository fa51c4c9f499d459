/*
 * Turns the name of an exchange format into its TExchangeFormat, and the fault codes of reading
 * and importing exchange files into English. The functions that report a place in a file put
 * "FILE:LINE: " before a phrase, which FaultText and WhyRefused choose by the fault; WhyRefused
 * names characters and code pages through CharacterText and PageName. No state is kept, and
 * nothing is printed here: the strings go back to the caller, and an unknown format name is thrown
 * as an EUsageError.
 */
#include "cli/exchange_texts.h"

#include <cstdio>

#include "cli/exit_status.h"
#include "platform/code_pages.h"

namespace glossmith::cli {

namespace {

// Detail is used just for the faults whose phrase names something: a charset, an element or what
// the XML reader said. The switch has no default, so a compiler that warns about unhandled enum
// values can point out a new fault; the return below it covers that case at run time.
std::string FaultText(const EExchangeFormatError& error) {
  switch (error.Fault) {
    case TExchangeFault::UnterminatedString:
      return "unterminated string";
    case TExchangeFault::BadEscape:
      return "unknown escape sequence";
    case TExchangeFault::UnexpectedText:
      return "expected a keyword, a quoted string or a comment";
    case TExchangeFault::MissingMsgid:
      return "msgstr without msgid";
    case TExchangeFault::MissingMsgstr:
      return "msgid without msgstr";
    case TExchangeFault::PluralForms:
      return "plural forms are not supported";
    case TExchangeFault::NotUtf8:
      return "not UTF-8 text";
    case TExchangeFault::UnsupportedCharset:
      return "charset " + error.Detail + " is not supported; convert the file to UTF-8 (msgconv -t UTF-8)";
    case TExchangeFault::NotInCharset:
      return "not " + error.Detail + " text, as the header says";
    case TExchangeFault::BadXml:
      return "not well-formed XML: " + error.Detail;
    case TExchangeFault::NotXliff:
      return "not XLIFF 1.2: " + error.Detail;
    case TExchangeFault::InlineElement:
      return "the inline element <" + error.Detail + "> is not supported: menu texts are plain text";
  }
  return "cannot be read";
}

// Some reasons need more than the fault: Unwritable and OriginalUnwritable read refusal.Character,
// and Conflict reads refusal.OtherLine, so whoever makes such a refusal must fill these in.
std::string WhyRefused(const TImportRefusal& refusal, int codePage) {
  switch (refusal.Fault) {
    case TImportFault::LineBreak:
      return "a translation cannot contain a line break";
    case TImportFault::ControlCharacter:
      return "a translation cannot contain control characters";
    case TImportFault::Unwritable:
      return CharacterText(refusal.Character) + " cannot be written in " + PageName(codePage);
    case TImportFault::OuterBlank:
      return "a translation cannot begin or end with a blank; the language file would lose it";
    case TImportFault::TooLong:
      // The number comes from the constant, so the message follows when the limit changes.
      return "a translation cannot be longer than " + std::to_string(kMaxTypedTranslation) + " characters";
    case TImportFault::OriginalUnwritable:
      return "the original's " + CharacterText(refusal.Character) + " cannot be written in " + PageName(codePage);
    case TImportFault::OriginalNotStorable:
      return "no language file line can name this original";
    case TImportFault::Conflict:
      return "line " + std::to_string(refusal.OtherLine) + " gives this text another translation";
  }
  return "refused";
}

}  // namespace

// Encodes the character as UTF-8 by hand, the range deciding between one and four bytes. For
// U+042F, below 0x800, the lead byte is 0xC0 | 0x10 = 0xD0 and the second 0x80 | 0x2F = 0xAF,
// which gives "Я (U+042F)".
std::string CharacterText(char32_t c) {
  std::string utf8;
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    utf8 += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    utf8 += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
             static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  // "U+", at most eight hex digits and the closing NUL take 11 bytes, so 16 are enough. Shorter
  // codes are padded to four digits: 0x41 becomes U+0041.
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return utf8 + " (" + code + ")";
}

// A page that FindCodePage does not know is shown by its bare number.
std::string PageName(int codePage) {
  const TCodePageInfo* info = FindCodePage(codePage);
  return info ? info->Label : std::to_string(codePage);
}

// Names are compared exactly, letter case included: "PO" is refused. A new format needs its name
// in the message too.
TExchangeFormat ExchangeFormatNamed(const std::string& name) {
  if (name == "po") return TExchangeFormat::Po;
  if (name == "xliff") return TExchangeFormat::Xliff;
  if (name == "xliff2") return TExchangeFormat::Xliff2;
  throw EUsageError("glossmith-cli: unknown format '" + name + "'; accepted: po, xliff, xliff2");
}

std::string FormatErrorText(const std::string& fileName, const EExchangeFormatError& error) {
  return fileName + ":" + std::to_string(error.Line) + ": " + FaultText(error);
}

std::string SkippedText(const std::string& fileName, const TSkippedUnit& unit) {
  // Any reason other than the two named ones falls to the last text, so a new TSkipReason needs
  // its own branch.
  const char* why = unit.Reason == TSkipReason::Header            ? "the PO header, not a message"
                    : unit.Reason == TSkipReason::NotTranslatable ? "marked translate=\"no\""
                                                                  : "a unit without source";
  return fileName + ":" + std::to_string(unit.Line) + ": skipped: " + why;
}

// The original goes into the line as the refusal holds it; codePage serves only to name the page
// in the reason.
std::string RefusalText(const std::string& fileName, const TImportRefusal& refusal, int codePage) {
  return fileName + ":" + std::to_string(refusal.Line) + ": \"" + refusal.Original +
         "\" refused: " + WhyRefused(refusal, codePage);
}

}  // namespace glossmith::cli
