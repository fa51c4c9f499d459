#pragma once
// The window's message boxes: one OK button, modal to the window. A test can
// install a hook that receives each box instead of showing it.
#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace glossmith {

// Texts as the window shows them: in the interface language, file names as
// the system spells them (never through the language file's code page).
struct TMessageBox {
  QString Text;
  QString Caption;
  QMessageBox::Icon Icon;
};

using TMessageBoxHook = std::function<void(const TMessageBox&)>;

// Shows the box modal to `owner`, or hands it to the hook when one is set.
void ShowMessageBox(QWidget* owner, const TMessageBox& box);
void SetMessageBoxHook(TMessageBoxHook hook);
// The box of a save that failed: the error, the work still unsaved, and
// "Save as..." (the default) beside Cancel. True when Save as... was chosen;
// a hook receives the box as any other, and the answer is then no.
bool AskSaveAsAfterFailure(QWidget* owner, const TMessageBox& box);

}  // namespace glossmith
