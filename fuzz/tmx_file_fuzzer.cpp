// The TMX reader on any bytes: it reads units or refuses the file at a line
// of it, never anything else; a memory made of what it reads answers any
// lookup, and the file as a memory source is read or said to be unusable.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/exchange_message.h"
#include "exchange/memory_sources.h"
#include "exchange/tmx_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int lines =
      1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r'));
  try {
    const TTmxFile file = ReadTmxFile(bytes);
    fuzz::Require(file.SkippedInline >= 0, "skipped units are counted");
    for (const TTmxUnit& unit : file.Units) {
      fuzz::Require(unit.Line >= 1 && unit.Line <= lines, "a unit starts on a line of the file");
    }
  } catch (const EExchangeFormatError& error) {
    fuzz::Require(error.Line >= 0 && error.Line <= lines, "a refusal names a line of the file");
  }
  const TMemorySource source = ReadMemorySource("fuzz.tmx", bytes, "de", 1252);
  fuzz::Require(source.Problem == TMemoryProblem::None || source.Units.empty(), "an unusable file gives no units");
  TTranslationMemory memory;
  memory.Add(source);
  for (const TMemoryUnit& unit : source.Units) {
    fuzz::Require(memory.Find(unit.Source, 3).size() <= 3, "a lookup gives at most what was asked");
  }
  return 0;
}
