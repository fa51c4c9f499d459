/*
 * Collects the texts and includes a menu model's previews reach, writes them as lines of escaped
 * fields and reads such lines back. MenuTextsOf walks the model from each preview root and leaves
 * views into it. MenuTextsFileText turns any such list into bytes, and ReadMenuTexts feeds those
 * bytes line by line to a TRecordReader, which unescapes every field into one shared string.
 * Writer and reader must agree on the kind letters, the field counts and the escapes.
 */
#include "menu_texts.h"

#include <unordered_set>

#include "definitions/reachable_texts.h"
#include "platform/line_cursor.h"

namespace glossmith {

namespace {

constexpr std::string_view kFirstLine = "glossmith menu texts 1";

void AddIncludesOf(const TVPMenu& menus, const TVPMenuItem& definition, TMenuTexts& texts) {
  for (const auto& entry : definition.Items) {
    // An include naming no known definition is left out.
    if (entry->ItemType == itInclude && menus.FindMenu(entry->Text)) {
      texts.Includes.push_back({definition.Text, entry->Text});
    }
  }
}

bool NeedsEscape(char c) { return c == '%' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

// The TAB goes before each field, not between fields, so an empty one still shows: a command
// without an action reads "c", TAB, "Main", TAB, TAB, "&Open". Escaping a TAB within a field gives
// "%09", and '%' itself "%25", so neither can be taken for a separator or an escape.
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

// Appends the field's bytes to `out`; false for a broken escape.
bool AppendUnescaped(std::string_view field, std::string& out) {
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '%') {
      out += field[i];
      continue;
    }
    // Both digits must lie within the field: "a%0" has i = 1 and size 3, and is refused.
    if (i + 2 >= field.size()) return false;
    const int high = HexValue(field[i + 1]);
    const int low = HexValue(field[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// Reads records into texts whose fields live in `storage`, reserved up
// front for all of them (no field is longer unescaped), so that the views
// stay where they point.
class TRecordReader {
 public:
  TRecordReader(std::string& storage, TMenuTexts& texts) : storage_(storage), texts_(texts) {}

  bool Read(std::string_view line) {
    if (line.empty() || !Fields(line.substr(1))) return false;
    const auto& f = fields_;
    switch (line.front()) {
      case 'c':
        if (f.size() != 3) return false;
        texts_.Entries.push_back({f[0], f[1], f[2], false});
        return true;
      case 'm':
        if (f.size() != 2) return false;
        texts_.Entries.push_back({f[0], std::string_view(), f[1], true});
        return true;
      case 'i':
        if (f.size() != 2) return false;
        texts_.Includes.push_back({f[0], f[1]});
        return true;
      default:
        return false;
    }
  }

 private:
  // The TAB-separated fields after a record's kind letter.
  bool Fields(std::string_view rest) {
    fields_.clear();
    while (!rest.empty()) {
      if (rest.front() != '\t') return false;
      rest.remove_prefix(1);
      const size_t end = rest.find('\t');
      // The field begins where the storage ended before it was appended, so the view taken below
      // covers this field alone.
      const size_t start = storage_.size();
      if (!AppendUnescaped(rest.substr(0, end), storage_)) return false;
      fields_.push_back(std::string_view(storage_).substr(start));
      // The next TAB stays in `rest`, so a closing TAB still yields an empty last field: TAB
      // "Main" TAB gives "Main" and "".
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return true;
  }

  std::string& storage_;
  TMenuTexts& texts_;
  std::vector<std::string_view> fields_;
};

}  // namespace

TMenuTexts MenuTextsOf(const TVPMenu& menus) {
  TMenuTexts texts;
  std::unordered_set<const TVPMenuItem*> definitions;
  const TVPMenuItem* last = nullptr;  // entries come in runs of one definition
  auto note = [&](const TVPMenuItem* definition) {
    // `last` spares the set lookup within a run; the set keeps a definition met again later from
    // listing its includes twice. A null definition, from an unknown root or an entry without a
    // parent, is passed over.
    if (definition == last || !definition) return;
    last = definition;
    if (definitions.insert(definition).second) AddIncludesOf(menus, *definition, texts);
  };
  TReachableEntries walk(menus);
  for (const std::string_view root : kPreviewMenuNames) {
    note(menus.FindMenu(root));
    walk.Walk(root, [&](const TVPMenuItem& entry, TReachableEntries::TPlace) {
      note(entry.Parent);
      const bool submenu = OpensSubmenu(entry);
      if (submenu) note(menus.FindMenu(entry.Text));
      texts.Entries.push_back({entry.Parent ? std::string_view(entry.Parent->Text) : std::string_view(), entry.Action,
                               entry.Text, submenu});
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
  // The string sits behind a shared pointer so that its bytes keep their address when a TMenuTexts
  // is copied or moved; its views stay valid as long as one copy holds the storage.
  auto storage = std::make_shared<std::string>();
  storage->reserve(bytes.size());
  TMenuTexts texts;
  TRecordReader reader(*storage, texts);
  while (lines.Next(line)) {
    if (!reader.Read(line)) return std::nullopt;
  }
  texts.Storage = std::move(storage);
  return texts;
}

}  // namespace glossmith
