// The texts list over previews of 100,000 items: filling it, one answer's
// update of it and a change of its filter, each against the live-update walk
// (every item's text compared with one text) on bare trees of the same file.
// The list's view is attached, as in the window. Runs on the offscreen platform.
#include <QApplication>
#include <QMenuBar>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/texts_model.h"
#include "bench/bare_tree.h"
#include "bench/bench_support.h"
#include "bench/preview_bench_main.h"
#include "bench/preview_walks.h"
#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"
#include "document/translation_document.h"
#include "preview/menu_images.h"
#include "preview/popups.h"
#include "preview/preview_builder.h"
#include "preview/preview_hooks.h"

namespace glossmith::bench {
namespace {

constexpr int kRepetitions = 9;

// The previews and the document as the window holds them, without the window.
struct Session {
  TVPMenu Menus;
  TPluginEngine Engine;
  TTranslationDocument Document;
  TMenuImages Images;
  TPreviewHooks Hooks;
  QWidget Host;
  QMenuBar* Bar = new QMenuBar(&Host);
  TVPPopups Popups{&Host, Hooks};
  std::unique_ptr<TTextsModel> Model;
  std::unique_ptr<QTableView> View;
  std::unique_ptr<TBareTree> Bare;
  std::string CommonText;  // the command text most items share
  bool AnswerToggle = false;

  TPreviewRoots Roots() { return TPreviewRoots{Bar, &Popups}; }
};

// Made after the application and gone before it.
std::unique_ptr<Session>& Held() {
  static std::unique_ptr<Session> session;
  return session;
}
Session& Current() { return *Held(); }

template <typename Work>
void Timed(benchmark::State& state, const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void FillList(benchmark::State& state) {
  Session& session = Current();
  for (auto _ : state) Timed(state, [&] { session.Model->Reset(); });
  benchmark::DoNotOptimize(session.Model->rowCount());
}

// The answer as the document gives it; only the list follows it here (the
// previews' own update is the live-update row's work).
void AnswerInList(benchmark::State& state) {
  Session& session = Current();
  for (auto _ : state) {
    session.AnswerToggle = !session.AnswerToggle;
    const std::string translation = session.AnswerToggle ? "\334bersetzung eins" : "\334bersetzung zwei";
    Timed(state, [&] { session.Document.Answer(session.CommonText, TAnswer(translation)); });
  }
}

void ChangeFilter(benchmark::State& state) {
  Session& session = Current();
  for (auto _ : state) {
    const bool all = session.Model->Filter() == TTextsFilter::All;
    Timed(state, [&] { session.Model->SetFilter(all ? TTextsFilter::Untranslated : TTextsFilter::All); });
  }
  benchmark::DoNotOptimize(session.Model->rowCount());
}

void CompareOneText(benchmark::State& state) {
  Session& session = Current();
  const QString text = QString::fromLatin1(session.CommonText);
  int matches = 0;
  for (auto _ : state) {
    Timed(state, [&] { session.Bare->ForEachItem([&](QAction* action) { matches += action->text() == text; }); });
  }
  benchmark::DoNotOptimize(matches);
}

void Register() {
  const TPair pairs[] = {{"texts-fill:ours", FillList},
                         {"texts-answer:ours", AnswerInList},
                         {"texts-filter:ours", ChangeFilter},
                         {"texts-walk:baseline", CompareOneText}};
  RegisterPairs(pairs, kRepetitions, true);
}

bool SetUp() {
  Held() = std::make_unique<Session>();
  Session& session = Current();
  LoadMenuFile(DataFile("menus-100k.cfg"), session.Menus, session.Engine);
  TTranslationTable read;
  read.LoadTranslations(DataFile("language-50k.cfg"));
  read.NormalizeTranslations();
  session.Document.StartNameless();
  session.Document.AddLines(read.Translations().Lines());
  for (const std::string& name : ContextMenuNames()) session.Popups.AddPopup(name);
  const TPreviewContext context{
      session.Menus, session.Document.Table(), session.Engine, session.Images, session.Hooks, {}};
  const int items = RefreshPreviews(context, session.Bar, session.Popups);
  session.Bare = std::make_unique<TBareTree>(session.Menus);
  QCoreApplication::sendPostedEvents();
  session.CommonText = MostCommonCommandText(session.Roots());
  session.Model = std::make_unique<TTextsModel>(session.Document, [&session] {
    return TTextSources{&session.Menus, session.Roots()};
  });
  session.View = std::make_unique<QTableView>();
  session.View->setModel(session.Model.get());
  std::printf("previews: %d items, bare trees: %d items; texts list: %d rows\n", items, session.Bare->Items(),
              session.Model->rowCount());
  return items > 0 && items == session.Bare->Items() && session.Model->rowCount() > 0;
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) {
  using namespace glossmith::bench;
  return RunPreviewBenchmarks(argc, argv, {SetUp, Register, [] { Held().reset(); }});
}
