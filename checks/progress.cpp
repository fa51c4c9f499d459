/*
 * Counts how many texts have a translation, either once over a given list or as a running count
 * per context menu. SetMenus() stores the texts with a bit mask of the menus that reach each, and
 * Recount() turns those masks into the numbers LeftIn() gives. Recount() sees only the stored
 * texts, so changed menus need SetMenus() again.
 */
#include "progress.h"

#include <bit>
#include <unordered_map>

#include "definitions/reachable_texts.h"

namespace glossmith {

namespace {

bool IsTranslated(const std::string& text, const TTranslationTable& table) {
  return !table.GetTranslation(text).empty();
}

}  // namespace

size_t PercentTranslated(size_t translated, size_t texts) {
  if (texts == 0) return 100;
  return translated * 100 / texts;
}

TProgress CountProgress(const std::vector<std::string>& texts, const TTranslationTable& table) {
  TProgress progress;
  progress.Texts = texts.size();
  for (const std::string& text : texts) {
    if (!IsTranslated(text, table)) progress.Untranslated.push_back(text);
  }
  progress.Translated = texts.size() - progress.Untranslated.size();
  progress.Percent = PercentTranslated(progress.Translated, progress.Texts);
  return progress;
}

void TProgressCounter::SetMenus(const TVPMenu& menus, const TTranslationTable& table) {
  texts_ = ReachableTexts(menus);
  reachedFrom_.assign(texts_.size(), 0);
  // The keys are views into texts_, which must not change while the map is in use.
  std::unordered_map<std::string_view, size_t> indexOf;
  indexOf.reserve(texts_.size());
  for (size_t i = 0; i < texts_.size(); ++i) indexOf.emplace(texts_[i], i);
  for (size_t menu = 0; menu < kContextMenus; ++menu) {
    for (const std::string& text : ReachableTextsOf(menus, kPreviewMenuNames[menu + 1])) {
      reachedFrom_[indexOf.at(text)] |= static_cast<std::uint16_t>(1u << menu);
    }
  }
  Recount(table);
}

void TProgressCounter::Recount(const TTranslationTable& table) {
  translated_ = 0;
  left_.fill(0);
  for (size_t i = 0; i < texts_.size(); ++i) {
    if (IsTranslated(texts_[i], table)) {
      ++translated_;
      continue;
    }
    // Each round counts the lowest set bit and then clears it: 0b101 adds one to left_[0], becomes
    // 0b100 and adds one to left_[2].
    for (std::uint16_t menus = reachedFrom_[i]; menus != 0; menus &= static_cast<std::uint16_t>(menus - 1)) {
      ++left_[static_cast<size_t>(std::countr_zero(menus))];
    }
  }
}

size_t TProgressCounter::LeftIn(std::string_view contextMenuName) const {
  for (size_t menu = 0; menu < kContextMenus; ++menu) {
    if (kPreviewMenuNames[menu + 1] == contextMenuName) return left_[menu];
  }
  return 0;
}

}  // namespace glossmith
