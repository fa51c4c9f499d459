#pragma once
// The four 16x16 status pictures of the previews, drawn as vectors so they
// stay crisp at 100% and 200% scaling:
//   0 blank, 1 red arrow (not translated), 2 grey P (plugin call),
//   3 grey P with the red arrow (plugin call, not translated).
#include <QIcon>
#include <array>

namespace glossmith {

class TMenuImages {
 public:
  static constexpr int kCount = 4;
  TMenuImages();
  // An empty icon for -1 and for indexes out of range.
  QIcon Icon(int imageIndex) const;

 private:
  std::array<QIcon, kCount> icons_;
};

}  // namespace glossmith
