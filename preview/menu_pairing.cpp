/*
 * Compares the menu texts of two versions and tells which current captions are new, changed or
 * unchanged, and which previous ones are gone. Each version is first indexed by definition and
 * action; definitions are then paired by the actions they share, and entries are paired through
 * those definitions. The captions of paired entries are compared last, with the translation table
 * deciding whether a different caption still needs work. The indexes hold views into the two
 * TMenuTexts, which must stay alive and unchanged during the pairing.
 */
#include "menu_pairing.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/name_compare.h"
#include "platform/text.h"
#include "translations/same_text.h"

namespace glossmith {

namespace {

constexpr int kNone = -1;
// Both markers are negative, so they cannot collide with an index, and one test for below zero
// catches both.
constexpr int kTwice = -2;

using TViewMap = std::unordered_map<std::string_view, int>;

// A caption's key for comparing, as the translation table matches originals.
// (Where the platform's comparison is more than a fold, captions differing
// only in the letter case of non-ASCII letters count as different here.)
std::string CaptionKey(std::string_view caption, int codePage) { return NameKey(TrimView(caption), codePage); }

// Remembers index `i` under `key`, or kTwice once a second one comes.
void NoteOnce(TViewMap& map, std::string_view key, int i) {
  const auto [at, added] = map.try_emplace(key, i);
  // A third occurrence finds the key present as well, so the mark stays kTwice.
  if (!added) at->second = kTwice;
}

int Find(const TViewMap& map, std::string_view key) {
  const auto at = map.find(key);
  return at == map.end() ? kNone : at->second;
}

// The definitions of one version, with the actions of their commands.
class TVersion {
 public:
  explicit TVersion(const TMenuTexts& texts) : texts_(texts) {
    for (int i = 0; i < static_cast<int>(texts.Entries.size()); ++i) {
      const TMenuText& entry = texts.Entries[static_cast<size_t>(i)];
      // Numbered before the skip below, so that a definition holding nothing but submenus is still
      // known by name.
      const int definition = DefinitionNamed(entry.Definition);
      if (entry.Submenu || entry.Action.empty()) continue;
      NoteOnce(actionEntry_[static_cast<size_t>(definition)], entry.Action, i);
      NoteOnce(anywhere_, entry.Action, i);
    }
    for (const TMenuInclude& include : texts.Includes) {
      const int definition = DefinitionNamed(include.Definition);
      includes_[static_cast<size_t>(definition)].push_back(DefinitionNamed(include.Included));
    }
  }

  const TMenuTexts& Texts() const { return texts_; }
  int Count() const { return static_cast<int>(names_.size()); }
  std::string_view Name(int definition) const { return names_[static_cast<size_t>(definition)]; }
  int Named(std::string_view name) const { return Find(byName_, name); }

  // The entry of `action` among the definition's own commands: kNone, or
  // kTwice when it has more than one.
  int EntryOf(int definition, std::string_view action) const {
    return Find(actionEntry_[static_cast<size_t>(definition)], action);
  }
  // The same over the whole version.
  int EntryAnywhere(std::string_view action) const { return Find(anywhere_, action); }

  // The distinct actions of the definition and of those it includes; with
  // `included`, the names of those it includes.
  std::vector<std::string_view> ActionsOf(int definition, std::vector<std::string_view>* included = nullptr) const {
    std::vector<std::string_view> actions;
    std::unordered_set<std::string_view> seen;
    // Holds the starting definition from the outset, so definitions that include each other end
    // the walk, and the start is not reported among its own includes. Includes of includes are
    // followed too.
    std::unordered_set<int> visited{definition};
    std::vector<int> pending{definition};
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      for (const auto& [action, entry] : actionEntry_[static_cast<size_t>(at)]) {
        (void)entry;
        // An action found in several of the visited definitions is listed once; PairDefinitions
        // relies on this when it counts shared actions.
        if (seen.insert(action).second) actions.push_back(action);
      }
      for (const int inner : includes_[static_cast<size_t>(at)]) {
        if (!visited.insert(inner).second) continue;
        pending.push_back(inner);
        if (included) included->push_back(Name(inner));
      }
    }
    return actions;
  }

 private:
  int DefinitionNamed(std::string_view name) {
    // Count() is the number the next new name gets. The three vectors grow together below, so one
    // number is valid in each of them.
    const auto [at, added] = byName_.try_emplace(name, Count());
    if (added) {
      names_.push_back(name);
      actionEntry_.emplace_back();
      includes_.emplace_back();
    }
    return at->second;
  }

