#pragma once
// What the translator answered for one original: a text, the original kept
// as it is, or nothing at all. The window asks, the document applies it.
#include <optional>
#include <string>
#include <string_view>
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

// What an answer to a question about one original comes to.
enum class TAnswerOutcome {
  Cancelled,  // nothing was answered
  NoChange,   // the text as the question showed it was taken again
  Answered,   // handed to the table (which may still find it changes nothing)
};

// The rules of an answer, in one place for the Translate box and the texts
// list: `shown` is what the question showed for the original (its items'
// caption, which may be older than the table when another spelling of the
// original was answered since).
TAnswerOutcome OutcomeOf(const TAnswer& answer, std::string_view shown);
// The translation an answer gives `original`; none when it gives none (the
// original itself typed, or nothing answered).
std::optional<std::string> TranslationOf(const TAnswer& answer, const std::string& original);

}  // namespace glossmith
