#pragma once
// What changed between two versions of a menu file, text by text. Each
// reachable caption of the current version is paired with its predecessor:
// definitions pair first, each with the previous definition sharing the most
// actions with it (at least half of its own, included entries counted), so a
// renamed submenu pairs with its old name; a command then pairs with the
// entry of the same action in the paired definition, or else with the only
// entry of that action anywhere. An action used twice in a definition, and a
// command without one, pair with nothing. Captions compare as the language
// file compares originals.
#include <string>
#include <vector>

#include "menu_texts.h"
#include "translations/translation_table.h"

namespace glossmith {

enum class TTextChange {
  New,        // no predecessor
  Changed,    // a predecessor with another caption, and no translation of its own
  Unchanged,  // the same caption as before, or one translated already
};

struct TPairedText {
  std::string Text;  // as the current menu file writes it
  TTextChange Change = TTextChange::New;
  // The predecessor's caption where its bytes differ from Text's; "" for a
  // new text and one whose predecessor is written the same.
  std::string Previous;
};

// A previous caption no current text uses.
struct TGoneText {
  std::string Caption;
  std::string Successor;  // the current text it became, "" when none
};

struct TMenuPairing {
  std::vector<TPairedText> Texts;  // the distinct current texts, in menu order
  std::vector<TGoneText> Gone;     // in the previous file's order
  int New = 0;
  int Changed = 0;
  int Unchanged = 0;
};

// A text whose entries pair differently takes its first entry in menu order.
// `table` tells which current captions have translations of their own.
TMenuPairing PairMenuTexts(const TMenuTexts& previous, const TMenuTexts& current, const TTranslationTable& table);

// The predecessor's translation fitted to the text's access key and ending,
// as a same-text suggestion is fitted (its own "(&K)" style kept); "" when
// the predecessor has none.
std::string PreviousTranslation(const TPairedText& text, const TTranslationTable& table);

// Whether a changed text differs from its predecessor only in the access
// key, letter case, outer blanks or a closing "...", "…" or ":", so that the
// previous translation, fitted, still says it.
bool KeepsItsWording(const TPairedText& text, int codePage);

}  // namespace glossmith
