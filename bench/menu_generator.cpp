/*
 * Builds menu files, matching language files and two special variants from seeded random draws.
 * For a menu file, one writer object first makes a stock of shared blocks, then gives thirteen
 * root menus entries in turn until a size is reached, and finally joins the collected text. Every
 * choice comes from one random stream, so adding, dropping or moving a single draw, or editing a
 * word table, changes the bytes that follow for the same seed. The captions gathered on the way
 * come back with their translations, in the form the language file generator takes. The previous
 * release is made from finished menu text alone, without random draws.
 */
#include "bench/menu_generator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_set>

namespace glossmith::bench {

// The state only moves on by a fixed step; the mixing below works on a copy and is never fed back.
// All arithmetic is unsigned, so overflow wraps in a defined way and gives the same numbers on
// every platform.
std::uint64_t TRandom::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

// Both texts must be set in every row: they are turned into std::string, which must not be given a
// null pointer.
struct Word {
  const char* English;
  // Octal escapes end after three digits. A hexadecimal escape would swallow following letters
  // such as the "ff" in "\366ffnen" as further digits.
  const char* German;  // Windows-1252
};

// The array size must match the number of rows, since a row left out would be filled with null
// pointers. Verbs also serve as the second half of an action, so they need letters to keep.
constexpr std::array<Word, 40> kVerbs = {{
    {"Open", "\366ffnen"},
    {"Save", "speichern"},
    {"Close", "schlie\337en"},
    {"Reload", "neu laden"},
    {"Copy", "kopieren"},
    {"Paste", "einf\374gen"},
    {"Find", "suchen"},
    {"Show", "anzeigen"},
    {"Hide", "ausblenden"},
    {"Send", "senden"},
    {"Print", "drucken"},
    {"Export", "exportieren"},
    {"Import", "importieren"},
    {"Block", "blockieren"},
    {"Translate", "\374bersetzen"},
    {"Add", "hinzuf\374gen"},
    {"Remove", "entfernen"},
    {"Manage", "verwalten"},
    {"Clear", "leeren"},
    {"Select", "ausw\344hlen"},
    {"View", "ansehen"},
    {"Restore", "wiederherstellen"},
    {"Rename", "umbenennen"},
    {"Move", "verschieben"},
    {"Sort", "sortieren"},
    {"Mark", "markieren"},
    {"Check", "pr\374fen"},
    {"Edit", "bearbeiten"},
    {"Delete", "l\366schen"},
    {"Bookmark", "merken"},
    {"Share", "teilen"},
    {"Download", "herunterladen"},
    {"Upload", "hochladen"},
    {"Compare", "vergleichen"},
    {"Search", "durchsuchen"},
    {"Sync", "abgleichen"},
    {"Pin", "anheften"},
    {"Mute", "stummschalten"},
    {"Zoom", "zoomen"},
    {"Record", "aufzeichnen"},
}};

// Nouns also become definition names and the first half of actions, so keep them to letters and
// blanks.
constexpr std::array<Word, 40> kNouns = {{
    {"page", "Seite"},
    {"link", "Link"},
    {"image", "Bild"},
    {"frame", "Rahmen"},
    {"window", "Fenster"},
    {"tab", "Tab"},
    {"selection", "Auswahl"},
    {"bookmark", "Lesezeichen"},
    {"note", "Notiz"},
    {"address", "Adresse"},
    {"text", "Text"},
    {"history", "Chronik"},
    {"download", "Download"},
    {"cookie", "Cookie"},
    {"password", "Passwort"},
    {"macro", "Makro"},
    {"feed", "Feed"},
    {"script", "Skript"},
    {"style sheet", "Stilvorlage"},
    {"panel", "Leiste"},
    {"toolbar", "Symbolleiste"},
    {"search engine", "Suchmaschine"},
    {"session", "Sitzung"},
    {"layer", "Ebene"},
    {"document", "Dokument"},
    {"attachment", "Anhang"},
    {"contact", "Kontakt"},
    {"folder", "Ordner"},
    {"message", "Nachricht"},
    {"certificate", "Zertifikat"},
    {"plugin", "Plugin"},
    {"form", "Formular"},
    {"video", "Video"},
    {"sound", "Ton"},
    {"map", "Karte"},
    {"table", "Tabelle"},
    {"list", "Liste"},
    {"filter", "Filter"},
    {"profile", "Profil"},
    {"language", "Sprache"},
}};

constexpr std::array<Word, 16> kQualifiers = {{
    {"current", "aktuelle"},
    {"all", "alle"},
    {"selected", "ausgew\344hlte"},
    {"other", "andere"},
    {"linked", "verlinkte"},
    {"recent", "letzte"},
    {"private", "private"},
    {"background", "Hintergrund-"},
    {"default", "Standard-"},
    {"new", "neue"},
    {"saved", "gespeicherte"},
    {"hidden", "versteckte"},
    {"local", "lokale"},
    {"shared", "geteilte"},
    {"previous", "vorherige"},
    {"next", "n\344chste"},
}};

// A tail that starts with a dot is joined to the caption without a blank; NewCaption looks at the
// first character of each language on its own.
constexpr std::array<Word, 16> kTails = {{
    {"in new window", "in neuem Fenster"},
    {"in background", "im Hintergrund"},
    {"as...", "unter..."},
    {"to notes", "zu Notizen"},
    {"by mail...", "per E-Mail..."},
    {"to clipboard", "in Zwischenablage"},
    {"from file...", "aus Datei..."},
    {"with plugin", "mit Plugin"},
    {"on this page", "auf dieser Seite"},
    {"for this site", "f\374r diese Website"},
    {"now", "jetzt"},
    {"again", "erneut"},
    {"...", "..."},
    {"in sidebar", "in Seitenleiste"},
    {"as text", "als Text"},
    {"as list", "als Liste"},
}};

// The order matters: Plugin() draws the front entries far more often than the last ones.
constexpr std::array<const char*, 20> kPlugins = {
    "notes",    "mailer", "adblock", "translator", "macros",    "reader",    "voice",   "sync",    "weather", "feeds",
    "gestures", "skins",  "scripts", "tabgroups",  "passwords", "downloads", "clipper", "sidebar", "lookup",  "privacy",
};

constexpr std::array<const char*, 12> kPopups = {
    "DocumentPopup",  "DocumentImagePopup", "TextPopup",           "LinkPopup",
    "ImagePopup",     "ImageLinkPopup",     "FrameDocumentPopup",  "FrameDocumentImagePopup",
    "FrameLinkPopup", "FrameImagePopup",    "FrameImageLinkPopup", "LayerButtonPopup"};

constexpr std::array<const char*, 22> kKeys = {"F1",   "F2",   "F3",   "F4",    "F5",    "F6",   "F7",   "F8",
                                               "F9",   "F10",  "F11",  "F12",   "Del",   "Ins",  "Home", "End",
                                               "PgUp", "PgDn", "Left", "Right", "Enter", "Space"};
constexpr std::array<const char*, 6> kModifiers = {"Ctrl+", "Ctrl+Shift+", "Shift+", "Alt+", "Ctrl+Alt+", "^"};

// Below(N) stays within 0 to N-1, so the index always fits. The result refers to the table entry
// itself, which is why NewCaption may keep pointers to it.
template <typename T, std::size_t N>
const T& Pick(TRandom& random, const std::array<T, N>& items) {
  return items[static_cast<std::size_t>(random.Below(static_cast<int>(N)))];
}

// An access key before one of the letters, as most captions have.
std::string WithAccessKey(TRandom& random, std::string text) {
  // The text must not be empty, because Below(0) would divide by zero.
  if (!random.Percent(80)) return text;
  // Four random places are tried; if each holds a blank, dot or other non-letter, the '&' goes to
  // the front, so the number of draws stays bounded.
  for (int tries = 0; tries < 4; ++tries) {
    const std::size_t at = static_cast<std::size_t>(random.Below(static_cast<int>(text.size())));
    if (std::isalpha(static_cast<unsigned char>(text[at]))) return text.insert(at, "&");
  }
  return text.insert(0, "&");
}

// English puts the verb first, German puts it after the noun. Save, current, page and "in new
// window" give "Save current page in new window" and "Aktuelle Seite speichern in neuem Fenster",
// before access keys are added.
std::pair<std::string, std::string> NewCaption(TRandom& random) {
  const Word& verb = Pick(random, kVerbs);
  const Word& noun = Pick(random, kNouns);
  const Word* qualifier = random.Percent(50) ? &Pick(random, kQualifiers) : nullptr;
  const Word* tail = random.Percent(40) ? &Pick(random, kTails) : nullptr;
  std::string english = verb.English;
  std::string german;
  if (qualifier) {
    english.append(" ").append(qualifier->English);
    german.append(qualifier->German).append(" ");
  }
  english.append(" ").append(noun.English);
  german.append(noun.German).append(" ").append(verb.German);
  if (tail) {
    english.append(tail->English[0] == '.' ? "" : " ").append(tail->English);
    german.append(tail->German[0] == '.' ? "" : " ").append(tail->German);
  }
  // A qualifier such as "aktuelle" is in lower case and may now open the caption. The cast keeps
  // toupper from getting a negative value where char is signed.
  german[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(german[0])));
  // A braced list is evaluated from left to right, so the English access key is always drawn
  // before the German one. The two are placed independently.
  return {WithAccessKey(random, english), WithAccessKey(random, german)};
}

