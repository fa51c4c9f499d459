// A translation memory of 100,000 TMX units: loading it (reading the units
// and indexing them) against reading and parsing the same XML alone, and a
// lookup against one pass over the memory's sources in same-text form.
#include <QByteArray>
#include <QXmlStreamReader>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "exchange/memory_sources.h"
#include "platform/code_pages.h"
#include "translations/same_text.h"
#include "translations/translation_memory.h"

namespace glossmith::bench {
namespace {

constexpr int kUnits = 100000;
constexpr size_t kAskedStep = 1000;  // every thousandth source is asked for

// "Open v12 n301 m47 12": a verb of 10, words of 50, 500 and 500 drawn
// with a fixed seed, and a number of its own, so that every run meets the
// same texts and a text shares most of its words with few others, as in a
// memory of real menus.
std::string Source(int i) {
  static const char* const kVerbs[] = {"Open", "Save",  "Close", "Print", "Find",
                                       "Copy", "Paste", "Show",  "Hide",  "Send"};
  std::uint32_t seed = static_cast<std::uint32_t>(i) * 2654435761u + 12345u;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  return std::string(kVerbs[next(10)]) + " v" + std::to_string(next(50)) + " n" + std::to_string(next(500)) + " m" +
         std::to_string(next(500)) + " " + std::to_string(i);
}

const std::string& Tmx() {
  static const std::string tmx = [] {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\"><header srclang=\"en\"/><body>\n";
    for (int i = 0; i < kUnits; ++i) {
      out += "<tu><tuv xml:lang=\"en\"><seg>" + Source(i) + "</seg></tuv><tuv xml:lang=\"de\"><seg>\xC3\x9C" +
             Source(i) + "</seg></tuv></tu>\n";
    }
    return out + "</body></tmx>\n";
  }();
  return tmx;
}

// Timed up to the memory ready for lookups; freeing it is not loading.
void LoadMemory(benchmark::State& state) {
  size_t units = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto memory = std::make_unique<TTranslationMemory>();
    memory->Add(ReadMemorySource("team.tmx", Tmx(), "de", kWesternCodePage));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    units += memory->UnitCount();
  }
  benchmark::DoNotOptimize(units);
}

// Every token of the document, as any reader of it must meet them.
void ParseXml(benchmark::State& state) {
  size_t tokens = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QXmlStreamReader xml(QByteArray::fromRawData(Tmx().data(), static_cast<qsizetype>(Tmx().size())));
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isCharacters()) tokens += static_cast<size_t>(xml.text().size());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
  }
  benchmark::DoNotOptimize(tokens);
}

struct TLoadedMemory {
  TTranslationMemory Memory;
  std::vector<std::string> Keys;  // every source in same-text form
  std::vector<std::string> Asked;
};

const TLoadedMemory& Loaded() {
  static const TLoadedMemory loaded = [] {
    TLoadedMemory out;
    const TMemorySource source = ReadMemorySource("team.tmx", Tmx(), "de", kWesternCodePage);
    out.Memory.Add(source);
    for (const TMemoryUnit& unit : source.Units) out.Keys.push_back(SameTextKey(unit.Source, kUtf8CodePage));
    for (size_t i = 0; i < source.Units.size(); i += kAskedStep) out.Asked.push_back(source.Units[i].Source + "!");
    return out;
  }();
  return loaded;
}

void Lookup(benchmark::State& state) {
  const TLoadedMemory& loaded = Loaded();
  size_t found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : loaded.Asked) found += loaded.Memory.Find(text).size();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / static_cast<double>(loaded.Asked.size()));
  }
  benchmark::DoNotOptimize(found);
}

// One pass per asked text comparing it with every normalised source.
void ScanSources(benchmark::State& state) {
  const TLoadedMemory& loaded = Loaded();
  size_t found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : loaded.Asked) {
      const std::string key = SameTextKey(text, kUtf8CodePage);
      for (const std::string& source : loaded.Keys) found += source == key ? 1 : 0;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / static_cast<double>(loaded.Asked.size()));
  }
  benchmark::DoNotOptimize(found);
}

void Register() {
  RegisterPairs({{"memory-load:ours", LoadMemory}, {"memory-load:baseline", ParseXml}}, 5, true);
  RegisterPairs({{"memory-lookup:ours", Lookup}, {"memory-lookup:baseline", ScanSources}}, 5, true);
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) { return glossmith::bench::RunBenchmarks(argc, argv, glossmith::bench::Register); }
