#pragma once
// Checks of the menus as the previews compose them: access keys, shortcuts,
// ellipses and lengths of translations, and submenu or include lines that
// name no definition. GUI-free: the host hands in the displayed menu levels
// (includes spliced in, separators and hidden items left out), so the window
// and glossmith-cli check exactly what the user sees.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_model.h"
#include "inline_list.h"

namespace glossmith {

// An access key is the character after a caption's first single "&" ("&&" is
// a literal ampersand), a double-byte or UTF-8 character whole; there is none
// when that "&" ends the caption or stands before a blank. Keys compare in
// lower case.

// The names of the checks, as glossmith-cli lint prints them.
inline constexpr std::string_view kDuplicateAccessKey = "duplicate-access-key";
inline constexpr std::string_view kLostAccessKey = "lost-access-key";
inline constexpr std::string_view kExtraAccessKey = "extra-access-key";
inline constexpr std::string_view kDuplicateShortcut = "duplicate-shortcut";
inline constexpr std::string_view kEllipsis = "ellipsis";
inline constexpr std::string_view kBadAccessKey = "bad-access-key";
inline constexpr std::string_view kTooLong = "too-long";
inline constexpr std::string_view kUndefinedMenu = "undefined-menu";

// Under which plugin state a problem was found.
inline constexpr std::string_view kAllPluginsOff = "all off";
inline constexpr std::string_view kAllPluginsOn = "all on";
inline constexpr std::string_view kGivenPlugins = "given";

// What the Translate box lets a translator type, in characters as it counts them.
constexpr size_t kMaxTranslationLength = 255;

// One displayed item of a menu level. The texts are views of the host's own
// (the previews hold a hundred thousand items; copying them would cost more
// than the checks), which must stay as they are while the checks run.
struct TCheckedItem {
  std::string_view Original;  // the entry's text
  std::string_view Caption;   // as displayed: the translation, else the original
  bool Translated = false;    // whether Caption is a translation
  std::string ShortCut;       // as the previews show it; empty for none
  const void* Ref = nullptr;  // the host's item, handed back in problems
};

// The captions from a menu's root down to it: "Main" or the context menu's
// name first. Shared, not copied: a level and its thousands of problems name
// the same path.
class TMenuPath {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  TMenuPath() = default;
  TMenuPath(std::vector<std::string> captions);  // NOLINT: implicit, a path is its captions
  TMenuPath(std::initializer_list<std::string> captions) : TMenuPath(std::vector<std::string>(captions)) {}

  const std::vector<std::string>& Captions() const;
  const_iterator begin() const { return Captions().begin(); }
  const_iterator end() const { return Captions().end(); }
  size_t size() const { return Captions().size(); }
  bool empty() const { return Captions().empty(); }
  const std::string& operator[](size_t i) const { return Captions()[i]; }
  const std::string& front() const { return Captions().front(); }

  friend bool operator==(const TMenuPath& a, const TMenuPath& b) {
    return a.captions_ == b.captions_ || a.Captions() == b.Captions();
  }
  friend bool operator==(const TMenuPath& a, const std::vector<std::string>& b) { return a.Captions() == b; }

 private:
  std::shared_ptr<const std::vector<std::string>> captions_;
};

// One displayed menu: the menu bar, a context menu, or a submenu of either.
struct TMenuLevel {
  TMenuPath Path;
  int Tree = 0;  // levels of one tree (the menu bar's, or one context menu's) share it
  std::vector<TCheckedItem> Items;
};

// Texts and Refs belong to the host, like the checked items they come from:
// a problem holds while the menus it was found in stay. Copies of the texts
// in each of tens of thousands of problems took a fifth of the checks' time.
using TProblemTexts = TInlineList<std::string_view, 3>;
using TProblemRefs = TInlineList<const void*, 3>;

struct TMenuProblem {
  std::string_view Check;  // one of the check names above (a view of it, never of a copy)
  TMenuPath Menu;          // the level's path; for text checks the first level showing the text
  std::string Key;         // the access key (lower case) or the shortcut; empty for other checks
  TProblemTexts Texts;     // originals of the items concerned (or a missing name), sorted byte-wise
  std::string Plugins;     // kAllPluginsOff, kAllPluginsOn or kGivenPlugins
  TProblemRefs Refs;       // the host's items concerned, in menu order
  // What Texts views when the texts are no item's (problems of the language
  // file as a whole, which name no menu): held as long as the problem.
  std::shared_ptr<const std::vector<std::string>> OwnTexts = nullptr;
};

struct TCheckReport {
  std::vector<TMenuProblem> Problems;
  int Levels = 0;  // menu levels checked
  int Items = 0;   // items checked
};

// Every check over `levels`, with captions in code page `codePage`, plus the
// submenu and include lines of `menus` that name no definition. Each problem
// carries `plugins`.
TCheckReport CheckMenus(const std::vector<TMenuLevel>& levels, const TVPMenu& menus, int codePage,
                        std::string_view plugins);

// The same checks done tree by tree, each part apart (on a thread of its
// own, say), then joined in tree order into the report CheckMenus gives over
// all their levels. A tree's levels all go to one part.
class TTreeChecks {
 public:
  TTreeChecks(int codePage, std::string_view plugins);
  TTreeChecks(TTreeChecks&&) noexcept;
  ~TTreeChecks();

  // Access keys, shortcuts and translations of whole trees' levels in menu
  // order. The levels may go afterwards; the originals they view may not.
  void Check(const std::vector<TMenuLevel>& levels);

 private:
  friend TCheckReport JoinTreeChecks(std::vector<TTreeChecks>& parts, std::vector<TMenuProblem> undefinedMenus);
  struct TState;
  std::unique_ptr<TState> state_;
};

// The submenu and include lines of `menus` that name no definition, each
// name once. They need no previews, so they may be found beside the trees.
std::vector<TMenuProblem> UndefinedMenus(const TVPMenu& menus, std::string_view plugins);

// The parts' problems in their order (a text's faults where it is shown
// first), then `undefinedMenus`. Empties the parts.
TCheckReport JoinTreeChecks(std::vector<TTreeChecks>& parts, std::vector<TMenuProblem> undefinedMenus);

// Adds the problems of `more` that `into` does not have yet (a fault found under
// both plugin states keeps the label of the first run) and the counts.
void MergeReport(TCheckReport& into, const TCheckReport& more);

}  // namespace glossmith
