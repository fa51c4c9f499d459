#pragma once
// Walks 8-bit text line by line without copying it: CR, LF and CR LF each end
// a line (LF CR ends two); a NUL byte ends the text; a break at the very end
// adds no empty line. SplitLines and the menu file reader share these rules.
#include <cstring>
#include <string_view>

namespace glossmith {

class TLineCursor {
 public:
  explicit TLineCursor(std::string_view bytes) : text_(bytes.substr(0, bytes.find('\0'))) {}

  // The next line, without its line break; false once the text is used up.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const size_t cr = NextOf('\r', nextCr_);
    const size_t lf = NextOf('\n', nextLf_);
    const size_t stop = cr < lf ? cr : lf;
    line = text_.substr(pos_, stop - pos_);
    const bool crlf = stop == cr && lf == stop + 1;
    pos_ = stop == text_.size() ? stop : stop + (crlf ? 2 : 1);
    return true;
  }

 private:
  static constexpr size_t kUnknown = static_cast<size_t>(-1);

  // Where the next `c` at or after the current line stands (the end when
  // there is none). Remembered until passed, so that every byte is searched
  // once per character however the two kinds of breaks are mixed.
  size_t NextOf(char c, size_t& next) const {
    if (next == kUnknown || next < pos_) {
      const void* found = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
      next = found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    }
    return next;
  }

  std::string_view text_;
  size_t pos_ = 0;
  size_t nextCr_ = kUnknown;
  size_t nextLf_ = kUnknown;
};

}  // namespace glossmith
