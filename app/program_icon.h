#pragma once
#include <QIcon>

namespace glossmith {

// Glossmith's own icon: a menu card with a red translation arrow, drawn at
// the sizes the desktop asks for.
QIcon ProgramIcon();

}  // namespace glossmith
