#pragma once
// The problems the checks found, by preview item, for the items' tooltips.
// A tooltip is described only when it is shown: describing tens of
// thousands of problems and setting as many tooltips after every change
// took longer than finding the problems.
#include <QString>
#include <utility>
#include <vector>

#include "checks/menu_checks.h"
#include "checks/problem_sentences.h"
#include "platform/code_pages.h"

class QAction;

namespace glossmith {

class TProblemTips {
 public:
  // The problems shown from now on, captions through `codePage`; their Refs
  // are preview items. With `translationOf` the sentences tell translated
  // texts from those not yet translated.
  void Show(std::vector<TMenuProblem> problems, int codePage, TTranslationLookup translationOf = {});
  const std::vector<TMenuProblem>& Problems() const { return problems_; }

  // One sentence per problem naming `item` (ProblemText), in the problems'
  // order, in the interface language; empty for an item without problems.
  QString TipOf(const QAction* item) const;

 private:
  std::vector<TMenuProblem> problems_;
  int codePage_ = kWesternCodePage;
  TTranslationLookup translationOf_;
  std::vector<std::pair<const void*, size_t>> byItem_;  // (item, problem), sorted
};

}  // namespace glossmith