std::string ShortCut(TRandom& random) {
  if (random.Percent(30)) return std::string(Pick(random, kModifiers)) + Pick(random, kKeys);
  const char key = static_cast<char>(random.Percent(70) ? 'A' + random.Below(26) : '0' + random.Below(10));
  return std::string(Pick(random, kModifiers)) + key;
}

// Drops everything but letters, so "style sheet" becomes "stylesheet" and can stand in an action
// or a plugin argument as one word.
std::string Lowered(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Definition names allow only letters, '&' and blanks: the number is spelled
// in letters.
std::string LetterNumber(int n) {
  // Base 26 with the lowest digit first: 0 gives "a", 25 gives "z", 26 gives "ab" and 27 gives
  // "bb". Different numbers give different letters. The loop tests at its end so that 0 still gets
  // a letter; n must not be negative.
  std::string letters;
  do {
    letters += static_cast<char>('a' + n % 26);
    n /= 26;
  } while (n > 0);
  return letters;
}

class MenuFileWriter {
 public:
  explicit MenuFileWriter(const TMenuFileShape& shape) : shape_(shape), random_(shape.Seed) {
    for (const char* plugin : kPlugins) result_.Plugins.emplace_back(plugin);
  }

  // Can be called once per writer, as the result is moved out at the end. The shared blocks must
  // come first: includes draw from their list, and an empty list would mean Below(0). With both
  // targets zero the loop adds nothing and the roots stay empty.
  TGeneratedMenuFile Write() {
    WriteCommons();
    // Near an item target, entries too big to fit are drawn again a few
    // times before the rest is filled with plain commands.
    for (int misses = 0; !ReachedTarget() && misses < 50;) {
      // The roots take turns, so all thirteen menus grow at about the same pace. The turn also
      // passes on after a refused entry.
      Root& root = roots_[static_cast<std::size_t>(nextRoot_++ % roots_.size())];
      if (!AddRootEntry(root)) ++misses;
    }
    if (shape_.TargetItems > 0) FillToTarget();
    Assemble();
    return std::move(result_);
  }

 private:
  struct Root {
    std::string Name;
    std::string Body;
  };

  // Items counts the whole tree below a definition, including what its submenus and included
  // shared blocks contribute.
  struct Block {
    std::string Text;  // the definition and, after it, those its submenus name
    int Items = 0;
  };

  // An item target takes precedence: when it is set, the byte target is ignored.
  bool ReachedTarget() const {
    if (shape_.TargetItems > 0) return items_ >= shape_.TargetItems;
    return Size() >= shape_.TargetBytes;
  }

  std::size_t Size() const {
    std::size_t size = commons_.size() + branches_.size();
    // Each root is wrapped in six bytes of braces, blank and line breaks, counted here as eight.
    // The surplus of 26 bytes for thirteen roots is less than the heading lines left out, so the
    // finished file does not fall short of the byte target.
    for (const Root& root : roots_) size += root.Body.size() + root.Name.size() + 8;
    return size;
  }

  // A caption: often one used before, as menus repeat their commands.
  std::string Caption() {
    if (!result_.Captions.empty() && random_.Percent(30)) {
      return result_.Captions[static_cast<std::size_t>(random_.Below(static_cast<int>(result_.Captions.size())))].first;
    }
    auto caption = NewCaption(random_);
    // Only an English caption not seen before is listed, so its first translation is the one that
    // stays. The access key is part of the text: "&Open page" and "Open page" are two captions.
    if (used_.insert(caption.first).second) result_.Captions.push_back(caption);
    return caption.first;
  }

  std::string Plugin() {
    // A few plugins are met far more often than the rest.
    return kPlugins[static_cast<std::size_t>(random_.Below(random_.Below(20) + 1))];
  }

  std::string Condition(const std::string& first) {
    const int kind = random_.Below(100);
    if (kind < 70) return first;
    return first + (kind < 85 ? " | " : " & ") + Plugin();
  }

  static std::string Indent(int level) { return std::string(static_cast<std::size_t>(2 * level), ' '); }

  // Makes exactly one item, which the caller has to count. The " = " before the action is how
  // PreviousRelease recognises a command, so no other kind of line may contain it.
  std::string CommandLine(int level) {
    std::string line = Indent(level) + Caption();
    // This writes a backslash and a 't', two characters, not a tab.
    if (random_.Percent(35)) line += "\\t" + ShortCut(random_);
    line += " = " + Lowered(Pick(random_, kNouns).English) + "." + Lowered(Pick(random_, kVerbs).English);
    if (random_.Percent(3)) line += "   # " + Lowered(Pick(random_, kNouns).English);
    return line + "\n";
  }

  // The caption is always the last argument: six in ten calls have a command before it, two in ten
  // a command and one more argument, and two in ten nothing.
  std::string PluginCallLine(int level, const std::string& plugin) {
    std::string caption = Caption();
    if (random_.Percent(15)) caption += "\\t" + ShortCut(random_);
    const int form = random_.Below(10);
    std::string line = Indent(level) + plugin + "(";
    if (form < 6) {
      line += Lowered(Pick(random_, kVerbs).English) + ", " + caption;
    } else if (form < 8) {
      line += Lowered(Pick(random_, kVerbs).English) + ", " + Lowered(Pick(random_, kNouns).English) + ", " + caption;
    } else {
      line += caption;
    }
    line += random_.Percent(10) ? ");\n" : ")\n";
    return line;
  }

  // "%ifplugin" with plugin calls, sometimes an "%else" with a plain command
  // and sometimes a nested block. Adds its items to `items`.
  std::string PluginBlock(int level, int& items, bool mayNest) {
    // The calls inside use the same plugin that the condition names first. Entries of the "%else"
    // part are counted along with those of the "%ifplugin" part.
    const std::string plugin = Plugin();
    std::string text = Indent(level) + "%ifplugin " + Condition(plugin) + "\n";
    const int calls = 1 + random_.Below(3);
    for (int i = 0; i < calls; ++i) {
      if (i > 0 && random_.Percent(10)) {
        text += Indent(level + 1) + "-\n";
        ++items;
      }
      text += PluginCallLine(level + 1, plugin);
      ++items;
    }
    // The nested block is told not to nest again, which limits blocks to two levels.
    if (mayNest && random_.Percent(15)) text += PluginBlock(level + 1, items, false);
    if (random_.Percent(20)) {
      text += Indent(level) + "%else\n" + CommandLine(level + 1);
      ++items;
    }
    return text + Indent(level) + "%endif\n";
  }

  // The running number makes each name unique, so a submenu entry refers to one definition only.
  // Shared blocks have numbers of their own but start with "Common", which no noun does, so the
  // two kinds cannot clash.
  std::string NewName() {
    std::string noun = Pick(random_, kNouns).English;
    noun[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(noun[0])));
    return WithAccessKey(random_, noun) + " " + LetterNumber(names_++);
  }

  // Shared blocks that definitions include: commands, separators and plugin
  // blocks, no submenus, so their size is known.
  void WriteCommons() {
    commons_ = "# ------------------------------------------------ blocks shared by menus\n\n";
    for (int i = 0; i < 40; ++i) {
      const std::string name = "Common " + std::string(Pick(random_, kNouns).English) + " " + LetterNumber(i);
      int items = 0;
      std::string body;
      const int entries = 3 + random_.Below(6);
      for (int e = 0; e < entries; ++e) {
        if (e > 0 && random_.Percent(12)) {
          body += Indent(1) + "-\n";
          ++items;
        } else if (random_.Percent(12)) {
          body += PluginBlock(1, items, false);
        } else {
          body += CommandLine(1);
          ++items;
        }
      }
      commons_ += name + " {\n" + body + "}\n\n";
      // The two lists run in parallel: IncludeCommon uses one index for the name and its item
      // count.
      commonNames_.push_back(name);
      commonItems_.push_back(items);
    }
  }

  // The include line is no item itself; what counts is the content of the block, again for each
  // place that includes it.
  int IncludeCommon(std::string& body, int level) {
    const std::size_t which = static_cast<std::size_t>(random_.Below(static_cast<int>(commonNames_.size())));
    body += Indent(level) + "!" + commonNames_[which] + "\n";
    return commonItems_[which];
  }

  // A definition with 6 to 19 entries; below depth 3 some entries open
  // submenus, whose definitions follow it.
  Block Branch(const std::string& name, int depth) {
    Block block;
    std::string body;
    std::string children;
    const int entries = 6 + random_.Below(14);
    for (int e = 0; e < entries; ++e) {
      // The ranges depend on falling through. At depth 3 no submenu is allowed, so 8 to 21 end up
      // as includes, which rise from 5 to 19 in 100. A first entry is never a separator: a draw
      // below 8 then opens a submenu or, at depth 3, includes a block.
      const int kind = random_.Below(100);
      if (kind < 8 && e > 0) {
        body += Indent(1) + "-\n";
        ++block.Items;
      } else if (kind < 22 && depth < 3) {
        const std::string child = NewName();
        body += Indent(1) + ":" + child + "\n";
        Block sub = Branch(child, depth + 1);
        // One for the entry that opens the submenu, plus everything inside it.
        block.Items += 1 + sub.Items;
        children += sub.Text;
      } else if (kind < 27) {
        block.Items += IncludeCommon(body, 1);
      } else if (kind < 37) {
        body += PluginBlock(1, block.Items, true);
      } else {
        body += CommandLine(1);
        ++block.Items;
      }
    }
    block.Text = name + " {\n" + body + "}\n\n" + children;
    return block;
  }

  // One more entry for a root: mostly a submenu with its own branch. False
  // when the item target would be passed.
  bool AddRootEntry(Root& root) {
    const int kind = random_.Below(100);
    if (kind < 70) {
      const std::string name = NewName();
      Block branch = Branch(name, 1);
      // The fit is tested before the root or the branches change, so a refusal leaves the text and
      // the count as they were. With a target of 100 and 90 items, a branch of 12 would make 103
      // and is refused. Its name number and random draws stay used up.
      if (shape_.TargetItems > 0 && items_ + 1 + branch.Items > shape_.TargetItems) return false;
      root.Body += Indent(1) + ":" + name + "\n";
      branches_ += branch.Text;
      items_ += 1 + branch.Items;
    } else if (kind < 85) {
      // The include line goes to a local string first, so that a refused one never reaches the
      // root.
      std::string line;
      const int items = IncludeCommon(line, 1);
      if (shape_.TargetItems > 0 && items_ + items > shape_.TargetItems) return false;
      root.Body += line;
      items_ += items;
    } else if (kind < 92) {
      root.Body += Indent(1) + "-\n";
      ++items_;
    } else {
      // Single items need no test: the caller only asks while the count is below the target, so
      // one more can reach it but not pass it.
      root.Body += CommandLine(1);
      ++items_;
    }
    return true;
  }

  // Adds one item at a time, so the count ends exactly on the target however many branches were
  // refused.
  void FillToTarget() {
    while (items_ < shape_.TargetItems) {
      Root& root = roots_[static_cast<std::size_t>(nextRoot_++ % roots_.size())];
      root.Body += CommandLine(1);
      ++items_;
    }
  }

  void Assemble() {
    std::string& out = result_.Bytes;
    // The extra room covers the heading lines, which Size() leaves out.
    out.reserve(Size() + 1024);
    out += "# Vesprel menus, generated for measuring: the menu bar and the twelve context menus.\n\n";
    out += roots_[0].Name + " {\n" + roots_[0].Body + "}\n\n";
    out += "# ---------------------------------------------------------------- menu bar\n\n";
    out += branches_;
    out += commons_;
    out += "# ---------------------------------------------------------- context menus\n\n";
    for (std::size_t i = 1; i < roots_.size(); ++i) out += roots_[i].Name + " {\n" + roots_[i].Body + "}\n\n";
    result_.PreviewItems = items_;
  }

  // "Main" has to stay at index 0: Assemble writes that root ahead of the branches and all others
  // under the context menus.
  static std::vector<Root> InitialRoots() {
    std::vector<Root> roots{{"Main", ""}};
    for (const char* popup : kPopups) roots.push_back({popup, ""});
    return roots;
  }

  TMenuFileShape shape_;
  TRandom random_;
  TGeneratedMenuFile result_;
  std::unordered_set<std::string> used_;
  std::vector<Root> roots_ = InitialRoots();
  // Counts turns and never goes back; the remainder by the number of roots picks the menu.
  std::size_t nextRoot_ = 0;
  std::string commons_;
  std::vector<std::string> commonNames_;
  std::vector<int> commonItems_;
  std::string branches_;
  int items_ = 0;
  int names_ = 0;
};

}  // namespace

