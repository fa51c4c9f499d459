#pragma once
// XLIFF 1.2 exchange files, through Qt's XML stream reader and writer (Qt
// Core only). Obsolete messages are not written: XLIFF has no place for them.
#include <string>
#include <string_view>
#include <vector>

#include "exchange_message.h"

namespace glossmith {

struct TXliffHeader {
  std::string Original;        // the menu file's name, for <file original=...>
  std::string TargetLanguage;  // "" when not known
  std::string ToolVersion;
};

// A trans-unit per message, its id derived from the original alone (the same
// in every export), <source>, <target state="translated"> when translated,
// and the paths, shortcuts and "same as original" as <note>s. Every text
// reads back exactly as written; one that XML cannot hold throws
// EUnwritableTextError naming it.
std::string WriteXliffFile(const TXliffHeader& header, const std::vector<TExchangeMessage>& messages);

// The trans-units of every <file>, each with the line where it starts; a
// unit whose target state asks for review (needs-*, new) is fuzzy unless it
// is approved="yes". A CAT tool's <mrk mtype="seg"> segments of a target or
// <seg-source> are joined; elements of other namespaces are ignored; any
// other inline element is refused by name (TExchangeFault::InlineElement).
// Header units, translate="no" units and units without source are left out
// and listed in `skipped`. An XLIFF 2.0 file (version="2.0") is read as
// ReadXliff2Units says (xliff2_file.h). Throws EExchangeFormatError with the
// line at fault.
std::vector<TExchangeMessage> ReadXliffFile(std::string_view bytes, std::vector<TSkippedUnit>* skipped = nullptr);

// "m" and 16 hex digits of a hash of the UTF-8 original.
std::string XliffId(std::string_view original);

}  // namespace glossmith
