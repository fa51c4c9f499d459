#pragma once
// Case-insensitive comparison of names in name-value lists.
// Windows: the user's locale through CompareStringA. Elsewhere ASCII letters
// fold and every other byte compares exactly.
#include <string>
#include <string_view>

namespace glossmith {

bool SameName(std::string_view a, std::string_view b);

// A key such that equal keys mean SameName. Where the platform comparison is
// not a plain fold (Windows), KeyIsExact() is false and callers must confirm
// a key hit with SameName and fall back to scanning.
std::string NameKey(std::string_view name);
bool NameKeyIsExact();

}  // namespace glossmith
