// Measures what holding the built previews costs, in a process of its own:
//   glossmith_bench_memory ours   the window, refreshed with 100,000 items
//   glossmith_bench_memory bare   bare QActions and QMenus of the same trees
// Both first load the same menu and language files the same way; then the
// peak resident memory is reset, the items are built (and the events the new
// menus post are handled), and the growth of the peak (and of the heap in
// use) is printed as
//   memory <mode> peak-kb <n> heap-kb <n> items <n>
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/message_box.h"
#include "bench/bare_tree.h"
#include "bench/bench_support.h"
#include "bench/window_sandbox.h"
#include "definitions/menu_reader.h"

namespace {

long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

struct Mark {
  long RssKb;
  size_t HeapBytes;
};

// Returns freed memory to the system and restarts the peak from here.
Mark Start() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return {StatusKb("VmRSS"), mallinfo2().uordblks};
}

void Report(const char* mode, const Mark& start, int items) {
  const long peakKb = StatusKb("VmHWM") - start.RssKb;
  const long heapKb = static_cast<long>(mallinfo2().uordblks - start.HeapBytes) / 1024;
  std::printf("memory %s peak-kb %ld heap-kb %ld items %d\n", mode, peakKb, heapKb, items);
}

int CountItems(const QWidget* menu) {
  int count = 0;
  for (QAction* action : menu->actions()) {
    ++count;
    if (const QMenu* submenu = action->menu()) count += CountItems(submenu);
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glossmith;
  using glossmith::bench::DataFile;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const glossmith::bench::TWindowSandbox sandbox;
  QApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string menusFile = DataFile("menus-100k.cfg");
  const std::string languageFile = DataFile("language-50k.cfg");
  SetMessageBoxHook([](const TMessageBox& box) { std::fprintf(stderr, "%s\n", qPrintable(box.Text)); });

  if (mode == "ours") {
    TMainForm form;
    form.LoadMenuFile(menusFile, form.Menus(), form.PluginEngine());
    form.Document().Open(languageFile);
    const Mark start = Start();
    form.RefreshButtonClick();
    QCoreApplication::sendPostedEvents();
    int items = 0;
    form.Roots().ForEach([&](QWidget* root) { items += CountItems(root); });
    Report("ours", start, items);
    return 0;
  }
  if (mode == "bare") {
    TVPMenu menus;
    TPluginEngine engine;
    LoadMenuFile(menusFile, menus, engine);
    TTranslationTable translations;
    translations.LoadTranslations(languageFile);
    translations.NormalizeTranslations();
    const Mark start = Start();
    const bench::TBareTree tree(menus);
    QCoreApplication::sendPostedEvents();
    Report("bare", start, tree.Items());
    return 0;
  }
  std::fprintf(stderr, "usage: glossmith_bench_memory ours|bare\n");
  return 2;
}
