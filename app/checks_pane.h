#pragma once
// The "Checks" pane: the problems the menu checks found in the previews, one
// readable line each with its menu path. Choosing a line (double click or
// Enter) hands its problem to the window, which opens the problem's item.
#include <QWidget>
#include <vector>

#include "platform/code_pages.h"
#include "preview/menu_checks.h"

class QListView;
class QModelIndex;

namespace glossmith {

class TProblemList;

class TChecksPane : public QWidget {
  Q_OBJECT
 public:
  explicit TChecksPane(QWidget* parent);

  // Replaces the list; captions are shown through `codePage`.
  void ShowProblems(std::vector<TMenuProblem> problems, int codePage = kWesternCodePage);
  int ProblemCount() const;
  // Makes the problem after (or before) the current one current and chooses it.
  void ChooseNext(bool forward);
  QListView* List() const { return list_; }

 signals:
  void ProblemChosen(const glossmith::TMenuProblem& problem);

 private:
  void Choose(const QModelIndex& line);

  TProblemList* problems_;
  QListView* list_;
};

}  // namespace glossmith
