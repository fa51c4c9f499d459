#pragma once
// One message of a PO or XLIFF exchange file: a menu text and its
// translation, both UTF-8 as those files hold them. Reading a file fills what
// the file says; export adds where the text stands in the menus.
#include <stdexcept>
#include <string>
#include <utility>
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
  std::string Previous;                // a changed text's previous original ("" for none); Fuzzy then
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
  NotInCharset,        // Detail: the charset the header names, which these bytes are not
  BadXml,              // Detail: what the XML reader says
  NotXliff,            // Detail: what is missing or unexpected
  InlineElement,       // Detail: the element's name (<g>, <x/>, ...): menu texts are plain text
};

// A unit an exchange file holds that is no message to import: readers skip
// it and say where, for a caller that lists them.
enum class TSkipReason {
  Header,           // the PO header a converter wrote as a unit
  NotTranslatable,  // translate="no" (lconvert writes obsolete messages so)
  NoSource,         // a unit without a source text
};

struct TSkippedUnit {
  int Line = 0;  // from 1
  TSkipReason Reason = TSkipReason::NoSource;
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

// A text that the exchange format cannot hold at all (XML 1.0 has no place
// for most control characters, not even as references): the export is
// refused rather than written with the character dropped.
class EUnwritableTextError : public std::runtime_error {
 public:
  EUnwritableTextError(std::string text, char32_t character)
      : std::runtime_error("XLIFF cannot hold the control character " + CodePointName(character) + " in \"" +
                           Visible(text) + "\""),
        Text(std::move(text)),
        Character(character) {}

  // "U+0001"
  static std::string CodePointName(char32_t character) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = character > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) name += kHex[(character >> shift) & 0xF];
    return name;
  }

  // The text with each control byte shown by its name ("Ab<U+0001>c"), for
  // a message that must not carry the character itself.
  static std::string Visible(const std::string& text) {
    std::string out;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      out += byte < 0x20 || byte == 0x7F ? "<" + CodePointName(byte) + ">" : std::string(1, c);
    }
    return out;
  }

  std::string Text;  // UTF-8, as in the message
  char32_t Character;
};

}  // namespace glossmith
