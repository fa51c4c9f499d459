/*
 * Keeps the ranges of misspelled words in marked_ and draws them by sending the line edit an
 * input-method event that carries only formats. Each text change runs Mark, which rebuilds the
 * ranges; the context menu finds the clicked word in those same ranges. Choosing a suggestion
 * changes the text and so marks again, while adding or ignoring a word calls Mark directly and
 * emits WordsChanged. The speller is asked for anew at each use, so it may change or be absent
 * between calls.
 */
#include "spell_underline.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextCharFormat>

#include "checks/caption_words.h"
#include "checks/speller.h"
#include "checks/spelling_check.h"
#include "message_box.h"
#include "messages/error_texts.h"
#include "platform/errors.h"

namespace glossmith {

namespace {

std::u16string ToU16(const QString& text) {
  // Both string types count UTF-16 units, so word positions found in the copy fit the QString
  // unchanged.
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}
QString FromU16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

constexpr int kMostSuggestions = 7;

// The suggestion with the access-key marker where the word as written has
// it ("Dr&uckforschau" gives "Dr&uckvorschau"), so a chosen word keeps its key.
QString WithMarkerOf(const QString& written, QString suggestion) {
  // The marker goes by position, not by letter. One at index 5 is dropped for a four-letter
  // suggestion, where insert would pad with blanks; at index 4 it would have no letter after it.
  const qsizetype marker = written.indexOf(QLatin1Char('&'));
  if (marker >= 0 && marker < suggestion.size()) suggestion.insert(marker, QLatin1Char('&'));
  return suggestion;
}

}  // namespace

TSpellUnderline::TSpellUnderline(QLineEdit* edit, std::function<TSpeller*()> speller, QString original)
    : QObject(edit), edit_(edit), speller_(std::move(speller)), original_(std::move(original)) {
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textChanged, this, &TSpellUnderline::Mark);
  Mark();
}

void TSpellUnderline::Mark() {
  // An event with an empty preedit would wipe the text being composed. The old ranges stay until
  // the next call that gets through.
  if (composing_) return;
  marked_.clear();
  // Without a speller the list stays empty, but the event below is still sent, which removes
  // earlier underlines.
  if (TSpeller* speller = speller_()) {
    for (const TCaptionWord& word : MisspelledWords(ToU16(edit_->text()), ToU16(original_), *speller)) {
      marked_.append({static_cast<int>(word.Start), static_cast<int>(word.Length)});
    }
  }
  QTextCharFormat wavy;
  wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  wavy.setUnderlineColor(Qt::red);
  // A line edit takes a format's start as counted from its cursor.
  QList<QInputMethodEvent::Attribute> formats;
  // With the cursor at 10, a word starting at 6 is sent with start -4.
  const int cursor = edit_->cursorPosition();
  for (const auto& [start, length] : marked_) {
    formats.append({QInputMethodEvent::TextFormat, start - cursor, length, wavy});
  }
  QInputMethodEvent marks(QString(), formats);
  // sendEvent delivers before it returns, so the flag covers just this event and the filter does
  // not take it for the input method's.
  sending_ = true;
  QCoreApplication::sendEvent(edit_, &marks);
  sending_ = false;
}

bool TSpellUnderline::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return QObject::eventFilter(watched, event);
  // The filter runs before the edit handles the event. When text is handed over with no preedit
  // left, composing_ is already false by the time textChanged reaches Mark.
  if (event->type() == QEvent::InputMethod && !sending_) {
    // Composing while the input method shows text it has not handed over.
    composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
  } else if (event->type() == QEvent::ContextMenu) {
    ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Stops the edit from opening its own context menu as well.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

std::unique_ptr<QMenu> TSpellUnderline::ContextMenuAt(int position) {
  std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
  menu->setObjectName(QStringLiteral("SpellingContextMenu"));
  for (const auto& [start, length] : marked_) {
    // Both ends count: a word at 4 of length 5 answers to positions 4 to 9, so a click just behind
    // its last letter still finds it.
    if (position < start || position > start + length) continue;
    AddWordActions(menu.get(), start, length, edit_->text().mid(start, length));
    break;
  }
  return menu;
}

void TSpellUnderline::ShowContextMenu(const QPoint& at) {
  // The temporary owns the menu until exec returns, so it outlives the user's choice.
  ContextMenuAt(edit_->cursorPositionAt(edit_->mapFromGlobal(at)))->exec(at);
}

void TSpellUnderline::AddWordActions(QMenu* menu, int start, int length, const QString& written) {
  TSpeller* speller = speller_();
  if (!speller) return;
  // The speller gets the word without its marker; the written form serves only to place the marker
  // in the replacement.
  const std::u16string plain = WithoutAccessKey(ToU16(written));
  // Remembered before anything is added, as the insertion point that puts the new actions on top.
  // For an empty menu, null makes them append.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  QList<QAction*> added;
  const std::vector<std::u16string> suggestions = speller->Suggestions(plain);
  for (size_t i = 0; i < suggestions.size() && i < static_cast<size_t>(kMostSuggestions); ++i) {
    auto* use = new QAction(FromU16(suggestions[i]), menu);
    use->setObjectName(QStringLiteral("SuggestionAction"));
    const QString replacement = WithMarkerOf(written, FromU16(suggestions[i]));
    // The range is that of the text when the menu was built. setText moves the cursor to the end,
    // so it is put back behind the new word.
    connect(use, &QAction::triggered, this, [this, start, length, replacement] {
      QString text = edit_->text();
      edit_->setText(text.replace(start, length, replacement));
      edit_->setCursorPosition(start + static_cast<int>(replacement.size()));
    });
    added.append(use);
  }
  if (suggestions.empty()) {
    auto* none = new QAction(tr("No suggestions"), menu);
    none->setEnabled(false);
    added.append(none);
  }
  auto* add = new QAction(tr("Add to dictionary"), menu);
  add->setObjectName(QStringLiteral("AddToDictionaryAction"));
  // `plain` is captured by value because the handler runs after this method has returned.
  connect(add, &QAction::triggered, this, [this, plain] {
    try {
      if (TSpeller* now = speller_()) now->AddToPersonal(plain);
    } catch (const EFileError& error) {
      // Known for now all the same; the user learns it is not kept.
      ShowMessageBox(edit_->window(),
                     {tr("“%1” could not be added to your word list: %2").arg(FromU16(plain), FileErrorText(error)),
                      QStringLiteral("Glossmith"), QMessageBox::Warning});
    }
    // Reached after a failed write too, so the underlines and the checks are brought up to date
    // either way.
    Mark();
    emit WordsChanged();
  });
  auto* ignore = new QAction(tr("Ignore"), menu);
  ignore->setObjectName(QStringLiteral("IgnoreWordAction"));
  connect(ignore, &QAction::triggered, this, [this, plain] {
    if (TSpeller* now = speller_()) now->Ignore(plain);
    Mark();
    emit WordsChanged();
  });
  added.append({add, ignore});
  menu->insertActions(first, added);
  menu->insertSeparator(first);
}

}  // namespace glossmith
