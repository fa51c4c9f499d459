/*
 * Undo and redo switch one answered line between its two states, first in the table, then in the
 * previews, with applied_ telling which state holds.
 */
#include "preview/answer_command.h"

#include "preview/codepage.h"

namespace glossmith {

TAnswerCommand::TAnswerCommand(TTranslationTable& table, TPreviewRoots roots, TAnswered answered)
    : table_(table), roots_(roots), answered_(std::move(answered)) {
  setText(ToDisplay(answered_.Original));
}

void TAnswerCommand::undo() {
  table_.RevertEdit(answered_.Edit);
  ShowTranslation(roots_, answered_.Original, answered_.ShownBefore);
  applied_ = false;
}

void TAnswerCommand::redo() {
  // QUndoStack::push() calls redo() itself, before any undo().
  if (applied_) return;
  table_.ReapplyEdit(answered_.Edit);
  ShowTranslation(roots_, answered_.Original, answered_.ShownAfter);
  applied_ = true;
}

}  // namespace glossmith
