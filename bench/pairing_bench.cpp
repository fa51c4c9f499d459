// Pairing a menu file of 100,000 preview items with its previous release
// (what a load does when the language file was saved with that release)
// against reading both files, which the load does anyway. The generated
// commands draw their actions from 1,600 (noun.verb), so each action is held
// by some fifty definitions, far more than in a real menu file: that makes
// pairing definitions harder, not easier, than a real file of this size
// (actions numbered to grow with the file gave much the same ratio).
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "definitions/menu_reader.h"
#include "releases/menu_pairing.h"

namespace glossmith::bench {
namespace {

const std::string kCurrent = "menus-100k.cfg";
const std::string kPrevious = "menus-100k-previous.cfg";
const std::string kLanguage = "language-50k.cfg";

struct TRelease {
  TVPMenu Menus;
  TPluginEngine Engine;
};

std::unique_ptr<TRelease> Read(const std::string& file) {
  auto release = std::make_unique<TRelease>();
  LoadMenuFile(DataFile(file), release->Menus, release->Engine);
  return release;
}

void ReadBoth(benchmark::State& state) {
  for (auto _ : state) {
    auto previous = Read(kPrevious);
    auto current = Read(kCurrent);
    benchmark::DoNotOptimize(previous->Menus.Items.Count() + current->Menus.Items.Count());
  }
}

void PairReleases(benchmark::State& state) {
  const auto previous = Read(kPrevious);
  const auto current = Read(kCurrent);
  TTranslationTable table;
  table.LoadTranslations(DataFile(kLanguage));
  table.NormalizeTranslations();
  for (auto _ : state) {
    const TMenuPairing pairing = PairMenuTexts(MenuTextsOf(previous->Menus), MenuTextsOf(current->Menus), table);
    benchmark::DoNotOptimize(pairing.Changed);
  }
}

// Not a row of the table: what taking the texts out of both models costs,
// part of ours.
void TextsOfBoth(benchmark::State& state) {
  const auto previous = Read(kPrevious);
  const auto current = Read(kCurrent);
  for (auto _ : state) {
    const TMenuTexts before = MenuTextsOf(previous->Menus);
    const TMenuTexts now = MenuTextsOf(current->Menus);
    benchmark::DoNotOptimize(before.Entries.size() + now.Entries.size());
  }
}

void Register() {
  Measured(benchmark::RegisterBenchmark("pairing:texts", TextsOfBoth), 9);
  Measured(benchmark::RegisterBenchmark("pairing:ours", PairReleases), 9);
  Measured(benchmark::RegisterBenchmark("pairing:baseline", ReadBoth), 9);
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) { return glossmith::bench::RunBenchmarks(argc, argv, glossmith::bench::Register); }
