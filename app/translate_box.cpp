#include "app/translate_box.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>

#include "preview/codepage.h"

namespace glossmith {

namespace {

// Typing may not make the text longer than the limit, but a longer text that
// is already there is kept (QLineEdit::setMaxLength would cut it).
class TTypedLengthValidator : public QValidator {
 public:
  TTypedLengthValidator(QLineEdit* edit, int limit)
      : QValidator(edit), limit_(limit), accepted_(edit->text().size()) {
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
    : QDialog(parent), edit_(new QLineEdit(this)) {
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
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

std::string AskTranslationBox(QWidget* parent, const std::string& prompt, const std::string& caption) {
  TTranslateBox box(parent, prompt, caption);
  if (box.exec() != QDialog::Accepted) return caption;
  return FromDisplay(box.Edit()->text());
}

}  // namespace glossmith
