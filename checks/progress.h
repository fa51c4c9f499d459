#pragma once
// How much of the previews' text is translated, counted one way for the
// window and glossmith-cli check: over the distinct texts the previews show
// (hidden items included, whatever the plugins), a text counting as
// translated when the table gives it a non-empty translation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_model.h"
#include "translations/translation_table.h"

namespace glossmith {

struct TProgress {
  size_t Texts = 0;
  size_t Translated = 0;
  std::vector<std::string> Untranslated;  // in the order of the texts counted
  size_t Percent = 100;
};

// Rounded down, so that 100 means every text is translated; no texts at all
// count as done.
size_t PercentTranslated(size_t translated, size_t texts);

TProgress CountProgress(const std::vector<std::string>& texts, const TTranslationTable& table);

// The window's running count. The texts depend on the menu file alone, so
// they are collected once per load; after an answer, an undo or a redo only
// the lookups are repeated.
class TProgressCounter {
 public:
  static constexpr size_t kContextMenus = 12;

  // Collects the texts of all thirteen previews and of each context menu,
  // then counts them: after load files and refresh.
  void SetMenus(const TVPMenu& menus, const TTranslationTable& table);
  // Looks every text up again: after an answer, an undo or a redo.
  void Recount(const TTranslationTable& table);

  size_t Texts() const { return texts_.size(); }
  size_t Translated() const { return translated_; }
  size_t Percent() const { return PercentTranslated(translated_, texts_.size()); }
  // Distinct untranslated texts reachable from the context menu of that
  // name; 0 for a name that is none of the twelve.
  size_t LeftIn(std::string_view contextMenuName) const;

 private:
  std::vector<std::string> texts_;
  std::vector<std::uint16_t> reachedFrom_;  // per text: bit i set when context menu i reaches it
  std::array<size_t, kContextMenus> left_{};
  size_t translated_ = 0;
};

}  // namespace glossmith
