#include "debug_memo.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include "preview/codepage.h"

namespace glossmith {

TDebugMemo::TDebugMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TDebugMemo::Append(std::string_view line) {
  lines_.emplace_back(line);
  pending_.append(ToDisplay(line));
  if (flushQueued_) return;
  flushQueued_ = true;
  QTimer::singleShot(0, this, &TDebugMemo::Flush);
}

void TDebugMemo::Flush() {
  flushQueued_ = false;
  if (pending_.isEmpty()) return;
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QLatin1Char('\n') + pending_.join(QLatin1Char('\n')));
  pending_.clear();
  ShowLastLine();
}

void TDebugMemo::Redisplay() {
  pending_.clear();
  QStringList shown{QString()};  // the pane starts with one empty line
  shown.reserve(static_cast<qsizetype>(lines_.size()) + 1);
  for (const std::string& line : lines_) shown.append(ToDisplay(line));
  setPlainText(shown.join(QLatin1Char('\n')));
  ShowLastLine();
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
