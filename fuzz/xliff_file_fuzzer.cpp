// The XLIFF reader on any bytes: it reads trans-units or refuses the file at
// a line of it, never anything else. What it reads is written and read back
// the same, or refused naming a text that XML cannot hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/xliff_file.h"
#include "fuzz_check.h"
#include "xliff_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int lines = fuzz::XmlLinesAtMost(bytes);
  std::vector<TExchangeMessage> read;
  try {
    read = ReadXliffFile(bytes);
  } catch (const EExchangeFormatError& error) {
    fuzz::Require(error.Line >= 0 && error.Line <= lines, "a refusal names a line of the file");
    return 0;
  }
  for (const TExchangeMessage& message : read) {
    fuzz::Require(message.Line >= 1 && message.Line <= lines, "a unit starts on a line of the file");
  }
  fuzz::RequireWrittenReadsBack(read, [](const std::vector<TExchangeMessage>& units) {
    return WriteXliffFile({"menus.cfg", "", "1"}, units);
  });
  return 0;
}
