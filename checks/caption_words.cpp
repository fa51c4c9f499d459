#include "caption_words.h"

namespace glossmith {

namespace {

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Characters that end a word outside ASCII: Latin-1 signs, general and CJK
// punctuation, symbols and the full-width signs. Everything else (letters
// and marks of every script) belongs to words.
bool IsNonAsciiSeparator(char16_t c) {
  return (c >= 0x00A0 && c <= 0x00BF && c != 0x00AA && c != 0x00B5 && c != 0x00BA) || c == 0x00D7 || c == 0x00F7 ||
         (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
         (c >= 0xFF5B && c <= 0xFF65) || c >= 0xFFF0;
}

bool IsWordCharacter(char16_t c) { return c < 0x80 ? IsAsciiLetterOrDigit(c) : !IsNonAsciiSeparator(c); }

bool IsJoiner(char16_t c) { return c == u'\'' || c == u'-' || c == u'.' || c == 0x2019; }

// Where a trailing "(&X)" (blanks around it allowed) starts; the caption's
// length when it has none.
size_t TrailingKeyStart(std::u16string_view caption) {
  size_t end = caption.size();
  while (end > 0 && caption[end - 1] == u' ') --end;
  if (end < 4 || caption[end - 1] != u')' || caption[end - 3] != u'&' || caption[end - 4] != u'(') {
    return caption.size();
  }
  size_t start = end - 4;
  while (start > 0 && caption[start - 1] == u' ') --start;
  return start;
}

// The caption without its marker, and where each of its units came from.
struct TPlainText {
  std::u16string Text;
  std::vector<size_t> From;
};

TPlainText PlainText(std::u16string_view caption) {
  TPlainText plain;
  const size_t end = TrailingKeyStart(caption);
  for (size_t i = 0; i < end; ++i) {
    if (caption[i] == u'&') {
      if (i + 1 >= end || caption[i + 1] != u'&') continue;  // the marker
      ++i;                                                   // "&&": one ampersand
    }
    plain.Text += caption[i];
    plain.From.push_back(i);
  }
  return plain;
}

}  // namespace

std::u16string WithoutAccessKey(std::u16string_view caption) { return PlainText(caption).Text; }

std::vector<TCaptionWord> CaptionWords(std::u16string_view caption) {
  const TPlainText plain = PlainText(caption);
  const std::u16string& text = plain.Text;
  std::vector<TCaptionWord> words;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsWordCharacter(text[i])) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && (IsWordCharacter(text[i]) || (IsJoiner(text[i]) && i + 1 < text.size() &&
                                                            IsWordCharacter(text[i + 1]) && i > start))) {
      ++i;
    }
    const size_t first = plain.From[start];
    words.push_back({text.substr(start, i - start), first, plain.From[i - 1] + 1 - first});
  }
  return words;
}

}  // namespace glossmith
