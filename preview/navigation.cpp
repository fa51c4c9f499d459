#include "preview/navigation.h"

#include <QApplication>
#include <QMenu>
#include <optional>
#include <string_view>

#include "preview/codepage.h"
#include "preview/popups.h"
#include "preview/preview_builder.h"
#include "preview/preview_item.h"
#include "preview/reachable_texts.h"

namespace glossmith {

namespace {

// Where an item stands: which of the thirteen previews (0 the menu bar, then
// the popups in panel order) and the submenu items leading to it.
struct TPlace {
  int Root = 0;
  std::vector<TPreviewItem*> Trail;
};

// What qobject_cast tells, for the one class preview items are: comparing the
// class alone spares walking the class tree for each of 100,000 actions.
TPreviewItem* AsItem(QAction* action) {
  return action->metaObject() == &TPreviewItem::staticMetaObject ? static_cast<TPreviewItem*>(action) : nullptr;
}

bool Reachable(const TPreviewItem& item) { return item.Tag && item.Visible() && !item.ShowsAsSeparator(); }

// Visits the reachable items below `menu` in order until visit returns false.
template <typename Visit>
bool WalkMenu(const QWidget* menu, TPlace& place, const Visit& visit) {
  const auto actions = menu->actions();
  for (QAction* action : actions) {
    TPreviewItem* item = AsItem(action);
    if (!item || !Reachable(*item)) continue;
    if (!visit(*item, place)) return false;
    // Only submenu entries have submenus; asking Qt costs more than the entry.
    if (const QMenu* submenu = item->Tag->ItemType == itMenu ? item->menu() : nullptr) {
      place.Trail.push_back(item);
      const bool goOn = WalkMenu(submenu, place, visit);
      place.Trail.pop_back();
      if (!goOn) return false;
    }
  }
  return true;
}

// The whole order: the menu bar, then the popups.
template <typename Visit>
void WalkPreviews(const TPreviewRoots& roots, const Visit& visit) {
  TPlace place;
  if (roots.MainMenu && !WalkMenu(roots.MainMenu, place, visit)) return;
  for (int i = 0; roots.Popups && i < roots.Popups->Count(); ++i) {
    place.Root = i + 1;
    const QWidget* popup = (*roots.Popups)[i]->PopupMenu;
    if (popup && !WalkMenu(popup, place, visit)) return;
  }
}

// The red mark, kept current by every build and answer. A lookup costs more
// than the walk itself, so only marked items are looked up.
bool MarkedUntranslated(const TPreviewItem& item) {
  return item.ImageIndex() == StatusImage(false, item.Tag->IsPlugin);
}

bool Untranslated(const TPreviewItem& item, const TTranslationTable& table) {
  return MarkedUntranslated(item) && table.GetTranslation(item.Tag->Text).empty();
}

QString WithoutAmpersands(QString text) {
  text.remove(QLatin1Char('&'));
  return text;
}

// Searches `text` with its ampersands left out. A find visits every item, so
// the text is copied only when it has an ampersand, into a buffer whose
// memory serves the whole search.
class TAmpersandFreeSearch {
 public:
  explicit TAmpersandFreeSearch(const QString& needle) : needle_(needle) {}

  bool FoundIn(QStringView text) {
    qsizetype ampersand = text.indexOf(QLatin1Char('&'));
    if (ampersand < 0) return text.contains(needle_, Qt::CaseInsensitive);
    buffer_.resize(0);
    qsizetype from = 0;
    for (; ampersand >= 0; ampersand = text.indexOf(QLatin1Char('&'), from)) {
      buffer_.append(text.mid(from, ampersand - from));
      from = ampersand + 1;
    }
    buffer_.append(text.mid(from));
    return buffer_.contains(needle_, Qt::CaseInsensitive);
  }

