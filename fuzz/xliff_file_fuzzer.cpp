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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // XML counts CR, LF and CR LF as line breaks: at most one line per CR or LF.
  const int lines =
      1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r'));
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
  std::string written;
  try {
    written = WriteXliffFile({"menus.cfg", "", "1"}, read);
  } catch (const EUnwritableTextError& error) {
    // XML 1.0 has no place for most control characters; a reader may still
    // pass one on from a character reference.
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
