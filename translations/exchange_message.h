#pragma once
// One message of a PO or XLIFF exchange file: a menu text and its
// translation, both UTF-8 as those files hold them. Reading a file fills what
// the file says; export adds where the text stands in the menus.
#include <stdexcept>
#include <string>
#include <vector>

namespace glossmith {

struct TExchangeMessage {
  std::string Original;     // as the menu file spells it
  std::string Translation;  // "" when untranslated
  bool Fuzzy = false;       // the translator marked it for review
  bool Obsolete = false;    // a language file line that no menu uses
  int Line = 0;             // where the message starts in the exchange file, from 1

  // Written on export, ignored on import.
  std::vector<std::string> MenuPaths;  // "Main › File › Open..."
  std::vector<std::string> ShortCuts;  // distinct, as the menu file spells them
  std::vector<int> MenuLines;          // the menu file's lines showing the text
  bool SameAsOriginal = false;         // the language file keeps the original as its translation
};

// What keeps an exchange file from being read.
enum class TExchangeFault {
  UnterminatedString,  // a quoted string without its closing quote
  BadEscape,           // an escape sequence PO does not know
  UnexpectedText,      // a line that is no keyword, string or comment
  MissingMsgid,        // msgstr without msgid before it
  MissingMsgstr,       // msgid without msgstr after it
  PluralForms,         // msgid_plural: menus have no plural forms
  NotUtf8,             // bytes that are not UTF-8
  UnsupportedCharset,  // Detail: the charset the header names
  BadXml,              // Detail: what the XML reader says
  NotXliff,            // Detail: what is missing or unexpected
};

class EExchangeFormatError : public std::runtime_error {
 public:
  EExchangeFormatError(TExchangeFault fault, int line, std::string detail = std::string())
      : std::runtime_error("exchange file fault at line " + std::to_string(line)),
        Fault(fault),
        Line(line),
        Detail(std::move(detail)) {}

  TExchangeFault Fault;
  int Line;  // from 1
  std::string Detail;
};

}  // namespace glossmith
