// The window pairs, on previews of 100,000 items: a refresh, one answer
// applied to every preview, and a plugin switched on or off, each against the
// same work done on bare QActions and QMenus; the menu checks, and the undo of
// one answer against the answer itself; the Details pane filled for a text
// shown in about 1,000 places against collecting its paths. Runs on the
// offscreen platform.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/document_follower.h"
#include "app/main_form.h"
#include "app/message_box.h"
#include "app/texts_model.h"
#include "bench/bare_tree.h"
#include "bench/bench_support.h"
#include "bench/preview_walks.h"
#include "bench/window_sandbox.h"
#include "preview/menu_check_levels.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"
#include "tests/support/window_fixture.h"

namespace glossmith::bench {
namespace {

constexpr int kRepetitions = 9;

struct Session {
  std::unique_ptr<TMainForm> Form;
  std::unique_ptr<TBareTree> Bare;
  std::string CommonText;  // the command text most items share
  int Answers = 0;         // answers given so far, each a new text
  bool UndidLast = false;  // the last undo step was an undo, which a redo may follow
};

Session& Current() {
  static Session session;
  return session;
}

template <typename Visit>
void ForEachItemOfForm(TMainForm& form, const Visit& visit) {
  form.Roots().ForEach([&](QWidget* root) { ForEachPreviewItem(root, visit); });
}

int PreviewItemCount(TMainForm& form) {
  int count = 0;
  ForEachItemOfForm(form, [&](TPreviewItem&) { ++count; });
  return count;
}

// A refresh is over when the window is idle again: the events that new
// menus post to themselves are handled, as the event loop would.
void Settle() { QCoreApplication::sendPostedEvents(); }

// And once idle, the window does what the change made stale: the counts,
// the Texts list's refill and, in a turn of their own, the checks, which
// the user waits for too.
TDocumentFollower& Follower(TMainForm& form) { return *form.findChild<TDocumentFollower*>(); }
void RunIdleWork(TMainForm& form) { Follower(form).RunPendingWork(); }

void Refresh(benchmark::State& state) {
  for (auto _ : state) {
    Current().Form->RefreshButtonClick();
    Settle();
    RunIdleWork(*Current().Form);
  }
}

// Drops the previous trees and builds them anew, as a refresh does.
void BuildBareTrees(benchmark::State& state) {
  Session& session = Current();
  for (auto _ : state) {
    session.Bare.reset();
    session.Bare = std::make_unique<TBareTree>(session.Form->Menus());
    Settle();
  }
}

// The command item most items share, answered with a text it never had, so
// that every answer (and every undo) changes its captions everywhere.
TPreviewItem* PrepareAnswers(Session& session) {
  TMainForm& form = *session.Form;
  TPreviewItem* target = nullptr;
  ForEachItemOfForm(form, [&](TPreviewItem& item) {
    if (!target && item.Tag && item.Tag->ItemType == itCommand && item.Tag->Text == session.CommonText) {
      target = &item;
    }
  });
  form.Questions().AskTranslation = [&session](const std::string&, const std::string&) {
    return "\334bersetzung " + std::to_string(++session.Answers);  // Windows-1252
  };
  return target;
}

// A click on a command item and an answer.
void ApplyAnswerEverywhere(benchmark::State& state) {
  Session& session = Current();
  TPreviewItem* target = PrepareAnswers(session);
  for (auto _ : state) session.Form->menuClick(target);
}

// One step through the window's undo history: an undo of the last answer,
// or the redo of the answer the step before undid. Each puts one answer's
// texts back in every preview, as Ctrl+Z and Ctrl+Y do.
void UndoOneAnswer(benchmark::State& state) {
  Session& session = Current();
  QUndoStack& history = *session.Form->Document().History();
  TPreviewItem* target = PrepareAnswers(session);
  for (auto _ : state) {
    const bool redo = session.UndidLast && history.canRedo();
    if (!redo && !history.canUndo()) {
      state.PauseTiming();
      session.Form->menuClick(target);
      state.ResumeTiming();
    }
    redo ? history.redo() : history.undo();
    session.UndidLast = !redo;
  }
}

void CompareOneText(benchmark::State& state) {
  Session& session = Current();
  const QString text = QString::fromLatin1(session.CommonText);
  int matches = 0;
  for (auto _ : state) {
    session.Bare->ForEachItem([&](QAction* action) { matches += action->text() == text; });
  }
  benchmark::DoNotOptimize(matches);
}

// The check list's line of the plugin most conditions name.
QListWidgetItem* BusiestPluginLine() {
  QListWidget* list = Part<QListWidget>(*Current().Form, "PluginCheckList");
  QListWidgetItem* line = list->count() > 0 ? list->item(0) : nullptr;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == QStringLiteral("notes")) line = list->item(i);
  }
  return line;
}

