// glossmith-cli dump MENUFILE: the menu file as the reader sees it, as JSON.
// The layout is a stable interface for scripts and tests; keep it as it is.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "definitions/menu_reader.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace glossmith::cli {

namespace {

const char* const kDumpUsage = "Usage: glossmith-cli dump MENUFILE\n";

const char* const kDumpHelp =
    "Usage: glossmith-cli dump MENUFILE\n"
    "\n"
    "Reads MENUFILE as the program does and prints one JSON object on one line:\n"
    "  {\"definitions\": [{\"name\": NAME, \"entries\": [{\"kind\": KIND, \"text\": TEXT,\n"
    "     \"shortcut\": SHORTCUT, \"plugin\": true|false, \"condition\": CONDITION}, ...]}, ...],\n"
    "   \"plugins\": [\"name=off\", ...], \"log\": [LINE, ...]}\n"
    "KIND is command, menu, separator or include. \"plugins\" lists the plugin\n"
    "table in order, \"log\" the debug-log lines written while reading.\n"
    "Every byte b of a text is written as the character U+00bb, so any byte\n"
    "outside 0x20..0x7E appears as \\u00XX.\n"
    "\n"
    "Exit status: 0 done, 1 file cannot be read or output cannot be written,\n"
    "2 wrong arguments, no such file, or a folder, device or pipe.\n";

const char* KindName(TVPMenuItemType type) {
  switch (type) {
    case itCommand: return "command";
    case itMenu: return "menu";
    case itSeparator: return "separator";
    case itInclude: return "include";
    default: return "none";
  }
}

// Buffers output in large blocks; a dump of a big menu file is big too.
class JsonOut {
 public:
  ~JsonOut() { Flush(); }
  JsonOut& operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBlock) Flush();
    return *this;
  }
  // Whether everything reached stdout.
  bool Finish() {
    Flush();
    return !failed_ && std::fflush(stdout) == 0 && !std::ferror(stdout);
  }

 private:
  static constexpr size_t kBlock = 1 << 16;
  void Flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) failed_ = true;
    buffer_.clear();
  }
  std::string buffer_;
  bool failed_ = false;
};

void WriteEntry(JsonOut& out, const TVPMenuItem& entry) {
  out << "{\"kind\": \"" << KindName(entry.ItemType) << "\", \"text\": " << JsonBytes(entry.Text)
      << ", \"shortcut\": " << JsonBytes(entry.ShortCutText) << ", \"plugin\": " << (entry.IsPlugin ? "true" : "false")
      << ", \"condition\": " << JsonBytes(entry.Condition.str()) << "}";
}

void WriteDefinition(JsonOut& out, const TVPMenuItem& definition) {
  out << "{\"name\": " << JsonBytes(definition.Text) << ", \"entries\": [";
  for (int i = 0; i < definition.Items.Count(); ++i) {
    if (i > 0) out << ", ";
    WriteEntry(out, *definition.Items[i]);
  }
  out << "]}";
}

void WriteStrings(JsonOut& out, const std::vector<std::string>& lines) {
  out << "[";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out << ", ";
    out << JsonBytes(lines[i]);
  }
  out << "]";
}

void WriteDump(JsonOut& out, const TVPMenu& menus, const TPluginEngine& engine, const std::vector<std::string>& log) {
  out << "{\"definitions\": [";
  for (int i = 0; i < menus.Items.Count(); ++i) {
    if (i > 0) out << ", ";
    WriteDefinition(out, *menus.Items[i]);
  }
  out << "], \"plugins\": ";
  WriteStrings(out, engine.Plugins.Lines());
  out << ", \"log\": ";
  WriteStrings(out, log);
  out << "}\n";
}

}  // namespace

int RunDump(const Args& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kDumpHelp, stdout);
    return 0;
  }
  if (args.size() != 1) {
    std::fputs(kDumpUsage, stderr);
    return 2;
  }
  const std::string& fileName = args[0];
  if (RefuseNotRegularFiles({fileName})) return 2;
  if (!FileExists(fileName)) {
    std::fprintf(stderr, "glossmith-cli: no such file: %s\n", fileName.c_str());
    return 2;
  }
  std::vector<std::string> log;
  TVPMenu menus;
  TPluginEngine engine([&log](std::string_view line) { log.emplace_back(line); });
  try {
    LoadMenuFile(fileName, menus, engine);
  } catch (const EFOpenError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  JsonOut out;
  WriteDump(out, menus, engine, log);
  if (!out.Finish()) {
    std::fputs("glossmith-cli: cannot write the output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace glossmith::cli
