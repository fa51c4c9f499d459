#pragma once
// The whole main of a benchmark program that times the previews: an offscreen
// application, the previews set up once, the rows registered and run, and
// what the previews hold let go before the application ends.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

namespace glossmith::bench {

struct TPreviewBench {
  bool (*SetUp)();
  void (*RegisterRows)();
  void (*TearDown)();
};

inline int RunPreviewBenchmarks(int argc, char** argv, const TPreviewBench& bench) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  if (!bench.SetUp()) {
    std::fprintf(stderr, "the previews could not be set up\n");
    return 1;
  }
  bench.RegisterRows();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench.TearDown();
  return 0;
}

}  // namespace glossmith::bench
