#pragma once
// The window's benchmarks run it as on first use, with nothing of the
// user's: a sorting or a filter left in the Texts list would change what the
// rows time. The recovery journal goes to memory, where its sync costs
// nothing (its own row times it against the disk).
#include <QTemporaryDir>
#include <QtGlobal>

namespace glossmith::bench {

class TWindowSandbox {
 public:
  TWindowSandbox() {
    if (journals_.isValid()) qputenv("XDG_DATA_HOME", journals_.path().toLocal8Bit());
    if (settings_.isValid()) qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
  }

 private:
  QTemporaryDir journals_{QStringLiteral("/dev/shm/glossmith-bench-XXXXXX")};
  QTemporaryDir settings_;
};

}  // namespace glossmith::bench
