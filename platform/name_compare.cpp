/*
 * Compares names directly or turns them into lookup keys, with FoldAscii as the shared fold. For
 * double-byte pages SameName compares the very keys NameKeyInto builds, so the two agree; only
 * single-byte pages on Windows follow another rule.
 */
#include "platform/name_compare.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glossmith {

namespace {
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

#ifndef _WIN32
bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}
#endif
}  // namespace

bool SameName(std::string_view a, std::string_view b, int codePage) {
  // Folding keeps the length, so unequal sizes are settled before any key is built.
  if (IsDoubleByte(codePage)) return a.size() == b.size() && NameKey(a, codePage) == NameKey(b, codePage);
#ifdef _WIN32
  // A failed call returns 0, which counts as different names.
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) == CSTR_EQUAL;
#else
  return SameFolded(a, b);
#endif
}

bool NameKeyIsExact(int codePage) {
#ifdef _WIN32
  return IsDoubleByte(codePage);
#else
  (void)codePage;
  return true;
#endif
}

std::string NameKey(std::string_view name, int codePage) {
  std::string key;
  NameKeyInto(name, codePage, key);
  return key;
}

void NameKeyInto(std::string_view name, int codePage, std::string& key) {
  key.assign(name);
  const bool doubleByte = IsDoubleByte(codePage);
  for (size_t i = 0; i < key.size();) {
    // A character of length 2 is stepped over whole, so a trail byte 0x41 stays 'A'.
    const size_t length = doubleByte ? CharLengthAt(codePage, key, i) : 1;
    if (length == 1) key[i] = FoldAscii(key[i]);
    i += length;
  }
}

}  // namespace glossmith
