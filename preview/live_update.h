#pragma once
// Translating in the previews and switching plugins, applied in place to
// every built item of all thirteen previews, with no rebuild.
#include <QMenuBar>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "preview/preview_context.h"

class QWidget;

namespace glossmith {

class TVPPopups;
class TPreviewItem;

// The roots of the thirteen previews: the menu bar, then the popups in order.
struct TPreviewRoots {
  QMenuBar* MainMenu;
  TVPPopups* Popups;

  void ForEach(const std::function<void(QWidget*)>& visit) const;
};

// What the user answered in the translate box.
struct TAnswer {
  std::string Text;
  bool SameAsOriginal = false;  // the text stays as it is and counts as translated

  TAnswer(std::string text = {}) : Text(std::move(text)) {}  // NOLINT: an answer is its text
  TAnswer(const char* text) : Text(text) {}                  // NOLINT
  static TAnswer Same() {
    TAnswer answer;
    answer.SameAsOriginal = true;
    return answer;
  }
};

// Asks the user for a translation: prompt = original text, the edit filled
// with `caption`. Returns the answer; Cancel returns `caption` unchanged.
using TAskTranslation = std::function<TAnswer(const std::string& prompt, const std::string& caption)>;

// An answer that reached the table: its original, the lines it changed and
// the translation the previews showed before and show after it.
struct TAnswered {
  std::string Original;
  TTableEdit Edit;
  std::string ShownBefore;
  std::string ShownAfter;
};

// Sets caption, status icon and hint of every item below `parentMenu` built
// from an entry whose text is exactly `original`; hidden items included.
void UpdateTranslation(std::string_view original, std::string_view translation, QWidget* parentMenu);
// Re-evaluates the visibility of every item below `parentMenu` that has an entry.
void UpdateVisibility(TPluginEngine& engine, QWidget* parentMenu);

// Stores or removes the answer and updates every preview; an answer equal to
// the original (byte for byte) changes nothing, unless it is "same as original",
// which stores the line original=original.
TAnswered ApplyAnswer(TTranslationTable& table, const TPreviewRoots& roots, const std::string& original,
                      const TAnswer& answer);

// Shows `translation` (empty: untranslated) for `original` in every preview.
void ShowTranslation(const TPreviewRoots& roots, const std::string& original, const std::string& translation);

// A click on a command item: ask, then apply. Nothing when nothing changed.
std::optional<TAnswered> MenuClick(TTranslationTable& table, const TPreviewRoots& roots, const TPreviewItem& item,
                                   const TAskTranslation& ask);

// F2 with `highlighted` as the highlighted item of an open preview menu: acts
// on submenu items only, taking the original text from the item's entry.
std::optional<TAnswered> TranslateSubmenu(TTranslationTable& table, const TPreviewRoots& roots,
                                          const TPreviewItem* highlighted, const TAskTranslation& ask);

// Writes every plugin line (name, checked) into the plugin table in order,
// then updates the visibility of every preview item.
void PluginCheckListClickCheck(TPluginEngine& engine, const std::vector<std::pair<std::string, bool>>& lines,
                               const TPreviewRoots& roots);

}  // namespace glossmith
