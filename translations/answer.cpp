/*
 * Sorts an answer into an outcome and a translation; Cancelled is tested first, then
 * SameAsOriginal, then the text.
 */
#include "translations/answer.h"

namespace glossmith {

TAnswerOutcome OutcomeOf(const TAnswer& answer, std::string_view shown) {
  if (answer.Cancelled) return TAnswerOutcome::Cancelled;
  // Keeping the original is an answer even when Text equals `shown`.
  if (!answer.SameAsOriginal && answer.Text == shown) return TAnswerOutcome::NoChange;
  return TAnswerOutcome::Answered;
}

std::optional<std::string> TranslationOf(const TAnswer& answer, const std::string& original) {
  if (answer.Cancelled) return std::nullopt;
  if (answer.SameAsOriginal) return original;
  if (answer.Text == original) return std::nullopt;
  return answer.Text;
}

}  // namespace glossmith
