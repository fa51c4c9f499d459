#pragma once
// Misspelled words underlined in a line edit as the translator types. A
// QLineEdit has no highlighter: the marks go in as the text formats of an
// input-method event with no text, sent again after each edit and never
// while an input method composes (Japanese and Chinese input keep their own
// marks). Its context menu offers the dictionary's suggestions, "Add to
// dictionary" and "Ignore".
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;
class QMenu;

namespace glossmith {

class TSpeller;

class TSpellUnderline : public QObject {
  Q_OBJECT
 public:
  // `speller` may give none (no dictionary chosen): then nothing is marked.
  // Words `original` holds unchanged are not marked.
  TSpellUnderline(QLineEdit* edit, std::function<TSpeller*()> speller, QString original);

  // Marks the text as it is now.
  void Mark();
  // Where each marked word starts and how long it is, for tests.
  QList<QPair<int, int>> Marked() const { return marked_; }
  // The edit's context menu for a click at text position `position`: on a
  // marked word, the suggestions, "Add to dictionary" and "Ignore" first.
  std::unique_ptr<QMenu> ContextMenuAt(int position);

 signals:
  // A word went into the personal word list, or is ignored: the checks change.
  void WordsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContextMenu(const QPoint& at);
  void AddWordActions(QMenu* menu, int start, int length, const QString& word);

  QLineEdit* edit_;
  std::function<TSpeller*()> speller_;
  QString original_;
  bool composing_ = false;
  bool sending_ = false;
  QList<QPair<int, int>> marked_;
};

}  // namespace glossmith
