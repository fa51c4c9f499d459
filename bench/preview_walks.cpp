/*
 * Tallies command texts in one walk over the previews, then picks the largest count from the
 * tally.
 */
#include "bench/preview_walks.h"

#include <cstdio>
#include <map>

#include "preview/preview_item.h"

namespace glossmith::bench {

std::string MostCommonCommandText(const TPreviewRoots& roots) {
  std::map<std::string, int> uses;
  roots.ForEach([&](QWidget* root) {
    ForEachPreviewItem(root, [&](TPreviewItem& item) {
      if (item.Tag && item.Tag->ItemType == itCommand) ++uses[item.Tag->Text];
    });
  });
  std::string best;
  int bestUses = 0;
  for (const auto& [text, count] : uses) {
    // The map runs in sorted order and a tie does not replace the leader, so with A and B at 3
    // each, A wins on every run.
    if (count > bestUses) {
      best = text;
      bestUses = count;
    }
  }
  std::printf("live update: \"%s\" stands in %d items\n", best.c_str(), bestUses);
  return best;
}

}  // namespace glossmith::bench
