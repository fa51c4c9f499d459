#include "menu_texts.h"

#include <unordered_set>

#include "platform/line_cursor.h"
#include "reachable_texts.h"

namespace glossmith {

bool operator==(const TMenuText& a, const TMenuText& b) {
  return a.Definition == b.Definition && a.Action == b.Action && a.Caption == b.Caption && a.Submenu == b.Submenu;
}

bool operator==(const TMenuInclude& a, const TMenuInclude& b) {
  return a.Definition == b.Definition && a.Included == b.Included;
}

namespace {

constexpr std::string_view kFirstLine = "glossmith menu texts 1";

void AddIncludesOf(const TVPMenu& menus, const TVPMenuItem& definition, TMenuTexts& texts) {
  for (const auto& entry : definition.Items) {
    if (entry->ItemType == itInclude && menus.FindMenu(entry->Text)) {
      texts.Includes.push_back({definition.Text, entry->Text});
    }
  }
}

bool NeedsEscape(char c) { return c == '%' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

void AppendField(std::string& out, std::string_view field) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '\t';
  for (const char c : field) {
    if (!NeedsEscape(c)) {
      out += c;
      continue;
    }
    const auto b = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescaped(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '%') {
      out += field[i];
      continue;
    }
    if (i + 2 >= field.size()) return std::nullopt;
    const int high = HexValue(field[i + 1]);
    const int low = HexValue(field[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// The TAB-separated fields after a record's kind letter.
std::optional<std::vector<std::string>> Fields(std::string_view rest) {
  std::vector<std::string> fields;
  while (!rest.empty()) {
    if (rest.front() != '\t') return std::nullopt;
    rest.remove_prefix(1);
    const size_t end = rest.find('\t');
    std::optional<std::string> field = Unescaped(rest.substr(0, end));
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  return fields;
}

bool ReadRecord(std::string_view line, TMenuTexts& texts) {
  if (line.empty()) return false;
  const std::optional<std::vector<std::string>> fields = Fields(line.substr(1));
  if (!fields) return false;
  std::vector<std::string> f = std::move(*fields);
  switch (line.front()) {
    case 'c':
      if (f.size() != 3) return false;
      texts.Entries.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), false});
      return true;
    case 'm':
      if (f.size() != 2) return false;
      texts.Entries.push_back({std::move(f[0]), "", std::move(f[1]), true});
      return true;
    case 'i':
      if (f.size() != 2) return false;
      texts.Includes.push_back({std::move(f[0]), std::move(f[1])});
      return true;
    default:
      return false;
  }
}

}  // namespace

TMenuTexts MenuTextsOf(const TVPMenu& menus) {
  TMenuTexts texts;
  std::unordered_set<const TVPMenuItem*> definitions;
  auto note = [&](const TVPMenuItem* definition) {
    if (definition && definitions.insert(definition).second) AddIncludesOf(menus, *definition, texts);
  };
  TReachableEntries walk(menus);
  for (const std::string_view root : kPreviewMenuNames) {
    note(menus.FindMenu(root));
    walk.Walk(root, [&](const TVPMenuItem& entry, TReachableEntries::TPlace) {
      note(entry.Parent);
      const bool submenu = OpensSubmenu(entry);
      if (submenu) note(menus.FindMenu(entry.Text));
      texts.Entries.push_back({entry.Parent ? entry.Parent->Text : std::string(), entry.Action, entry.Text, submenu});
    });
  }
  return texts;
}

std::string MenuTextsFileText(const TMenuTexts& texts) {
  std::string out(kFirstLine);
  out += '\n';
  for (const TMenuText& entry : texts.Entries) {
    out += entry.Submenu ? 'm' : 'c';
    AppendField(out, entry.Definition);
    if (!entry.Submenu) AppendField(out, entry.Action);
    AppendField(out, entry.Caption);
    out += '\n';
  }
  for (const TMenuInclude& include : texts.Includes) {
    out += 'i';
    AppendField(out, include.Definition);
    AppendField(out, include.Included);
    out += '\n';
  }
  return out;
}

std::optional<TMenuTexts> ReadMenuTexts(std::string_view bytes) {
  TLineCursor lines(bytes);
  std::string_view line;
  if (!lines.Next(line) || line != kFirstLine) return std::nullopt;
  TMenuTexts texts;
  while (lines.Next(line)) {
    if (!ReadRecord(line, texts)) return std::nullopt;
  }
  return texts;
}

}  // namespace glossmith
