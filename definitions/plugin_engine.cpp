#include "definitions/plugin_engine.h"
// placeholder
namespace glossmith {
TPluginEngine::TPluginEngine(TDebugLog log) : log_(std::move(log)) {}
void TPluginEngine::Command(std::string_view) {}
SharedText TPluginEngine::GetCondition() { return SharedText("#"); }
void TPluginEngine::RegisterPlugins(std::string_view) {}
bool TPluginEngine::CheckCondition(std::string_view) { return true; }
bool TPluginEngine::CheckConditionPart(std::string_view) { return true; }
bool TPluginEngine::IsPluginOn(std::string_view) const { return false; }
void TPluginEngine::Log(std::string_view line) const { if (log_) log_(line); }
}  // namespace glossmith
