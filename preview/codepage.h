#pragma once
// Menu and language files are 8-bit text in the browser's ANSI code page.
// Shown on screen as Windows-1252; the five bytes that code page leaves
// undefined map to the matching C1 controls, so every byte survives a round
// trip through the screen unchanged.
#include <QString>
#include <string>
#include <string_view>

namespace glossmith {

QString ToDisplay(std::string_view bytes);
// Characters outside the code page become '?'.
std::string FromDisplay(const QString& text);

}  // namespace glossmith
