#pragma once
// Reads a menu file into the model, handing directives to the plugin engine.
#include <string>
#include <string_view>

#include "definitions/menu_model.h"
#include "definitions/plugin_engine.h"

namespace glossmith {

struct TCommandItem {
  std::string Text;
  std::string ShortCutText;
  std::string Action;  // what the browser runs; "" for a one-argument plugin call
  bool IsPlugin = false;
};

// Reads the named file whole (throws EFOpenError before touching the model or
// the engine) and appends its definitions to `menus`.
void LoadMenuFile(const std::string& fileName, TVPMenu& menus, TPluginEngine& engine);
// The same on text already in memory.
void LoadMenuText(std::string_view bytes, TVPMenu& menus, TPluginEngine& engine);

std::string ParseItemName(std::string_view rest);
TCommandItem ParseCommandItem(std::string_view line);
// Splits a caption source at the first "\t" marker. Without a marker only the
// caption is set and `shortCut` is left as the caller had it.
void SplitShortCut(std::string_view source, std::string& caption, std::string& shortCut);

}  // namespace glossmith
