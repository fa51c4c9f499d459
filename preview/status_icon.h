#pragma once
// The status picture a preview item carries: whether its text is translated
// and whether it calls a plugin. This is the one place that says what each
// picture means. glossmith-cli prints a picture as its number (-1, 1, 2, 3),
// so the values stay as they are.
namespace glossmith {

enum class TStatusIcon : int {
  None = -1,               // translated, or no entry behind the item: no picture
  Untranslated = 1,        // the red arrow
  Plugin = 2,              // the grey P: a translated plugin call
  UntranslatedPlugin = 3,  // the grey P with the red arrow
};

constexpr TStatusIcon StatusIconFor(bool translated, bool isPlugin) {
  if (translated) return isPlugin ? TStatusIcon::Plugin : TStatusIcon::None;
  return isPlugin ? TStatusIcon::UntranslatedPlugin : TStatusIcon::Untranslated;
}

// The red arrow, alone or on the P.
constexpr bool MarksUntranslated(TStatusIcon icon) {
  return icon == TStatusIcon::Untranslated || icon == TStatusIcon::UntranslatedPlugin;
}

// The number glossmith-cli prints for the picture.
constexpr int StatusIconNumber(TStatusIcon icon) { return static_cast<int>(icon); }

}  // namespace glossmith
