#include "app/message_box.h"

#include "preview/codepage.h"

namespace glossmith {

namespace {
TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}
}  // namespace

void SetMessageBoxHook(TMessageBoxHook hook) { Hook() = std::move(hook); }

void ShowMessageBox(QWidget* owner, const TMessageBox& box) {
  if (Hook()) {
    Hook()(box);
    return;
  }
  QString text = ToDisplay(box.Text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox message(box.Icon, ToDisplay(box.Caption), text, QMessageBox::Ok, owner);
  message.setTextFormat(Qt::PlainText);
  message.exec();
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    return message + ".";
  }
  return message;
}

}  // namespace glossmith