  const TMenuTexts& texts_;
  std::vector<std::string_view> names_;
  TViewMap byName_;
  std::vector<TViewMap> actionEntry_;
  std::vector<std::vector<int>> includes_;
  TViewMap anywhere_;
};

// For each current definition, the previous one it continues, or kNone.
std::vector<int> PairDefinitions(const TVersion& previous, const TVersion& current) {
  std::unordered_map<std::string_view, std::vector<int>> holders;  // action -> previous definitions
  for (int p = 0; p < previous.Count(); ++p) {
    for (const std::string_view action : previous.ActionsOf(p)) holders[action].push_back(p);
  }
  std::vector<int> paired(static_cast<size_t>(current.Count()), kNone);
  for (int d = 0; d < current.Count(); ++d) {
    std::vector<std::string_view> included;
    const std::vector<std::string_view> actions = current.ActionsOf(d, &included);
    const int sameName = previous.Named(current.Name(d));
    if (actions.empty()) {
      paired[static_cast<size_t>(d)] = sameName;  // nothing to tell it by but its name
      continue;
    }
    std::unordered_map<int, int> shared;
    for (const std::string_view action : actions) {
      const auto at = holders.find(action);
      if (at == holders.end()) continue;
      // Counts the distinct actions that d and p have in common, because p stands at most once
      // under an action.
      for (const int p : at->second) ++shared[p];
    }
    // What it includes continues under its own name, not as this definition.
    for (const std::string_view name : included) shared.erase(previous.Named(name));
    int best = kNone;
    int bestCount = 0;
    for (const auto& [p, count] : shared) {
      // On equal counts the definition of the same name wins, otherwise the lowest number. With
      // counts {2: 3, 5: 3} the result is 5 if that is the same name, else 2. This keeps the
      // outcome independent of the map's iteration order.
      const bool better =
          count > bestCount || (count == bestCount && (p == sameName || (best != sameName && p < best)));
      if (better) {
        best = p;
        bestCount = count;
      }
    }
    // At least half of the current actions must be shared: 3 of 6 is enough (6 >= 6), 3 of 7 is
    // not (6 < 7). With no shared action the count is 0 and the definition stays unpaired.
    if (2 * static_cast<size_t>(bestCount) >= actions.size()) paired[static_cast<size_t>(d)] = best;
  }
  return paired;
}

// The index of the previous entry that entry `i` continues, or kNone.
class TEntryPairing {
 public:
  TEntryPairing(const TVersion& previous, const TVersion& current)
      : previous_(previous), current_(current), paired_(PairDefinitions(previous, current)) {}

  // The predecessor's caption, or none. A submenu's caption is the name of
  // the definition it opens.
  std::optional<std::string_view> PredecessorOf(const TMenuText& entry) const {
    if (entry.Submenu) {
      // A caption that names no definition of the current version gives kNone, and so no
      // predecessor.
      const int opened = current_.Named(entry.Caption);
      const int before = opened == kNone ? kNone : paired_[static_cast<size_t>(opened)];
      if (before == kNone) return std::nullopt;
      return previous_.Name(before);
    }
    const int at = CommandPredecessor(entry);
    // Covers kTwice as well: with two candidates there is no telling which caption came before.
    if (at < 0) return std::nullopt;
    return previous_.Texts().Entries[static_cast<size_t>(at)].Caption;
  }

 private:
  // The entry must come from the current version, since its definition's number is used as an
  // index without a test for kNone.
  int CommandPredecessor(const TMenuText& entry) const {
    if (entry.Action.empty()) return kNone;
    const int definition = current_.Named(entry.Definition);
    // An action used twice in its own definition cannot be matched to one earlier entry.
    if (current_.EntryOf(definition, entry.Action) == kTwice) return kNone;
    const int before = paired_[static_cast<size_t>(definition)];
    const int inPaired = before == kNone ? kNone : previous_.EntryOf(before, entry.Action);
    // The search over the whole version finds commands that moved to another definition. It runs
    // only when the paired definition lacks the action; a kTwice there is passed on and ends as no
    // predecessor.
    return inPaired != kNone ? inPaired : previous_.EntryAnywhere(entry.Action);
  }

