#pragma once
// Which menu texts the thirteen previews show: every command and submenu entry
// reachable from "Main" and the twelve context menus through submenu and
// include entries. Plugin conditions are not consulted, so hidden entries
// count too.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "definitions/menu_model.h"

namespace glossmith {

// "Main" followed by the twelve context menus in panel order.
extern const std::array<std::string_view, 13> kPreviewMenuNames;
// The context menus the browser has, in panel order: kPreviewMenuNames after "Main".
const std::vector<std::string>& ContextMenuNames();

// The one walk of the model's reachable entries, for the texts below and the
// export: from a root definition depth first, entries in order, a submenu or
// include right where its entry stands, as the previews build them. Each
// definition is walked once over all roots, so cycles end and nothing is
// expanded twice; the walk keeps its own stack, so deep nesting is harmless.
class TReachableEntries {
 public:
  using TPath = std::vector<std::string>;  // the root's name, then the texts of the submenu entries above
  using TPlace = size_t;                   // where an entry stands, for PathOf: cheap however deep

  explicit TReachableEntries(const TVPMenu& menus) : menus_(menus) {}

  // Calls visit(entry, place) for each command and submenu entry reachable
  // from definition `rootName` through definitions not walked yet.
  template <typename Visit>
  void Walk(std::string_view rootName, const Visit& visit) {
    Enter(rootName, kNoPlace, rootName);
    while (!stack_.empty()) {
      TFrame& frame = stack_.back();
      if (frame.Next >= frame.Definition->Items.Count()) {
        stack_.pop_back();
        continue;
      }
      const TVPMenuItem& entry = *frame.Definition->Items[frame.Next++];
      const TPlace place = frame.Place;  // Enter may move the frame
      if (entry.ItemType == itCommand || OpensSubmenu(entry)) visit(entry, place);
      if (OpensSubmenu(entry)) {
        Enter(entry.Text, place, entry.Text);
      } else if (entry.ItemType == itInclude) {
        Enter(entry.Text, place, std::nullopt);
      }
    }
  }

  TPath PathOf(TPlace place) const;

 private:
  static constexpr TPlace kNoPlace = static_cast<TPlace>(-1);

  struct TFrame {
    const TVPMenuItem* Definition;
    int Next;
    TPlace Place;  // of its entries
  };
  struct TStep {
    TPlace Above;
    std::string Text;
  };

  // Opens definition `name` unless it is missing or walked already; its
  // entries stand at `place`, one step below when `step` is given.
  void Enter(std::string_view name, TPlace place, std::optional<std::string_view> step);

  const TVPMenu& menus_;
  std::vector<TFrame> stack_;
  std::vector<TStep> steps_;  // each path is a chain of steps, so deep nesting costs no copies
  std::unordered_set<const TVPMenuItem*> walked_;
};

// The distinct entry texts (byte for byte) in the order a preview build first
// meets them.
std::vector<std::string> ReachableTexts(const TVPMenu& menus);
// The same for one preview alone: the texts reachable from definition `name`.
std::vector<std::string> ReachableTextsOf(const TVPMenu& menus, std::string_view name);

}  // namespace glossmith
