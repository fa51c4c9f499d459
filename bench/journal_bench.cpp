// The recovery journal: appending one answer, which must be on the disk
// before the window shows it, against the plainest durable append of the
// same bytes, one write and one fdatasync.
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "bench/bench_support.h"
#include "translations/content_hash.h"
#include "translations/journal_format.h"
#include "translations/recovery_journal.h"

namespace glossmith::bench {
namespace {

// Each round appends this many records, so that one round is not a single
// disk flush whose time varies most.
constexpr int kAppendsPerRound = 100;

const TJournalRecord& OneAnswer() {
  static const TJournalRecord answer{"answer",
                                     {TTableEdit{1234, "&Open Link in New Tab=Ouvrir le lien",
                                                 "&Open Link in New Tab=&Ouvrir le lien dans un onglet"}}};
  return answer;
}

void AppendAnswers(benchmark::State& state) {
  const std::string file = DataFile("answers.journal");
  for (auto _ : state) {
    state.PauseTiming();
    unlink(file.c_str());
    auto journal = std::make_unique<TRecoveryJournal>(
        TRecoveryJournal::Create(file, {"/home/ann/language-5mb.cfg", Sha256Hex("")}));
    state.ResumeTiming();
    for (int i = 0; i < kAppendsPerRound; ++i) journal->Append(OneAnswer());
    state.PauseTiming();
    journal.reset();
    state.ResumeTiming();
  }
}

void WriteAndSyncAnswers(benchmark::State& state) {
  const std::string bytes = FormatJournalRecord(1, OneAnswer());
  const std::string file = DataFile("answers.plain");
  for (auto _ : state) {
    state.PauseTiming();
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) throw std::runtime_error("cannot open " + file);
    state.ResumeTiming();
    for (int i = 0; i < kAppendsPerRound; ++i) {
      if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || fdatasync(fd) != 0) {
        throw std::runtime_error("cannot write " + file);
      }
    }
    state.PauseTiming();
    close(fd);
    state.ResumeTiming();
  }
}

void Register() {
  const TPair pairs[] = {{"journal-append:ours", AppendAnswers}, {"journal-append:baseline", WriteAndSyncAnswers}};
  RegisterPairs(pairs, 9);
}

}  // namespace
}  // namespace glossmith::bench

int main(int argc, char** argv) { return glossmith::bench::RunBenchmarks(argc, argv, glossmith::bench::Register); }
