// The TBX glossary reader on any bytes: it reads entries or refuses the file
// at a line of it, and the terminology check takes what it read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checks/glossary_tbx.h"
#include "checks/terminology_check.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int lines =
      1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r'));
  const TGlossaryRead read = ReadTbxGlossary(bytes);
  fuzz::Require(read.Line >= 0 && read.Line <= lines, "a refusal names a line of the file");
  if (read.Fault != TGlossaryFault::None) {
    fuzz::Require(read.Glossary.Entries.empty(), "a refused glossary approves nothing");
    return 0;
  }
  for (const TGlossaryEntry& entry : read.Glossary.Entries) {
    fuzz::Require(!entry.Term.empty() && !entry.Translations.empty(), "an entry has a term and a translation");
    // The check takes its own term as an original and its translation.
    for (const TGlossaryEntry* found : TermsIn(entry.Term, read.Glossary)) {
      TranslatesAsApproved(*found, entry.Term, entry.Translations.front());
    }
  }
  return 0;
}
