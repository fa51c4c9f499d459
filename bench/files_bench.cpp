// The GUI-free pairs: reading menu files (realistic and hostile), loading and
// saving a language file, and looking translations up. Each pair is "ours"
// against the plainest code that does the same work on the same input.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_support.h"
#include "definitions/menu_reader.h"
#include "platform/line_cursor.h"
#include "platform/text.h"
#include "translations/translation_table.h"

namespace glossmith::bench {
namespace {

const std::string kMenuFile = "menus-10mb.cfg";
const std::string kHostileFile = "menus-hostile.cfg";
const std::string kLanguageFile = "language-5mb.cfg";
const std::string kLookupMenuFile = "menus-100k.cfg";
const std::string kLookupTableFile = "language-50k.cfg";
constexpr int kLookups = 100000;
// The plain scan is about a thousand times slower; it is timed on every
// hundredth text and scaled up to all of them.
constexpr int kScanSampleStep = 100;

// What a round built is freed outside the timing, and the freed memory goes
// back to the system, so that every round starts on a settled heap as a
// program's first load does; ours and the baselines alike.
template <typename T>
void FreeUntimed(benchmark::State& state, std::unique_ptr<T>& built) {
  state.PauseTiming();
  built.reset();
  malloc_trim(0);
  state.ResumeTiming();
}

struct LoadedMenus {
  TVPMenu Menus;
  TPluginEngine Engine;
};

void ReadMenus(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    auto loaded = std::make_unique<LoadedMenus>();
    LoadMenuFile(DataFile(file), loaded->Menus, loaded->Engine);
    benchmark::DoNotOptimize(loaded->Menus.Items.Count());
    FreeUntimed(state, loaded);
  }
}

// Read the file and split it into lines, trimmed or not: what any reader of
// these formats has to do before it can look at a line.
template <bool trimmed>
void ReadLines(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    auto lines = std::make_unique<std::vector<std::string>>();
    const std::string bytes = ReadPlain(DataFile(file));
    TLineCursor cursor(bytes);
    std::string_view line;
    while (cursor.Next(line)) lines->emplace_back(trimmed ? TrimView(line) : line);
    benchmark::DoNotOptimize(lines->data());
    FreeUntimed(state, lines);
  }
}

void LoadLanguage(benchmark::State& state) {
  for (auto _ : state) {
    auto table = std::make_unique<TTranslationTable>();
    if (!table->LoadTranslations(DataFile(kLanguageFile))) throw std::runtime_error("no language file");
    table->NormalizeTranslations();
    benchmark::DoNotOptimize(table->Translations().Count());
    FreeUntimed(state, table);
  }
}

const TTranslationTable& LoadedLanguage() {
  static const TTranslationTable table = [] {
    TTranslationTable loaded;
    loaded.LoadTranslations(DataFile(kLanguageFile));
    loaded.NormalizeTranslations();
    return loaded;
  }();
  return table;
}

void SaveLanguage(benchmark::State& state) {
  TTranslationTable table = LoadedLanguage();
  const std::string target = DataFile("saved-safely.cfg");
  for (auto _ : state) table.SaveTranslations(target);
}

// The same bytes written the plainest way. kDurable: what any crash-safe
// save must do at least, one write to a new file in the same folder, fsync,
// and a rename over the old file. kPlain: one write into the file, returning
// as soon as the bytes are in the page cache.
enum class TWrite { kPlain, kDurable };

template <TWrite how>
void WriteLanguageBaseline(benchmark::State& state) {
  std::string bytes;
  for (const std::string& line : LoadedLanguage().Translations().Lines()) bytes.append(line).append("\r\n");
  const std::string target = DataFile(how == TWrite::kDurable ? "saved-durably.cfg" : "saved-plainly.cfg");
  const std::string written = how == TWrite::kDurable ? target + ".new" : target;
  for (auto _ : state) {
    const int fd = open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        (how == TWrite::kDurable && fsync(fd) != 0)) {
      throw std::runtime_error("cannot write " + written);
    }
    close(fd);
    if (how == TWrite::kDurable && rename(written.c_str(), target.c_str()) != 0) {
      throw std::runtime_error("cannot rename " + written);
    }
  }
}

