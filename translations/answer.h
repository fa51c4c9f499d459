#pragma once
// What the translator answered for one original: a text, the original kept
// as it is, or nothing at all. The window asks, the document applies it.
#include <string>
#include <utility>

namespace glossmith {

// What the user answered in the translate box.
struct TAnswer {
  std::string Text;
  bool SameAsOriginal = false;  // the text stays as it is and counts as translated
  bool Cancelled = false;       // the question was dismissed: nothing was answered

  TAnswer(std::string text = {}) : Text(std::move(text)) {}  // NOLINT: an answer is its text
  TAnswer(const char* text) : Text(text) {}                  // NOLINT
  static TAnswer Same() {
    TAnswer answer;
    answer.SameAsOriginal = true;
    return answer;
  }
};

}  // namespace glossmith
