#include "definitions/menu_patterns.h"

#include "platform/regex.h"

namespace glossmith {

namespace {

// Only blanks (0x20) stand between a header's name and its brace.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// A call into RE2 costs far more than a scan of a short line; lines without
// the pattern's brace or parenthesis, most of a menu file, cannot match.
bool Holds(std::string_view line, char c) { return line.find(c) != std::string_view::npos; }

}  // namespace

bool MatchHeader(std::string_view line, std::string_view& name) {
  static const TRegExpr header(kHeaderPattern);
  if (!Holds(line, '{') || !header.Matches(line)) return false;
  name = WithoutTrailingBlanks(line.substr(0, line.find('{')));
  return true;
}

bool IsClosingLine(std::string_view line) {
  static const TRegExpr closing(kClosingPattern);
  return closing.Matches(line);
}

bool MatchPluginCallMany(std::string_view line, std::string_view& captionSource) {
  static const TRegExpr call(kPluginCallManyPattern);
  if (!Holds(line, '(') || !call.Matches(line)) return false;
  // After the last ')' stand only ';', and the letters before the '(' hold no
  // comma, so the last ", " of the line lies inside the parentheses.
  const size_t start = line.rfind(", ") + 2;
  captionSource = line.substr(start, line.rfind(')') - start);
  return true;
}

bool MatchPluginCallOne(std::string_view line, std::string_view& captionSource) {
  static const TRegExpr call(kPluginCallOnePattern);
  if (!Holds(line, '(') || !call.Matches(line)) return false;
  const size_t start = line.find('(') + 1;
  captionSource = line.substr(start, line.rfind(')') - start);
  return true;
}

}  // namespace glossmith
