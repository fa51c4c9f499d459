/*
 * Writes messages as the text of a gettext PO file and reads such a text back. Reading finds the
 * charset in the raw bytes first and, when that is not UTF-8, converts the whole text; the lines
 * then go one by one through a small state machine that gathers the open entry. PO entries have no
 * end mark, so an entry is stored when the next one begins or the text ends. Faults are thrown as
 * EExchangeFormatError with a line number counted from 1.
 */
#include "po_file.h"

#include <algorithm>
#include <optional>

#include "platform/charsets.h"
#include "platform/code_pages.h"
#include "platform/line_cursor.h"

namespace glossmith {

namespace {

// ---------------------------------------------------------------- writing

std::string Quoted(std::string_view text) {
  static const char kOctal[] = "01234567";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Octal escapes are written with three digits, so that a digit following in the text is
        // not taken into the escape: byte 0x1B is 27 and gives the digits 0, 3, 3. Bytes from 0x80
        // up pass unchanged, as parts of UTF-8 characters.
        if (byte < 0x20 || byte == 0x7F) {
          out += {'\\', kOctal[byte >> 6], kOctal[(byte >> 3) & 7], kOctal[byte & 7]};
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// gettext splits references at blanks, so each FILE:LINE is one word; lines
// stay within the 79 columns gettext's tools write.
std::string References(std::string_view fileName, const std::vector<int>& lines) {
  std::string out, line = "#:";
  for (const int number : lines) {
    const std::string word = std::string(" ").append(fileName).append(":").append(std::to_string(number));
    // A line with no reference yet takes the next word at any length, so a long file name leaves
    // no bare #: line behind. With 70 characters on the line, a word of 9 still fits and one of 10
    // starts a new line.
    if (line.size() > 2 && line.size() + word.size() > 79) {
      out += line + "\n";
      line = "#:";
    }
    line += word;
  }
  return lines.empty() ? out : out + line + "\n";
}

// Comments come before the texts they describe: extracted comments, references, flags, previous
// text, then msgid and msgstr. An obsolete entry keeps only its two texts and the fuzzy flag.
std::string Entry(std::string_view fileName, const TExchangeMessage& message) {
  std::string out;
  if (message.Obsolete) {
    // gettext keeps the flags of an obsolete entry as plain comments above it.
    return std::string(message.Fuzzy ? "#, fuzzy\n" : "") + "#~ msgid " + Quoted(message.Original) + "\n#~ msgstr " +
           Quoted(message.Translation) + "\n";
  }
  for (const std::string& path : message.MenuPaths) out += "#. " + path + "\n";
  for (const std::string& shortCut : message.ShortCuts) out += "#. Shortcut: " + shortCut + "\n";
  if (message.SameAsOriginal) out += "#. same as original\n";
  out += References(fileName, message.MenuLines);
  if (message.Fuzzy) out += "#, fuzzy\n";
  if (!message.Previous.empty()) out += "#| msgid " + Quoted(message.Previous) + "\n";
  return out + "msgid " + Quoted(message.Original) + "\nmsgstr " + Quoted(message.Translation) + "\n";
}

// ---------------------------------------------------------------- reading

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view SkipBlanks(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The escape after a backslash at `pos` (which it advances past): a byte, or
// none for one PO does not know.
std::optional<char> Unescaped(std::string_view text, size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const char c = text[pos++];
  switch (c) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'r':
      return '\r';
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'v':
      return '\v';
    case '\\':
    case '"':
    case '\'':
    case '?':
      return c;
    default:
      break;
  }
  int value = 0;
  if (c >= '0' && c <= '7') {
    value = c - '0';
    // At most three octal or two hex digits are taken: \101 is (1 * 8 + 0) * 8 + 1 = 65, an A, and
    // \x414 is an A followed by a plain 4.
    for (int digits = 1; digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++digits) {
      value = value * 8 + (text[pos++] - '0');
    }
  } else if (c == 'x' && pos < text.size() && HexDigit(text[pos]) >= 0) {
    for (int digits = 0; digits < 2 && pos < text.size() && HexDigit(text[pos]) >= 0; ++digits) {
      value = value * 16 + HexDigit(text[pos++]);
    }
  } else {
    return std::nullopt;
  }
  // Three octal digits reach up to 511 (\777), so values above a byte are refused instead of being
  // cut down.
  if (value > 0xFF) return std::nullopt;
  return static_cast<char>(value);
}

// A quoted string making up the whole of `text` (blanks may follow it).
std::string ParseString(std::string_view text, int lineNumber) {
  if (text.empty() || text.front() != '"') throw EExchangeFormatError(TExchangeFault::UnexpectedText, lineNumber);
  std::string out;
  size_t pos = 1;
  while (true) {
    if (pos >= text.size()) throw EExchangeFormatError(TExchangeFault::UnterminatedString, lineNumber);
    const char c = text[pos++];
    if (c == '"') break;
    if (c != '\\') {
      out += c;
      continue;
    }
    const std::optional<char> escaped = Unescaped(text, pos);
    if (!escaped) throw EExchangeFormatError(TExchangeFault::BadEscape, lineNumber);
    out += *escaped;
  }
  if (!SkipBlanks(text.substr(pos)).empty()) throw EExchangeFormatError(TExchangeFault::UnexpectedText, lineNumber);
  return out;
}

bool IsUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t length = CharLengthAt(kUtf8CodePage, bytes, pos);
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    // In UTF-8 a character of one byte is ASCII, so a length of 1 at a byte from 0x80 up marks a
    // broken sequence.
    if (length == 1 && lead >= 0x80) return false;
    pos += length;
  }
  return true;
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The charset a header names in its Content-Type, "" when none.
std::string HeaderCharset(std::string_view header) {
  // The search runs on the lowered copy, but the name is cut from the original to keep the file's
  // spelling for the error. Offsets fit both, as LowerAscii changes no lengths.
  const std::string lower = LowerAscii(header);
  const size_t at = lower.find("charset=");
  if (at == std::string::npos) return std::string();
  const size_t start = at + 8;
  const size_t end = lower.find_first_of(" \t;\n", start);
  return std::string(header.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

bool IsUtf8Charset(std::string_view charset) {
  // A missing charset counts as UTF-8, and so does CHARSET, the placeholder gettext puts in
  // templates. ASCII is a subset of UTF-8, and ReadLine checks the bytes whatever the header says.
  const std::string lower = LowerAscii(charset);
  return charset.empty() || lower == "utf-8" || lower == "utf8" || lower == "charset" || lower == "ascii" ||
         lower == "us-ascii";
}

int LineAt(std::string_view bytes, size_t offset) {
  const std::string_view before = bytes.substr(0, offset);
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Where the header entry names its charset, in the file's own bytes: the
// names are ASCII in every page a PO file is written in. npos for none.
size_t RawCharsetAt(std::string_view bytes) {
  const size_t first = bytes.find("msgid");
  // The search ends at the second entry, so that a charset= in a later message's text is not taken
  // for the header's. With fewer than two entries the whole text is searched.
  const size_t second = first == std::string_view::npos ? first : bytes.find("\nmsgid", first);
  const std::string lower = LowerAscii(bytes.substr(0, second));
  const size_t at = lower.find("charset=");
  return at == std::string::npos ? std::string_view::npos : at + 8;
}

std::string RawCharset(std::string_view bytes, size_t at) {
  // These bytes still hold their escapes and quotes, so a backslash or a quote ends the name too,
  // as in charset=ISO-8859-2\n.
  const size_t end = bytes.find_first_of(" \t;\\\"\r\n", at);
  return std::string(bytes.substr(at, end == std::string_view::npos ? end : end - at));
}

// Which part of the open entry a continuing string belongs to; None means that no entry is open.
enum class TField { None, Context, Id, Str };

// Collects entries line by line: comments, keywords with their strings and
// the strings continuing them.
class TPoReading {
 public:
  // `converted`: the bytes were converted from the header's charset to UTF-8.
  explicit TPoReading(bool converted) : converted_(converted) {}

  void ReadLine(std::string_view line, int number) {
    if (!IsUtf8(line)) throw EExchangeFormatError(TExchangeFault::NotUtf8, number);
    line = SkipBlanks(line);
    bool obsolete = false;
    if (StartsWith(line, "#~")) {
      // With the mark taken off, the keywords and continued strings of obsolete entries take the
      // same path as live ones.
      line = SkipBlanks(line.substr(2));
      obsolete = !StartsWith(line, "|");  // #~| is an obsolete entry's previous text: a comment
      if (!obsolete) return;
    }
    if (line.empty()) return;
    if (line.front() == '#') {
      ReadComment(line, number);
    } else if (line.front() == '"') {
      Continue(ParseString(line, number), number);
    } else {
      ReadKeyword(line, number, obsolete);
    }
  }

  std::vector<TExchangeMessage> Finish(int lastLine) {
    // The last entry is still open, since no later line has closed it. The messages are moved out,
    // so this is called once, after the last line.
    FinishEntry(lastLine);
    return std::move(messages_);
  }

 private:
  void ReadComment(std::string_view line, int number) {
    // A comment after msgstr belongs to the next entry. The open entry must be closed before
    // fuzzy_ is set, because FinishEntry stores the flag with the old entry and then clears it.
    if (field_ == TField::Str) FinishEntry(number);
    if (StartsWith(line, "#,") && line.find("fuzzy") != std::string_view::npos) fuzzy_ = true;
  }

  void ReadKeyword(std::string_view line, int number, bool obsolete) {
    const size_t end = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, end);
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : SkipBlanks(line.substr(end));
    if (keyword == "msgctxt" || keyword == "msgid") {
      // Besides closing a complete entry, this sends a msgctxt that comes too early to
      // FinishEntry, which throws MissingMsgstr. A msgid after a msgctxt passes both tests and
      // continues the same entry.
      if (field_ == TField::Str || (keyword == "msgctxt" && field_ != TField::None)) FinishEntry(number);
      if (field_ == TField::Id) throw EExchangeFormatError(TExchangeFault::MissingMsgstr, idLine_);
      if (keyword == "msgctxt") {
        field_ = TField::Context;
        ParseString(rest, number);  // the context does not choose a language file line
        return;
      }
      field_ = TField::Id;
      idLine_ = number;
      obsolete_ = obsolete;
      id_ = ParseString(rest, number);
    } else if (keyword == "msgstr") {
      if (field_ != TField::Id) throw EExchangeFormatError(TExchangeFault::MissingMsgid, number);
      field_ = TField::Str;
      str_ = ParseString(rest, number);
    } else if (keyword == "msgid_plural" || StartsWith(keyword, "msgstr[")) {
      throw EExchangeFormatError(TExchangeFault::PluralForms, number);
    } else {
      throw EExchangeFormatError(TExchangeFault::UnexpectedText, number);
    }
  }

  // Strings continuing a msgctxt match no branch and are dropped, as the context itself is.
  void Continue(const std::string& text, int number) {
    if (field_ == TField::Id) {
      id_ += text;
    } else if (field_ == TField::Str) {
      str_ += text;
    } else if (field_ == TField::None) {
      throw EExchangeFormatError(TExchangeFault::UnexpectedText, number);
    }
  }

  void FinishEntry(int number) {
    if (field_ == TField::Id || field_ == TField::Context) {
      // An entry with a context but no msgid has not set idLine_, which may still hold an earlier
      // entry's line, so the current line is reported instead.
      throw EExchangeFormatError(TExchangeFault::MissingMsgstr, field_ == TField::Id ? idLine_ : number);
    }
    if (field_ == TField::Str) {
      // Escapes make bytes of their own, which must be UTF-8 too.
      if (!IsUtf8(id_) || !IsUtf8(str_)) throw EExchangeFormatError(TExchangeFault::NotUtf8, idLine_);
      if (id_.empty()) {
        CheckHeader();
      } else {
        TExchangeMessage message;
        message.Original = std::move(id_);
        message.Translation = std::move(str_);
        message.Fuzzy = fuzzy_;
        message.Obsolete = obsolete_;
        message.Line = idLine_;
        messages_.push_back(std::move(message));
      }
    }
    // The header entry is reset here too, so a fuzzy flag on it, common in templates, does not
    // pass to the first message.
    field_ = TField::None;
    id_.clear();
    str_.clear();
    fuzzy_ = obsolete_ = false;
  }

  // After a conversion the header still names the old charset, so the name is ignored. Otherwise
  // this catches names the raw search misses: when charset= ends one quoted string and ISO-8859-1
  // starts the next, RawCharset gives an empty name, but the joined header gives ISO-8859-1.
  void CheckHeader() const {
    const std::string charset = HeaderCharset(str_);
    if (converted_ || IsUtf8Charset(charset)) return;
    throw EExchangeFormatError(TExchangeFault::UnsupportedCharset, idLine_, charset);
  }

  bool converted_;
  std::vector<TExchangeMessage> messages_;
  TField field_ = TField::None;
  std::string id_, str_;
  int idLine_ = 0;
  bool fuzzy_ = false;
  bool obsolete_ = false;
};

std::vector<TExchangeMessage> ReadUtf8Po(std::string_view bytes, bool converted) {
  TPoReading reading(converted);
  TLineCursor lines(bytes);
  std::string_view line;
  int number = 0;
  while (lines.Next(line)) reading.ReadLine(line, ++number);
  return reading.Finish(number);
}

}  // namespace

std::string WritePoFile(const TPoHeader& header, std::string_view menuFileName,
                        const std::vector<TExchangeMessage>& messages) {
  std::string out = "msgid \"\"\nmsgstr \"\"\n";
  // Each header line becomes a string continuing the empty msgstr, with its line break escaped
  // inside the quotes: "Language: de\n".
  for (const auto& [name, value] : header) out += Quoted(name + ": " + value + "\n") + "\n";
  for (const TExchangeMessage& message : messages) out.append("\n").append(Entry(menuFileName, message));
  return out;
}

std::vector<TExchangeMessage> ReadPoFile(std::string_view bytes) {
  // Left in place, the byte order mark would stand before the first keyword or # and make that
  // line UnexpectedText.
  if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // A NUL ends the text for the line reader; a PO file holds none.
  const size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) {
    const auto before = bytes.substr(0, nul);
    throw EExchangeFormatError(TExchangeFault::NotUtf8,
                               1 + static_cast<int>(std::count(before.begin(), before.end(), '\n')));
  }
  const size_t charsetAt = RawCharsetAt(bytes);
  const std::string charset = charsetAt == std::string_view::npos ? std::string() : RawCharset(bytes, charsetAt);
  if (IsUtf8Charset(charset)) return ReadUtf8Po(bytes, false);
  // Another tool's charset, converted by the system's converters; every
  // page here keeps the line breaks where they were.
  const std::optional<int> page = CodePageOfCharset(charset);
  // charsetAt is a real offset here: when none is found, charset is empty and the UTF-8 branch has
  // already returned.
  if (!page) throw EExchangeFormatError(TExchangeFault::UnsupportedCharset, LineAt(bytes, charsetAt), charset);
  size_t bad = 0;
  const std::optional<std::string> utf8 = CharsetToUtf8(*page, bytes, &bad);
  if (!utf8) throw EExchangeFormatError(TExchangeFault::NotInCharset, LineAt(bytes, bad), charset);
  return ReadUtf8Po(*utf8, true);
}

}  // namespace glossmith
