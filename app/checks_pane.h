#pragma once
// The "Checks" pane: the problems the menu checks found in the previews, one
// readable line each with its menu path. Choosing a line (double click or
// Enter) hands its problem to the window, which opens the problem's item.
#include <QWidget>
#include <vector>

#include "platform/code_pages.h"
#include "preview/menu_checks.h"

class QListWidget;
class QListWidgetItem;

namespace glossmith {

class TChecksPane : public QWidget {
  Q_OBJECT
 public:
  explicit TChecksPane(QWidget* parent);

  // Replaces the list; captions are shown through `codePage`.
  void ShowProblems(const std::vector<TMenuProblem>& problems, int codePage = kWesternCodePage);
  int ProblemCount() const { return static_cast<int>(problems_.size()); }
  QListWidget* List() const { return list_; }

 signals:
  void ProblemChosen(const glossmith::TMenuProblem& problem);

 private:
  void Choose(QListWidgetItem* line);

  QListWidget* list_;
  std::vector<TMenuProblem> problems_;
};

}  // namespace glossmith
