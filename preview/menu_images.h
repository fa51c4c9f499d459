#pragma once
// The 16x16 status pictures of the previews (preview/status_icon.h), drawn
// as vectors so they stay crisp at 100% and 200% scaling: the red arrow, the
// grey P, and the grey P with the red arrow.
#include <QIcon>

#include "preview/status_icon.h"

namespace glossmith {

class TMenuImages {
 public:
  TMenuImages();
  // An empty icon for TStatusIcon::None.
  QIcon Icon(TStatusIcon icon) const;

 private:
  QIcon untranslated_;
  QIcon plugin_;
  QIcon untranslatedPlugin_;
};

}  // namespace glossmith
