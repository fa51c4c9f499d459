// glossmith-cli show: the thirteen previews as a translator sees them, built
// by the window's own builder on Qt's offscreen platform.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/offscreen_previews.h"
#include "definitions/menu_reader.h"
#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "preview/menu_images.h"
#include "preview/popups.h"
#include "preview/preview_builder.h"
#include "preview/preview_hooks.h"
#include "preview/preview_item.h"

namespace glossmith::cli {

namespace {

const char* const kShowHelp =
    "Usage: glossmith-cli show MENUFILE [LANGFILE] [--plugin NAME]... [--encoding NAME] [--json]\n"
    "\n"
    "Reads the files as the window's Load files does, switches on the plugins\n"
    "named by --plugin (all others off) and prints the thirteen previews: Main,\n"
    "then the twelve context menus. The text form leaves hidden items out and\n"
    "reduces separators; its marks are '>' not translated, 'P' plugin call,\n"
    "'P>' both. It is UTF-8: the files' bytes are read in the code page that\n"
    "--encoding names (windows-1250 ... windows-1258, windows-874, shift_jis,\n"
    "gbk, cp949, big5, utf-8; also cp1250 ...). Without it: utf-8 for a language\n"
    "file that is valid UTF-8 with non-ASCII bytes or starts with a UTF-8 byte\n"
    "order mark, else windows-1252. A folder, device or pipe is refused.\n"
    "--json prints every built item, hidden ones too, whatever the encoding:\n"
    "  {\"menus\": [{\"name\": NAME, \"items\": [{\"caption\": C, \"image\": -1|1|2|3,\n"
    "     \"shortcut\": S, \"visible\": B, \"separator\": B, \"hint\": H, \"items\": [...]}]}],\n"
    "   \"log\": [LINE, ...]}\n"
    "Texts are written byte for byte as \\u00XX escapes where not plain ASCII.\n"
    "\n"
    "Exit status: 0 done, 1 a file cannot be read, 2 wrong arguments, no menu file,\n"
    "or a folder, device or pipe.\n";

struct ShowOptions {
  std::string MenuFile;
  std::string LanguageFile;
  std::vector<std::string> Plugins;
  std::optional<std::string> Encoding;
  bool Json = false;
  bool Help = false;
};

std::optional<ShowOptions> ParseShowArgs(const Args& args) {
  ShowOptions options;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      options.Help = true;
    } else if (args[i] == "--json") {
      options.Json = true;
    } else if (args[i] == "--plugin" && i + 1 < args.size()) {
      options.Plugins.push_back(args[++i]);
    } else if (args[i] == "--encoding" && i + 1 < args.size()) {
      options.Encoding = args[++i];
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return std::nullopt;
    } else {
      files.push_back(args[i]);
    }
  }
  if (options.Help) return options;
  if (files.empty() || files.size() > 2) return std::nullopt;
  options.MenuFile = files[0];
  if (files.size() == 2) options.LanguageFile = files[1];
  return options;
}

std::string ItemJson(const TPreviewItem& item);

std::string ItemsJson(const QWidget* menu) {
  std::string out = "[";
  bool first = true;
  for (QAction* action : menu->actions()) {
    const TPreviewItem* item = AsPreviewItem(action);
    if (!item) continue;
    if (!first) out += ", ";
    first = false;
    out += ItemJson(*item);
  }
  return out + "]";
}

std::string ItemJson(const TPreviewItem& item) {
  const std::string shortcut = item.ShortCut() ? ShortCutToText(*item.ShortCut()) : std::string();
  std::string out = "{\"caption\": " + JsonBytes(item.Caption());
  out += ", \"image\": " + std::to_string(item.ImageIndex());
  out += ", \"shortcut\": " + JsonBytes(shortcut);
  out += std::string(", \"visible\": ") + (item.Visible() ? "true" : "false");
  out += std::string(", \"separator\": ") + (item.ShowsAsSeparator() ? "true" : "false");
  out += ", \"hint\": " + JsonBytes(item.Hint);
  out += ", \"items\": " + (item.menu() ? ItemsJson(item.menu()) : std::string("[]"));
  return out + "}";
}

