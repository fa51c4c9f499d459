#pragma once
// Walks 8-bit text line by line without copying it: CR, LF and CR LF each end
// a line (LF CR ends two); a NUL byte ends the text; a break at the very end
// adds no empty line. SplitLines and the menu file reader share these rules.
#include <string_view>

namespace glossmith {

class TLineCursor {
 public:
  explicit TLineCursor(std::string_view bytes) : rest_(bytes.substr(0, bytes.find('\0'))) {}

  // The next line, without its line break; false once the text is used up.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const size_t stop = rest_.find_first_of("\r\n");
    if (stop == std::string_view::npos) {
      line = rest_;
      rest_ = {};
      return true;
    }
    line = rest_.substr(0, stop);
    const bool crlf = rest_[stop] == '\r' && stop + 1 < rest_.size() && rest_[stop + 1] == '\n';
    rest_.remove_prefix(stop + (crlf ? 2 : 1));
    return true;
  }

 private:
  std::string_view rest_;
};

}  // namespace glossmith