TGeneratedMenuFile GenerateMenuFile(const TMenuFileShape& shape) { return MenuFileWriter(shape).Write(); }

// At least one target must be above zero, because the last loop runs until one is reached.
std::string GenerateLanguageFile(const TLanguageFileShape& shape,
                                 const std::vector<std::pair<std::string, std::string>>& captions) {
  TRandom random(shape.Seed);
  std::string out = "Deutsche Men\374s f\374r Vesprel, erzeugt zum Messen\r\n\r\n";
  // The heading and the blank line after it already count as two.
  std::size_t lines = 2;
  std::unordered_set<std::string> written;
  auto full = [&] {
    return (shape.TargetBytes > 0 && out.size() >= shape.TargetBytes) ||
           (shape.TargetLines > 0 && lines >= shape.TargetLines);
  };
  auto add = [&](const std::string& original, const std::string& translation) {
    // A repeated original is skipped before any draw, so each original gets at most one
    // translation line.
    if (!written.insert(original).second) return;
    if (random.Percent(1)) {
      out += "\r\n";
      ++lines;
    } else if (random.Percent(1)) {
      out += "Hinweis: " + translation + " noch pr\374fen\r\n";
      ++lines;
    }
    // The blank line or note above may have been the last one allowed. At 49,999 of 50,000 lines
    // it fills the file, and the entry must be left out.
    if (full()) return;
    // Some translators leave blanks around the '='; loading tidies them.
    out += random.Percent(5) ? " " + original + " = " + translation + " \r\n" : original + "=" + translation + "\r\n";
    ++lines;
  };
  for (const auto& [original, translation] : captions) {
    // Captions come in order of first use, so a small target covers the earliest ones only.
    if (full()) break;
    if (random.Percent(shape.CoveragePercent)) add(original, translation);
  }
  // Fresh captions fill the rest, however few the menu supplied.
  while (!full()) {
    const auto caption = NewCaption(random);
    add(caption.first, caption.second);
  }
  return out;
}

