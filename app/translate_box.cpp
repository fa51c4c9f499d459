#include "app/translate_box.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>

#include "preview/codepage.h"

namespace glossmith {

namespace {

// Typing may not make the text longer than the limit, but a longer text that
// is already there is kept (QLineEdit::setMaxLength would cut it).
class TTypedLengthValidator : public QValidator {
 public:
  TTypedLengthValidator(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), accepted_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text.size(); });
  }
  State validate(QString& input, int&) const override {
    return input.size() <= limit_ || input.size() <= accepted_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
  qsizetype accepted_;  // length of the text as it stands before this edit
};

}  // namespace

TTranslateBox::TTranslateBox(QWidget* parent, const std::string& prompt, const std::string& caption)
    : QDialog(parent), caption_(caption), edit_(new QLineEdit(this)), refusal_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Translate"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(ToDisplay(prompt), this);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  edit_->setText(ToDisplay(caption));
  edit_->setValidator(new TTypedLengthValidator(edit_, kMaxTyped));
  edit_->selectAll();
  edit_->setMinimumWidth(300);
  layout->addWidget(edit_);
  refusal_->setObjectName(QStringLiteral("RefusalLabel"));
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setWordWrap(true);
  refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
  refusal_->hide();
  layout->addWidget(refusal_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QPushButton* same = buttons->addButton(QStringLiteral("Same as original"), QDialogButtonBox::ActionRole);
  same->setObjectName(QStringLiteral("SameAsOriginalButton"));
  same->setToolTip(QStringLiteral("Keep the original text as the translation (Ctrl+Enter)"));
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(ok, &QPushButton::clicked, this, &TTranslateBox::AcceptTyped);
  connect(same, &QPushButton::clicked, this, &TTranslateBox::AcceptSameAsOriginal);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TTranslateBox::AcceptTyped() {
  const QString typed = edit_->text();
  // Untouched, the caption keeps its exact bytes, even ones the page cannot show.
  if (typed == ToDisplay(caption_)) {
    answer_ = TAnswer(caption_);
    accept();
    return;
  }
  TTypedBytes bytes = TypedToBytes(typed, DisplayCodePage());
  if (!bytes.Refusal.isEmpty()) {
    refusal_->setText(bytes.Refusal);
    refusal_->show();
    edit_->setFocus();
    return;
  }
  answer_ = TAnswer(std::move(bytes.Bytes));
  accept();
}

void TTranslateBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    AcceptSameAsOriginal();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TTranslateBox::AcceptSameAsOriginal() {
  answer_ = TAnswer::Same();
  accept();
}

TAnswer AskTranslationBox(QWidget* parent, const std::string& prompt, const std::string& caption,
                          const TItemPlace& place) {
  TTranslateBox box(parent, prompt, caption);
  MoveBeside(&box, place);
  if (box.exec() != QDialog::Accepted) return TAnswer(caption);
  return box.Answer();
}

}  // namespace glossmith
