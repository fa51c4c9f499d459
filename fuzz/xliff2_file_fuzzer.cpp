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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string input = "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" version=\"2.0\">" +
                            std::string(reinterpret_cast<const char*>(data), size);
  const int lines =
      1 + static_cast<int>(std::count(input.begin(), input.end(), '\n') + std::count(input.begin(), input.end(), '\r'));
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
  std::string written;
  try {
    written = WriteXliff2File({"menus.cfg", "de", "1"}, read);
  } catch (const EUnwritableTextError& error) {
    const bool named = std::any_of(read.begin(), read.end(), [&](const TExchangeMessage& message) {
      return message.Original == error.Text || message.Translation == error.Text;
    });
    fuzz::Require(named, "a refused export names a text it was given");
    return 0;
  }
  const std::vector<TExchangeMessage> again = ReadXliffFile(written);
  fuzz::Require(again.size() == read.size(), "every unit read is written and read again");
  for (size_t i = 0; i < read.size(); ++i) {
    fuzz::Require(again[i].Original == read[i].Original, "a unit reads back with its source");
    fuzz::Require(again[i].Translation == read[i].Translation, "a unit reads back with its target");
    fuzz::Require(again[i].Fuzzy == read[i].Fuzzy, "a unit reads back with its state");
  }
  return 0;
}
