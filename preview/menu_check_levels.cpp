#include "menu_check_levels.h"

#include <QMenu>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "definitions/plugin_engine.h"
#include "live_update.h"
#include "popups.h"
#include "preview_item.h"
#include "reachable_items.h"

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

void UpdateAllVisibility(TPluginEngine& engine, const TPreviewRoots& roots) { SwitchPlugins(engine, {}, roots); }

void SwitchEveryPlugin(TPluginEngine& engine, bool on) {
  for (int i = 0; i < engine.Plugins.Count(); ++i) engine.SetPluginEnabled(engine.Plugins.Names(i), on);
}

// The menu bar's tree, then each context menu's, with the tree numbers and
// root names the levels carry.
struct TTree {
  const QWidget* Menu;
  std::string Name;
  int Number;
  const TPreviewIndex* Index;  // the previews' list of items, when their owner keeps one
};

std::vector<TTree> Trees(const TPreviewRoots& roots) {
  const TPreviewIndex* index = roots.Index && roots.Index->Built() ? roots.Index : nullptr;
  std::vector<TTree> trees = {{roots.MainMenu, "Main", 0, index}};
  for (int i = 0; i < roots.Popups->Count(); ++i) {
    const TVPPopup& popup = *(*roots.Popups)[i];
    if (popup.PopupMenu) trees.push_back({popup.PopupMenu, popup.Name, i + 1, index});
  }
  return trees;
}

std::vector<std::string> PathOf(const TTree& tree, const std::vector<TPreviewItem*>& trail) {
  std::vector<std::string> path{tree.Name};
  for (const TPreviewItem* item : trail) path.push_back(item->Caption());
  return path;
}

// Each menu showing reachable items is a level: its items in order, after it
// the levels of its submenus, depth first. A menu with nothing to show (a
// missing definition) is no level.
void CollectTree(const TTree& tree, std::vector<TMenuLevel>& levels) {
  std::vector<size_t> open;                      // per depth of the trail: its level
  std::vector<const TPreviewItem*> openedUnder;  // per depth: the submenu item above that level
  TPreviewPlace place;
  const auto visit = [&](const TPreviewItem& item, const TPreviewPlace& at) {
    const size_t depth = at.Trail.size();
    const TPreviewItem* under = depth > 0 ? at.Trail.back() : nullptr;
    if (open.size() > depth && openedUnder[depth] == under) {
      open.resize(depth + 1);
      openedUnder.resize(depth + 1);
    } else {
      open.resize(depth);
      openedUnder.resize(depth);
      levels.push_back({PathOf(tree, at.Trail), tree.Number, {}});
      const QWidget* menu = depth > 0 ? SubmenuOf(*under) : tree.Menu;
      levels.back().Items.reserve(static_cast<size_t>(menu->actions().size()));
      open.push_back(levels.size() - 1);
      openedUnder.push_back(under);
    }
    levels[open.back()].Items.push_back(CheckedItem(item));
    return true;
  };
  tree.Index ? WalkReachable(*tree.Index, tree.Number, place, visit) : WalkReachable(tree.Menu, place, visit);
}

// Runs task(0) ... task(count - 1), each once, here and on up to three more
// threads at the same time where the machine has the cores, each thread
// taking the next task not taken yet. The first exception a task throws is
// rethrown once all are done. They pay: the thirteen trees are of like size,
// and bench/ (checks:ours, 100,000 items) gave 27 ms on two threads against
// 54 ms on one, on two cores.
template <typename Task>
void RunOnThreads(size_t count, const Task& task) {
  constexpr unsigned kMostThreads = 8;
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex guard;
  const auto work = [&] {
    try {
      for (size_t i = next++; i < count; i = next++) task(i);
    } catch (...) {
      const std::lock_guard lock(guard);
      if (!failure) failure = std::current_exception();
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  for (unsigned i = 1; i < std::min(cores, kMostThreads); ++i) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::vector<TMenuLevel> CollectLevels(const TPreviewRoots& roots) {
  std::vector<TMenuLevel> levels;
  for (const TTree& tree : Trees(roots)) CollectTree(tree, levels);
  return levels;
}

// The trees, and the definitions for undefined menus, are checked several at
// a time, each thread taking the next task not taken yet; the previews are
// only read meanwhile, as the window waits, and the model's name index is
// brought up to date by the one task that looks names up. Joined in tree
// order, the report is the one CheckMenus gives over CollectLevels.
TCheckReport CheckPreviews(const TPreviewRoots& roots, const TVPMenu& menus, int codePage, std::string_view plugins) {
  const std::vector<TTree> trees = Trees(roots);
  std::vector<TTreeChecks> parts;
  parts.reserve(trees.size());
  for (size_t i = 0; i < trees.size(); ++i) parts.emplace_back(codePage, plugins);
  std::vector<TMenuProblem> undefinedMenus;
  RunOnThreads(trees.size() + 1, [&](size_t i) {
    if (i == trees.size()) {
      undefinedMenus = UndefinedMenus(menus, plugins);
      return;
    }
    std::vector<TMenuLevel> levels;
    CollectTree(trees[i], levels);
    parts[i].Check(levels);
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