 private:
  const QString& needle_;
  QString buffer_;
};

// An item without the mark shows its translation, and the action holds it as
// displayed (before the shortcut), so only marked items need the lookup.
bool Matches(const TPreviewItem& item, const TTranslationTable& table, TAmpersandFreeSearch& search) {
  const QString shown = item.text();
  const qsizetype tab = shown.indexOf(QLatin1Char('\t'));
  if (search.FoundIn(QStringView(shown).left(tab < 0 ? shown.size() : tab))) return true;
  if (item.Caption() != item.Tag->Text && search.FoundIn(ToDisplay(item.Tag->Text))) return true;
  if (!MarkedUntranslated(item)) return false;
  const std::string translation = table.GetTranslation(item.Tag->Text);
  return !translation.empty() && translation != item.Caption() && search.FoundIn(ToDisplay(translation));
}

QString RootName(const TPreviewRoots& roots, int root) {
  return ToDisplay(root == 0 ? std::string(kPreviewMenuNames[0]) : (*roots.Popups)[root - 1]->Name);
}

QString PathOf(const TPreviewRoots& roots, const TPlace& place, const TPreviewItem& item) {
  static const QString kSeparator = QStringLiteral(" \u203A ");
  QString path = RootName(roots, place.Root);
  for (const TPreviewItem* above : place.Trail) path += kSeparator + ToDisplay(above->Caption());
  return path + kSeparator + ToDisplay(item.Caption());
}

std::optional<TPlace> PlaceOf(const TPreviewRoots& roots, const TPreviewItem* wanted) {
  std::optional<TPlace> found;
  if (!wanted) return found;
  WalkPreviews(roots, [&](TPreviewItem& item, const TPlace& place) {
    if (&item == wanted) found = place;
    return !found;
  });
  return found;
}

// Closes the open preview menus, innermost first. Other popups (a find
// field's list) are left alone.
void ClosePreviewMenus() {
  QWidget* closed = nullptr;
  while (auto* open = qobject_cast<TPreviewMenu*>(QApplication::activePopupWidget())) {
    if (open == closed) break;  // refused to close; never loop on it
    open->close();
    closed = open;
  }
}

// Highlights each item of `chain` in the menu the one before it opened;
// highlighting a submenu item in an open menu opens its submenu.
void HighlightChain(QMenu* menu, const std::vector<TPreviewItem*>& chain, size_t from) {
  for (size_t i = from; i < chain.size() && menu; ++i) {
    menu->setActiveAction(chain[i]);
    menu = chain[i]->menu();
  }
}

}  // namespace

std::vector<TPreviewItem*> ItemsInOrder(const TPreviewRoots& roots) {
  std::vector<TPreviewItem*> items;
  WalkPreviews(roots, [&](TPreviewItem& item, const TPlace&) {
    items.push_back(&item);
    return true;
  });
  return items;
}

TNavigationStep NextUntranslated(const TPreviewRoots& roots, const TTranslationTable& table,
                                 const TPreviewItem* current) {
  TPreviewItem* firstBefore = nullptr;  // the first untranslated item up to `current`
  TPreviewItem* found = nullptr;
  bool passed = current == nullptr;
  WalkPreviews(roots, [&](TPreviewItem& item, const TPlace&) {
    if (!passed) {
      if (&item == current) {
        passed = true;
        if (!firstBefore && Untranslated(item, table)) firstBefore = &item;
      } else if (!firstBefore && Untranslated(item, table)) {
        firstBefore = &item;
      }
      return true;
    }
    if (Untranslated(item, table)) found = &item;
    return !found;
  });
  if (found) return {found, false};
  // An unreachable `current` counts as the start: nothing wrapped.
  return {firstBefore, passed && current && firstBefore};
}

TNavigationStep PreviousUntranslated(const TPreviewRoots& roots, const TTranslationTable& table,
                                     const TPreviewItem* current) {
  TPreviewItem* lastBefore = nullptr;  // the last untranslated item before `current`
  TPreviewItem* lastFrom = nullptr;    // the last untranslated item from `current` on
  bool passed = false;
  WalkPreviews(roots, [&](TPreviewItem& item, const TPlace&) {
    if (&item == current) passed = true;
    if (Untranslated(item, table)) (passed ? lastFrom : lastBefore) = &item;
    return true;
  });
  if (lastBefore) return {lastBefore, false};
  return {lastFrom, lastFrom != nullptr};
}

std::vector<TFoundItem> FindItems(const TPreviewRoots& roots, const TTranslationTable& table, const QString& text) {
  std::vector<TFoundItem> found;
  const QString needle = WithoutAmpersands(text);
  if (needle.isEmpty()) return found;
  TAmpersandFreeSearch search(needle);
  WalkPreviews(roots, [&](TPreviewItem& item, const TPlace& place) {
    if (Matches(item, table, search)) {
      found.push_back({&item, PathOf(roots, place, item)});
    }
    return true;
  });
  return found;
}

bool RevealItem(const TPreviewRoots& roots, TPreviewItem* item) {
  const std::optional<TPlace> place = PlaceOf(roots, item);
  if (!place) return false;
  ClosePreviewMenus();
  std::vector<TPreviewItem*> chain = place->Trail;
  chain.push_back(item);
  if (place->Root == 0) {
    // A title highlighted on the bar opens its menu.
    roots.MainMenu->setActiveAction(chain.front());
    HighlightChain(chain.front()->menu(), chain, 1);
    return true;
  }
  const TVPPopup& popup = *(*roots.Popups)[place->Root - 1];
  if (!popup.PopupMenu) return false;
  const QPoint at = popup.Panel ? popup.Panel->mapToGlobal(popup.Panel->rect().center()) : QPoint();
  popup.PopupMenu->popup(at);
  HighlightChain(popup.PopupMenu, chain, 0);
  return true;
}

}  // namespace glossmith
