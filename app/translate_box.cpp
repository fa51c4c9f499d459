/*
 * Runs a modal dialog in which one text is translated, and turns what the user does into a
 * TAnswer. The constructor lays out the prompt, the facts and the edit; each later change of the
 * text goes through CheckAsTyped. OK hands the text to TypedAnswer, which either fills answer_ or
 * gives a refusal that keeps the box open. Suggestions are copied in the order shown, so that a
 * label's number and an Alt+digit key mean the same entry.
 */
#include "translate_box.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/code_page_display.h"
#include "platform/code_page_labels.h"
#include "spell_underline.h"
#include "typed_answer.h"

namespace glossmith {

TTranslateBox::TTranslateBox(QWidget* parent, const std::string& prompt, const std::string& caption,
                             const TTextFacts& facts)
    : QDialog(parent), caption_(caption), edit_(new QLineEdit(this)), refusal_(new QLabel(this)) {
  setWindowTitle(tr("Translate"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(ToDisplay(prompt), this);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  AddFacts(layout, facts);
  // Filled before textChanged is connected, so opening the box checks nothing and shows no
  // refusal.
  edit_->setText(ToDisplay(caption));
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textChanged, this, &TTranslateBox::CheckAsTyped);
  // Comes after the caption is filled in, because the validator takes the length it finds as
  // accepted: a caption of 300 characters stays whole and can be shortened, but not lengthened.
  LimitTypedLength(edit_);
  if (facts.Speller) {
    auto* underline = new TSpellUnderline(edit_, facts.Speller, ToDisplay(prompt));
    // An empty std::function must not be connected: calling it on the signal would throw.
    if (facts.WordsChanged) connect(underline, &TSpellUnderline::WordsChanged, this, facts.WordsChanged);
  }
  edit_->selectAll();
  edit_->setMinimumWidth(300);
  layout->addWidget(edit_);
  refusal_->setObjectName(QStringLiteral("RefusalLabel"));
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setWordWrap(true);
  refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
  refusal_->hide();
  layout->addWidget(refusal_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  ok->setDefault(true);
  QPushButton* same = buttons->addButton(tr("Same as original"), QDialogButtonBox::ActionRole);
  same->setObjectName(QStringLiteral("SameAsOriginalButton"));
  same->setToolTip(tr("Keep the original text as the translation (%1)")
                       .arg(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)));
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(ok, &QPushButton::clicked, this, &TTranslateBox::AcceptTyped);
  connect(same, &QPushButton::clicked, this, &TTranslateBox::AcceptSameAsOriginal);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

namespace {

QLabel* NewNote(QWidget* parent, const QString& text, const char* name) {
  auto* note = new QLabel(text, parent);
  note->setObjectName(QLatin1String(name));
  note->setTextFormat(Qt::PlainText);
  return note;
}

// The list must not be empty, since first() needs an entry. Three places give the first one and "+
// 2 more place(s)".
QString PlacesText(const QStringList& places) {
  if (places.size() == 1) return places.first();
  const qsizetype more = places.size() - 1;
  return TTranslateBox::tr("%1  + %n more place(s)", nullptr, static_cast<int>(more)).arg(places.first());
}

QString MemoryName(const TSuggestion& suggestion) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(suggestion.Memory))).fileName();
}

QString SourceText(const TSuggestion& suggestion) {
  const QString from = ToDisplay(suggestion.From);
  if (suggestion.Kind == TSuggestionKind::SameText) return TTranslateBox::tr("same text: %1").arg(from);
  if (suggestion.Kind == TSuggestionKind::Memory) {
    return suggestion.Exact ? TTranslateBox::tr("memory %1, same text: %2").arg(MemoryName(suggestion), from)
                            : TTranslateBox::tr("memory %1, similar: %2").arg(MemoryName(suggestion), from);
  }
  if (suggestion.Kind == TSuggestionKind::Previous) return TTranslateBox::tr("previous: %1").arg(from);
  return TTranslateBox::tr("similar: %1").arg(from);
}

// A memory's translation the code page cannot hold: shown, never offered.
QString UnwritableLine(const TSuggestion& suggestion) {
  // Uses the UTF-8 form, since the code page cannot hold the translation, and leaves blanks where
  // the key would stand. The code point is padded to four hex digits: 0x151 appears as U+0151.
  return QStringLiteral("      %1   (%2)")
      .arg(QString::fromStdString(suggestion.Utf8),
           TTranslateBox::tr("memory %1: U+%2 cannot be written in %3")
               .arg(MemoryName(suggestion))
               .arg(static_cast<uint>(suggestion.Unwritable), 4, 16, QLatin1Char('0'))
               .arg(CodePageLabel(DisplayCodePage())));
}

}  // namespace

QString SuggestionLine(size_t number, const TSuggestion& suggestion) {
  // An unwritable entry still uses up its number: if the second of three is one, the third remains
  // Alt+3.
  if (suggestion.Unwritable) return UnwritableLine(suggestion);
  return QStringLiteral("%1   %2   (%3)")
      .arg(QKeySequence(Qt::ALT | (Qt::Key_1 + static_cast<int>(number))).toString(QKeySequence::NativeText),
           ToDisplay(suggestion.Translation), SourceText(suggestion));
}

int SuggestionKeyNumber(const QKeyEvent& event) {
  const int key = event.key();
  // The modifiers must be Alt alone, so Ctrl+Alt+1 or Alt with a keypad digit gives -1. Alt+3
  // gives 2; Alt+6 is past the last suggestion key.
  if (event.modifiers() != Qt::AltModifier || key < Qt::Key_1 || key >= Qt::Key_1 + TTranslateBox::kMaxSuggestions) {
    return -1;
  }
  return key - Qt::Key_1;
}

