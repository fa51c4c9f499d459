#pragma once
// The "Translate" input box: the original text as prompt, the current
// caption filled in and wholly selected, "OK" (default), "Same as original"
// (also Ctrl+Enter) and "Cancel".
// At most 255 characters can be typed, but a longer caption that was filled
// in comes back unchanged when OK is pressed without editing.
// A typed text that would not read back from the language file exactly as
// typed is refused: the box stays open and says why.
#include <QDialog>
#include <string>

#include "app/box_placement.h"
#include "preview/live_update.h"
#include "translations/typed_translation.h"

class QLabel;
class QLineEdit;

namespace glossmith {

class TTranslateBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxTyped = static_cast<int>(kMaxTypedTranslation);  // the limit an import keeps too

  TTranslateBox(QWidget* parent, const std::string& prompt, const std::string& caption);
  QLineEdit* Edit() const { return edit_; }
  QLabel* Refusal() const { return refusal_; }
  // What OK or "Same as original" gave.
  const TAnswer& Answer() const { return answer_; }

 protected:
  // Ctrl+Enter: "Same as original".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AcceptTyped();
  void AcceptSameAsOriginal();

  std::string caption_;
  QLineEdit* edit_;
  QLabel* refusal_;
  TAnswer answer_;
};

// Runs the box next to the item's `place`; Cancel/Esc/closing gives `caption`.
TAnswer AskTranslationBox(QWidget* parent, const std::string& prompt, const std::string& caption,
                          const TItemPlace& place = {});

}  // namespace glossmith
