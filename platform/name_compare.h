#pragma once
// Case-insensitive comparison of names in name-value lists.
// Windows: the user's locale through CompareStringA. Elsewhere ASCII letters
// fold and every other byte compares exactly. In a double-byte code page
// (932, 936, 949, 950) on every system, only ASCII letters that stand as
// characters of their own fold: a trail byte is never taken for a letter.
#include <string>
#include <string_view>

#include "platform/code_pages.h"

namespace glossmith {

bool SameName(std::string_view a, std::string_view b, int codePage = kWesternCodePage);

// A key such that equal keys mean SameName. Where the platform comparison is
// not a plain fold (Windows, single-byte pages), NameKeyIsExact() is false and
// callers must confirm a key hit with SameName and fall back to scanning.
std::string NameKey(std::string_view name, int codePage = kWesternCodePage);
// The same into `key`, whose room is reused: for lookups by the hundred thousand.
void NameKeyInto(std::string_view name, int codePage, std::string& key);
bool NameKeyIsExact(int codePage = kWesternCodePage);

}  // namespace glossmith