void TTranslateBox::AddFacts(QVBoxLayout* layout, const TTextFacts& facts) {
  if (!facts.Places.isEmpty()) layout->addWidget(NewNote(this, PlacesText(facts.Places), "PlacesLabel"));
  if (!facts.ShortCut.empty()) {
    layout->addWidget(NewNote(this, tr("Shortcut: %1").arg(QString::fromStdString(facts.ShortCut)), "ShortCutLabel"));
  }
  if (!facts.Reference.isEmpty()) layout->addWidget(NewNote(this, facts.Reference, "ReferenceLabel"));
  if (!facts.PreviousEnglish.isEmpty()) {
    layout->addWidget(NewNote(this, tr("Previously: %1").arg(facts.PreviousEnglish), "PreviousEnglishLabel"));
    QLabel* marked = NewNote(this, tr("Now: %1").arg(facts.MarkedEnglish), "ChangedWordsLabel");
    // The one note read as rich text, so the marked words must arrive as ready markup.
    marked->setTextFormat(Qt::RichText);
    layout->addWidget(marked);
  }
  if (!facts.Terms.isEmpty()) {
    layout->addWidget(NewNote(this, tr("Glossary:"), "GlossaryTitle"));
    for (const QString& term : facts.Terms) layout->addWidget(NewNote(this, term, "GlossaryTermLabel"));
  }
  if (!facts.Suggestions.empty()) layout->addWidget(NewNote(this, tr("Suggestions:"), "SuggestionsTitle"));
  const size_t shown = std::min(facts.Suggestions.size(), static_cast<size_t>(kMaxSuggestions));
  // Keeps a copy for UseSuggestion, which runs after the constructor is done with facts; of seven
  // suggestions the first five stay.
  suggestions_.assign(facts.Suggestions.begin(), facts.Suggestions.begin() + static_cast<std::ptrdiff_t>(shown));
  for (size_t i = 0; i < suggestions_.size(); ++i) {
    const TSuggestion& suggestion = suggestions_[i];
    layout->addWidget(NewNote(this, SuggestionLine(i, suggestion), "SuggestionLabel"));
  }
}

bool TTranslateBox::UseSuggestion(int number) {
  if (number < 0 || static_cast<size_t>(number) >= suggestions_.size()) return false;
  if (suggestions_[static_cast<size_t>(number)].Unwritable) return false;
  edit_->setText(ToDisplay(suggestions_[static_cast<size_t>(number)].Translation));
  edit_->setFocus();
  // setText has just run CheckAsTyped, which can leave an open refusal standing with a new reason.
  // It is hidden for the fresh text, and OK checks that again.
  refusal_->hide();
  return true;
}

bool TTranslateBox::TakeSuggestionKey(const QKeyEvent* event) {
  const int number = SuggestionKeyNumber(*event);
  if (number < 0) return false;
  // Taken even when there is no such suggestion: the key types nothing.
  UseSuggestion(number);
  return true;
}

bool TTranslateBox::eventFilter(QObject* watched, QEvent* event) {
  // The edit would otherwise receive the key before the dialog does; keyPressEvent covers the
  // times when another widget has the focus.
  if (watched == edit_ && event->type() == QEvent::KeyPress && TakeSuggestionKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Line breaks become visible marks as they arrive, and a refusal goes as soon
// as the text is one the file can take.
void TTranslateBox::CheckAsTyped(const QString& text) {
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
    QString marked = text;
    // The pair goes first, or "\r\n" would leave two marks. Each pair shortens the text by one, so
    // a cursor at the end of "a\r\nb", position 4, is brought back to 3.
    marked.replace(QStringLiteral("\r\n"), kLineBreakMark).replace(QLatin1Char('\n'), kLineBreakMark);
    marked.replace(QLatin1Char('\r'), kLineBreakMark);
    const int cursor = edit_->cursorPosition();
    edit_->setText(marked);  // comes back here once, without breaks
    edit_->setCursorPosition(std::min(cursor, static_cast<int>(marked.size())));
    return;
  }
  const QString refusal = TypedAnswer(text, caption_).Refusal;
  refusal_->setText(refusal);
  // While typing, only a line break mark can bring the refusal up; other reasons wait for OK. Once
  // visible, it follows the text with the current reason until the text passes.
  refusal_->setVisible(!refusal.isEmpty() && (refusal_->isVisible() || text.contains(kLineBreakMark)));
}

void TTranslateBox::AcceptTyped() {
  TTypedAnswer typed = TypedAnswer(edit_->text(), caption_);
  if (!typed.Refusal.isEmpty()) {
    refusal_->setText(typed.Refusal);
    refusal_->show();
    edit_->setFocus();
    return;
  }
  answer_ = std::move(typed.Answer);
  accept();
}

void TTranslateBox::keyPressEvent(QKeyEvent* event) {
  if (TakeSuggestionKey(event)) return;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Must come before QDialog's own handling, where Enter can press the default OK button and store
  // the typed text instead.
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    AcceptSameAsOriginal();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The text in the edit is neither checked nor stored, so this works even while a refusal is
// showing.
void TTranslateBox::AcceptSameAsOriginal() {
  answer_ = TAnswer::Same();
  accept();
}

TAnswer AskTranslationBox(QWidget* parent, const std::string& prompt, const std::string& caption,
                          const TItemPlace& place, const TTextFacts& facts) {
  TTranslateBox box(parent, prompt, caption, facts);
  MoveBeside(&box, place);
  if (box.exec() != QDialog::Accepted) {
    // An untouched caption accepted with OK gives an answer built from the same bytes, so the
    // Cancelled flag is what tells the two apart.
    TAnswer cancelled(caption);
    cancelled.Cancelled = true;
    return cancelled;
  }
  return box.Answer();
}

}  // namespace glossmith
