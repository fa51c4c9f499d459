// The recovery journal reader on any bytes: it refuses them or reads them,
// and what it reads is exactly what the writer would write for the header
// and records it found, up to where the complete records end. Replaying the
// records on a table either applies them or refuses one, never anything in
// between.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "translations/journal_format.h"
#include "translations/recovery_journal.h"

namespace glossmith::fuzz {
namespace {

// The records as the writer writes them, after the header line as read:
// the writer writes only the newest header form, which names the menu file.
std::string Written(const TJournalContents& contents, std::string_view bytes) {
  std::string text =
      contents.Version == 2 ? FormatJournalHeader(contents.Header) : std::string(bytes.substr(0, bytes.find('\n') + 1));
  for (size_t i = 0; i < contents.Records.size(); ++i) text += FormatJournalRecord(i + 1, contents.Records[i]);
  return text;
}

void Replay(const TJournalContents& contents) {
  const std::vector<std::string> loaded = {"Open=Ouvrir", "; comment", "Save=Sauver"};
  TTranslationTable table;
  table.LoadLines(loaded);
  for (const TJournalRecord& record : contents.Records) {
    const std::vector<std::string> before = table.Translations().Lines();
    try {
      ReplayRecord(table, record);
    } catch (const EJournalUnreadable& e) {
      Require(e.Fault() == TJournalFault::Inconsistent, "replay refuses only what does not match");
      Require(table.Translations().Lines() == before, "a refused record leaves the table as it was");
      return;
    }
  }
}

}  // namespace
}  // namespace glossmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TJournalContents contents;
  try {
    contents = ParseJournal(bytes);
  } catch (const EJournalUnreadable& e) {
    Require(e.Fault() != TJournalFault::Inconsistent, "reading never claims a mismatch with a table");
    return 0;
  }
  Require(contents.CompleteSize <= size, "the complete records lie within the input");
  Require(contents.CutTailDropped == (contents.CompleteSize < size), "only a cut-short tail is left out");
  Require(contents.Version == 2 || contents.Header.MenuFile.empty(), "the old header names no menu file");
  Require(fuzz::Written(contents, bytes) == bytes.substr(0, contents.CompleteSize),
          "what is read is exactly what the writer writes for it");
  const TJournalContents again = ParseJournal(bytes.substr(0, contents.CompleteSize));
  Require(!again.CutTailDropped && again.Records.size() == contents.Records.size(),
          "the complete records alone read back whole");
  fuzz::Replay(contents);
  return 0;
}
