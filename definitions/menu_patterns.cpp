#include "definitions/menu_patterns.h"

namespace glossmith {

namespace {

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsNameLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z') || c == '&'; }

// Only blanks (0x20) stand between a header's name and its brace.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The outer shape of both plugin-call patterns, "^[a-z]+\(" ... "\);*$":
// lowercase letters, '(' right after them, and after it a ')' followed by
// nothing but ';'. That ')' can only be the last character before the
// trailing ';', so `open` and `close` are the first '(' and the last ')'.
bool PluginCallShape(std::string_view line, size_t& open, size_t& close) {
  size_t letters = 0;
  while (letters < line.size() && IsLowerLetter(line[letters])) ++letters;
  if (letters == 0 || letters == line.size() || line[letters] != '(') return false;
  size_t end = line.size();
  while (end > 0 && line[end - 1] == ';') --end;
  if (end < letters + 2 || line[end - 1] != ')') return false;
  open = letters;
  close = end - 1;
  return true;
}

}  // namespace

bool MatchHeader(std::string_view line, std::string_view& name) {
  const size_t brace = line.find('{');
  if (brace == std::string_view::npos) return false;
  const std::string_view before = line.substr(0, brace);
  for (const char c : before) {
    if (c != ' ' && !IsNameLetter(c)) return false;
  }
  const std::string_view trimmed = WithoutTrailingBlanks(before);
  if (trimmed.size() < 2) return false;
  name = trimmed;
  return true;
}

bool IsClosingLine(std::string_view line) { return line.find('}') != std::string_view::npos; }

bool MatchPluginCallMany(std::string_view line, std::string_view& captionSource) {
  size_t open = 0;
  size_t close = 0;
  if (!PluginCallShape(line, open, close)) return false;
  // The last ", " between the parentheses; none there means another form.
  const size_t comma = line.substr(0, close).rfind(", ");
  if (comma == std::string_view::npos || comma <= open) return false;
  captionSource = line.substr(comma + 2, close - comma - 2);
  return true;
}

bool MatchPluginCallOne(std::string_view line, std::string_view& captionSource) {
  size_t open = 0;
  size_t close = 0;
  if (!PluginCallShape(line, open, close)) return false;
  captionSource = line.substr(open + 1, close - open - 1);
  return true;
}

}  // namespace glossmith