const char* Mark(int image) {
  switch (image) {
    case 1: return ">  ";
    case 2: return "P  ";
    case 3: return "P> ";
    default: return "   ";
  }
}

// Hidden items are left out; separators show only between two shown items,
// once however many stand there.
void PrintLevel(const QWidget* menu, int depth, int codePage, std::string& out) {
  bool separatorPending = false;
  bool shownBefore = false;
  for (QAction* action : menu->actions()) {
    const TPreviewItem* item = AsPreviewItem(action);
    if (!item) continue;
    if (item->ShowsAsSeparator()) {
      separatorPending = shownBefore;
      continue;
    }
    if (!item->Visible()) continue;
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (separatorPending) out += indent + "   ----\n";
    separatorPending = false;
    shownBefore = true;
    out += indent + Mark(item->ImageIndex()) + DecodeToUtf8(codePage, item->Caption());
    if (item->ShortCut() && !item->OnMenuBar()) out += "    " + ShortCutToText(*item->ShortCut());
    out += "\n";
    if (item->menu()) PrintLevel(item->menu(), depth + 1, codePage, out);
  }
}

struct Previews {
  std::vector<std::pair<std::string, QWidget*>> Menus;
};

int Print(const Previews& previews, const std::vector<std::string>& log, bool json, int codePage) {
  std::string out;
  if (json) {
    out = "{\"menus\": [";
    for (size_t i = 0; i < previews.Menus.size(); ++i) {
      if (i) out += ", ";
      out += "{\"name\": " + JsonBytes(previews.Menus[i].first) + ", \"items\": " + ItemsJson(previews.Menus[i].second) + "}";
    }
    out += "], \"log\": [";
    for (size_t i = 0; i < log.size(); ++i) out += (i ? ", " : "") + JsonBytes(log[i]);
    out += "]}\n";
  } else {
    for (const auto& [name, menu] : previews.Menus) {
      out += DecodeToUtf8(codePage, name) + "\n";
      PrintLevel(menu, 1, codePage, out);
    }
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) return 1;
  return 0;
}

int ShowFiles(const ShowOptions& options, int codePage) {
  std::vector<std::string> log;
  const TDebugLog toLog = [&log](std::string_view line) { log.emplace_back(line); };
  TOffscreenPreviews built(options.MenuFile, options.LanguageFile, options.Plugins, codePage, toLog);

  Previews previews;
  previews.Menus.emplace_back("Main", &built.MainMenu);
  for (int i = 0; i < built.Popups.Count(); ++i) {
    previews.Menus.emplace_back(built.Popups[i]->Name, built.Popups[i]->PopupMenu);
  }
  return Print(previews, log, options.Json, codePage);
}

}  // namespace

int RunShow(const Args& args) {
  const std::optional<ShowOptions> parsed = ParseShowArgs(args);
  if (!parsed) {
    std::fputs("Usage: glossmith-cli show MENUFILE [LANGFILE] [--plugin NAME]... [--encoding NAME] [--json]\n",
               stderr);
    return 2;
  }
  const ShowOptions& options = *parsed;
  if (options.Help) {
    std::fputs(kShowHelp, stdout);
    return 0;
  }
  if (RefuseNotRegularFiles({options.MenuFile, options.LanguageFile})) return 2;
  if (!FileExists(options.MenuFile)) {
    std::fprintf(stderr, "glossmith-cli: no menu file %s\n", options.MenuFile.c_str());
    return 2;
  }
  const TOffscreenApplication application;
  try {
    const std::optional<int> codePage = OutputCodePage(options.Encoding, options.LanguageFile);
    if (!codePage) return 2;
    return ShowFiles(options, *codePage);
  } catch (const EFileError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace glossmith::cli
