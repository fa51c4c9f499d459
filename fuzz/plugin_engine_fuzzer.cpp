// The plugin engine on any directives, then every condition string it made,
// evaluated under changing switches. A plain evaluator written from the rules
// (no regular expressions) must agree with the engine on every result and
// every log line, also when the engine answers from what it remembered.
//
// Input: lines. A line starting with '%' is a directive, any other line an
// entry that takes the current condition string. After a line "==", each
// line names a plugin to switch on (any text, not only registered names).
// The input's bytes also pick which registered plugins are on in each round.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/plugin_engine.h"
#include "fuzz_check.h"
#include "platform/string_list.h"
#include "platform/text.h"

namespace glossmith::fuzz {
namespace {

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The rules of condition strings, evaluated by hand.
class ReferenceEvaluator {
 public:
  explicit ReferenceEvaluator(const TStringList& plugins) : plugins_(plugins) {}

  std::vector<std::string> Log;

  bool Check(std::string_view condition) {
    if (condition.empty() || condition == "#") return true;
    for (const std::string_view piece : Split(condition, '#')) {
      if (piece.empty()) continue;
      const bool holds = piece.front() == '!' ? !Part(TrimView(piece.substr(1))) : Part(piece);
      if (!holds) return false;
    }
    return true;
  }

 private:
  bool On(std::string_view name) const {
    for (const std::string& line : plugins_.Lines()) {
      const size_t eq = line.find('=');
      if (eq != std::string::npos && SameLetters(std::string_view(line).substr(0, eq), name)) {
        return std::string_view(line).substr(eq + 1) == "on";
      }
    }
    return false;
  }

  bool Part(std::string_view part) {
    if (!part.empty() && std::all_of(part.begin(), part.end(), IsAlnum)) return On(part);
    const bool any = part.find('|') != std::string_view::npos;
    const bool all = part.find('&') != std::string_view::npos;
    if (any && all) {
      Log.emplace_back("FIXME: CheckConditionPart() #1");
      return false;
    }
    if (any) {
      for (const std::string_view name : Split(part, '|')) {
        if (On(name)) return true;
      }
      return false;
    }
    if (all) {
      for (const std::string_view name : Split(part, '&')) {
        if (!On(name)) return false;
      }
      return true;
    }
    Log.emplace_back("FIXME: CheckConditionPart() #5");
    return false;
  }

  // Pieces between the separators "blanks, c, blanks", found left to right:
  // a separator takes the blanks before c back to where the last one ended,
  // and every blank after it.
  static std::vector<std::string_view> Split(std::string_view text, char c) {
    std::vector<std::string_view> pieces;
    size_t pieceStart = 0;
    for (size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, pieceStart)) {
      size_t start = at;
      while (start > pieceStart && text[start - 1] == ' ') --start;
      pieces.push_back(text.substr(pieceStart, start - pieceStart));
      pieceStart = at + 1;
      while (pieceStart < text.size() && text[pieceStart] == ' ') ++pieceStart;
    }
    pieces.push_back(text.substr(pieceStart));
    return pieces;
  }

  const TStringList& plugins_;
};

// Nesting as the directives describe it; levels without a slot store nothing.
struct ReferenceNesting {
  long long depth = 0;
  std::string conditions[TPluginEngine::kMaxDepth + 1];
  bool inElse[TPluginEngine::kMaxDepth + 1] = {};

  static bool HasSlot(long long level) { return level >= 1 && level <= TPluginEngine::kMaxDepth; }

  void Command(std::string_view text) {
    if (text.starts_with("ifplugin")) {
      ++depth;
      if (HasSlot(depth)) {
        conditions[depth] = TrimView(text.substr(8));
        inElse[depth] = false;
      }
    } else if (text.starts_with("else")) {
      if (HasSlot(depth)) inElse[depth] = true;
    } else if (text.starts_with("endif")) {
      --depth;
    }
  }

  std::string Condition() const {
    std::string text = "#";
    for (long long k = 1; k <= std::min<long long>(depth, TPluginEngine::kMaxDepth); ++k) {
      text.append(inElse[k] ? "! " : "").append(conditions[k]).append("#");
    }
    return text;
  }
};

std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= bytes.size()) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void CheckPluginTable(const TStringList& plugins) {
  for (int i = 0; i < plugins.Count(); ++i) {
    const std::string name = plugins.Names(i);
    Require(plugins[i] == name + "=off", "registering writes name=off");
    Require(std::all_of(name.begin(), name.end(), IsAlnum), "registered names hold letters and digits only");
    for (int k = 0; k < i; ++k) Require(!SameLetters(plugins.Names(k), name), "a name has one line in any case");
  }
}

}  // namespace
}  // namespace glossmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> log;
  TPluginEngine engine([&log](std::string_view line) { log.emplace_back(line); });
  fuzz::ReferenceNesting nesting;
  std::vector<SharedText> conditions;
  std::vector<std::string_view> switchedOn;
  bool directives = true;
  for (std::string_view line : fuzz::Lines(bytes)) {
    if (!directives) {
      switchedOn.push_back(line);
      continue;
    }
    if (line == "==") {
      directives = false;
      continue;
    }
    line = line.substr(0, line.find('#'));  // as the reader cuts comments
    if (!line.empty() && line.front() == '%') {
      log.clear();
      engine.Command(line.substr(1));
      nesting.Command(line.substr(1));
      Require(log.size() <= 1, "a directive logs at most one line");
      if (!log.empty()) {
        Require(log[0] == "ERROR: Command(): " + std::string(line.substr(1)), "the unhandled directive is named");
      }
    } else {
      conditions.push_back(engine.GetCondition());
      Require(conditions.back().str() == nesting.Condition(), "the condition string lists the open levels");
    }
  }
  fuzz::CheckPluginTable(engine.Plugins);

  fuzz::ReferenceEvaluator reference(engine.Plugins);
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < engine.Plugins.Count(); ++i) {
      const size_t pick = (static_cast<size_t>(i) * 4 + static_cast<size_t>(round)) % (size ? size : 1);
      const bool on = size > 0 && ((data[pick] >> (i % 8)) & 1) != 0;
      engine.Plugins.SetValue(engine.Plugins.Names(i), on ? "on" : "off");
    }
    if (round == 3) {
      for (const std::string_view name : switchedOn) engine.Plugins.SetValue(name, "on");
    }
    for (const SharedText& condition : conditions) {
      for (int twice = 0; twice < 2; ++twice) {
        log.clear();
        reference.Log.clear();
        const bool shown = engine.CheckCondition(condition);
        Require(shown == reference.Check(condition.str()), "the engine evaluates as the rules say");
        Require(log == reference.Log, "the engine logs as the rules say, every time");
      }
      log.clear();
      reference.Log.clear();
      Require(engine.CheckCondition(std::string_view(condition.str())) == reference.Check(condition.str()) &&
                  log == reference.Log,
              "plain and stored texts evaluate alike");
    }
  }
  return 0;
}