// The texts a refresh of the 100,000-item menu file looks up, in file order,
// repeated up to kLookups.
const std::vector<std::string>& LookupTexts() {
  static const std::vector<std::string> texts = [] {
    TVPMenu menus;
    TPluginEngine engine;
    LoadMenuFile(DataFile(kLookupMenuFile), menus, engine);
    std::vector<std::string> all;
    for (const auto& definition : menus.Items) {
      for (const auto& entry : definition->Items) {
        if (entry->ItemType == itCommand || entry->ItemType == itMenu) all.push_back(entry->Text);
      }
    }
    std::vector<std::string> picked;
    for (size_t i = 0; picked.size() < static_cast<size_t>(kLookups); ++i) picked.push_back(all[i % all.size()]);
    return picked;
  }();
  return texts;
}

const std::vector<std::string>& LookupTableLines() {
  static const std::vector<std::string> lines = [] {
    TStringList list;
    list.LoadFromFile(DataFile(kLookupTableFile));
    return list.Lines();
  }();
  return lines;
}

// Each round starts from a freshly loaded table, so building the name index
// is paid for, as it is on the first refresh after loading.
void LookUpTranslations(benchmark::State& state) {
  const auto& texts = LookupTexts();
  size_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<TTranslationTable>();
    table->LoadLines(LookupTableLines());
    table->NormalizeTranslations();
    state.ResumeTiming();
    for (const std::string& text : texts) found += !table->GetTranslation(text).empty();
    FreeUntimed(state, table);
  }
  benchmark::DoNotOptimize(found);
}

char Folded(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i]) != Folded(b[i])) return false;
  }
  return true;
}

// The lookup as the language file defines it: the first line whose text
// before its first '=' matches, letter case ignored.
std::string ScanForTranslation(const std::vector<std::string>& lines, std::string_view original) {
  for (const std::string& line : lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && SameLetters(std::string_view(line).substr(0, eq), original)) {
      return line.substr(eq + 1);
    }
  }
  return {};
}

void ScanTranslations(benchmark::State& state) {
  const auto& texts = LookupTexts();
  TTranslationTable table;
  table.LoadLines(LookupTableLines());
  table.NormalizeTranslations();
  const std::vector<std::string>& lines = table.Translations().Lines();
  size_t found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < texts.size(); i += kScanSampleStep) found += !ScanForTranslation(lines, texts[i]).empty();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() * kScanSampleStep);
  }
  benchmark::DoNotOptimize(found);
}

void Register() {
  Measured(benchmark::RegisterBenchmark("reader:ours", ReadMenus, kMenuFile), 9);
  Measured(benchmark::RegisterBenchmark("reader:baseline", ReadLines<true>, kMenuFile), 9);
  Measured(benchmark::RegisterBenchmark("reader-hostile:ours", ReadMenus, kHostileFile), 9);
  Measured(benchmark::RegisterBenchmark("language-load:ours", LoadLanguage), 9);
  Measured(benchmark::RegisterBenchmark("language-load:baseline", ReadLines<false>, kLanguageFile), 9);
  Measured(benchmark::RegisterBenchmark("language-save:ours", SaveLanguage), 9);
  Measured(benchmark::RegisterBenchmark("language-save:baseline", WriteLanguageBaseline<TWrite::kDurable>), 9);
  // Not a row of the table: a write that does not wait for the disk.
  Measured(benchmark::RegisterBenchmark("language-save:plain", WriteLanguageBaseline<TWrite::kPlain>), 9);
  Measured(benchmark::RegisterBenchmark("lookups:ours", LookUpTranslations), 9);
  Measured(benchmark::RegisterBenchmark("lookups:baseline", ScanTranslations), 5, true)->Iterations(1);
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) { return glossmith::bench::RunBenchmarks(argc, argv, glossmith::bench::Register); }
