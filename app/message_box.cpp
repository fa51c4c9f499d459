#include "app/message_box.h"

#include <QPushButton>
#include <system_error>

#include "platform/errors.h"
#include "preview/codepage.h"

namespace glossmith {

namespace {
TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}
}  // namespace

void SetMessageBoxHook(TMessageBoxHook hook) { Hook() = std::move(hook); }

namespace {
QString ShownText(const std::string& bytes) {
  QString text = ToDisplay(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}
}  // namespace

void ShowMessageBox(QWidget* owner, const TMessageBox& box) {
  if (Hook()) {
    Hook()(box);
    return;
  }
  QMessageBox message(box.Icon, ToDisplay(box.Caption), ShownText(box.Text), QMessageBox::Ok, owner);
  message.setTextFormat(Qt::PlainText);
  message.exec();
}

bool AskSaveAsAfterFailure(QWidget* owner, const TMessageBox& box) {
  if (Hook()) {
    Hook()(box);
    return false;
  }
  QMessageBox message(box.Icon, ToDisplay(box.Caption), ShownText(box.Text), QMessageBox::Cancel, owner);
  message.setTextFormat(Qt::PlainText);
  message.setInformativeText(QStringLiteral("Your changes are not saved yet. Save them under another name?"));
  QPushButton* saveAs = message.addButton(QStringLiteral("Save as..."), QMessageBox::AcceptRole);
  message.setDefaultButton(saveAs);
  message.exec();
  return message.clickedButton() == saveAs;
}

std::string FailureText(const std::exception& error) {
  std::string text = ErrorBoxText(error.what());
  if (const auto* fileError = dynamic_cast<const EFileError*>(&error); fileError && fileError->SystemError() != 0) {
    text += "\r\n\r\n" + std::generic_category().message(fileError->SystemError());
  }
  return text;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    return message + ".";
  }
  return message;
}

}  // namespace glossmith
