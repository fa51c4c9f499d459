#pragma once
// The words of a caption as a spelling dictionary sees them: the access-key
// marker left out ("Dr&ucken" is "Drucken", a trailing "(&D)" is no word),
// "&&" an ampersand between words. GUI-free.
#include <string>
#include <string_view>
#include <vector>

namespace glossmith {

struct TCaptionWord {
  std::u16string Plain;  // the word without the marker
  size_t Start = 0;      // where it stands in the caption, in UTF-16 units
  size_t Length = 0;     // units it spans there, the marker included
};

// The caption with the access-key marker and a trailing "(&X)" removed.
std::u16string WithoutAccessKey(std::u16string_view caption);

// The words of `caption` in order. A word is a run of letters and digits,
// with an apostrophe, hyphen or period joining two runs ("E-Mail", "z.B").
std::vector<TCaptionWord> CaptionWords(std::u16string_view caption);

}  // namespace glossmith
