#pragma once
// 8-bit text helpers. Texts are byte strings; positions count from 1 where a
// function says so, as the menu and language files are described that way.
#include <string>
#include <string_view>

namespace glossmith {

// Bytes 0x00..0x20 are blanks and control characters; everything from 0x21 up,
// 0x7F..0xFF included, is kept by trimming.
inline bool IsTrimmable(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Inline: readers trim every line of files with hundreds of thousands.
inline std::string_view TrimView(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsTrimmable(text[begin])) ++begin;
  while (end > begin && IsTrimmable(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// No byte above 0x7F: the same text in every offered code page.
bool IsAscii(std::string_view bytes);

// Substring by 1-based position and count: a start below 1 counts as 1 without
// shortening the count; a start past the end or a count <= 0 gives "".
std::string CopyText(std::string_view text, long long start, long long count);

// Everything from 1-based position `start` to the end.
std::string CopyFrom(std::string_view text, long long start);

}  // namespace glossmith
