#include "preview/menu_check_levels.h"

#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "definitions/plugin_engine.h"
#include "preview/live_update.h"
#include "preview/popups.h"
#include "preview/preview_item.h"

namespace glossmith {

namespace {

TCheckedItem CheckedItem(const TPreviewItem& item) {
  TCheckedItem checked;
  checked.Original = item.Tag->Text;
  checked.Caption = item.Caption();  // views: the items stay unchanged while the checks run
  checked.Translated = !MarksUntranslated(item.StatusIcon());
  if (item.ShortCut()) checked.ShortCut = ShortCutToText(*item.ShortCut());
  checked.Ref = &item;
  return checked;
}

// The items lie wherever they were made, their entries and captions
// elsewhere again: asking for those of the items a few places ahead lets
// the reads overlap instead of waiting for memory one item at a time.
void ReadAhead(const QList<QAction*>& actions, qsizetype i) {
  constexpr qsizetype kItemsAhead = 8, kTextsAhead = 4;
  if (i + kItemsAhead < actions.size()) __builtin_prefetch(actions[i + kItemsAhead]);
  if (i + kTextsAhead >= actions.size()) return;
  if (const TPreviewItem* ahead = AsPreviewItem(actions[i + kTextsAhead])) {
    __builtin_prefetch(ahead->Tag);
    __builtin_prefetch(ahead->Caption().data());
  }
}

// A level and, after it, the levels of its visible submenus, depth first.
void CollectLevel(const QWidget* menu, std::vector<std::string> path, int tree, std::vector<TMenuLevel>& levels) {
  const size_t index = levels.size();
  const QList<QAction*> actions = menu->actions();
  levels.push_back({std::move(path), tree, {}});
  levels[index].Items.reserve(static_cast<size_t>(actions.size()));
  for (qsizetype i = 0; i < actions.size(); ++i) {
    ReadAhead(actions, i);
    const TPreviewItem* item = AsPreviewItem(actions[i]);
    if (!item || !item->Tag || !item->Visible() || item->ShowsAsSeparator()) continue;
    levels[index].Items.push_back(CheckedItem(*item));
    // Only submenu entries have submenus; asking Qt costs more than the entry.
    if (const QMenu* submenu = item->Tag->ItemType != itCommand ? item->menu() : nullptr) {
      std::vector<std::string> subpath = levels[index].Path.Captions();
      subpath.push_back(item->Caption());
      CollectLevel(submenu, std::move(subpath), tree, levels);
    }
  }
  // A menu with nothing to show (a missing definition) is no level.
  if (levels[index].Items.empty()) levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(index));
}

void UpdateAllVisibility(TPluginEngine& engine, const TPreviewRoots& roots) {
  roots.ForEach([&](QWidget* root) { UpdateVisibility(engine, root); });
}

void SwitchEveryPlugin(TPluginEngine& engine, bool on) {
  for (int i = 0; i < engine.Plugins.Count(); ++i) engine.SetPluginEnabled(engine.Plugins.Names(i), on);
}

}  // namespace

std::vector<TMenuLevel> CollectLevels(const TPreviewRoots& roots) {
  std::vector<TMenuLevel> levels;
  CollectLevel(roots.MainMenu, {"Main"}, 0, levels);
  for (int i = 0; i < roots.Popups->Count(); ++i) {
    const TVPPopup& popup = *(*roots.Popups)[i];
    if (popup.PopupMenu) CollectLevel(popup.PopupMenu, {popup.Name}, i + 1, levels);
  }
  return levels;
}

TCheckReport CheckPreviews(const TPreviewRoots& roots, const TVPMenu& menus, int codePage, std::string_view plugins) {
  return CheckMenus(CollectLevels(roots), menus, codePage, plugins);
}

TCheckReport CheckAllOffAndAllOn(const TPreviewRoots& roots, const TVPMenu& menus, TPluginEngine& engine,
                                 int codePage) {
  const std::vector<std::string> saved = engine.Plugins.Lines();
  SwitchEveryPlugin(engine, false);
  UpdateAllVisibility(engine, roots);
  TCheckReport report = CheckPreviews(roots, menus, codePage, kAllPluginsOff);
  SwitchEveryPlugin(engine, true);
  UpdateAllVisibility(engine, roots);
  MergeReport(report, CheckPreviews(roots, menus, codePage, kAllPluginsOn));
  engine.Plugins.Assign(saved);
  UpdateAllVisibility(engine, roots);
  return report;
}

TPreviewItem* FirstItemOf(const TMenuProblem& problem) {
  if (problem.Refs.empty()) return nullptr;
  // Refs are the previews' own items, handed out as const by CollectLevels.
  return const_cast<TPreviewItem*>(static_cast<const TPreviewItem*>(problem.Refs.front()));
}

void ShowProblemsInTooltips(const TPreviewRoots& roots, const std::vector<TMenuProblem>& problems, int codePage) {
  std::map<const void*, QString> tips;
  for (const TMenuProblem& problem : problems) {
    const QString line = QString::fromStdString(DescribeProblem(problem, codePage));
    for (const void* ref : problem.Refs) {
      QString& tip = tips[ref];
      if (!tip.isEmpty()) tip += QLatin1Char('\n');
      tip += line;
    }
  }
  roots.ForEach([&](QWidget* root) {
    if (auto* menu = qobject_cast<QMenu*>(root)) menu->setToolTipsVisible(true);
    ForEachPreviewItem(root, [&](TPreviewItem& item) {
      if (QMenu* submenu = item.menu()) submenu->setToolTipsVisible(true);
      const auto found = tips.find(&item);
      item.setToolTip(found == tips.end() ? QString() : found->second);
    });
  });
}

}  // namespace glossmith
