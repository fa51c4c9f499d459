#pragma once
// An immutable string shared by reference. Many entries carry the same
// condition string; a hostile file may make that string megabytes long, so
// each distinct nesting state stores it once.
#include <memory>
#include <string>
#include <string_view>

namespace glossmith {

class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}

  const std::string& str() const { return text_ ? *text_ : Empty(); }
  operator const std::string&() const { return str(); }  // NOLINT: reads like the plain field
  bool empty() const { return str().empty(); }
  // Identity of the stored text; equal for copies of one SharedText.
  const void* id() const { return text_.get(); }

  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::shared_ptr<const std::string> text_;
};

}  // namespace glossmith
