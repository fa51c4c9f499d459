#pragma once
// A translation typed by hand, taken alike by the Translate box and the
// texts list: at most kMaxTypedTranslation characters can be typed, and a
// text that would not read back from the language file exactly as typed is
// refused with the reason.
#include <QString>
#include <string>

#include "translations/answer.h"

class QLineEdit;

namespace glossmith {

// Typing may not make `edit`'s text longer than the limit, but a longer
// text already there (a caption filled in) is kept.
void LimitTypedLength(QLineEdit* edit);

// A line edit shows a pasted line break as a blank; editors show this mark
// in its place, and an answer holding it is refused.
inline const QChar kLineBreakMark(0x23CE);

struct TTypedAnswer {
  TAnswer Answer;
  QString Refusal;  // empty when the answer can be stored
};

// `typed` as an answer, the editor having been filled with `caption`: an
// untouched caption keeps its exact bytes, even ones the page cannot show.
TTypedAnswer TypedAnswer(const QString& typed, const std::string& caption);

}  // namespace glossmith
