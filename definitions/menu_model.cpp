/*
 * Appends items to an owning list and finds definitions by name through an index extended on
 * demand.
 */
#include "definitions/menu_model.h"

namespace glossmith {

int TVPMenuItems::Add(std::unique_ptr<TVPMenuItem> item) {
  items_.push_back(std::move(item));
  return Count() - 1;
}

TVPMenuItem* TVPMenu::FindMenu(std::string_view name) const {
  for (; indexed_ < Items.Count(); ++indexed_) {
    TVPMenuItem* definition = Items[indexed_];
    // Keeps the earlier definition when a name comes twice.
    firstByName_.try_emplace(definition->Text, definition);
  }
  const auto found = firstByName_.find(name);
  return found == firstByName_.end() ? nullptr : found->second;
}

}  // namespace glossmith
