#include "problem_tips.h"

#include <algorithm>

#include "checks/problem_texts.h"
#include "preview_item.h"

namespace glossmith {

void TProblemTips::Show(std::vector<TMenuProblem> problems, int codePage, TTranslationLookup translationOf) {
  problems_ = std::move(problems);
  codePage_ = codePage;
  translationOf_ = std::move(translationOf);
  byItem_.clear();
  for (size_t i = 0; i < problems_.size(); ++i) {
    for (const void* ref : problems_[i].Refs) byItem_.emplace_back(ref, i);
  }
  std::sort(byItem_.begin(), byItem_.end());
}

QString TProblemTips::TipOf(const QAction* item) const {
  const void* ref = AsPreviewItem(item);
  if (!ref) return {};
  const auto first = std::lower_bound(byItem_.begin(), byItem_.end(), std::pair<const void*, size_t>(ref, 0));
  QString tip;
  for (auto it = first; it != byItem_.end() && it->first == ref; ++it) {
    if (!tip.isEmpty()) tip += QLatin1Char('\n');
    tip += ProblemText(problems_[it->second], translationOf_, codePage_);
  }
  return tip;
}

}  // namespace glossmith
