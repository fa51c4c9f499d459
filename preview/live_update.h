#pragma once
// Translating in the previews and switching plugins, applied in place to
// every built item of all thirteen previews, with no rebuild.
#include <QMenuBar>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "preview/preview_context.h"

class QWidget;

namespace glossmith {

class TVPPopups;
class TPreviewItem;
class TPreviewIndex;

// The roots of the thirteen previews: the menu bar, then the popups in order.
struct TPreviewRoots {
  QMenuBar* MainMenu;
  TVPPopups* Popups;
  // The items as listed after the last build, when the owner keeps a list:
  // the walks below read it instead of asking Qt's menus.
  TPreviewIndex* Index = nullptr;

  void ForEach(const std::function<void(QWidget*)>& visit) const;
};

// Sets caption, status icon and hint of every item below `parentMenu` built
// from an entry whose text is exactly `original`; hidden items included.
void UpdateTranslation(std::string_view original, std::string_view translation, QWidget* parentMenu);
// Re-evaluates the visibility of every item below `parentMenu` that has an entry.
void UpdateVisibility(TPluginEngine& engine, QWidget* parentMenu);

// Shows `translation` (empty: untranslated) for `original` in every preview.
void ShowTranslation(const TPreviewRoots& roots, const std::string& original, const std::string& translation);

// Writes every plugin line (name, on) into the plugin table in order, then
// updates the visibility of every preview item.
void SwitchPlugins(TPluginEngine& engine, const std::vector<std::pair<std::string, bool>>& lines,
                   const TPreviewRoots& roots);

}  // namespace glossmith
