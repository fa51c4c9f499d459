#pragma once
// The menu checks run on the built previews: the displayed levels of the
// thirteen previews (visible items only, separators left out) handed to the
// GUI-free checks.
// The window and glossmith-cli share this, so both report the same problems.
#include <string_view>
#include <vector>

#include "checks/menu_checks.h"
#include "platform/code_pages.h"

namespace glossmith {

struct TPreviewRoots;
class TPluginEngine;
class TPreviewItem;

// The displayed levels in menu order: "Main" and its submenus, then each
// context menu and its submenus. Each item's Ref is its TPreviewItem.
std::vector<TMenuLevel> CollectLevels(const TPreviewRoots& roots);

// Every check over the previews as they stand (the current plugin state).
TCheckReport CheckPreviews(const TPreviewRoots& roots, const TVPMenu& menus, int codePage,
                           std::string_view plugins = kGivenPlugins);

// Every check with every plugin off, then with every plugin on, merged (a
// fault found under both is labelled "all off"). The plugin table and the
// previews' visibility are restored afterwards.
TCheckReport CheckAllOffAndAllOn(const TPreviewRoots& roots, const TVPMenu& menus, TPluginEngine& engine, int codePage);

// The preview item a problem names first, or nullptr (undefined-menu names none).
TPreviewItem* FirstItemOf(const TMenuProblem& problem);

}  // namespace glossmith
