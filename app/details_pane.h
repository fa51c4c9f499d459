#pragma once
// The "Details" pane: what the window knows about the chosen text (the row
// of the Texts list, the item found or opened), shown whole: the original
// with its access key underlined, the translation to edit in place, every
// menu path, the shortcut, the problems with what to do, and the
// suggestions (Alt+1 ... Alt+5 put one into the field). Enter stores the
// field as the Translate box does (the same refusals and limits, one
// undoable answer); Ctrl+Enter or the button stores "same as original".
#include <QScrollArea>
#include <string>
#include <vector>

#include "app/text_facts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace glossmith {

class TTranslationDocument;

// A scroll area: a short window scrolls the facts rather than squeezing them.
class TDetailsPane : public QScrollArea {
  Q_OBJECT
 public:
  TDetailsPane(TTranslationDocument& document, QWidget* parent = nullptr);

  // Shows `original`, whose previews show `caption`, with `facts`.
  void ShowText(const std::string& original, const std::string& caption, const TTextFacts& facts);
  void Clear();
  const std::string& Original() const { return original_; }
  QLineEdit* Edit() const { return edit_; }
  QLabel* Refusal() const { return refusal_; }

 signals:
  // An answer was given to the document here.
  void Answered(const std::string& original);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void Submit(bool sameAsOriginal);
  void ShowFacts();

  TTranslationDocument& document_;
  std::string original_;
  std::string caption_;
  TTextFacts facts_;
  QLabel* title_;
  QLabel* originalLabel_;
  QLabel* translationTitle_;
  QLineEdit* edit_;
  QPushButton* same_;
  QLabel* refusal_;
  QLabel* places_;
  QLabel* problems_;
  QLabel* suggestions_;
};

}  // namespace glossmith
