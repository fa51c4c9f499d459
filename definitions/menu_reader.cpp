#include "definitions/menu_reader.h"

#include <memory>

#include "definitions/menu_patterns.h"
#include "platform/files.h"
#include "platform/line_cursor.h"
#include "platform/text.h"

namespace glossmith {

namespace {

// Two characters in the menu file, a backslash and a 't', not a tab.
constexpr std::string_view kShortCutMarker = "\\t";

// A comment runs from the first '#' to the end of the line; blanks and
// control characters at both ends go.
std::string_view CleanLine(std::string_view line) { return TrimView(line.substr(0, line.find('#'))); }

// The text before the first '=', trimmed, or the whole text when it has none.
std::string_view BeforeEquals(std::string_view text) {
  const size_t eq = text.find('=');
  return eq == std::string_view::npos ? text : TrimView(text.substr(0, eq));
}

// The text after the first '=', trimmed, or "" when it has none.
std::string_view AfterEquals(std::string_view text) {
  const size_t eq = text.find('=');
  return eq == std::string_view::npos ? std::string_view() : TrimView(text.substr(eq + 1));
}

// A plugin call with its caption argument (which starts at `caption`, after
// ", ") left out: "mailer(send, page, Send...)" runs "mailer(send, page)".
std::string CallWithoutCaption(std::string_view line, std::string_view caption) {
  const size_t comma = static_cast<size_t>(caption.data() - line.data()) - 2;
  std::string action(line.substr(0, comma));
  action += ')';
  return action;
}

class MenuFileReading {
 public:
  MenuFileReading(TVPMenu& menus, TPluginEngine& engine) : menus_(menus), engine_(engine) {}

  void ReadLine(std::string_view line, int lineNumber) {
    line_ = lineNumber;
    std::string_view name;
    // The header test comes first, so "File { }" opens a definition and its '}' closes nothing.
    if (MatchHeader(line, name)) {
      OpenDefinition(name);
    } else if (IsClosingLine(line)) {
      // The definition stays remembered but is used again only after a new
      // header has replaced it.
      inDefinition_ = false;
    } else if (inDefinition_) {
      ReadDefinitionLine(line);
    }
  }

 private:
  void OpenDefinition(std::string_view name) {
    auto definition = std::make_unique<TVPMenuItem>();
    definition->ItemType = itMenu;
    definition->Text = name;
    definition->Line = line_;
    // Taken before the move; the pointer stays good as the list grows, because the list holds
    // pointers and the item itself stays put.
    open_ = definition.get();
    menus_.Items.Add(std::move(definition));
    inDefinition_ = true;
  }

  void ReadDefinitionLine(std::string_view line) {
    if (line.front() == '%') {
      engine_.Command(line.substr(1));
      return;
    }
    auto entry = std::make_unique<TVPMenuItem>();
    entry->Parent = open_;
    entry->Line = line_;
    if (line == "-") {
      entry->ItemType = itSeparator;
      entry->Text.push_back('-');  // not "= \"-\"": GCC 12 at -O3 warns wrongly (-Wrestrict) about that copy
    } else if (line.front() == '!') {
      entry->ItemType = itInclude;
      entry->Text = ParseItemName(line.substr(1));
    } else if (line.front() == ':') {
      entry->ItemType = itMenu;
      entry->Text = ParseItemName(line.substr(1));
    } else {
      TCommandItem command = ParseCommandItem(line);
      entry->ItemType = itCommand;
      entry->Text = std::move(command.Text);
      entry->ShortCutText = std::move(command.ShortCutText);
      entry->Action = std::move(command.Action);
      entry->IsPlugin = command.IsPlugin;
    }
    entry->Condition = engine_.GetCondition();
    open_->Items.Add(std::move(entry));
  }

  TVPMenu& menus_;
  TPluginEngine& engine_;
  TVPMenuItem* open_ = nullptr;
  bool inDefinition_ = false;
  int line_ = 0;
};

}  // namespace

void LoadMenuFile(const std::string& fileName, TVPMenu& menus, TPluginEngine& engine) {
  const std::string bytes = ReadFileBytes(fileName);
  LoadMenuText(bytes, menus, engine);
}

void LoadMenuText(std::string_view bytes, TVPMenu& menus, TPluginEngine& engine) {
  MenuFileReading reading(menus, engine);
  TLineCursor lines(bytes);
  std::string_view line;
  // Skipped lines are counted too, so the numbers match the file.
  for (int number = 1; lines.Next(line); ++number) {
    const std::string_view cleaned = CleanLine(line);
    if (!cleaned.empty()) reading.ReadLine(cleaned, number);
  }
}

std::string ParseItemName(std::string_view rest) {
  const std::string_view name = BeforeEquals(rest);
  return std::string(name.substr(0, name.find(kShortCutMarker)));
}

TCommandItem ParseCommandItem(std::string_view line) {
  TCommandItem item;
  std::string_view source;
  if (MatchPluginCallMany(line, source)) {
    item.IsPlugin = true;
    item.Action = CallWithoutCaption(line, source);
  } else if (MatchPluginCallOne(line, source)) {
    item.IsPlugin = true;  // its one argument is its caption: no action to tell it by
  } else {
    source = BeforeEquals(line);
    item.Action = AfterEquals(line);
  }
  SplitShortCut(source, item.Text, item.ShortCutText);
  return item;
}

void SplitShortCut(std::string_view source, std::string& caption, std::string& shortCut) {
  const size_t marker = source.find(kShortCutMarker);
  if (marker == std::string_view::npos) {
    caption = source;
    return;
  }
  caption = source.substr(0, marker);
  shortCut = source.substr(marker + kShortCutMarker.size());
}

}  // namespace glossmith
