#include "translations/same_text.h"

#include <unordered_map>

#include "platform/code_pages.h"
#include "platform/name_compare.h"
#include "platform/text.h"

namespace glossmith {

namespace {

// "…" in each page's bytes ("" where a page has none).
const std::string& EllipsisBytes(int codePage) {
  static const std::unordered_map<int, std::string> bytes = [] {
    std::unordered_map<int, std::string> all;
    for (const TCodePageInfo& page : KnownCodePages()) {
      TEncoded encoded = EncodeText(page.Number, u"\u2026");
      all.emplace(page.Number, encoded.Unwritable ? std::string() : std::move(encoded.Bytes));
    }
    return all;
  }();
  static const std::string none;
  const auto found = bytes.find(codePage);
  return found == bytes.end() ? none : found->second;
}

// Where the last character starts. Characters are found from the front: in
// a double-byte page a trail byte may look like a character of its own.
size_t LastCharStart(int codePage, std::string_view text) {
  if (text.empty()) return 0;
  if (!IsDoubleByte(codePage) && codePage != kUtf8CodePage) return text.size() - 1;
  size_t start = 0;
  for (size_t pos = 0; pos < text.size(); pos += CharLengthAt(codePage, text, pos)) start = pos;
  return start;
}

// A trimmed text split into its body and its closing "...", "…" or ":"
// with the blanks before that ("Enregistrer sous :").
struct TEnding {
  std::string_view Body;
  std::string_view Gap;
  std::string_view Mark;  // empty when the text has none
};

// "...", "." and ":" are below 0x40, where no page has a trail byte, so a
// byte comparison finds them; "…" may be a double-byte character.
TEnding SplitEnding(std::string_view text, int codePage) {
  size_t markSize = 0;
  const std::string& ellipsis = EllipsisBytes(codePage);
  if (text.ends_with("...")) {
    markSize = 3;
  } else if (text.ends_with(':')) {
    markSize = 1;
  } else if (!ellipsis.empty() && text.ends_with(ellipsis) &&
             LastCharStart(codePage, text) == text.size() - ellipsis.size()) {
    markSize = ellipsis.size();
  }
  const std::string_view before = text.substr(0, text.size() - markSize);
  const std::string_view body = TrimView(before);
  const size_t bodyEnd = static_cast<size_t>(body.data() - text.data()) + body.size();
  return {body, text.substr(bodyEnd, before.size() - bodyEnd), text.substr(before.size())};
}

bool IsColon(std::string_view mark) { return mark == ":"; }

// Where a closing "(&K)" starts, or npos. '(', '&' and ')' are below 0x40,
// so only K needs finding as a whole character.
size_t ParenthesisKeyStart(std::string_view text, int codePage) {
  if (!text.ends_with(')')) return std::string_view::npos;
  const std::string_view beforeClose = text.substr(0, text.size() - 1);
  const size_t key = LastCharStart(codePage, beforeClose);
  if (key < 2 || key >= beforeClose.size() || text[key - 1] != '&' || text[key - 2] != '(') {
    return std::string_view::npos;
  }
  return key - 2;
}

// The text with each single "&" left out; "&&" stays two ampersands, or one
// when `literal` (the ampersand the caption shows).
std::string WithoutAmpersands(std::string_view text, bool literal) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] != '&') {
      out += text[pos];
    } else if (pos + 1 < text.size() && text[pos + 1] == '&') {
      out.append(literal ? "&" : "&&");
      ++pos;
    }
  }
  return out;
}

// The character after the first single "&" when it is one a key can be,
// as bytes; empty for none.
std::string_view AccessKeyOf(std::string_view text, int codePage) {
  for (size_t pos = 0; pos + 1 < text.size(); ++pos) {
    if (text[pos] != '&') continue;
    if (text[pos + 1] == '&') {
      ++pos;
      continue;
    }
    if (IsTrimmable(text[pos + 1])) return {};
    return text.substr(pos + 1, CharLengthAt(codePage, text, pos + 1));
  }
  return {};
}

bool IsPunctuation(char32_t c) {
  return c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
         (c >= 0xFF01 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65) || c == 0xFFFD;
}

// ASCII letters, and characters past Latin-1's signs that are no
// punctuation or symbol: the letters of every offered page.
bool IsLetter(std::string_view character, int codePage) {
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) {
    const char c = character[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  const std::u16string shown = DecodeText(codePage, character);
  return shown.size() == 1 && !IsPunctuation(shown[0]);
}

// The first character that `accepts`, skipping "&&"; npos when none does.
template <typename Accepts>
size_t FindCharacter(std::string_view text, int codePage, const Accepts& accepts) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = CharLengthAt(codePage, text, pos);
    if (text[pos] == '&') {
      pos += 2;
      continue;
    }
    if (accepts(text.substr(pos, length))) return pos;
    pos += length;
  }
  return std::string_view::npos;
}

std::string ParenthesisKey(std::string_view key) {
  std::string shown(key);
  if (shown.size() == 1 && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
  return "(&" + shown + ")";
}

std::string WithAccessKey(std::string_view body, std::string_view key, int codePage, TKeyStyle style) {
  if (style == TKeyStyle::Parenthesis) return std::string(body) + ParenthesisKey(key);
  size_t at = FindCharacter(body, codePage, [&](std::string_view c) { return SameName(c, key, codePage); });
  if (at == std::string_view::npos)
    at = FindCharacter(body, codePage, [&](std::string_view c) { return IsLetter(c, codePage); });
  if (at == std::string_view::npos) return std::string(body) + ParenthesisKey(key);
  return std::string(body.substr(0, at)) + "&" + std::string(body.substr(at));
}

std::string WithoutAccessKey(std::string_view body, int codePage) {
  const size_t parenthesis = ParenthesisKeyStart(body, codePage);
  if (parenthesis != std::string_view::npos) return std::string(TrimView(body.substr(0, parenthesis)));
  return WithoutAmpersands(body, false);
}

}  // namespace

std::string CaptionText(std::string_view caption) { return WithoutAmpersands(caption, true); }

std::string SameTextKey(std::string_view text, int codePage) {
  std::string_view body = SplitEnding(TrimView(text), codePage).Body;
  const size_t parenthesis = ParenthesisKeyStart(body, codePage);
  if (parenthesis != std::string_view::npos) body = TrimView(body.substr(0, parenthesis));
  return NameKey(TrimView(WithoutAmpersands(body, true)), codePage);
}

bool HasParenthesisKey(std::string_view translation, int codePage) {
  return ParenthesisKeyStart(SplitEnding(TrimView(translation), codePage).Body, codePage) != std::string_view::npos;
}

bool HasAccessKey(std::string_view translation) {
  return WithoutAmpersands(translation, false).size() != translation.size();
}

std::string AdaptTranslation(std::string_view asked, std::string_view translation, int codePage, TKeyStyle style) {
  const TEnding wanted = SplitEnding(TrimView(asked), codePage);
  const TEnding own = SplitEnding(TrimView(translation), codePage);
  const std::string_view key = AccessKeyOf(asked, codePage);
  std::string body(own.Body);
  if (key.empty()) {
    body = WithoutAccessKey(body, codePage);
  } else if (!HasAccessKey(body)) {
    body = WithAccessKey(body, key, codePage, style);
  }
  if (wanted.Mark.empty()) return body;
  if (!own.Mark.empty() && IsColon(own.Mark) == IsColon(wanted.Mark)) return body.append(own.Gap).append(own.Mark);
  return body.append(wanted.Gap).append(wanted.Mark);
}

}  // namespace glossmith
