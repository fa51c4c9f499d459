// The PO reader on any bytes: it reads messages or refuses the file at a line
// of it, never anything else. What it reads is written and read back the
// same, and planning an import of it and applying the plan can be taken back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_plan.h"
#include "exchange/po_file.h"
#include "fuzz_check.h"

namespace glossmith::fuzz {
namespace {

// Gives an upper bound, not an exact count: a CR LF pair counts twice, so "a\r\nb" yields 3 for
// two lines. The checks on it therefore hold whichever line break the reader counts. Empty input
// gives 1.
int LineCount(std::string_view bytes) {
  return 1 +
         static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r'));
}

// Messages are matched by position, so a changed order fails as well as a changed text. Line is
// not compared.
void CheckRoundTrip(const std::vector<TExchangeMessage>& read) {
  const std::vector<TExchangeMessage> again = ReadPoFile(WritePoFile({}, "menus.cfg", read));
  // Must come before the loop, which indexes both lists by the size of the first.
  Require(again.size() == read.size(), "every message read is written and read again");
  for (size_t i = 0; i < read.size(); ++i) {
    Require(again[i].Original == read[i].Original && again[i].Translation == read[i].Translation,
            "a message reads back with its texts");
    Require(again[i].Fuzzy == read[i].Fuzzy && again[i].Obsolete == read[i].Obsolete,
            "a message reads back with its flags");
  }
}

void CheckImport(const std::vector<TExchangeMessage>& read) {
  TTranslationTable table;
  table.LoadLines({"Open=Ouvrir", "# note", "Close=Fermer"});
  // A copy taken before any edit, the yardstick for the final comparison.
  const std::vector<std::string> before = table.Translations().Lines();
  TImportOptions options;
  options.Fuzzy = true;
  options.RemoveEmpty = true;
  const TImportPlan plan = PlanImport(table, read, options);
  // Only a plan without refusals is applied, so an input with one refused message ends here.
  if (!plan.Refusals.empty()) return;
  const std::vector<TTableEdit> edits = ApplyImport(table, plan);
  Require(edits.size() == plan.Changes.size(), "one edit per change");
  // Last edit first: each is taken back from the table as that edit left it. In forward order, an
  // earlier edit would be undone beneath later ones.
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) table.RevertEdit(*edit);
  Require(table.Translations().Lines() == before, "taking the edits back gives the table back");
}

}  // namespace
}  // namespace glossmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<TExchangeMessage> read;
  try {
    read = ReadPoFile(bytes);
  } catch (const EExchangeFormatError& error) {
    fuzz::Require(error.Line >= 1 && error.Line <= fuzz::LineCount(bytes), "a refusal names a line of the file");
    return 0;
  }
  for (const TExchangeMessage& message : read) {
    fuzz::Require(!message.Original.empty(), "the header entry is no message");
    fuzz::Require(message.Line >= 1 && message.Line <= fuzz::LineCount(bytes),
                  "a message starts on a line of the file");
  }
  fuzz::CheckRoundTrip(read);
  fuzz::CheckImport(read);
  return 0;
}
