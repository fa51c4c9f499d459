#pragma once
// Which menu texts the thirteen previews show: every command and submenu entry
// reachable from "Main" and the twelve context menus through submenu and
// include entries. Plugin conditions are not consulted, so hidden entries
// count too.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_model.h"

namespace glossmith {

// "Main" followed by the twelve context menus in panel order.
extern const std::array<std::string_view, 13> kPreviewMenuNames;
// The context menus the browser has, in panel order: kPreviewMenuNames after "Main".
const std::vector<std::string>& ContextMenuNames();

// The distinct entry texts (byte for byte) in the order a preview build first
// meets them. Each definition is walked once, so cycles end and nothing is
// expanded twice; the walk keeps its own stack, so deep nesting is harmless.
std::vector<std::string> ReachableTexts(const TVPMenu& menus);
// The same for one preview alone: the texts reachable from definition `name`.
std::vector<std::string> ReachableTextsOf(const TVPMenu& menus, std::string_view name);

}  // namespace glossmith
