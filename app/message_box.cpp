/*
 * Shows the window's message boxes, or passes them to an installed hook. Both entry points ask the
 * shared hook first and build a QMessageBox only when it is empty. Texts go in as plain text, so
 * markup in a file name is shown literally.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QPushButton>

namespace glossmith {

namespace {
// Returned by reference, so SetMessageBoxHook replaces the stored function itself; an empty one
// brings the real boxes back.
TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}
}  // namespace

void SetMessageBoxHook(TMessageBoxHook hook) { Hook() = std::move(hook); }

namespace {
QString ShownText(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
}  // namespace

void ShowMessageBox(QWidget* owner, const TMessageBox& box) {
  if (Hook()) {
    Hook()(box);
    return;
  }
  QMessageBox message(box.Icon, box.Caption, ShownText(box.Text), QMessageBox::Ok, owner);
  message.setTextFormat(Qt::PlainText);
  message.exec();
}

bool AskSaveAsAfterFailure(QWidget* owner, const TMessageBox& box) {
  if (Hook()) {
    Hook()(box);
    return false;
  }
  QMessageBox message(box.Icon, box.Caption, ShownText(box.Text), QMessageBox::Cancel, owner);
  message.setTextFormat(Qt::PlainText);
  message.setInformativeText(
      QCoreApplication::translate("MessageBox", "Your changes are not saved yet. Save them under another name?"));
  QPushButton* saveAs =
      message.addButton(QCoreApplication::translate("MessageBox", "Save as..."), QMessageBox::AcceptRole);
  message.setDefaultButton(saveAs);
  message.exec();
  // Cancel and Escape both give false.
  return message.clickedButton() == saveAs;
}

}  // namespace glossmith
