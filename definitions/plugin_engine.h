#pragma once
// Plugin directives ("%ifplugin", "%else", "%endif") and the condition strings
// built from them; the plugin table with its on/off switches.
//
// Only ten nesting levels have slots. An "ifplugin" that would open a level
// outside 1..10 (an eleventh level, or one below 1 after surplus "endif"
// lines) still moves Depth and registers its plugins, but stores nothing and
// logs "ERROR: Command(): <text>"; an "else" while Depth is outside 1..10
// changes nothing and logs the same. Only the first such directive is logged
// until Depth is back within 0..10, so a file nesting a hundred thousand
// blocks costs one line, not a line per block. The condition string then
// lists the open levels from 1 up to at most 10.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions/condition_strings.h"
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
  // The condition string for the current nesting state. Entries read under
  // the same state get the same shared text (same id()).
  SharedText GetCondition();
  void RegisterPlugins(std::string_view conditionText);
  bool CheckCondition(std::string_view conditionString);
  // The same for an entry's stored condition. Each distinct stored text is
  // evaluated once while the plugin table stays unchanged; later calls give
  // the remembered result and append the same log lines again, so a long
  // condition shared by many entries costs its length once per switch.
  bool CheckCondition(const SharedText& condition);
  // The same with the lines it would append handed back in `logLines`
  // instead: a caller that evaluates many entries of one condition at once
  // appends them for each entry itself, in its entries' order.
  bool CheckConditionQuietly(const SharedText& condition, std::vector<std::string>& logLines);
  void AppendLog(const std::vector<std::string>& lines) const;
  bool CheckConditionPart(std::string_view part);
  bool IsPluginOn(std::string_view name) const;
  // Switches a plugin on or off; a name not in the table yet is added at its end.
  void SetPluginEnabled(std::string_view name, bool on);

 private:
  static bool HasSlot(int level) { return level >= 1 && level <= kMaxDepth; }
  void OpenBlock(std::string_view text);
  void EnterElse(std::string_view text);
  void CloseBlock();
  void Log(std::string_view line) const;
  void LogUnhandled(std::string_view text) const;
  void LogNoSlot(std::string_view text);
  void ForgetChecksIfPluginsChanged();

  struct TCheck {
    SharedText Condition;  // holds the text, so its id is not reused meanwhile
    bool Holds = false;
    std::vector<std::string> LogLines;
  };
  const TCheck& RememberedCheck(const SharedText& condition);

  TDebugLog log_;
  bool noSlotLogged_ = false;                        // since Depth was last within 0..10
  std::vector<std::string>* recordedLog_ = nullptr;  // while a check is being remembered
  bool quiet_ = false;                               // lines are only recorded, not appended
  std::unordered_map<const void*, TCheck> checks_;   // by SharedText::id()
  std::uint64_t checksPluginsVersion_ = 0;
  TConditionStrings strings_{kMaxDepth};
};

}  // namespace glossmith
