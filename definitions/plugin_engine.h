#pragma once
// Plugin directives ("%ifplugin", "%else", "%endif") and the condition strings
// built from them; the plugin table with its on/off switches.
#include <array>
#include <string>
#include <string_view>

#include "definitions/shared_text.h"
#include "platform/debug_log.h"
#include "platform/string_list.h"

namespace glossmith {

class TPluginEngine {
 public:
  static constexpr int kMaxDepth = 10;

  explicit TPluginEngine(TDebugLog log = {});

  TStringList Plugins;  // lines name=on / name=off, in order of first registration
  int Depth = 0;
  std::array<std::string, kMaxDepth + 1> Conditions;  // [1..10]
  std::array<bool, kMaxDepth + 1> InElse{};           // [1..10]

  void Command(std::string_view text);
  // The condition string for the current nesting state; the same shared text
  // is returned until a directive changes the state.
  SharedText GetCondition();
  void RegisterPlugins(std::string_view conditionText);
  bool CheckCondition(std::string_view conditionString);
  bool CheckConditionPart(std::string_view part);
  bool IsPluginOn(std::string_view name) const;

  void SetLog(TDebugLog log) { log_ = std::move(log); }

 private:
  void Log(std::string_view line) const;

  TDebugLog log_;
  SharedText current_;
  bool currentValid_ = false;
};

}  // namespace glossmith
