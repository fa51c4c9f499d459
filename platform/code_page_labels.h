#pragma once
// The code pages' names on screen, in the interface language. glossmith-cli
// keeps the English ones of platform/code_pages.h.
#include <QString>

namespace glossmith {

// "Kyrillisch (Windows-1251)" in German; the number alone for a page that is
// not offered.
QString CodePageLabel(int number);

}  // namespace glossmith
