// The XLIFF reader on any bytes, read as XLIFF 2.0 (the input follows a 2.0
// root the target writes itself): it reads units or refuses the file at a
// line of it, never anything else. What it reads is written as XLIFF 2.0
// and read back the same, or refused naming a text that XML cannot hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/xliff2_file.h"
#include "exchange/xliff_file.h"
#include "fuzz_check.h"
#include "xliff_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string input = "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" version=\"2.0\">" +
                            std::string(reinterpret_cast<const char*>(data), size);
  const int lines = fuzz::XmlLinesAtMost(input);
  std::vector<TExchangeMessage> read;
  std::vector<TSkippedUnit> skipped;
  try {
    read = ReadXliffFile(input, &skipped);
  } catch (const EExchangeFormatError& error) {
    fuzz::Require(error.Line >= 0 && error.Line <= lines, "a refusal names a line of the file");
    if (error.Fault == TExchangeFault::InlineElement) fuzz::Require(!error.Detail.empty(), "an inline code is named");
    return 0;
  }
  for (const TExchangeMessage& message : read) {
    fuzz::Require(message.Line >= 1 && message.Line <= lines, "a unit starts on a line of the file");
  }
  for (const TSkippedUnit& unit : skipped) {
    fuzz::Require(unit.Line >= 1 && unit.Line <= lines, "a skipped unit starts on a line of the file");
  }
  fuzz::RequireWrittenReadsBack(read, [](const std::vector<TExchangeMessage>& units) {
    return WriteXliff2File({"menus.cfg", "de", "1"}, units);
  });
  return 0;
}
