#pragma once
// What both XLIFF targets hold of the files they read: a line count as XML
// counts lines, and every unit read written and read back the same.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/xliff_file.h"
#include "fuzz_check.h"

namespace glossmith::fuzz {

// XML counts CR, LF and CR LF as line breaks: at most one line per CR or LF.
inline int XmlLinesAtMost(std::string_view bytes) {
  return 1 +
         static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r'));
}

// `write` turns the units into a file; reading it gives the same units back,
// or `write` refuses naming a text it was given (XML 1.0 has no place for
// most control characters, though a reader may pass one on from a character
// reference).
template <typename TWrite>
void RequireWrittenReadsBack(const std::vector<TExchangeMessage>& read, TWrite write) {
  std::string written;
  try {
    written = write(read);
  } catch (const EUnwritableTextError& error) {
    const bool named = std::any_of(read.begin(), read.end(), [&](const TExchangeMessage& message) {
      return message.Original == error.Text || message.Translation == error.Text;
    });
    Require(named, "a refused export names a text it was given");
    return;
  }
  const std::vector<TExchangeMessage> again = ReadXliffFile(written);
  Require(again.size() == read.size(), "every unit read is written and read again");
  for (size_t i = 0; i < read.size(); ++i) {
    Require(again[i].Original == read[i].Original, "a unit reads back with its source");
    Require(again[i].Translation == read[i].Translation, "a unit reads back with its target");
    Require(again[i].Fuzzy == read[i].Fuzzy, "a unit reads back with its state");
  }
}

}  // namespace glossmith::fuzz
