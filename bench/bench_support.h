#pragma once
// What every benchmark program shares: where the generated inputs live, the
// plain file reading the baselines use, and the fastest-run statistic that
// the summary table reads (other processes on the machine only ever add
// time, so the fastest repetition is the least disturbed one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace glossmith::bench {

// The folder bench/run generates the inputs into (the current one by default).
inline std::string DataFile(const std::string& name) {
  const char* dir = std::getenv("GLOSSMITH_BENCH_DATA");
  return (dir && *dir ? std::string(dir) + "/" : std::string()) + name;
}

// The plainest whole-file read: one fopen, one fread into a buffer of the
// file's size.
inline std::string ReadPlain(const std::string& fileName) {
  std::string bytes;
  if (FILE* file = std::fopen(fileName.c_str(), "rb")) {
    std::fseek(file, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
  }
  return bytes;
}

// GLOSSMITH_BENCH_REPETITIONS overrides the repetitions, for quick looks and
// for runs under a profiler.
inline int RepetitionsOr(int preferred) {
  const char* forced = std::getenv("GLOSSMITH_BENCH_REPETITIONS");
  return forced && std::atoi(forced) > 0 ? std::atoi(forced) : preferred;
}

inline double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

// Wall-clock time, several repetitions, and the fastest run reported as
// "<name>_min". A benchmark that times itself passes manualTime.
inline benchmark::internal::Benchmark* Measured(benchmark::internal::Benchmark* b, int repetitions,
                                                bool manualTime = false) {
  b->Repetitions(RepetitionsOr(repetitions))->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);
  return manualTime ? b->UseManualTime() : b->UseRealTime();
}

// One benchmark of a pair: its name ("<row>:ours" or "<row>:baseline") and
// the function that runs it.
struct TPair {
  const char* Name;
  void (*Function)(benchmark::State&);
};

// Registers each pair to run once per repetition.
template <size_t N>
void RegisterPairs(const TPair (&pairs)[N], int repetitions, bool manualTime = false) {
  for (const TPair& pair : pairs) {
    Measured(benchmark::RegisterBenchmark(pair.Name, pair.Function), repetitions, manualTime)->Iterations(1);
  }
}

// The whole of a benchmark program's main: its rows registered, then run.
inline int RunBenchmarks(int argc, char** argv, void (*registerRows)()) {
  benchmark::Initialize(&argc, argv);
  registerRows();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace glossmith::bench
