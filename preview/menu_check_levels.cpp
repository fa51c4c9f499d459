#include "preview/menu_check_levels.h"

#include <QMenu>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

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

// The menu bar's tree, then each context menu's, with the tree numbers and
// root names the levels carry.
struct TTree {
  const QWidget* Menu;
  std::string Name;
  int Number;
};

std::vector<TTree> Trees(const TPreviewRoots& roots) {
  std::vector<TTree> trees = {{roots.MainMenu, "Main", 0}};
  for (int i = 0; i < roots.Popups->Count(); ++i) {
    const TVPPopup& popup = *(*roots.Popups)[i];
    if (popup.PopupMenu) trees.push_back({popup.PopupMenu, popup.Name, i + 1});
  }
  return trees;
}

void CollectTree(const TTree& tree, std::vector<TMenuLevel>& levels) {
  CollectLevel(tree.Menu, {tree.Name}, tree.Number, levels);
}

// Runs `work` here and, on a machine with more than one core, on a second
// thread at the same time; the first exception either throws is rethrown.
template <typename Work>
void OnTwoThreads(const Work& work) {
  std::exception_ptr failure;
  std::mutex guard;
  const auto guarded = [&] {
    try {
      work();
    } catch (...) {
      const std::lock_guard lock(guard);
      if (!failure) failure = std::current_exception();
    }
  };
  std::thread helper;
  if (std::thread::hardware_concurrency() > 1) helper = std::thread(guarded);
  guarded();
  if (helper.joinable()) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::vector<TMenuLevel> CollectLevels(const TPreviewRoots& roots) {
  std::vector<TMenuLevel> levels;
  for (const TTree& tree : Trees(roots)) CollectTree(tree, levels);
  return levels;
}

// The trees, and the definitions for undefined menus, are checked two at a
// time, each thread taking the next task not taken yet; the previews are
// only read meanwhile, as the window waits, and the model's name index is
// brought up to date by the one task that looks names up. Joined in tree
// order, the report is the one CheckMenus gives over CollectLevels.
TCheckReport CheckPreviews(const TPreviewRoots& roots, const TVPMenu& menus, int codePage, std::string_view plugins) {
  const std::vector<TTree> trees = Trees(roots);
  std::vector<TTreeChecks> parts;
  parts.reserve(trees.size());
  for (size_t i = 0; i < trees.size(); ++i) parts.emplace_back(codePage, plugins);
  std::vector<TMenuProblem> undefinedMenus;
  std::atomic<size_t> next{0};
  OnTwoThreads([&] {
    for (size_t i = next++; i <= trees.size(); i = next++) {
      if (i == trees.size()) {
        undefinedMenus = UndefinedMenus(menus, plugins);
        continue;
      }
      std::vector<TMenuLevel> levels;
      CollectTree(trees[i], levels);
      parts[i].Check(levels);
    }
  });
  return JoinTreeChecks(parts, std::move(undefinedMenus));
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

}  // namespace glossmith
