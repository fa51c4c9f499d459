// glossmith-cli show: the thirteen previews as a translator sees them, built
// by the window's own builder on Qt's offscreen platform.
#include <QAction>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/offscreen_previews.h"
#include "cli/standard_output.h"
#include "platform/code_pages.h"
#include "preview/preview_item.h"
#include "preview/shortcut_text.h"

namespace glossmith::cli {

namespace {

// Declared ahead because ItemsJson and ItemJson call each other, one round for each level of
// submenus.
std::string ItemJson(const TPreviewItem& item);

std::string ItemsJson(const QWidget* menu) {
  std::string out = "[";
  // A flag and not an index: actions that are no preview items are skipped, and counting them
  // would put a comma before the first item.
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

// Writes hidden items and separators like any other, and keeps every key even when it has nothing
// to tell: no shortcut gives an empty string, no submenu gives []. Captions and hints go out as
// raw bytes, so no code page is needed here.
std::string ItemJson(const TPreviewItem& item) {
  const std::string shortcut = item.ShortCut() ? ShortCutToText(*item.ShortCut()) : std::string();
  std::string out = "{\"caption\": " + JsonBytes(item.Caption());
  out += ", \"image\": " + std::to_string(StatusIconNumber(item.StatusIcon()));
  out += ", \"shortcut\": " + JsonBytes(shortcut);
  out += std::string(", \"visible\": ") + (item.Visible() ? "true" : "false");
  out += std::string(", \"separator\": ") + (item.ShowsAsSeparator() ? "true" : "false");
  out += ", \"hint\": " + JsonBytes(item.Hint);
  out += ", \"items\": " + (item.menu() ? ItemsJson(item.menu()) : std::string("[]"));
  return out + "}";
}

// Each mark is three characters wide, the blank one included, so the captions of one level start
// in the same column.
const char* Mark(TStatusIcon icon) {
  switch (icon) {
    case TStatusIcon::Untranslated:
      return ">  ";
    case TStatusIcon::Plugin:
      return "P  ";
    case TStatusIcon::UntranslatedPlugin:
      return "P> ";
    case TStatusIcon::None:
      break;
  }
  return "   ";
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
      // Only noted here and written once a later item is shown. Before the first shown item it
      // stays false, and at the end of the level nobody writes it. So separator, A, separator,
      // hidden B, separator, C prints A, one ----, C.
      separatorPending = shownBefore;
      continue;
    }
    // Leaves before the recursion below, so a hidden submenu takes its whole content with it. A
    // pending separator stays pending.
    if (!item->Visible()) continue;
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    // The three blanks stand where an item has its mark, which lines the dashes up with the
    // captions.
    if (separatorPending) out += indent + "   ----\n";
    separatorPending = false;
    shownBefore = true;
    out += indent + Mark(item->StatusIcon()) + DecodeToUtf8(codePage, item->Caption());
    // The text form leaves out a shortcut on the menu bar itself; ItemJson writes it all the same.
    if (item->ShortCut() && !item->OnMenuBar()) out += "    " + ShortCutToText(*item->ShortCut());
    out += "\n";
    if (item->menu()) PrintLevel(item->menu(), depth + 1, codePage, out);
  }
}

using TNamedMenus = std::vector<std::pair<std::string, QWidget*>>;

std::string MenusJson(const TNamedMenus& menus, const std::vector<std::string>& log) {
  std::string out = "{\"menus\": [";
  for (size_t i = 0; i < menus.size(); ++i) {
    if (i) out += ", ";
    out += "{\"name\": " + JsonBytes(menus[i].first) + ", \"items\": " + ItemsJson(menus[i].second) + "}";
  }
  return out + "], \"log\": " + JsonBytesArray(log) + "}\n";
}

std::string MenusText(const TNamedMenus& menus, int codePage) {
  std::string out;
  for (const auto& [name, menu] : menus) {
    out += DecodeToUtf8(codePage, name) + "\n";
    PrintLevel(menu, 1, codePage, out);
  }
  return out;
}

std::string ShowFiles(const TCommandOptions& options, int codePage) {
  std::vector<std::string> log;
  // Copies each line, as the view need not outlast the call. The vector is declared before the
  // previews, which are handed this callback, and so is destroyed after them.
  const TDebugLog toLog = [&log](std::string_view line) { log.emplace_back(line); };
  TOffscreenPreviews built(options.MenuFile, options.LanguageFile, options.Plugins, codePage, toLog);
  // Holds plain pointers into the previews, so the output has to be built as a string before this
  // function returns.
  TNamedMenus menus = {{"Main", &built.MainMenu}};
  for (int i = 0; i < built.Popups.Count(); ++i) menus.emplace_back(built.Popups[i]->Name, built.Popups[i]->PopupMenu);
  return options.Json ? MenusJson(menus, log) : MenusText(menus, codePage);
}

}  // namespace

int ShowPreviews(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile});
  RequireFile(options.MenuFile);
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  // Has to stand before any widget is made. ShowFiles destroys its previews before it returns, so
  // the application outlives them.
  const TOffscreenApplication application;
  WriteToStdout(ShowFiles(options, codePage));
  return kExitDone;
}

}  // namespace glossmith::cli
