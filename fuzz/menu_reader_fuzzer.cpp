// The menu file reader on any bytes: every definition and entry it makes
// follows the reader's rules, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/menu_reader.h"
#include "fuzz_check.h"

namespace glossmith::fuzz {
namespace {

// Reads the input twice, as given and with its line breaks turned into LF, each time into a fresh
// model with its own engine and log. The first model is walked in order: a definition is checked
// on its own, then its entries against it, then its lookup by name. After that come the engine's
// log lines, and last the two readings are compared in model and log. The first check that fails
// ends the process.
bool IsNameChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '&'; }

// The length is tested before the first and last characters are read. Blanks may stand only inside
// a name: "&File menu" passes, "File " does not.
void CheckDefinition(const TVPMenuItem& definition) {
  const std::string& name = definition.Text;
  Require(definition.ItemType == itMenu, "a definition is a menu");
  Require(name.size() >= 2, "a definition name has at least two characters");
  Require(IsNameChar(name.front()) && IsNameChar(name.back()),
          "a definition name starts and ends with a letter or '&'");
  for (const char c : name) Require(IsNameChar(c) || c == ' ', "a definition name holds letters, '&' and blanks only");
  Require(definition.Parent == nullptr && definition.Condition.empty() && definition.ShortCutText.empty() &&
              !definition.IsPlugin,
          "a definition has no parent, condition, shortcut or plugin flag");
}

void CheckEntry(const TVPMenuItem& entry, const TVPMenuItem& definition) {
  Require(entry.Parent == &definition, "an entry's parent is its definition");
  Require(entry.Items.Count() == 0, "an entry has no entries of its own");
  Require(!HasLineBreakOrNul(entry.Text) && !HasLineBreakOrNul(entry.ShortCutText), "no text holds a CR, LF or NUL");
  Require(entry.Text.find('#') == std::string::npos && entry.ShortCutText.find('#') == std::string::npos,
          "comments are cut");
  const std::string& condition = entry.Condition.str();
  // The empty test comes first because front() and back() need a character. With no block open the
  // string is a lone "#", which counts as both its first and its last character.
  Require(!condition.empty() && condition.front() == '#' && condition.back() == '#',
          "a condition string begins and ends with '#'");
  Require(!HasLineBreakOrNul(condition), "a condition string holds no line break or NUL");
  switch (entry.ItemType) {
    case itSeparator:
      Require(entry.Text == "-" && entry.ShortCutText.empty() && !entry.IsPlugin, "a separator's text is \"-\"");
      break;
    case itMenu:
    case itInclude:
      Require(entry.ShortCutText.empty() && !entry.IsPlugin, "references carry no shortcut and no plugin flag");
      // The marker is a backslash followed by the letter t, two characters, not a tab.
      Require(entry.Text.find("\\t") == std::string::npos, "a reference's name stops before the shortcut marker");
      break;
    case itCommand:
      Require(entry.Text.find("\\t") == std::string::npos, "a caption stops before the shortcut marker");
      break;
    default:
      Require(false, "an entry has one of the four kinds");
  }
}

// CR LF and CR alone turned into LF.
std::string WithLfBreaks(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A CR before an LF writes nothing, since the next turn copies the LF; any other CR, also one
    // that ends the input, becomes LF. So "a\r\nb\rc" gives "a\nb\nc".
    if (bytes[i] != '\r') {
      text += bytes[i];
    } else if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
      text += '\n';
    }
  }
  return text;
}

// Conditions are compared by their text, not by id(), because each reading has its own engine and
// so its own stored texts. The equal child counts let SameModel index both sides with one k.
bool SameEntry(const TVPMenuItem& a, const TVPMenuItem& b) {
  return a.ItemType == b.ItemType && a.Text == b.Text && a.ShortCutText == b.ShortCutText && a.IsPlugin == b.IsPlugin &&
         a.Condition.str() == b.Condition.str() && a.Items.Count() == b.Items.Count();
}

bool SameModel(const TVPMenu& a, const TVPMenu& b) {
  if (a.Items.Count() != b.Items.Count()) return false;
  for (int i = 0; i < a.Items.Count(); ++i) {
    if (!SameEntry(*a.Items[i], *b.Items[i])) return false;
    for (int k = 0; k < a.Items[i]->Items.Count(); ++k) {
      if (!SameEntry(*a.Items[i]->Items[k], *b.Items[i]->Items[k])) return false;
    }
  }
  return true;
}

// Engine's callback writes to Log through this, so Log is declared before it, and a copied Reading
// would go on logging into the original. Loading waits for the constructor body, when all three
// members exist.
struct Reading {
  TVPMenu Menus;
  std::vector<std::string> Log;
  TPluginEngine Engine{[this](std::string_view line) { Log.emplace_back(line); }};

  explicit Reading(std::string_view bytes) { LoadMenuText(bytes, Menus, Engine); }
};

}  // namespace
}  // namespace glossmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fuzz::Reading read(bytes);
  for (const auto& definition : read.Menus.Items) {
    fuzz::CheckDefinition(*definition);
    for (const auto& entry : definition->Items) fuzz::CheckEntry(*entry, *definition);
    // Names may repeat, so the found menu is compared by text and need not be this very
    // definition.
    const TVPMenuItem* first = read.Menus.FindMenu(definition->Text);
    Require(first != nullptr && first->Text == definition->Text, "every definition is found by its name");
  }
  for (const std::string& line : read.Log) {
    Require(line.rfind("ERROR: Command(): ", 0) == 0, "while reading, the engine logs only unhandled directives");
    Require(!fuzz::HasLineBreakOrNul(line), "a log line is one line");
  }
  // The reader must not care which line breaks a file uses.
  const fuzz::Reading lf(fuzz::WithLfBreaks(bytes));
  Require(fuzz::SameModel(read.Menus, lf.Menus) && read.Log == lf.Log, "CR LF, CR and LF break lines alike");
  return 0;
}
