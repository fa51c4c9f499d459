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
  if (recordedLog_) recordedLog_->emplace_back(line);
  if (log_ && !quiet_) log_(line);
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
  if (Depth >= 0 && Depth <= kMaxDepth) noSlotLogged_ = false;
}

void TPluginEngine::LogNoSlot(std::string_view text) {
  if (noSlotLogged_) return;
  noSlotLogged_ = true;
  LogUnhandled(text);
}

void TPluginEngine::OpenBlock(std::string_view text) {
  const std::string_view condition = TrimView(text.substr(kIfPlugin.size()));
  if (Depth < INT_MAX) ++Depth;  // a file cannot hold that many lines, but never overflow
  if (HasSlot(Depth)) {
    Conditions[static_cast<size_t>(Depth)] = condition;
    InElse[static_cast<size_t>(Depth)] = false;
    strings_.LevelChanged(Depth);
  } else {
    LogNoSlot(text);
  }
  RegisterPlugins(condition);
}

void TPluginEngine::EnterElse(std::string_view text) {
  if (!HasSlot(Depth)) {
    LogNoSlot(text);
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

SharedText TPluginEngine::GetCondition() { return strings_.Get(std::clamp(Depth, 0, kMaxDepth), Conditions, InElse); }

// The names are the pieces a split at "[^a-zA-Z0-9]+" gives, empty ones at
// either end included. Scanned plainly: this runs for every plugin block of
// a menu file, and a regex call costs more than the whole line.
void TPluginEngine::RegisterPlugins(std::string_view conditionText) {
  const auto inName = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  size_t start = 0;
  for (size_t i = 0; i < conditionText.size();) {
    if (inName(conditionText[i])) {
      ++i;
      continue;
    }
    SetPluginEnabled(conditionText.substr(start, i - start), false);
    while (i < conditionText.size() && !inName(conditionText[i])) ++i;
    start = i;
  }
  SetPluginEnabled(conditionText.substr(start), false);
}

bool TPluginEngine::IsPluginOn(std::string_view name) const { return Plugins.Value(name) == "on"; }

void TPluginEngine::SetPluginEnabled(std::string_view name, bool on) { Plugins.SetValue(name, on ? "on" : "off"); }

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

void TPluginEngine::ForgetChecksIfPluginsChanged() {
  if (Plugins.Version() == checksPluginsVersion_) return;
  checks_.clear();
  checksPluginsVersion_ = Plugins.Version();
}

bool TPluginEngine::CheckCondition(const SharedText& condition) {
  if (!condition.id()) return CheckCondition(condition.str());
  const TCheck& check = RememberedCheck(condition);
  AppendLog(check.LogLines);
  return check.Holds;
}

bool TPluginEngine::CheckConditionQuietly(const SharedText& condition, std::vector<std::string>& logLines) {
  logLines.clear();
  if (!condition.id()) {
    std::vector<std::string>* const outer = recordedLog_;
    recordedLog_ = &logLines;
    quiet_ = true;
    const bool holds = CheckCondition(condition.str());
    quiet_ = false;
    recordedLog_ = outer;
    return holds;
  }
  const TCheck& check = RememberedCheck(condition);
  logLines = check.LogLines;
  return check.Holds;
}

void TPluginEngine::AppendLog(const std::vector<std::string>& lines) const {
  if (!log_) return;
  for (const std::string& line : lines) log_(line);
}

// Evaluated on first use while the plugin table stays unchanged, its log
// lines recorded rather than appended.
const TPluginEngine::TCheck& TPluginEngine::RememberedCheck(const SharedText& condition) {
  ForgetChecksIfPluginsChanged();
  if (const auto found = checks_.find(condition.id()); found != checks_.end()) return found->second;
  struct StopRecording {
    TPluginEngine& engine;
    ~StopRecording() {
      engine.recordedLog_ = nullptr;
      engine.quiet_ = false;
    }
  };
  TCheck check{condition, false, {}};
  recordedLog_ = &check.LogLines;
  quiet_ = true;
  const StopRecording stop{*this};
  check.Holds = CheckCondition(condition.str());
  return checks_.emplace(condition.id(), std::move(check)).first->second;
}

}  // namespace glossmith
