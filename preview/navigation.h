#pragma once
// Moving through the built previews as a translator does: to the next or
// previous untranslated item, to the items a find matches, and opening the
// preview an item lives in with the item highlighted.
//
// Everything goes in one order: the menu bar first, then the twelve context
// menus in panel order; inside a menu depth first in display order, a
// submenu item before the items of its submenu. Only what the user can reach
// now counts: visible items (the current plugin state), never the items of a
// hidden submenu, never separators.
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "preview/live_update.h"
#include "preview/reachable_items.h"

namespace glossmith {

class TPreviewItem;

struct TNavigationStep {
  TPreviewItem* Item = nullptr;  // none when nothing reachable is untranslated
  bool Wrapped = false;          // the search went past the end (or the start) of the order
};

// Every reachable item, in the order above.
std::vector<TPreviewItem*> ItemsInOrder(const TPreviewRoots& roots);

// An item is untranslated when the table has no translation for its entry's
// text, the test the red mark shows. `current` null means before the first
// item (Next) or after the last (Previous); so does an item no longer
// reachable. When `current` is the only untranslated item, it is the answer,
// wrapped.
// `wanted`, when given, narrows the search to the texts it accepts.
using TTextWanted = std::function<bool(const std::string&)>;
TNavigationStep NextUntranslated(const TPreviewRoots& roots, const TTranslationTable& table,
                                 const TPreviewItem* current, const TTextWanted& wanted = {});
TNavigationStep PreviousUntranslated(const TPreviewRoots& roots, const TTranslationTable& table,
                                     const TPreviewItem* current, const TTextWanted& wanted = {});

struct TFoundItem {
  TPreviewItem* Item;
  QString Path;  // "Main › &File › &Open...": the preview's name, then the captions shown
};

// The items whose original or translation contains `text` as displayed,
// letter case and every "&" ignored; an empty text finds nothing.
std::vector<TFoundItem> FindItems(const TPreviewRoots& roots, const TTranslationTable& table, const QString& text);

// FindItems for a find field: the reachable items' texts, case-folded and
// without "&", are gathered on the first find and searched by every later
// one, so a keystroke scans prepared text instead of walking the previews.
// The owner calls Invalidate after anything that changes what the previews
// show (an answer, undo, refresh, plugin switch, code page). An item deleted
// meanwhile is never handed out: finding one rebuilds the index.
class TFindIndex {
 public:
  std::vector<TFoundItem> Find(const TPreviewRoots& roots, const TTranslationTable& table, const QString& text);
  void Invalidate() { built_ = false; }

 private:
  struct TEntry {
    QPointer<TPreviewItem> Item;
    qsizetype Start = 0;  // where its texts begin in texts_
    int Root = 0;         // as in the order above: 0 the menu bar, then the popups
    int Parent = -1;      // the entry of the submenu item it lives under
  };

  void Build(const TPreviewRoots& roots, const TTranslationTable& table);
  bool Collect(const TPreviewRoots& roots, const QString& needle, std::vector<TFoundItem>& found) const;
  QString PathOf(const TPreviewRoots& roots, size_t entry) const;

  bool built_ = false;
  QString texts_;  // every entry's texts, each followed by a NUL, which no text holds
  std::vector<TEntry> entries_;
};

// Where the items showing `original` (byte for byte) stand, in the order
// above: "Main › &File › &Open..." for each, the captions as shown.
std::vector<QString> PathsOfText(const TPreviewRoots& roots, std::string_view original);

// Where `item` stands among the previews; none when no preview holds it.
std::optional<TPreviewPlace> PlaceOf(const TPreviewRoots& roots, const TPreviewItem* item);

// Closes the open preview menus, then opens the preview `item` lives in: the
// menu bar's menu with every submenu on the way open, or the context menu at
// its panel, with `item` highlighted, so that Enter acts on it. A submenu
// item shows its submenu with nothing in it highlighted. Returns false, and
// opens nothing, when `item` is not reachable.
bool RevealItem(const TPreviewRoots& roots, TPreviewItem* item);

}  // namespace glossmith
