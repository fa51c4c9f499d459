#pragma once
// Builds menu definitions into preview menus: captions from the translation
// table (or the entry's text), status icons, shortcuts, visibility from the
// plugin conditions; submenus expand into real submenus and includes splice
// the included entries in place.
//
// The expansion is bounded: a definition is not expanded again inside its own
// expansion (menu files may contain cycles), nesting stops at kMaxNesting, and
// one build makes at most `itemLimit` items and visits at most
// kEntriesPerItem times as many entries (inclusions make no items, so a tree
// of empty inclusions would otherwise be walked without end), so hostile
// files cannot exhaust memory, time or the stack. Qt checks every action
// added to a menu against those already there, so filling one menu costs the
// square of its size: one menu holds at most kMaxItemsPerMenu items, and the
// build goes on with the next menu. Each kind of cut is reported once in the
// debug log.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "preview/preview_context.h"
#include "preview/shortcut_text.h"

class QMenuBar;
class QWidget;

namespace glossmith {

class TVPPopups;
class TPreviewIndex;
class TPreviewItem;

class TPreviewBuilder {
 public:
  static constexpr int kDefaultItemLimit = 200000;
  static constexpr int kMaxNesting = 200;
  static constexpr long long kEntriesPerItem = 8;
  static constexpr int kMaxItemsPerMenu = 10000;

  // Lists every item it makes in `listing`, when given one.
  explicit TPreviewBuilder(const TPreviewContext& context, int itemLimit = kDefaultItemLimit,
                           TPreviewIndex* listing = nullptr);

  // Builds definition `name` into the top level of `menu` (a QMenuBar or a QMenu).
  void BuildMenu(QWidget* menu, std::string_view name);
  void BuildMenuItems(QWidget* parentMenu, std::string_view name);
  void BuildMenuItem(QWidget* parentMenu, const TVPMenuItem& entry);

  int ItemCount() const { return items_; }

 private:
  bool EnterDefinition(const TVPMenuItem& definition);
  void LeaveDefinition(const TVPMenuItem& definition);
  bool MayAddItem(std::string_view definitionName);
  bool MayVisitEntry(const TVPMenuItem& entry);
  bool MenuHasRoom(QWidget* parentMenu, std::string_view definitionName);
  TPreviewItem* NewItem(QWidget* parentMenu, std::string caption, std::optional<TShortCut> shortCut = std::nullopt);
  static std::string_view DefinitionName(const TVPMenuItem& entry);
  void BuildSeparator(QWidget* parentMenu, const TVPMenuItem& entry);
  void BuildCaptioned(QWidget* parentMenu, const TVPMenuItem& entry);
  void BuildInclude(QWidget* parentMenu, const TVPMenuItem& entry);
  void LogOnce(bool& logged, const std::string& line);
  size_t List(TPreviewItem& item);

  const TPreviewContext& context_;
  const int itemLimit_;
  int items_ = 0;
  long long entriesVisited_ = 0;
  int nesting_ = 0;
  int depth_ = 0;  // of the menu being built: 0 for a preview's top level
  TPreviewIndex* listing_;
  bool stopped_ = false;
  bool limitLogged_ = false;
  bool visitLimitLogged_ = false;
  bool menuLimitLogged_ = false;
  bool cycleLogged_ = false;
  bool nestingLogged_ = false;
  std::unordered_set<const TVPMenuItem*> expanding_;
};

// Removes every preview item and submenu from `menu`, placeholders included.
void ClearPreview(QWidget* menu);

// Rebuilds all thirteen previews: "Main" into the menu bar, each context-menu
// definition into its panel's popup menu, and lists their items in
// `listing` when given one (its old list names the items removed: cleared
// first). Returns the number of items built.
int RefreshPreviews(const TPreviewContext& context, QMenuBar* mainMenu, TVPPopups& popups,
                    int itemLimit = TPreviewBuilder::kDefaultItemLimit, TPreviewIndex* listing = nullptr);

}  // namespace glossmith
