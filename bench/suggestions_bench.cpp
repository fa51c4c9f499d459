// Suggestions for a text among the 50,000 lines of the generated language
// file, from the index built once per load, against the plainest way to find
// even the same texts alone: one pass that brings every original to its
// same-text form and compares it with the asked one.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"
#include "translations/same_text.h"
#include "translations/suggestion_index.h"
#include "translations/translation_table.h"

namespace glossmith::bench {
namespace {

const std::string kMenuFile = "menus-100k.cfg";
const std::string kTableFile = "language-50k.cfg";
// Texts asked in a round: every hundredth of the menus' texts, translated or not.
constexpr size_t kAskedStep = 100;
// A pass over every line takes a thousand times longer: the baseline asks
// every tenth of those texts.
constexpr size_t kScanSampleStep = 10;

struct TLoaded {
  TTranslationTable Table;
  std::vector<std::string> MenuOrder;
  std::vector<std::string> Asked;
};

const TLoaded& Loaded() {
  static const TLoaded loaded = [] {
    TLoaded files;
    TVPMenu menus;
    TPluginEngine engine;
    LoadMenuFile(DataFile(kMenuFile), menus, engine);
    files.MenuOrder = ReachableTexts(menus);
    files.Table.LoadTranslations(DataFile(kTableFile));
    files.Table.NormalizeTranslations();
    for (size_t i = 0; i < files.MenuOrder.size(); i += kAskedStep) files.Asked.push_back(files.MenuOrder[i]);
    return files;
  }();
  return loaded;
}

// The index is built outside the timing, as it is once per load.
void SuggestFromIndex(benchmark::State& state) {
  const TLoaded& files = Loaded();
  const TSuggestionIndex index(files.Table, files.MenuOrder, kWesternCodePage);
  size_t found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : files.Asked) found += index.Suggest(text).size();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / static_cast<double>(files.Asked.size()));
  }
  benchmark::DoNotOptimize(found);
}

// One pass per asked text over every line: its original in same-text form,
// compared with the asked text's. Times are per asked text on both sides.
void ScanForSameTexts(benchmark::State& state) {
  const TLoaded& files = Loaded();
  const std::vector<std::string>& lines = files.Table.Translations().Lines();
  size_t found = 0;
  size_t passes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < files.Asked.size(); i += kScanSampleStep, ++passes) {
      const std::string asked = SameTextKey(files.Asked[i], kWesternCodePage);
      for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos && SameTextKey(std::string_view(line).substr(0, eq), kWesternCodePage) == asked) {
          ++found;
        }
      }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / static_cast<double>(std::exchange(passes, 0)));
  }
  benchmark::DoNotOptimize(found);
}

void Register() {
  Measured(benchmark::RegisterBenchmark("suggest:ours", SuggestFromIndex), 9, true)->Iterations(1);
  Measured(benchmark::RegisterBenchmark("suggest:baseline", ScanForSameTexts), 5, true)->Iterations(1);
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) { return glossmith::bench::RunBenchmarks(argc, argv, glossmith::bench::Register); }
