#pragma once
// The in-memory menu file: named definitions, each an ordered list of entries.
// Nesting is by name only (submenu and include entries name a definition), so
// the model has exactly two levels and may hold cycles of references.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions/shared_text.h"

namespace glossmith {

enum TVPMenuItemType : std::uint8_t {
  itNone = 0,
  itCommand = 1,
  itMenu = 2,
  itSeparator = 3,
  itInclude = 4,
};

class TVPMenuItem;

// Owning list of entries (or of definitions, in TVPMenu).
class TVPMenuItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TVPMenuItem* operator[](int i) const { return items_.at(static_cast<size_t>(i)).get(); }
  int Add(std::unique_ptr<TVPMenuItem> item);

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::unique_ptr<TVPMenuItem>> items_;
};

// A definition (standing in TVPMenu::Items) or an entry of one.
class TVPMenuItem {
 public:
  TVPMenuItemType ItemType = itNone;
  bool IsPlugin = false;
  int Line = 0;  // where the entry or definition stands in the menu file, from 1
  std::string Text;
  std::string ShortCutText;
  // A command's action: the trimmed text after the first '=' of a plain
  // command line; for a plugin call with two or more arguments, the call
  // without its caption; "" otherwise. Pairs entries across menu versions.
  std::string Action;
  // Shared between all entries read under the same nesting state.
  SharedText Condition;
  TVPMenuItem* Parent = nullptr;  // not owning
  TVPMenuItems Items;             // definitions only
};

// The one rule for a submenu, in the model and the previews alike: a submenu
// entry opens the definition it names (an include splices that definition's
// entries in where it stands, making no item).
inline bool OpensSubmenu(const TVPMenuItem& entry) { return entry.ItemType == itMenu; }

class TVPMenu {
 public:
  TVPMenuItems Items;  // definitions in file order; the model only grows

  // The first definition whose name equals `name` byte for byte, or nullptr.
  TVPMenuItem* FindMenu(std::string_view name) const;

 private:
  // First definition per name, covering Items[0, indexed_); definitions added
  // since are indexed on the next lookup.
  // Looked up by views, without making a string of each name asked for.
  struct TNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  mutable std::unordered_map<std::string, TVPMenuItem*, TNameHash, std::equal_to<>> firstByName_;
  mutable int indexed_ = 0;
};

}  // namespace glossmith
