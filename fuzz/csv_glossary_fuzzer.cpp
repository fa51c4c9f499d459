// The CSV glossary reader on any bytes: it reads entries or refuses the file
// at a line of it, and every entry holds a term and a translation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checks/glossary.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A row ends at LF, CR LF or a CR alone: at most one line per CR or LF.
  const int lines =
      1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r'));
  const TGlossaryRead read = ReadCsvGlossary(bytes);
  fuzz::Require(read.Line >= 0 && read.Line <= lines, "a refusal names a line of the file");
  if (read.Fault != TGlossaryFault::None) {
    fuzz::Require(read.Glossary.Entries.empty(), "a refused glossary approves nothing");
    return 0;
  }
  fuzz::Require(!read.Glossary.Entries.empty(), "a glossary read approves something");
  for (const TGlossaryEntry& entry : read.Glossary.Entries) {
    fuzz::Require(!entry.Term.empty() && !entry.Translations.empty(), "an entry has a term and a translation");
  }
  return 0;
}