void Toggle(QListWidgetItem& line) {
  line.setCheckState(line.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Toggles the plugin's check mark (the check list calls the window's
// handler) until the Texts list shows the new state; the checks that follow
// are done untimed.
void SwitchPlugin(benchmark::State& state) {
  QListWidgetItem& line = *BusiestPluginLine();
  TDocumentFollower& follower = Follower(*Current().Form);
  for (auto _ : state) {
    Toggle(line);
    follower.RunPendingWorkBeforeChecks();
    state.PauseTiming();
    follower.RunPendingWork();
    state.ResumeTiming();
  }
}

// The same until the checks are shown too.
void SwitchPluginAndCheck(benchmark::State& state) {
  QListWidgetItem& line = *BusiestPluginLine();
  for (auto _ : state) {
    Toggle(line);
    RunIdleWork(*Current().Form);
  }
}

void WalkAllItems(benchmark::State& state) {
  int visible = 0;
  for (auto _ : state) {
    Current().Bare->ForEachItem([&](QAction* action) { visible += action->isVisible(); });
  }
  benchmark::DoNotOptimize(visible);
}

// Every menu check over the previews as they stand, as the window runs them
// after each change.
void CheckEveryMenu(benchmark::State& state) {
  TMainForm& form = *Current().Form;
  size_t problems = 0;
  for (auto _ : state) problems += CheckPreviews(form.Roots(), form.Menus(), kWesternCodePage).Problems.size();
  benchmark::DoNotOptimize(problems);
}

// The text shown in the number of places nearest to 1,000, and a text of
// one place to leave it for between rounds.
struct TDetailsTexts {
  std::string Many, Other;
  size_t Places = 0;
};

const TDetailsTexts& DetailsTexts() {
  static const TDetailsTexts texts = [] {
    std::map<std::string, size_t> places;
    ForEachItemOfForm(*Current().Form, [&](TPreviewItem& item) {
      if (item.Tag && item.Tag->ItemType == itCommand) ++places[item.Tag->Text];
    });
    TDetailsTexts chosen;
    for (const auto& [text, count] : places) {
      const auto distance = [](size_t n) { return n > 1000 ? n - 1000 : 1000 - n; };
      if (chosen.Many.empty() || distance(count) < distance(chosen.Places)) chosen = {text, chosen.Other, count};
      if (count == 1 && chosen.Other.empty()) chosen.Other = text;
    }
    std::printf("details: a text shown in %zu places\n", chosen.Places);
    return chosen;
  }();
  return texts;
}

void ChooseRow(QTableView* view, const TTextsModel& model, const std::string& original) {
  view->setCurrentIndex(model.index(model.RowOf(original), TTextsModel::TranslationColumn));
}

// Choosing the text's row in the Texts list fills the Details pane: its
// paths, shortcut, problems and suggestions.
void FillDetails(benchmark::State& state) {
  TMainForm& form = *Current().Form;
  const TDetailsTexts& texts = DetailsTexts();
  auto* view = Part<QTableView>(form, "TextsView");
  const auto* model = Part<TTextsModel>(form, "TextsModel");
  for (auto _ : state) {
    state.PauseTiming();
    ChooseRow(view, *model, texts.Other);
    state.ResumeTiming();
    ChooseRow(view, *model, texts.Many);
  }
}

// The paths alone, as the Details pane lists them.
void CollectPaths(benchmark::State& state) {
  TMainForm& form = *Current().Form;
  const TDetailsTexts& texts = DetailsTexts();
  size_t paths = 0;
  for (auto _ : state) paths += PathsOfText(form.Roots(), texts.Many).size();
  benchmark::DoNotOptimize(paths);
}

void Register() {
  const TPair pairs[] = {{"refresh:ours", Refresh},
                         {"refresh:baseline", BuildBareTrees},
                         {"live-update:ours", ApplyAnswerEverywhere},
                         {"live-update:baseline", CompareOneText},
                         {"plugin-switch:ours", SwitchPlugin},
                         {"plugin-switch-checked:ours", SwitchPluginAndCheck},
                         {"plugin-switch:baseline", WalkAllItems},
                         {"checks:ours", CheckEveryMenu},
                         {"undo:ours", UndoOneAnswer},
                         {"details:ours", FillDetails},
                         {"details:baseline", CollectPaths}};
  RegisterPairs(pairs, kRepetitions);
}

bool SetUp() {
  Session& session = Current();
  SetMessageBoxHook(
      [](const TMessageBox& box) { std::fprintf(stderr, "%s: %s\n", qPrintable(box.Caption), qPrintable(box.Text)); });
  session.Form = std::make_unique<TMainForm>();
  Part<QLineEdit>(*session.Form, "MenusFileEdit")->setText(QString::fromStdString(DataFile("menus-100k.cfg")));
  Part<QLineEdit>(*session.Form, "LanguageFileEdit")->setText(QString::fromStdString(DataFile("language-50k.cfg")));
  session.Form->LoadButtonClick();
  session.Bare = std::make_unique<TBareTree>(session.Form->Menus());
  Settle();
  const int items = PreviewItemCount(*session.Form);
  std::printf("previews: %d items, bare trees: %d items, %d plugins\n", items, session.Bare->Items(),
              Part<QListWidget>(*session.Form, "PluginCheckList")->count());
  if (items != session.Bare->Items() || items == 0) {
    std::fprintf(stderr, "the previews and the bare trees differ\n");
    return false;
  }
  session.CommonText = MostCommonCommandText(session.Form->Roots());
  return true;
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  const glossmith::bench::TWindowSandbox sandbox;
  QApplication app(argc, argv);
  if (!glossmith::bench::SetUp()) return 1;
  glossmith::bench::Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  glossmith::bench::Current() = {};
  return 0;
}