  const TVersion& previous_;
  const TVersion& current_;
  std::vector<int> paired_;
};

// A different caption still counts as unchanged once the table translates it, so Changed is left
// for captions that need a translation. "Open " after "Open" is unchanged because the keys are
// trimmed.
TTextChange ChangeOf(const TPairedText& text, const TTranslationTable& table, int codePage) {
  if (CaptionKey(text.Previous, codePage) == CaptionKey(text.Text, codePage)) return TTextChange::Unchanged;
  return table.GetTranslation(text.Text).empty() ? TTextChange::Changed : TTextChange::Unchanged;
}

// Adds to the counters without resetting them, so it may run only once on a pairing.
void Count(TMenuPairing& pairing) {
  for (const TPairedText& text : pairing.Texts) {
    int& counter = text.Change == TTextChange::New       ? pairing.New
                   : text.Change == TTextChange::Changed ? pairing.Changed
                                                         : pairing.Unchanged;
    ++counter;
  }
}

std::unordered_set<std::string> CaptionKeys(const TMenuTexts& texts, int codePage) {
  std::unordered_set<std::string> keys;
  for (const TMenuText& entry : texts.Entries) keys.insert(CaptionKey(entry.Caption, codePage));
  return keys;
}

std::vector<TPairedText> PairTexts(const TMenuTexts& previous, const TMenuTexts& current,
                                   const TTranslationTable& table) {
  const int codePage = table.CodePage();
  const TVersion before(previous);
  const TVersion now(current);
  const TEntryPairing pairing(before, now);
  const std::unordered_set<std::string> previousKeys = CaptionKeys(previous, codePage);
  std::unordered_set<std::string_view> seen;
  std::vector<TPairedText> texts;
  for (const TMenuText& entry : current.Entries) {
    // The first entry with a caption decides its result; later ones are skipped even if they would
    // have found a different predecessor.
    if (!seen.insert(entry.Caption).second) continue;
    TPairedText text{entry.Caption, TTextChange::New, {}};
    if (const std::optional<std::string_view> predecessor = pairing.PredecessorOf(entry)) {
      text.Previous = *predecessor;
      // ChangeOf reads text.Previous, so it has to be set first.
      text.Change = ChangeOf(text, table, codePage);
    } else if (previousKeys.contains(CaptionKey(entry.Caption, codePage))) {
      text.Previous = entry.Caption;  // the same caption as before, whatever runs it now
      text.Change = TTextChange::Unchanged;
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

// Expects the finished result of PairTexts. If one action's caption went from "Save As" to "Save
// Page As", the former is listed as gone with the latter as its successor.
std::vector<TGoneText> GoneTexts(const TMenuTexts& previous, const std::vector<TPairedText>& texts, int codePage) {
  std::unordered_set<std::string> currentKeys;
  std::unordered_map<std::string_view, std::string_view> successors;
  for (const TPairedText& text : texts) {
    currentKeys.insert(CaptionKey(text.Text, codePage));
    // Several current texts may continue the same caption; the first in menu order is kept as its
    // successor. New texts have an empty Previous and are left out.
    if (!text.Previous.empty()) successors.try_emplace(text.Previous, text.Text);
  }
  std::unordered_set<std::string_view> seen;
  std::vector<TGoneText> gone;
  for (const TMenuText& entry : previous.Entries) {
    // Compared by key, so a caption that differs only in outer blanks is not reported as gone.
    if (!seen.insert(entry.Caption).second || currentKeys.contains(CaptionKey(entry.Caption, codePage))) continue;
    const auto successor = successors.find(entry.Caption);
    gone.push_back({entry.Caption, successor == successors.end() ? std::string() : std::string(successor->second)});
  }
  return gone;
}

}  // namespace

TMenuPairing PairMenuTexts(const TMenuTexts& previous, const TMenuTexts& current, const TTranslationTable& table) {
  TMenuPairing pairing;
  pairing.Texts = PairTexts(previous, current, table);
  // Reads the texts paired just above, so the order of these calls matters.
  pairing.Gone = GoneTexts(previous, pairing.Texts, table.CodePage());
  Count(pairing);
  return pairing;
}

// Gives an empty string when the text has no predecessor or the predecessor was never translated;
// otherwise the old translation adapted to the new caption.
std::string PreviousTranslation(const TPairedText& text, const TTranslationTable& table) {
  if (text.Previous.empty()) return std::string();
  const std::string translation = table.GetTranslation(text.Previous);
  if (translation.empty()) return translation;
  const int codePage = table.CodePage();
  // The style is read from the old translation, not from the new caption.
  const TKeyStyle style = HasParenthesisKey(translation, codePage) ? TKeyStyle::Parenthesis : TKeyStyle::Inline;
  return AdaptTranslation(text.Text, translation, codePage, style);
}

}  // namespace glossmith
