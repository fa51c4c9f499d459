#include "definitions/menu_reader.h"
// placeholder
namespace glossmith {
void LoadMenuFile(const std::string&, TVPMenu&, TPluginEngine&) {}
void LoadMenuText(std::string_view, TVPMenu&, TPluginEngine&) {}
std::string ParseItemName(std::string_view rest) { return std::string(rest); }
TCommandItem ParseCommandItem(std::string_view line) { return {std::string(line), {}, false}; }
void SplitShortCut(std::string_view source, std::string& caption, std::string&) { caption = source; }
}  // namespace glossmith
