// The translator's commands on previews of 100,000 items, each against the
// plainest walk or scan doing the same amount of looking: the progress count
// after one answer and next untranslated across the whole order against the
// live-update walk, find (on the index the window keeps between keystrokes)
// against a bare substring scan of the same texts.
// Runs on the offscreen platform.
#include <QApplication>
#include <QMenuBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_tree.h"
#include "bench/bench_support.h"
#include "bench/preview_bench_main.h"
#include "bench/preview_walks.h"
#include "checks/progress.h"
#include "definitions/menu_reader.h"
#include "platform/code_page_display.h"
#include "preview/live_update.h"
#include "preview/menu_images.h"
#include "preview/navigation.h"
#include "preview/popups.h"
#include "preview/preview_builder.h"
#include "preview/preview_hooks.h"

namespace glossmith::bench {
namespace {

constexpr int kRepetitions = 9;
const QString kFindText = QStringLiteral("ope");

// The previews as the window holds them, without the window.
struct Previews {
  TVPMenu Menus;
  TPluginEngine Engine;
  TTranslationTable Table;
  TMenuImages Images;
  TPreviewHooks Hooks;
  QWidget Host;
  QMenuBar* Bar = new QMenuBar(&Host);
  TVPPopups Popups{&Host, Hooks};

  TPreviewRoots Roots() { return TPreviewRoots{Bar, &Popups}; }
};

struct Session {
  std::unique_ptr<Previews> Shown;
  std::unique_ptr<TBareTree> Bare;
  TProgressCounter Progress;
  std::string CommonText;  // the command text most items share
  TPreviewItem* FirstItem = nullptr;
  TPreviewItem* LastItem = nullptr;    // the last item whose text no other item has
  std::vector<QString> SearchedTexts;  // each item's original and translation, as displayed
  TFindIndex FindIndex;                // as the window keeps it between keystrokes
  bool AnswerToggle = false;
};

Session& Current() {
  static Session session;
  return session;
}

template <typename Visit>
void ForEachItem(Previews& shown, const Visit& visit) {
  shown.Roots().ForEach([&](QWidget* root) { ForEachPreviewItem(root, visit); });
}

// Times one run of `work` only, whatever else the iteration does.
template <typename Work>
void Timed(benchmark::State& state, const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void ApplyOneAnswer(Session& session) {
  session.AnswerToggle = !session.AnswerToggle;
  const std::string translation = session.AnswerToggle ? "\334bersetzung eins" : "\334bersetzung zwei";  // Windows-1252
  session.Shown->Table.ChangeTranslation(session.CommonText, translation);
  ShowTranslation(session.Shown->Roots(), session.CommonText, translation);
}

// The answer itself is the live-update row's work; only the count after it is timed.
void CountAfterAnswer(benchmark::State& state) {
  Session& session = Current();
  for (auto _ : state) {
    ApplyOneAnswer(session);
    Timed(state, [&] { session.Progress.Recount(session.Shown->Table); });
  }
  benchmark::DoNotOptimize(session.Progress.Translated());
}

// The live-update walk: every item's text compared with one text.
void CompareOneText(benchmark::State& state) {
  Session& session = Current();
  const QString text = QString::fromLatin1(session.CommonText);
  int matches = 0;
  for (auto _ : state) {
    Timed(state, [&] { session.Bare->ForEachItem([&](QAction* action) { matches += action->text() == text; }); });
  }
  benchmark::DoNotOptimize(matches);
}

void Find(benchmark::State& state) {
  Session& session = Current();
  Previews& shown = *session.Shown;
  size_t found = 0;
  for (auto _ : state) {
    Timed(state, [&] { found += session.FindIndex.Find(shown.Roots(), shown.Table, kFindText).size(); });
  }
  benchmark::DoNotOptimize(found);
}

void ScanTexts(benchmark::State& state) {
  Session& session = Current();
  size_t found = 0;
  for (auto _ : state) {
    Timed(state, [&] {
      for (const QString& text : session.SearchedTexts) found += text.contains(kFindText, Qt::CaseInsensitive);
    });
  }
  benchmark::DoNotOptimize(found);
}

void NextAcrossEverything(benchmark::State& state) {
  Session& session = Current();
  TPreviewItem* reached = nullptr;
  for (auto _ : state) {
    Timed(state,
          [&] { reached = NextUntranslated(session.Shown->Roots(), session.Shown->Table, session.FirstItem).Item; });
  }
  if (reached != session.LastItem) state.SkipWithError("next untranslated stopped early");
}

void Register() {
  const TPair pairs[] = {{"progress:ours", CountAfterAnswer},
                         {"workbench-walk:baseline", CompareOneText},
                         {"find:ours", Find},
                         {"find:baseline", ScanTexts},
                         {"next-untranslated:ours", NextAcrossEverything}};
  RegisterPairs(pairs, kRepetitions, true);
}

// Next untranslated must walk the whole order: every text is translated but
// that of the last item whose text no other item has.
void TranslateAllButLast(Previews& shown) {
  const std::vector<TPreviewItem*> reachable = ItemsInOrder(shown.Roots());
  std::map<std::string, int> uses;
  for (const TPreviewItem* item : reachable) ++uses[item->Tag->Text];
  size_t last = reachable.size();
  while (last > 0 && uses[reachable[last - 1]->Tag->Text] != 1) --last;
  const std::string lastText = last > 0 ? reachable[last - 1]->Tag->Text : std::string();
  for (const auto& [text, count] : uses) {
    if (text == lastText) {
      shown.Table.DeleteTranslation(text);
    } else if (shown.Table.GetTranslation(text).empty()) {
      shown.Table.SetTranslation(text, "x");
    }
  }
}

int Build(Previews& shown) {
  const TPreviewContext context{shown.Menus, shown.Table, shown.Engine, shown.Images, shown.Hooks, {}};
  const int items = RefreshPreviews(context, shown.Bar, shown.Popups);
  QCoreApplication::sendPostedEvents();
  return items;
}

bool SetUp() {
  Session& session = Current();
  session.Shown = std::make_unique<Previews>();
  Previews& shown = *session.Shown;
  LoadMenuFile(DataFile("menus-100k.cfg"), shown.Menus, shown.Engine);
  shown.Table.LoadTranslations(DataFile("language-50k.cfg"));
  shown.Table.NormalizeTranslations();
  for (const std::string& name : ContextMenuNames()) shown.Popups.AddPopup(name);
  Build(shown);
  TranslateAllButLast(shown);
  const int items = Build(shown);
  session.Bare = std::make_unique<TBareTree>(shown.Menus);
  QCoreApplication::sendPostedEvents();
  session.Progress.SetMenus(shown.Menus, shown.Table);
  session.CommonText = MostCommonCommandText(shown.Roots());

  const std::vector<TPreviewItem*> reachable = ItemsInOrder(shown.Roots());
  for (const TPreviewItem* item : reachable) {
    session.SearchedTexts.push_back(ToDisplay(item->Tag->Text));
    session.SearchedTexts.push_back(ToDisplay(shown.Table.GetTranslation(item->Tag->Text)));
  }
  session.FirstItem = reachable.front();
  session.LastItem = NextUntranslated(shown.Roots(), shown.Table, session.FirstItem).Item;
  const auto lastAt = std::find(reachable.begin(), reachable.end(), session.LastItem) - reachable.begin();
  std::printf("previews: %d items (%zu reachable), bare trees: %d items; %zu distinct texts, %zu translated\n", items,
              reachable.size(), session.Bare->Items(), session.Progress.Texts(), session.Progress.Translated());
  std::printf("next untranslated: from item 1 to item %td of %zu reachable\n", lastAt + 1, reachable.size());
  std::printf("find \"%s\": %zu items\n", kFindText.toUtf8().constData(),
              FindItems(shown.Roots(), shown.Table, kFindText).size());
  // The first find after a change of the previews gathers the index.
  const auto start = std::chrono::steady_clock::now();
  session.FindIndex.Find(shown.Roots(), shown.Table, kFindText);
  std::printf("find index: built in %.1f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  return items > 0 && items == session.Bare->Items() && session.LastItem;
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) {
  using namespace glossmith::bench;
  return RunPreviewBenchmarks(argc, argv, {SetUp, Register, [] { Current() = {}; }});
}
