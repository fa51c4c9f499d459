#pragma once
// Where reader, engine and previews send their "ERROR: "/"FIXME: " lines.
// The window routes it to its debug pane; tests and the CLI collect it.
#include <functional>
#include <string_view>

namespace glossmith {

using TDebugLog = std::function<void(std::string_view line)>;

}  // namespace glossmith
