#pragma once
// The problems the checks found, by preview item, for the items' tooltips.
// A tooltip is described only when it is shown: describing tens of
// thousands of problems and setting as many tooltips after every change
// took longer than finding the problems.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "checks/menu_checks.h"
#include "checks/problem_sentences.h"
#include "platform/code_pages.h"

class QAction;

namespace glossmith {

// The problems shown, one vector shared by everything that shows them:
// copies of tens of thousands of problems cost more than showing them.
using TSharedProblems = std::shared_ptr<const std::vector<TMenuProblem>>;

class TProblemTips {
 public:
  // The problems shown from now on (none for nullptr), captions through
  // `codePage`; their Refs are preview items. With `translationOf` the
  // sentences tell translated texts from those not yet translated.
  void Show(TSharedProblems problems, int codePage, TTranslationLookup translationOf = {});
  const std::vector<TMenuProblem>& Problems() const;
  const TSharedProblems& Shared() const { return problems_; }

  // One sentence per problem naming `item` (ProblemText), in the problems'
  // order, in the interface language; empty for an item without problems.
  QString TipOf(const QAction* item) const;

 private:
  using TByItem = std::vector<std::pair<const void*, size_t>>;  // (item, problem), sorted
  // Made at the first tooltip after a Show: most shown problems are
  // replaced before anyone hovers an item.
  const TByItem& ByItem() const;

  TSharedProblems problems_;
  int codePage_ = kWesternCodePage;
  TTranslationLookup translationOf_;
  mutable TByItem byItem_;
  mutable bool indexed_ = false;
};

}  // namespace glossmith
