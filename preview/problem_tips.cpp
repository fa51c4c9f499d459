/*
 * Builds an item's tooltip from the shared problem list only when it is asked for. Show swaps the
 * list and drops the index; the first TipOf for a preview item after that builds the sorted index,
 * and later calls just search it.
 */
#include "problem_tips.h"

#include <algorithm>

#include "checks/problem_texts.h"
#include "preview_item.h"

namespace glossmith {

void TProblemTips::Show(TSharedProblems problems, int codePage, TTranslationLookup translationOf) {
  problems_ = std::move(problems);
  codePage_ = codePage;
  translationOf_ = std::move(translationOf);
  byItem_.clear();
  indexed_ = false;
}

const std::vector<TMenuProblem>& TProblemTips::Problems() const {
  static const std::vector<TMenuProblem> none;
  return problems_ ? *problems_ : none;
}

const TProblemTips::TByItem& TProblemTips::ByItem() const {
  if (indexed_) return byItem_;
  const std::vector<TMenuProblem>& problems = Problems();
  for (size_t i = 0; i < problems.size(); ++i) {
    for (const void* ref : problems[i].Refs) byItem_.emplace_back(ref, i);
  }
  std::sort(byItem_.begin(), byItem_.end());
  indexed_ = true;
  return byItem_;
}

QString TProblemTips::TipOf(const QAction* item) const {
  const void* ref = AsPreviewItem(item);
  if (!ref) return {};
  const TByItem& byItem = ByItem();
  // Zero is the smallest problem number, so the search lands on the item's first pair. With pairs
  // (A,2), (B,0), (B,5), looking up B starts at (B,0) and joins the sentences of problems 0 and 5.
  const auto first = std::lower_bound(byItem.begin(), byItem.end(), std::pair<const void*, size_t>(ref, 0));
  QString tip;
  for (auto it = first; it != byItem.end() && it->first == ref; ++it) {
    if (!tip.isEmpty()) tip += QLatin1Char('\n');
    tip += ProblemText(Problems()[it->second], translationOf_, codePage_);
  }
  return tip;
}

}  // namespace glossmith
