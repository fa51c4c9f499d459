#pragma once
// The menu texts of a menu file, as far as comparing two versions of it needs
// them: every reachable command and submenu entry with its definition, its
// action and its caption, and which definitions include which. Kept beside a
// language file so that a later load can tell what changed since its save.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_model.h"

namespace glossmith {

// Texts are views: into the model they were taken from, or into the
// texts' own storage when read from a file. Copying a model's texts would
// cost more than comparing them.
struct TMenuText {
  std::string_view Definition;  // the definition the entry stands in
  std::string_view Action;      // commands: what it runs ("" when nothing pairs it)
  std::string_view Caption;     // submenus: the name of the definition it opens
  bool Submenu = false;

  bool operator==(const TMenuText&) const = default;
};

struct TMenuInclude {
  std::string_view Definition;
  std::string_view Included;

  bool operator==(const TMenuInclude&) const = default;
};

struct TMenuTexts {
  std::vector<TMenuText> Entries;  // in the order the previews meet them
  std::vector<TMenuInclude> Includes;
  std::shared_ptr<const std::string> Storage;  // what read texts point into; none for a model's

  bool operator==(const TMenuTexts& other) const { return Entries == other.Entries && Includes == other.Includes; }
};

// What the thirteen previews reach, plugin conditions ignored. The texts
// point into `menus`, which must outlive them.
TMenuTexts MenuTextsOf(const TVPMenu& menus);

// One record a line, each field with '%', TAB, CR, LF and NUL written as %XX.
std::string MenuTextsFileText(const TMenuTexts& texts);
// The texts back, or none when `bytes` is not such a text.
std::optional<TMenuTexts> ReadMenuTexts(std::string_view bytes);

}  // namespace glossmith
