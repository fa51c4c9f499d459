#pragma once
// The line shapes of the menu file: definition headers, closing lines and the
// two plugin-call forms of a command line.
//
// Each pattern is matched by the plain scans it stands for, which also cut
// out its groups: a call into RE2 costs more than reading the rest of a menu
// line, and extracting groups with its NFA takes seconds on a line of several
// megabytes, whereas the scans are linear and cheap. The patterns stay here
// as the definition; the tests hold the scans against them.
#include <string_view>

namespace glossmith {

// Group 1 is the definition name.
inline constexpr std::string_view kHeaderPattern = "^([\\ a-zA-Z&]+[a-zA-Z&])\\ *\\{";
// Group 2 is the caption source.
inline constexpr std::string_view kPluginCallManyPattern = "^[a-z]+\\((.*),\\ (.*)\\);*$";
// Group 1 is the caption source.
inline constexpr std::string_view kPluginCallOnePattern = "^[a-z]+\\((.*)\\);*$";
inline constexpr std::string_view kClosingPattern = "\\}";

// A header: its name is the text before the first '{' without the blanks
// just before the brace.
bool MatchHeader(std::string_view line, std::string_view& name);
// A line holding '}' anywhere.
bool IsClosingLine(std::string_view line);
// A plugin call with two or more arguments: the caption source lies between
// the last ", " and the last ')'.
bool MatchPluginCallMany(std::string_view line, std::string_view& captionSource);
// A plugin call: the caption source lies between the first '(' and the last ')'.
bool MatchPluginCallOne(std::string_view line, std::string_view& captionSource);

}  // namespace glossmith
