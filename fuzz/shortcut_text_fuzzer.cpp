// Shortcut texts from menu files, any bytes: a text that names a key
// combination is written back as a text that names the same combination,
// and letter case never matters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "preview/shortcut_text.h"

namespace {

std::string WithCase(std::string_view text, bool upper) {
  std::string changed(text);
  for (char& c : changed) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return changed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<TShortCut> shortCut = TextToShortCut(text);
  Require(TextToShortCut(WithCase(text, true)) == shortCut && TextToShortCut(WithCase(text, false)) == shortCut,
          "letter case does not matter");
  if (!shortCut) return 0;
  Require(shortCut->Key != Qt::Key_unknown, "a shortcut has a key");
  const std::string written = ShortCutToText(*shortCut);
  const std::optional<TShortCut> again = TextToShortCut(written);
  Require(again.has_value() && *again == *shortCut, "the written text names the same key combination");
  Require(ShortCutToText(*again) == written, "writing is stable");
  Require(!shortCut->ToKeySequence().isEmpty(), "the key combination reaches Qt");
  return 0;
}
