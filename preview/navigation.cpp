#include "navigation.h"

#include <QApplication>
#include <QMenu>
#include <optional>
#include <string_view>

#include "definitions/reachable_texts.h"
#include "platform/case_folding.h"
#include "platform/code_page_display.h"
#include "popups.h"
#include "preview_item.h"
#include "reachable_items.h"

namespace glossmith {

namespace {

// The red mark, kept current by every build and answer. A lookup costs more
// than the walk itself, so only marked items are looked up.
bool MarkedUntranslated(const TPreviewItem& item) { return MarksUntranslated(item.StatusIcon()); }

bool Untranslated(const TPreviewItem& item, const TTranslationTable& table) {
  return MarkedUntranslated(item) && table.GetTranslation(item.Tag->Text).empty();
}

// Folding the texts and the needle once, as the menu checks fold access
// keys, lets every later search compare exactly. The "&" go first, as the
// find ignores them.
void AppendSearchable(QStringView text, QString& into) {
  QString plain = text.toString();
  plain.remove(QLatin1Char('&'));
  const std::u16string folded = FoldCase(
      std::u16string_view(reinterpret_cast<const char16_t*>(plain.utf16()), static_cast<size_t>(plain.size())));
  into.append(reinterpret_cast<const QChar*>(folded.data()), static_cast<qsizetype>(folded.size()));
}

QString Searchable(QStringView text) {
  QString searchable;
  AppendSearchable(text, searchable);
  return searchable;
}

// What a find searches in an item, as displayed: the caption shown (before
// the shortcut), the original when the item shows a translation, and the
// translation of a marked item (the mark may be stale). An item without the
// mark shows its translation, so only marked items need the lookup.
std::vector<QString> SearchedTexts(const TPreviewItem& item, const TTranslationTable& table) {
  const QString shown = item.text();
  const qsizetype tab = shown.indexOf(QLatin1Char('\t'));
  std::vector<QString> texts{tab < 0 ? shown : shown.left(tab)};
  if (item.Caption() != item.Tag->Text) texts.push_back(ToDisplay(item.Tag->Text));
  if (MarkedUntranslated(item)) {
    const std::string translation = table.GetTranslation(item.Tag->Text);
    if (!translation.empty() && translation != item.Caption()) texts.push_back(ToDisplay(translation));
  }
  return texts;
}

// Between the captions of a path: "Main › &File › &Open...".
const QString& PathSeparator() {
  static const QString separator = QStringLiteral(" \u203A ");
  return separator;
}

QString RootName(const TPreviewRoots& roots, int root) {
  return ToDisplay(root == 0 ? std::string(kPreviewMenuNames[0]) : (*roots.Popups)[root - 1]->Name);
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

std::optional<TPreviewPlace> PlaceOf(const TPreviewRoots& roots, const TPreviewItem* wanted) {
  std::optional<TPreviewPlace> found;
  if (!wanted) return found;
  WalkReachablePreviews(roots, [&](TPreviewItem& item, const TPreviewPlace& place) {
    if (&item == wanted) found = place;
    return !found;
  });
  return found;
}

std::vector<TPreviewItem*> ItemsInOrder(const TPreviewRoots& roots) {
  std::vector<TPreviewItem*> items;
  WalkReachablePreviews(roots, [&](TPreviewItem& item, const TPreviewPlace&) {
    items.push_back(&item);
    return true;
  });
  return items;
}

TNavigationStep NextUntranslated(const TPreviewRoots& roots, const TTranslationTable& table,
                                 const TPreviewItem* current, const TTextWanted& wanted) {
  const auto Untranslated = [&](const TPreviewItem& item, const TTranslationTable& in) {
    return glossmith::Untranslated(item, in) && (!wanted || wanted(item.Tag->Text));
  };
  TPreviewItem* firstBefore = nullptr;  // the first untranslated item up to `current`
  TPreviewItem* found = nullptr;
  bool passed = current == nullptr;
  WalkReachablePreviews(roots, [&](TPreviewItem& item, const TPreviewPlace&) {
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
                                     const TPreviewItem* current, const TTextWanted& wanted) {
  const auto Untranslated = [&](const TPreviewItem& item, const TTranslationTable& in) {
    return glossmith::Untranslated(item, in) && (!wanted || wanted(item.Tag->Text));
  };
  TPreviewItem* lastBefore = nullptr;  // the last untranslated item before `current`
  TPreviewItem* lastFrom = nullptr;    // the last untranslated item from `current` on
  bool passed = false;
  WalkReachablePreviews(roots, [&](TPreviewItem& item, const TPreviewPlace&) {
    if (&item == current) passed = true;
    if (Untranslated(item, table)) (passed ? lastFrom : lastBefore) = &item;
    return true;
  });
  if (lastBefore) return {lastBefore, false};
  return {lastFrom, lastFrom != nullptr};
}

std::vector<TFoundItem> FindItems(const TPreviewRoots& roots, const TTranslationTable& table, const QString& text) {
  TFindIndex index;
  return index.Find(roots, table, text);
}

std::vector<TFoundItem> TFindIndex::Find(const TPreviewRoots& roots, const TTranslationTable& table,
                                         const QString& text) {
  std::vector<TFoundItem> found;
  const QString needle = Searchable(text);
  // No displayed text holds a NUL, so a needle with one finds nothing.
  if (needle.isEmpty() || needle.contains(QChar(0))) return found;
  if (!built_) Build(roots, table);
  if (!Collect(roots, needle, found)) {
    found.clear();
    Build(roots, table);
    Collect(roots, needle, found);
  }
  return found;
}

void TFindIndex::Build(const TPreviewRoots& roots, const TTranslationTable& table) {
  texts_.clear();
  entries_.clear();
  std::vector<int> openAt;  // the entry of the last item seen at each depth
  WalkReachablePreviews(roots, [&](TPreviewItem& item, const TPreviewPlace& place) {
    const size_t depth = place.Trail.size();
    const int parent = depth > 0 ? openAt[depth - 1] : -1;
    openAt.resize(depth);
    openAt.push_back(static_cast<int>(entries_.size()));
    entries_.push_back({&item, texts_.size(), place.Root, parent});
    for (const QString& shown : SearchedTexts(item, table)) {
      AppendSearchable(shown, texts_);
      texts_ += QChar(0);
    }
    return true;
  });
  built_ = true;
}

// False when an item found was deleted since the index was built.
bool TFindIndex::Collect(const TPreviewRoots& roots, const QString& needle, std::vector<TFoundItem>& found) const {
  const QStringView all(texts_);
  size_t entry = 0;
  for (qsizetype at = all.indexOf(needle); at >= 0;) {
    while (entry + 1 < entries_.size() && entries_[entry + 1].Start <= at) ++entry;
    QString path = PathOf(roots, entry);
    if (path.isEmpty()) return false;
    found.push_back({entries_[entry].Item.data(), std::move(path)});
    // One result per item: go on after its last text.
    at = entry + 1 < entries_.size() ? all.indexOf(needle, entries_[entry + 1].Start) : -1;
  }
  return true;
}

// Empty when the item or a submenu item above it is gone.
QString TFindIndex::PathOf(const TPreviewRoots& roots, size_t entry) const {
  QString path;
  for (int at = static_cast<int>(entry); at >= 0; at = entries_[static_cast<size_t>(at)].Parent) {
    const TPreviewItem* item = entries_[static_cast<size_t>(at)].Item.data();
    if (!item) return QString();
    path = PathSeparator() + ToDisplay(item->Caption()) + path;
  }
  const int root = entries_[entry].Root;
  if (root > 0 && (!roots.Popups || root > roots.Popups->Count())) return QString();
  return RootName(roots, root) + path;
}

std::vector<QString> PathsOfText(const TPreviewRoots& roots, std::string_view original) {
  std::vector<QString> paths;
  WalkReachablePreviews(roots, [&](TPreviewItem& item, const TPreviewPlace& place) {
    if (item.Tag->Text != original) return true;
    QString path = RootName(roots, place.Root);
    for (const TPreviewItem* above : place.Trail) path += PathSeparator() + ToDisplay(above->Caption());
    paths.push_back(path + PathSeparator() + ToDisplay(item.Caption()));
    return true;
  });
  return paths;
}

bool RevealItem(const TPreviewRoots& roots, TPreviewItem* item) {
  const std::optional<TPreviewPlace> place = PlaceOf(roots, item);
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
