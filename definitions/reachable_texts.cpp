/*
 * Collects the distinct texts a depth-first walk meets from one or more root menus. Enter opens a
 * definition on the walk's stack and records the step leading to it; PathOf turns such steps back
 * into a path. One walker serves all roots of a call, so its set of walked definitions carries
 * over between them.
 */
#include "reachable_texts.h"

#include <algorithm>
#include <unordered_set>

namespace glossmith {

const std::array<std::string_view, 13> kPreviewMenuNames = {
    "Main",
    "DocumentPopup",
    "DocumentImagePopup",
    "TextPopup",
    "LinkPopup",
    "ImagePopup",
    "ImageLinkPopup",
    "FrameDocumentPopup",
    "FrameDocumentImagePopup",
    "FrameLinkPopup",
    "FrameImagePopup",
    "FrameImageLinkPopup",
    "LayerButtonPopup",
};

const std::vector<std::string>& ContextMenuNames() {
  static const std::vector<std::string> names(kPreviewMenuNames.begin() + 1, kPreviewMenuNames.end());
  return names;
}

void TReachableEntries::Enter(std::string_view name, TPlace place, std::optional<std::string_view> step) {
  const TVPMenuItem* definition = menus_.FindMenu(name);
  // Marked before its entries are visited, so a menu that includes itself is refused here. A
  // missing or walked name adds no step either.
  if (!definition || !walked_.insert(definition).second) return;
  // An include gives no step: its entries keep the place of the entry that includes them.
  if (step) {
    steps_.push_back({place, std::string(*step)});
    place = steps_.size() - 1;
  }
  stack_.push_back({definition, 0, place});
}

TReachableEntries::TPath TReachableEntries::PathOf(TPlace place) const {
  TPath path;
  // Climbs from the innermost step: with steps 0 "Main" and 1 "Links" above it, place 1 yields
  // Links, Main, hence the reversal.
  for (TPlace at = place; at != kNoPlace; at = steps_[at].Above) path.push_back(steps_[at].Text);
  std::reverse(path.begin(), path.end());
  return path;
}

namespace {

// The distinct texts of what the walk visits, from the roots given.
template <typename Roots>
std::vector<std::string> TextsFrom(const TVPMenu& menus, const Roots& roots) {
  TReachableEntries walk(menus);
  std::unordered_set<std::string> seen;
  std::vector<std::string> texts;
  for (const std::string_view root : roots) {
    walk.Walk(root, [&](const TVPMenuItem& entry, TReachableEntries::TPlace) {
      // Different definitions may hold entries of equal text; the first one met sets the order.
      if (seen.insert(entry.Text).second) texts.push_back(entry.Text);
    });
  }
  return texts;
}

}  // namespace

std::vector<std::string> ReachableTexts(const TVPMenu& menus) { return TextsFrom(menus, kPreviewMenuNames); }

std::vector<std::string> ReachableTextsOf(const TVPMenu& menus, std::string_view name) {
  return TextsFrom(menus, std::array<std::string_view, 1>{name});
}

}  // namespace glossmith
