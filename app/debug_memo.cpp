/*
 * Keeps the logged lines as bytes and the notes as functions, and shows both as plain text. Append
 * and AppendNote store a line and queue its shown text; Flush inserts the whole queue at the end
 * in one edit. Redisplay rebuilds the pane from the store, so notes can change their language
 * while log lines keep their bytes.
 */
#include "debug_memo.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include "platform/code_page_display.h"

namespace glossmith {

TDebugMemo::TDebugMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TDebugMemo::Append(std::string_view line) {
  lines_.emplace_back(line);
  Queue(ToDisplay(line));
}

void TDebugMemo::AppendNote(std::function<QString()> wording) {
  QString shown = wording();
  // The key is the index the note's empty line is about to get, so this must run before lines_
  // grows.
  notes_.emplace(lines_.size(), std::move(wording));
  lines_.emplace_back();
  Queue(shown);
}

QString TDebugMemo::Shown(size_t line) const {
  const auto note = notes_.find(line);
  return note != notes_.end() ? note->second() : ToDisplay(lines_[line]);
}

void TDebugMemo::Queue(const QString& shown) {
  pending_.append(shown);
  if (flushQueued_) return;
  flushQueued_ = true;
  QTimer::singleShot(0, this, &TDebugMemo::Flush);
}

void TDebugMemo::Flush() {
  flushQueued_ = false;
  if (pending_.isEmpty()) return;
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  // The leading newline leaves the pane's first line empty: lines a and b land on the second and
  // third.
  cursor.insertText(QLatin1Char('\n') + pending_.join(QLatin1Char('\n')));
  pending_.clear();
  ShowLastLine();
}

void TDebugMemo::Redisplay() {
  // Queued lines are in lines_ already; left here, the waiting flush would show them twice.
  pending_.clear();
  QStringList shown{QString()};  // the pane starts with one empty line
  shown.reserve(static_cast<qsizetype>(lines_.size()) + 1);
  for (size_t line = 0; line < lines_.size(); ++line) shown.append(Shown(line));
  setPlainText(shown.join(QLatin1Char('\n')));
  ShowLastLine();
}

void TDebugMemo::changeEvent(QEvent* event) {
  // Only the notes are worded; the log lines stay as logged.
  if (event->type() == QEvent::LanguageChange && !notes_.empty()) Redisplay();
  QPlainTextEdit::changeEvent(event);
}

// The newest line in view, from its start: long lines would scroll the pane sideways.
void TDebugMemo::ShowLastLine() {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.movePosition(QTextCursor::StartOfBlock);
  setTextCursor(cursor);
  horizontalScrollBar()->setValue(0);
}

}  // namespace glossmith
