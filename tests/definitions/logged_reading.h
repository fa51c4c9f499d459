#pragma once
// Engines and menu files read in a test, with the debug log collected.
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_reader.h"
#include "definitions/plugin_engine.h"

namespace glossmith {

using Strings = std::vector<std::string>;

struct LoggedEngine {
  Strings log;
  TPluginEngine engine{[this](std::string_view line) { log.emplace_back(line); }};
};

// A menu file read into a fresh model and engine, with the engine's log.
struct ReadResult {
  TVPMenu menus;
  Strings log;
  TPluginEngine engine{[this](std::string_view line) { log.emplace_back(line); }};

  explicit ReadResult(std::string_view bytes) { LoadMenuText(bytes, menus, engine); }
  ReadResult(const ReadResult&) = delete;

  const TVPMenuItem& Entry(int definition, int entry) const { return *menus.Items[definition]->Items[entry]; }
};

}  // namespace glossmith
