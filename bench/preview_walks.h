#pragma once
// Walks over built previews that several benchmark programs share.
#include <string>

#include "preview/live_update.h"

namespace glossmith::bench {

// The command text the most preview items share: the answer that changes the
// most items. Prints it with its number of items.
std::string MostCommonCommandText(const TPreviewRoots& roots);

}  // namespace glossmith::bench
