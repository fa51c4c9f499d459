/*
 * Keeps typed text within the length limit while it is edited, and turns it into either an answer
 * or a refusal, looking first for line break marks, then for an untouched caption, then converting
 * to the code page.
 */
#include "typed_answer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QValidator>

#include "platform/code_page_display.h"
#include "platform/typed_translation.h"

namespace glossmith {

namespace {

// QLineEdit::setMaxLength would cut a longer text that is already there.
class TTypedLengthValidator : public QValidator {
 public:
  TTypedLengthValidator(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), accepted_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text.size(); });
  }
  State validate(QString& input, int&) const override {
    // A text over the limit may still shrink: from 300 characters 299 passes, but 300 is then
    // refused, as accepted_ has followed the text down.
    return input.size() <= limit_ || input.size() <= accepted_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
  qsizetype accepted_;  // length of the text as it stands before this edit
};

}  // namespace

void LimitTypedLength(QLineEdit* edit) {
  edit->setValidator(new TTypedLengthValidator(edit, static_cast<int>(kMaxTypedTranslation)));
}

TTypedAnswer TypedAnswer(const QString& typed, const std::string& caption) {
  if (typed.contains(kLineBreakMark)) {
    return {TAnswer(), QCoreApplication::translate("TypedAnswer",
                                                   "A translation cannot contain a line break: remove the %1 marks.")
                           .arg(kLineBreakMark)};
  }
  // Must precede the conversion, in which bytes the page cannot show would not survive the way
  // through display text.
  if (typed == ToDisplay(caption)) return {TAnswer(caption), QString()};
  TTypedBytes bytes = TypedToBytes(typed, DisplayCodePage());
  if (!bytes.Refusal.isEmpty()) return {TAnswer(), std::move(bytes.Refusal)};
  return {TAnswer(std::move(bytes.Bytes)), QString()};
}

}  // namespace glossmith
