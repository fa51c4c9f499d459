// glossmith-cli dump MENUFILE: the menu file as the reader sees it, as JSON.
// The layout is a stable interface for scripts and tests; keep it as it is.
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"

namespace glossmith::cli {

namespace {

// These words are part of the JSON that scripts read. An item type without a case here is written
// as "none".
const char* KindName(TVPMenuItemType type) {
  switch (type) {
    case itCommand:
      return "command";
    case itMenu:
      return "menu";
    case itSeparator:
      return "separator";
    case itInclude:
      return "include";
    default:
      return "none";
  }
}

// Buffers output in large blocks; a dump of a big menu file is big too.
class JsonOut {
 public:
  // The size is tested after appending, so a block may exceed kBlock (65536 bytes) by part of the
  // last piece; pieces are never split.
  JsonOut& operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBlock) Flush();
    return *this;
  }
  // Must be called once more after the last write: nothing flushes on destruction, and a dump
  // shorter than one block would otherwise print nothing.
  void Flush() {
    WriteToStdout(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr size_t kBlock = 1 << 16;
  std::string buffer_;
};

// Strings from the menu file pass through JsonBytes; only the fixed words for kind and plugin are
// written raw. An entry's own Items are not written, so the dump is two levels deep: definitions
// and their entries.
void WriteEntry(JsonOut& out, const TVPMenuItem& entry) {
  out << "{\"kind\": \"" << KindName(entry.ItemType) << "\", \"text\": " << JsonBytes(entry.Text)
      << ", \"shortcut\": " << JsonBytes(entry.ShortCutText) << ", \"plugin\": " << (entry.IsPlugin ? "true" : "false")
      << ", \"condition\": " << JsonBytes(entry.Condition.str()) << ", \"action\": " << JsonBytes(entry.Action) << "}";
}

void WriteDefinition(JsonOut& out, const TVPMenuItem& definition) {
  out << "{\"name\": " << JsonBytes(definition.Text) << ", \"entries\": [";
  for (int i = 0; i < definition.Items.Count(); ++i) {
    // The separator goes before every element but the first, so a definition without entries gives
    // "[]".
    if (i > 0) out << ", ";
    WriteEntry(out, *definition.Items[i]);
  }
  out << "]}";
}

void WriteDump(JsonOut& out, const TVPMenu& menus, const TPluginEngine& engine, const std::vector<std::string>& log) {
  out << "{\"definitions\": [";
  for (int i = 0; i < menus.Items.Count(); ++i) {
    if (i > 0) out << ", ";
    WriteDefinition(out, *menus.Items[i]);
  }
  out << "], \"plugins\": " << JsonBytesArray(engine.Plugins.Lines()) << ", \"log\": " << JsonBytesArray(log) << "}\n";
}

}  // namespace

int DumpMenuFile(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile});
  RequireFile(options.MenuFile);
  std::vector<std::string> log;
  TVPMenu menus;
  // The callback appends to `log` by reference, so `log` is declared before the engine and
  // outlives it. Each line is copied into a string, as a string_view does not own its text.
  TPluginEngine engine([&log](std::string_view line) { log.emplace_back(line); });
  LoadMenuFile(options.MenuFile, menus, engine);
  JsonOut out;
  // Writing starts after the load has ended, so a load that throws leaves no half-written JSON on
  // stdout.
  WriteDump(out, menus, engine, log);
  out.Flush();
  return kExitDone;
}

}  // namespace glossmith::cli
