/*
 * Shows one text with its facts and turns what is typed into an answer to the document. ShowText
 * takes over the text, its caption and its facts, and ShowFacts writes them into the labels. Keys
 * pressed in the field pass through eventFilter first, which puts a suggestion in or leads Enter
 * to Submit; the button ends in Submit too. An empty original_ stands for no chosen text. The
 * field's modified flag marks input not yet stored, and it decides whether ShowText may overwrite
 * the field.
 */
#include "details_pane.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "document/translation_document.h"
#include "platform/code_page_display.h"
#include "translate_box.h"
#include "typed_answer.h"

namespace glossmith {

namespace {

QLabel* NewFact(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // Plain text, so that a caption holding angle brackets is shown as it is and not read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Must follow the interaction flags, because setting those changes the focus policy as well; the
  // Tab key then passes the facts by.
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// The caption as a reader sees it, its access key underlined: "&&" is an
// ampersand, a single "&" marks the letter after it.
QString WithKeyUnderlined(const QString& caption) {
  // The result is rich text, so each character is escaped. "&Save && e&xit" becomes "<u>S</u>ave
  // &amp; e<u>x</u>it".
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i];
    // An ampersand at the very end has no letter to mark, so it falls through and is shown itself.
    if (c == QLatin1Char('&') && i + 1 < caption.size()) {
      ++i;
      if (caption[i] == QLatin1Char('&')) {
        shown += QStringLiteral("&amp;");
      } else {
        shown += QStringLiteral("<u>%1</u>").arg(QString(caption[i]).toHtmlEscaped());
      }
      continue;
    }
    shown += QString(c).toHtmlEscaped();
  }
  return shown;
}

}  // namespace

// The widgets start without a parent: the layout hands them to the body, and setWidget hands the
// body to the scroll area, which then owns them all.
TDetailsPane::TDetailsPane(TTranslationDocument& document, QWidget* parent)
    : QScrollArea(parent),
      document_(document),
      title_(new QLabel),
      originalLabel_(new QLabel),
      translationTitle_(new QLabel),
      edit_(new QLineEdit),
      same_(new QPushButton),
      refusal_(NewFact(nullptr, "DetailsRefusal")),
      places_(NewFact(nullptr, "DetailsPlaces")),
      problems_(NewFact(nullptr, "DetailsProblems")),
      suggestions_(NewFact(nullptr, "DetailsSuggestions")) {
  setObjectName(QStringLiteral("DetailsPane"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  auto* body = new QWidget;
  body->setObjectName(QStringLiteral("DetailsBody"));
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->addWidget(title_);
  originalLabel_->setObjectName(QStringLiteral("DetailsOriginal"));
  originalLabel_->setTextFormat(Qt::RichText);
  originalLabel_->setWordWrap(true);
  originalLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont big = originalLabel_->font();
  big.setBold(true);
  originalLabel_->setFont(big);
  layout->addWidget(originalLabel_);
  layout->addWidget(translationTitle_);
  edit_->setObjectName(QStringLiteral("DetailsTranslationEdit"));
  // The filter sees Enter and the suggestion keys before the field handles them.
  edit_->installEventFilter(this);
  LimitTypedLength(edit_);
  // textEdited fires for the user's typing but not for setText, so code that sets the field hides
  // the refusal itself.
  connect(edit_, &QLineEdit::textEdited, refusal_, &QWidget::hide);
  // The field the pane's whole width, the button under it: the pane stays
  // narrow, and the list beside it gets the room.
  layout->addWidget(edit_);
  same_->setObjectName(QStringLiteral("DetailsSameButton"));
  same_->setAutoDefault(false);
  same_->setFocusPolicy(Qt::TabFocus);
  connect(same_, &QPushButton::clicked, this, [this] { Submit(true); });
  layout->addWidget(same_, 0, Qt::AlignRight);
  refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
  refusal_->hide();
  layout->addWidget(refusal_);
  for (QLabel* fact : {places_, problems_, suggestions_}) layout->addWidget(fact);
  layout->addStretch(1);
  setWidget(body);
  RetranslateUi();
  Clear();
}

void TDetailsPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    // The fact labels mix translated words with data, so they are composed again from the kept
    // facts.
    ShowFacts();
  }
  QScrollArea::changeEvent(event);
}

// No label takes an Alt mnemonic: Alt+letter opens the previewed menu bar.
void TDetailsPane::RetranslateUi() {
  setWindowTitle(tr("Details"));
  title_->setText(tr("Details"));
  translationTitle_->setText(tr("Translation:"));
  same_->setText(tr("Same as original"));
  same_->setToolTip(tr("Keep the original text as the translation (%1)")
                        .arg(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)));
  setAccessibleName(tr("Details"));
  setAccessibleDescription(tr("What is known about the chosen text"));
  originalLabel_->setAccessibleName(tr("Original"));
  edit_->setAccessibleName(tr("Translation"));
  edit_->setAccessibleDescription(
      tr("Enter stores the translation, Ctrl+Enter the original, Alt+1 to Alt+5 put a suggestion in"));
  places_->setAccessibleName(tr("Menu paths"));
  problems_->setAccessibleName(tr("Problems"));
  suggestions_->setAccessibleName(tr("Suggestions"));
}

