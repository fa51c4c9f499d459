#pragma once
// gettext PO files, read and written by our own code: the subset a menu
// translation needs (no plural forms), UTF-8 only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange_message.h"

namespace glossmith {

// "Name: value" lines of the header entry, in order.
using TPoHeader = std::vector<std::pair<std::string, std::string>>;

// The header entry, then one entry per message: its menu paths, shortcuts
// and "same as original" as extracted comments (#.), its menu lines as
// references (#: FILE:LINE), obsolete messages as #~ lines.
std::string WritePoFile(const TPoHeader& header, std::string_view menuFileName,
                        const std::vector<TExchangeMessage>& messages);

// The messages of a PO file (the header entry left out), each with the line
// of its msgid, its translation, fuzzy and obsolete flags. Throws
// EExchangeFormatError with the line at fault.
std::vector<TExchangeMessage> ReadPoFile(std::string_view bytes);

}  // namespace glossmith
