#include "definitions/plugin_engine.h"

#include <algorithm>
#include <climits>

#include "platform/regex.h"
#include "platform/text.h"

namespace glossmith {

namespace {

constexpr std::string_view kIfPlugin = "ifplugin";
constexpr std::string_view kElse = "else";
constexpr std::string_view kEndIf = "endif";

}  // namespace

TPluginEngine::TPluginEngine(TDebugLog log) : log_(std::move(log)) {}

void TPluginEngine::Log(std::string_view line) const {
  if (log_) log_(line);
}

void TPluginEngine::LogUnhandled(std::string_view text) const {
  std::string line = "ERROR: Command(): ";
  line.append(text);
  Log(line);
}

// Keywords are case-sensitive prefixes: "ifpluginfoo" opens a block on foo.
void TPluginEngine::Command(std::string_view text) {
  if (text.starts_with(kIfPlugin)) {
    OpenBlock(text);
  } else if (text.starts_with(kElse)) {
    EnterElse(text);
  } else if (text.starts_with(kEndIf)) {
    CloseBlock();
  } else {
    LogUnhandled(text);
  }
}

void TPluginEngine::OpenBlock(std::string_view text) {
  const std::string_view condition = TrimView(text.substr(kIfPlugin.size()));
  if (Depth < INT_MAX) ++Depth;  // a file cannot hold that many lines, but never overflow
  if (HasSlot(Depth)) {
    Conditions[static_cast<size_t>(Depth)] = condition;
    InElse[static_cast<size_t>(Depth)] = false;
    strings_.LevelChanged(Depth);
  } else {
    LogUnhandled(text);
  }
  RegisterPlugins(condition);
}

void TPluginEngine::EnterElse(std::string_view text) {
  if (!HasSlot(Depth)) {
    LogUnhandled(text);
    return;
  }
  bool& inElse = InElse[static_cast<size_t>(Depth)];
  if (inElse) return;  // a repeated "else" keeps the state and its string
  inElse = true;
  strings_.LevelChanged(Depth);
}

// The closed level keeps its slots; surplus "endif" lines take Depth below 0.
void TPluginEngine::CloseBlock() {
  if (Depth > INT_MIN) --Depth;
}

SharedText TPluginEngine::GetCondition() {
  return strings_.Get(std::clamp(Depth, 0, kMaxDepth), Conditions, InElse);
}

void TPluginEngine::RegisterPlugins(std::string_view conditionText) {
  static const TRegExpr separators("[^a-zA-Z0-9]+");
  separators.SplitEach(conditionText, [this](std::string_view name) {
    Plugins.SetValue(name, "off");
    return true;
  });
}

bool TPluginEngine::IsPluginOn(std::string_view name) const { return Plugins.Value(name) == "on"; }

bool TPluginEngine::CheckConditionPart(std::string_view part) {
  static const TRegExpr plainName("^[a-zA-Z0-9]+$");
  static const TRegExpr anySeparator("\\ *\\|\\ *");
  static const TRegExpr allSeparator("\\ *&\\ *");
  if (plainName.Matches(part)) return IsPluginOn(part);
  const bool hasAny = part.find('|') != std::string_view::npos;
  const bool hasAll = part.find('&') != std::string_view::npos;
  if (hasAny && hasAll) {
    Log("FIXME: CheckConditionPart() #1");
    return false;
  }
  if (hasAny) {
    bool anyOn = false;
    anySeparator.SplitEach(part, [this, &anyOn](std::string_view name) {
      anyOn = IsPluginOn(name);
      return !anyOn;
    });
    return anyOn;
  }
  if (hasAll) {
    bool allOn = true;
    allSeparator.SplitEach(part, [this, &allOn](std::string_view name) {
      allOn = IsPluginOn(name);
      return allOn;
    });
    return allOn;
  }
  Log("FIXME: CheckConditionPart() #5");
  return false;
}

// Every if-level must hold and every else-level ("! " part) must fail; the
// first level that decides stops the evaluation, so later levels log nothing.
bool TPluginEngine::CheckCondition(std::string_view conditionString) {
  if (conditionString.empty() || conditionString == "#") return true;
  static const TRegExpr levelSeparator("\\ *#\\ *");
  bool holds = true;
  levelSeparator.SplitEach(conditionString, [this, &holds](std::string_view part) {
    if (part.empty()) return true;
    if (part.front() == '!') {
      holds = !CheckConditionPart(TrimView(part.substr(1)));
    } else {
      holds = CheckConditionPart(part);
    }
    return holds;
  });
  return holds;
}

}  // namespace glossmith
