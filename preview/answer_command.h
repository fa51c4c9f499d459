#pragma once
// An answer in the translate box as one step of the undo history: undoing it
// puts the table's line back as it was and shows the old caption everywhere.
#include <QUndoCommand>
#include <string>

#include "preview/live_update.h"

namespace glossmith {

class TAnswerCommand : public QUndoCommand {
 public:
  // The answer has been applied already; the first redo() does nothing.
  TAnswerCommand(TTranslationTable& table, TPreviewRoots roots, TAnswered answered);

  void undo() override;
  void redo() override;

 private:
  TTranslationTable& table_;
  TPreviewRoots roots_;
  TAnswered answered_;
  bool applied_ = true;
};

}  // namespace glossmith