void TDetailsPane::Clear() {
  original_.clear();
  caption_.clear();
  facts_ = {};
  edit_->clear();
  edit_->setEnabled(false);
  same_->setEnabled(false);
  refusal_->hide();
  ShowFacts();
}

// A refresh may show the same text again while the user types. With the same original and a
// modified field, the labels follow the new facts but the field and its refusal stay; otherwise
// the field takes the new caption.
void TDetailsPane::ShowText(const std::string& original, const std::string& caption, const TTextFacts& facts) {
  const bool sameText = original == original_;
  original_ = original;
  caption_ = caption;
  facts_ = facts;
  edit_->setEnabled(true);
  same_->setEnabled(true);
  // The text being typed stays while the same text is shown again.
  if (!sameText || !edit_->isModified()) {
    edit_->setText(ToDisplay(caption));
    edit_->setModified(false);
    refusal_->hide();
  }
  ShowFacts();
}

void TDetailsPane::ShowFacts() {
  originalLabel_->setText(original_.empty() ? tr("No text chosen") : WithKeyUnderlined(ToDisplay(original_)));
  QStringList places;
  for (const QString& place : facts_.Places) places.append(place);
  places_->setText(places.isEmpty() ? QString()
                                    : tr("Menu paths:") + QLatin1Char('\n') + places.join(QLatin1Char('\n')));
  places_->setVisible(!places.isEmpty());
  QString problems = ProblemsText(facts_);
  if (!facts_.ShortCut.empty()) {
    places_->setText(places_->text() + QLatin1Char('\n') +
                     tr("Shortcut: %1").arg(QString::fromStdString(facts_.ShortCut)));
    // The shortcut shares the label of the menu paths, which was hidden just above if there are no
    // paths.
    places_->show();
  }
  problems_->setText(problems.isEmpty() ? QString() : tr("Problems:") + QLatin1Char('\n') + problems);
  problems_->setVisible(!problems.isEmpty());
  // The same words as the Translate box for the same facts.
  QStringList lines;
  if (!facts_.PreviousEnglish.isEmpty()) {
    lines.append(TTranslateBox::tr("Previously: %1").arg(facts_.PreviousEnglish));
  }
  if (!facts_.Reference.isEmpty()) lines.append(facts_.Reference);
  if (!facts_.Terms.isEmpty()) lines.append(TTranslateBox::tr("Glossary:"));
  lines.append(facts_.Terms);
  // The same limit as in eventFilter, so a key puts in no suggestion that is not listed here.
  const size_t shown = std::min(facts_.Suggestions.size(), static_cast<size_t>(TTranslateBox::kMaxSuggestions));
  if (shown > 0) lines.append(tr("Suggestions:"));
  for (size_t i = 0; i < shown; ++i) lines.append(SuggestionLine(i, facts_.Suggestions[i]));
  suggestions_->setText(lines.join(QLatin1Char('\n')));
  suggestions_->setVisible(!lines.isEmpty());
}

bool TDetailsPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The number is an index from 0, negative for other keys. With two suggestions, number 2
    // changes nothing, yet the key is still consumed and does not reach the field.
    if (const int number = SuggestionKeyNumber(*key); number >= 0) {
      if (static_cast<size_t>(number) < std::min(facts_.Suggestions.size(), size_t{TTranslateBox::kMaxSuggestions})) {
        edit_->setText(ToDisplay(facts_.Suggestions[static_cast<size_t>(number)].Translation));
        // setText clears the modified flag. Without setting it again, the next ShowText of the
        // same text would replace the suggestion with the stored caption.
        edit_->setModified(true);
        refusal_->hide();
      }
      return true;
    }
    if (IsEnter(key)) {
      Submit(key->modifiers() & Qt::ControlModifier);
      return true;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

// Stores the field, or "same as original", which skips TypedAnswer and so is not refused. A
// refused answer leaves the document and the typed text as they are, for the user to correct.
void TDetailsPane::Submit(bool sameAsOriginal) {
  if (original_.empty()) return;
  // A copy: the answer moves the list on, which shows another text here.
  const std::string answered = original_;
  const TTypedAnswer typed =
      sameAsOriginal ? TTypedAnswer{TAnswer::Same(), QString()} : TypedAnswer(edit_->text(), caption_);
  if (!typed.Refusal.isEmpty()) {
    refusal_->setText(typed.Refusal);
    refusal_->show();
    return;
  }
  refusal_->hide();
  // Cleared before the document changes, so that a ShowText of this text in response may refresh
  // the field.
  edit_->setModified(false);
  // The caption stored again is no change, as in the Translate box.
  if (typed.Answer.SameAsOriginal || typed.Answer.Text != caption_) {
    // An answer may come before a document is open; a nameless one is then started to hold it.
    if (!document_.IsOpen()) document_.StartNameless();
    document_.Answer(answered, typed.Answer);
  }
  // Emitted also when the caption was confirmed unchanged and nothing was stored. It passes the
  // copy, since original_ may name another text by now.
  emit Answered(answered);
}

}  // namespace glossmith
