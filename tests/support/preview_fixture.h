/*
 * Builds the menu bar and popup previews from menu text held in a string, and offers helpers that
 * read the resulting items back. The constructor only loads the text and translations and
 * registers the popups; a test calls Refresh to build the previews, then may use Answer to change
 * a translation in place. Lines from the engine and from the build gather in Log.
 */
#pragma once
// Previews built from menu-file text, without a window.
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <string>
#include <vector>

#include "definitions/menu_reader.h"
#include "preview/live_update.h"
#include "preview/menu_images.h"
#include "preview/popups.h"
#include "preview/preview_builder.h"
#include "preview/preview_hooks.h"
#include "preview/preview_item.h"

namespace glossmith {

struct PreviewFixture {
  std::vector<std::string> Log;
  TVPMenu Menus;
  TPluginEngine Engine{[this](std::string_view line) { Log.emplace_back(line); }};
  TTranslationTable Table;
  TMenuImages Images;
  TPreviewHooks Hooks;
  // Host stands before Bar and Popups because both are constructed with its address. Members go in
  // reverse order, so Bar leaves its parent before Host is destroyed; otherwise Host would delete
  // a child that is a member.
  QWidget Host;
  QMenuBar Bar{&Host};
  TVPPopups Popups{&Host, Hooks};

  explicit PreviewFixture(std::string_view menuText, const std::vector<std::string>& translations = {}) {
    LoadMenuText(menuText, Menus, Engine);
    Table.LoadLines(translations);
    for (const std::string& name : ContextMenuNames()) Popups.AddPopup(name);
  }

  TPreviewContext Context() {
    return TPreviewContext{Menus, Table, Engine, Images, Hooks, [this](std::string_view l) { Log.emplace_back(l); }};
  }
  int Refresh(int limit = TPreviewBuilder::kDefaultItemLimit) {
    return RefreshPreviews(Context(), &Bar, Popups, limit);
  }
  TPreviewRoots Roots() { return TPreviewRoots{&Bar, &Popups}; }
  // What the window does with an answer: the table changes, every preview shows it.
  void Answer(const std::string& original, const std::string& translation) {
    Table.ChangeTranslation(original, translation);
    ShowTranslation(Roots(), original, translation);
  }
  QWidget* Popup(const std::string& name) {
    for (int i = 0; i < Popups.Count(); ++i) {
      if (Popups[i]->Name == name) return Popups[i]->PopupMenu;
    }
    return nullptr;
  }
};

inline std::vector<TPreviewItem*> ItemsOf(const QWidget* menu) {
  std::vector<TPreviewItem*> items;
  // Null gives an empty list, so the result of Popup for an unknown name can be passed straight
  // in.
  if (!menu) return items;
  for (QAction* action : menu->actions()) {
    if (TPreviewItem* item = AsPreviewItem(action)) items.push_back(item);
  }
  return items;
}

inline std::vector<std::string> CaptionsOf(const QWidget* menu) {
  std::vector<std::string> captions;
  for (const TPreviewItem* item : ItemsOf(menu)) captions.push_back(item->Caption());
  return captions;
}

// Every item below `menu`, submenus included, in menu order.
inline void AllItems(const QWidget* menu, std::vector<TPreviewItem*>& out) {
  for (TPreviewItem* item : ItemsOf(menu)) {
    out.push_back(item);
    // The item itself is added before its submenu's items: File holding Open and Recent, with A in
    // Recent, gives File, Open, Recent, A. The list is appended to, never cleared.
    if (item->menu()) AllItems(item->menu(), out);
  }
}

}  // namespace glossmith
