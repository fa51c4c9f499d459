#pragma once
// The program's own version block, written at build time from the project's
// version and linked into the executable as data, where the version reader
// finds it when it reads the program's file (Windows builds carry it as a
// resource instead).
#include <span>

namespace glossmith {

std::span<const unsigned char> OwnVersionBlock();

}  // namespace glossmith