std::string HostileMenuFile(std::size_t bytes) {
  const std::string head = "Main {\n  plug(";
  std::string out = head;
  // Reserving once keeps the many two-byte appends from growing the string again and again.
  out.reserve(bytes + 4);
  while (out.size() + 2 <= bytes - 2) out += ", ";
  return out + "\n}\n";
}

std::string PreviousRelease(const std::string& menuFile) {
  std::string out;
  out.reserve(menuFile.size());
  int commands = 0;
  for (std::size_t start = 0; start < menuFile.size();) {
    // A last line without a line break ends at the end of the text; it still gets a line break in
    // the result.
    const std::size_t end = std::min(menuFile.find('\n', start), menuFile.size());
    const std::string line = menuFile.substr(start, end - start);
    start = end + 1;
    if (line.find(" = ") != std::string::npos) {
      ++commands;
      // Fifty is also a multiple of ten, so this test must come first. Of 100 commands, numbers 50
      // and 100 are dropped and the eight other tens are reworded.
      if (commands % 50 == 0) continue;
      if (commands % 10 == 0) {
        // Always finds something, as the line holds at least the '='. The new word goes after the
        // indent and the action stays: "  Open page = page.open" becomes "  Older Open page =
        // page.open".
        const std::size_t caption = line.find_first_not_of(' ');
        out += line.substr(0, caption) + "Older " + line.substr(caption) + "\n";
        continue;
      }
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace glossmith::bench
