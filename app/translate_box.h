#pragma once
// The "Translate" input box: the original text as prompt, the current
// caption filled in and wholly selected, "OK" (default) and "Cancel".
// At most 255 characters can be typed, but a longer caption that was filled
// in comes back unchanged when OK is pressed without editing.
#include <QDialog>
#include <string>

class QLineEdit;

namespace glossmith {

class TTranslateBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxTyped = 255;

  TTranslateBox(QWidget* parent, const std::string& prompt, const std::string& caption);
  QLineEdit* Edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

// Runs the box; OK gives the edit's text, Cancel/Esc/closing gives `caption`.
std::string AskTranslationBox(QWidget* parent, const std::string& prompt, const std::string& caption);

}  // namespace glossmith
