#pragma once
// The menu texts of a menu file, as far as comparing two versions of it needs
// them: every reachable command and submenu entry with its definition, its
// action and its caption, and which definitions include which. Kept beside a
// language file so that a later load can tell what changed since its save.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_model.h"

namespace glossmith {

struct TMenuText {
  std::string Definition;  // the definition the entry stands in
  std::string Action;      // commands: what it runs ("" when nothing pairs it)
  std::string Caption;     // submenus: the name of the definition it opens
  bool Submenu = false;
};

struct TMenuInclude {
  std::string Definition;
  std::string Included;
};

struct TMenuTexts {
  std::vector<TMenuText> Entries;  // in the order the previews meet them
  std::vector<TMenuInclude> Includes;

  bool operator==(const TMenuTexts&) const = default;
};

bool operator==(const TMenuText& a, const TMenuText& b);
bool operator==(const TMenuInclude& a, const TMenuInclude& b);

// What the thirteen previews reach, plugin conditions ignored.
TMenuTexts MenuTextsOf(const TVPMenu& menus);

// One record a line, each field with '%', TAB, CR, LF and NUL written as %XX.
std::string MenuTextsFileText(const TMenuTexts& texts);
// The texts back, or none when `bytes` is not such a text.
std::optional<TMenuTexts> ReadMenuTexts(std::string_view bytes);

}  // namespace glossmith
