#pragma once
// The "Translate" input box: the original text as prompt, the current
// caption filled in and wholly selected, "OK" (default), "Same as original"
// (also Ctrl+Enter) and "Cancel".
// At most 255 characters can be typed, but a longer caption that was filled
// in comes back unchanged when OK is pressed without editing.
// Under the original: where it stands in the menus, its shortcut, and up
// to five suggestions from the file's own translations; Alt+1 ... Alt+5 put
// one into the edit, which OK then stores as typed.
// A typed text that would not read back from the language file exactly as
// typed is refused: the box stays open and says why.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "app/box_placement.h"
#include "platform/typed_translation.h"
#include "translations/answer.h"
#include "translations/suggestion_index.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

class QKeyEvent;

namespace glossmith {

class TSpeller;

// What the box tells about the text besides the original itself.
struct TTextFacts {
  std::vector<TSuggestion> Suggestions;  // best first; the box shows five at most
  QStringList Places;                    // menu paths showing the text, as displayed
  std::string ShortCut;                  // of the item asked about; empty: none
  QString Reference;                     // the reference translation's line; empty: none
  // A changed text: its previous English, and the new one with the changed
  // words marked (rich text); empty otherwise.
  QString PreviousEnglish, MarkedEnglish;
  QStringList Terms;                   // glossary terms of the original with their approved translations
  std::function<TSpeller*()> Speller;  // the dictionary, if any: misspelled words are underlined
  std::function<void()> WordsChanged;  // a word was added to the dictionary or ignored
};

class TTranslateBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxTyped = static_cast<int>(kMaxTypedTranslation);  // the limit an import keeps too

  static constexpr int kMaxSuggestions = 5;

  TTranslateBox(QWidget* parent, const std::string& prompt, const std::string& caption, const TTextFacts& facts = {});
  QLineEdit* Edit() const { return edit_; }
  // Puts suggestion `number` (0 the first) into the edit; false when there is none.
  bool UseSuggestion(int number);
  QLabel* Refusal() const { return refusal_; }
  // What OK or "Same as original" gave.
  const TAnswer& Answer() const { return answer_; }

 protected:
  // Ctrl+Enter: "Same as original".
  void keyPressEvent(QKeyEvent* event) override;
  // Alt+1 ... Alt+5 while the edit has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddFacts(QVBoxLayout* layout, const TTextFacts& facts);
  // True when `event` was Alt and a suggestion's number (used, if there is one).
  bool TakeSuggestionKey(const QKeyEvent* event);
  void AcceptTyped();
  void CheckAsTyped(const QString& text);
  void AcceptSameAsOriginal();

  std::string caption_;
  std::vector<TSuggestion> suggestions_;
  QLineEdit* edit_;
  QLabel* refusal_;
  TAnswer answer_;
};

// Runs the box next to the item's `place`; Cancel/Esc/closing gives `caption`.
TAnswer AskTranslationBox(QWidget* parent, const std::string& prompt, const std::string& caption,
                          const TItemPlace& place = {}, const TTextFacts& facts = {});

// A suggestion as the Translate box and the texts list's editor show it:
// "Alt+1   Öffnen   (same text: &Open...)"; `number` counts from 0.
QString SuggestionLine(size_t number, const TSuggestion& suggestion);
// 0 to 4 for Alt+1 ... Alt+5, else -1.
int SuggestionKeyNumber(const QKeyEvent& event);

}  // namespace glossmith
