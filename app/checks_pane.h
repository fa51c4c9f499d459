#pragma once
// The "Checks" pane: the problems the menu checks found in the previews, one
// sentence each in the interface language (problem_texts.h), whole in its
// tooltip too. Choosing a line (double click or
// Enter) hands its problem to the window, which opens the problem's item.
#include <QWidget>
#include <vector>

#include "checks/menu_checks.h"
#include "checks/problem_sentences.h"
#include "platform/code_pages.h"
#include "preview/problem_tips.h"

class QLabel;
class QListView;
class QModelIndex;

namespace glossmith {

class TProblemList;

class TChecksPane : public QWidget {
  Q_OBJECT
 public:
  explicit TChecksPane(QWidget* parent);

  // Replaces the list (nullptr: none); captions are shown through `codePage`. With
  // `translationOf` the sentences tell translated texts from those not yet
  // translated (TranslationsIn(document.Table())).
  void ShowProblems(TSharedProblems problems, int codePage = kWesternCodePage, TTranslationLookup translationOf = {});
  int ProblemCount() const;
  // Makes the problem after (or before) the current one current and chooses it.
  void ChooseNext(bool forward);
  QListView* List() const { return list_; }

 signals:
  void ProblemChosen(const glossmith::TMenuProblem& problem);

 private:
  void Choose(const QModelIndex& line);
  // The title and what a screen reader says, in the interface language.
  void NameForReaders();

  void changeEvent(QEvent* event) override;

  TProblemList* problems_;
  QLabel* title_;
  QListView* list_;
};

}  // namespace glossmith
