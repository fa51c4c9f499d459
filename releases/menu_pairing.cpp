#include "menu_pairing.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "flat_interner.h"
#include "platform/name_compare.h"
#include "platform/text.h"
#include "translations/same_text.h"

namespace glossmith {

namespace {

constexpr int kNone = -1;
constexpr int kTwice = -2;
// Bounds that real menu files stay far below and hostile ones do not: a
// definition counts the actions of at most this many included definitions,
// and an action held by more previous definitions than this tells none of
// them apart, so pairing stays near linear in the file.
constexpr size_t kMaxIncluded = 64;
constexpr size_t kMaxHolders = 1000;

// Numbers for the actions of both versions, so that sets of them are
// arrays, and for a version's definition names.
using TNameNumbers = TFlatInterner<std::hash<std::string_view>, std::equal_to<>>;

// Captions compare as the translation table matches originals: letter case
// and outer blanks aside. The hash folds every ASCII letter byte, which
// captions equal under any code page's rules still share (where the
// platform folds more than ASCII, such captions may miss each other).
bool SameCaption(std::string_view a, std::string_view b, int codePage) {
  return a == b || SameName(TrimView(a), TrimView(b), codePage);
}

struct TCaptionHash {
  size_t operator()(std::string_view caption) const {
    size_t hash = 14695981039346656037ull;
    for (const char c : TrimView(caption)) {
      hash = (hash ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c)) * 1099511628211ull;
    }
    return hash;
  }
};

struct TCaptionEqual {
  int CodePage;
  bool operator()(std::string_view a, std::string_view b) const { return SameCaption(a, b, CodePage); }
};

using TCaptionNumbers = TFlatInterner<TCaptionHash, TCaptionEqual>;
static_assert(TNameNumbers::kAbsent == kNone && TCaptionNumbers::kAbsent == kNone);

// Marks over the action numbers, cleared in one step by moving to the next
// round, and room for walking includes, kept so that a walk allocates nothing.
class TActionMarks {
 public:
  std::vector<int> Pending;
  std::vector<int> Visited;

  explicit TActionMarks(int actions) : marks_(static_cast<size_t>(actions), 0) {}
  void NextRound() { ++round_; }
  // True the first time in a round.
  bool Mark(int action) {
    unsigned& mark = marks_[static_cast<size_t>(action)];
    if (mark == round_) return false;
    mark = round_;
    return true;
  }
  bool Marked(int action) const { return marks_[static_cast<size_t>(action)] == round_; }

 private:
  std::vector<unsigned> marks_;
  unsigned round_ = 1;
};

struct TCaptionEntry {
  int Entry;
  int Key;  // its caption's number, shared by both versions
};

// The distinct captions of a version (byte for byte) in order, with their
// keys: numbers shared by both versions for captions the language file
// tells apart, so that whether the other version has one is an array look-up.
class TCaptions {
 public:
  TCaptions(const TMenuTexts& texts, TCaptionNumbers& keys) : texts_(texts), keys_(keys) {}

  // Entries come in order.
  void Add(int i) {
    const std::string_view caption = texts_.Entries[static_cast<size_t>(i)].Caption;
    const int key = keys_.Intern(caption);
    const bool asKeyed = caption == keys_.Text(key);
    if (static_cast<size_t>(key) >= firsts_.size()) firsts_.resize(static_cast<size_t>(key) + 1);
    TFirst& first = firsts_[static_cast<size_t>(key)];
    if (first.Entry == kNone) {
      first = {i, asKeyed};
      Entries.push_back({i, key});
    } else if (WrittenOtherwise(caption, asKeyed, first) && variants_.insert(caption).second) {
      Entries.push_back({i, key});
    }
  }

  bool Contains(int key) const {
    return static_cast<size_t>(key) < firsts_.size() && firsts_[static_cast<size_t>(key)].Entry != kNone;
  }

  std::vector<TCaptionEntry> Entries;  // each caption's first entry

 private:
  struct TFirst {
    int Entry = kNone;     // this version's first entry with the key
    bool AsKeyed = false;  // whether its caption has the very bytes the key was made from
  };

  // Whether the caption's bytes differ from its key's first in this version.
  // The bytes the key was made from are near at hand; those of that entry
  // may lie anywhere in the model, so they are read only when both differ.
  bool WrittenOtherwise(std::string_view caption, bool asKeyed, const TFirst& first) const {
    if (asKeyed || first.AsKeyed) return asKeyed != first.AsKeyed;
    return texts_.Entries[static_cast<size_t>(first.Entry)].Caption != caption;
  }

  const TMenuTexts& texts_;
  TCaptionNumbers& keys_;
  std::vector<TFirst> firsts_;                     // by key
  std::unordered_set<std::string_view> variants_;  // the rare captions written otherwise than their first
};

struct TCommand {
  int Action;
  int Entry;  // kTwice when the definition has the action more than once
};

// The definitions of one version, with the actions of their commands. The
// entries' captions go to `captions` in the same pass: their bytes lie
// scattered over the menu model, and fetching them once is most of the cost.
class TVersion {
 public:
  TVersion(const TMenuTexts& texts, TNameNumbers& actions, TCaptions& captions)
      : texts_(texts), names_(texts.Entries.size() / 8) {
    entryDefinition_.reserve(texts.Entries.size());
    entryAction_.reserve(texts.Entries.size());
    int definition = kNone;
    std::string_view last;
    for (int i = 0; i < static_cast<int>(texts.Entries.size()); ++i) {
      const TMenuText& entry = texts.Entries[static_cast<size_t>(i)];
      // Entries come in runs of one definition, often the same bytes.
      if (definition == kNone || entry.Definition.data() != last.data() || entry.Definition != last) {
        definition = DefinitionNamed(entry.Definition);
        last = entry.Definition;
      }
      captions.Add(i);
      const bool command = !entry.Submenu && !entry.Action.empty();
      const int action = command ? actions.Intern(entry.Action) : kNone;
      entryDefinition_.push_back(definition);
      entryAction_.push_back(action);
      if (command) commands_[static_cast<size_t>(definition)].push_back({action, i});
    }
    for (const TMenuInclude& include : texts.Includes) {
      const int includer = DefinitionNamed(include.Definition);
      includes_[static_cast<size_t>(includer)].push_back(DefinitionNamed(include.Included));
    }
    for (auto& commands : commands_) MarkRepeated(commands);
  }

  // Once every action is numbered.
  void IndexActions(int actions) {
    anywhere_.assign(static_cast<size_t>(actions), kNone);
    for (const auto& commands : commands_) {
      for (const TCommand& command : commands) {
        int& at = anywhere_[static_cast<size_t>(command.Action)];
        at = at == kNone && command.Entry != kTwice ? command.Entry : kTwice;
      }
    }
  }

  const TMenuTexts& Texts() const { return texts_; }
  int DefinitionOfEntry(int i) const { return entryDefinition_[static_cast<size_t>(i)]; }
  int ActionOfEntry(int i) const { return entryAction_[static_cast<size_t>(i)]; }
  int Count() const { return names_.Count(); }
  std::string_view Name(int definition) const { return names_.Text(definition); }
  int Named(std::string_view name) const { return names_.Find(name); }

  // The entry of `action` among the definition's own commands: kNone, or
  // kTwice when it has more than one.
  int EntryOf(int definition, int action) const {
    const auto& commands = commands_[static_cast<size_t>(definition)];
    const auto at = std::lower_bound(commands.begin(), commands.end(), action,
                                     [](const TCommand& command, int wanted) { return command.Action < wanted; });
    return at == commands.end() || at->Action != action ? kNone : at->Entry;
  }
  // The same over the whole version.
  int EntryAnywhere(int action) const { return anywhere_[static_cast<size_t>(action)]; }

  // Calls visit(action) once for each distinct action of the definition and
  // of those it includes, and visitIncluded(definition) for each of those.
  template <typename Visit, typename VisitIncluded>
  void ForEachAction(int definition, TActionMarks& marks, const Visit& visit,
                     const VisitIncluded& visitIncluded) const {
    marks.NextRound();
    for (const TCommand& command : commands_[static_cast<size_t>(definition)]) {
      if (marks.Mark(command.Action)) visit(command.Action);
    }
    if (includes_[static_cast<size_t>(definition)].empty()) return;
    std::vector<int>& pending = marks.Pending;
    std::vector<int>& visited = marks.Visited;  // a few at most: a list beats a set
    pending.assign(1, definition);
    visited.assign(1, definition);
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      for (const int inner : includes_[static_cast<size_t>(at)]) {
        if (visited.size() > kMaxIncluded) return;
        if (std::find(visited.begin(), visited.end(), inner) != visited.end()) continue;
        visited.push_back(inner);
        pending.push_back(inner);
        visitIncluded(inner);
        for (const TCommand& command : commands_[static_cast<size_t>(inner)]) {
          if (marks.Mark(command.Action)) visit(command.Action);
        }
      }
    }
  }

 private:
  int DefinitionNamed(std::string_view name) {
    const int definition = names_.Intern(name);
    if (definition == static_cast<int>(commands_.size())) {
      commands_.emplace_back();
      includes_.emplace_back();
    }
    return definition;
  }

  // Sorted by action, each action once; kTwice for one the definition repeats.
  static void MarkRepeated(std::vector<TCommand>& commands) {
    std::stable_sort(commands.begin(), commands.end(),
                     [](const TCommand& a, const TCommand& b) { return a.Action < b.Action; });
    size_t kept = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
      if (kept > 0 && commands[kept - 1].Action == commands[i].Action) {
        commands[kept - 1].Entry = kTwice;
      } else {
        commands[kept++] = commands[i];
      }
    }
    commands.resize(kept);
  }

  const TMenuTexts& texts_;
  TNameNumbers names_;
  std::vector<std::vector<TCommand>> commands_;  // own commands, by action
  std::vector<std::vector<int>> includes_;
  std::vector<int> anywhere_;  // by action: its entry, kNone or kTwice
  std::vector<int> entryDefinition_;
  std::vector<int> entryAction_;  // kNone for none
};

// Lists of numbers by group, all in one array, so that walking them stays
// in one place of memory.
class TFlatLists {
 public:
  // Lists are added in group order.
  template <typename Fill>
  void Add(const Fill& fill) {
    fill(items_);
    starts_.push_back(static_cast<int>(items_.size()));
  }

  std::span<const int> Of(int group) const {
    const auto start = static_cast<size_t>(starts_[static_cast<size_t>(group)]);
    const auto end = static_cast<size_t>(starts_[static_cast<size_t>(group) + 1]);
    return std::span<const int>(items_).subspan(start, end - start);
  }
  int Groups() const { return static_cast<int>(starts_.size()) - 1; }

  // For each number below `numbers`, the groups whose lists hold it, in order.
  TFlatLists Inverted(int numbers) const {
    TFlatLists inverted;
    inverted.starts_.assign(static_cast<size_t>(numbers) + 1, 0);
    for (const int n : items_) ++inverted.starts_[static_cast<size_t>(n) + 1];
    for (size_t n = 1; n < inverted.starts_.size(); ++n) inverted.starts_[n] += inverted.starts_[n - 1];
    inverted.items_.resize(items_.size());
    std::vector<int> next(inverted.starts_.begin(), inverted.starts_.end() - 1);
    for (int group = 0; group < Groups(); ++group) {
      for (const int n : Of(group)) inverted.items_[static_cast<size_t>(next[static_cast<size_t>(n)]++)] = group;
    }
    return inverted;
  }

 private:
  std::vector<int> starts_{0};
  std::vector<int> items_;
};

// For each current definition, the previous one it continues, or kNone.
class TDefinitionPairing {
 public:
  TDefinitionPairing(const TVersion& previous, const TVersion& current, int actions)
      : previous_(previous), current_(current), marks_(actions), shared_(static_cast<size_t>(previous.Count()), 0) {
    for (int p = 0; p < previous.Count(); ++p) {
      actionsOf_.Add([&](std::vector<int>& list) {
        previous.ForEachAction(
            p, marks_, [&](int action) { list.push_back(action); }, [](int) {});
      });
    }
    holders_ = actionsOf_.Inverted(actions);
  }

  std::vector<int> Pair() {
    std::vector<int> paired(static_cast<size_t>(current_.Count()), kNone);
    for (int d = 0; d < current_.Count(); ++d) paired[static_cast<size_t>(d)] = PairOne(d);
    return paired;
  }

 private:
  int PairOne(int d) {
    std::vector<int>& actions = actions_;
    std::vector<int>& included = included_;
    actions.clear();
    included.clear();
    current_.ForEachAction(
        d, marks_, [&](int action) { actions.push_back(action); },
        [&](int inner) { included.push_back(previous_.Named(current_.Name(inner))); });
    const int sameName = previous_.Named(current_.Name(d));
    if (actions.empty()) return sameName;  // nothing to tell it by but its name
    // The usual case, cheaply: the same name with every action, which no
    // other definition can beat.
    if (sameName != kNone && SharedWithMarked(sameName) == actions.size()) return sameName;
    std::vector<int>& touched = touched_;
    touched.clear();
    for (const int action : actions) {
      const std::span<const int> holders = holders_.Of(action);
      if (holders.size() > kMaxHolders) continue;
      for (const int p : holders) {
        if (shared_[static_cast<size_t>(p)]++ == 0) touched.push_back(p);
      }
    }
    // What it includes continues under its own name, not as this definition.
    for (const int p : included) {
      if (p != kNone) shared_[static_cast<size_t>(p)] = 0;
    }
    int best = kNone;
    int bestCount = 0;
    for (const int p : touched) {
      const int count = shared_[static_cast<size_t>(p)];
      shared_[static_cast<size_t>(p)] = 0;
      const bool better =
          count > bestCount || (count > 0 && count == bestCount && (p == sameName || (best != sameName && p < best)));
      if (better) {
        best = p;
        bestCount = count;
      }
    }
    return 2 * static_cast<size_t>(bestCount) >= actions.size() ? best : kNone;
  }

  // How many actions of previous definition `p` are marked (those of the
  // current definition being paired).
  size_t SharedWithMarked(int p) const {
    const std::span<const int> actions = actionsOf_.Of(p);
    return static_cast<size_t>(
        std::count_if(actions.begin(), actions.end(), [&](int action) { return marks_.Marked(action); }));
  }

  const TVersion& previous_;
  const TVersion& current_;
  TActionMarks marks_;
  TFlatLists actionsOf_;     // by previous definition: its actions, included ones too
  TFlatLists holders_;       // by action: the previous definitions holding it
  std::vector<int> shared_;  // by previous definition, zero between definitions
  // Kept between definitions so that pairing one allocates nothing.
  std::vector<int> actions_;   // the current definition's, included ones too
  std::vector<int> included_;  // previous definitions named as those it includes
  std::vector<int> touched_;   // previous definitions sharing an action with it
};

// The index of the previous entry that entry `i` continues, or kNone.
class TEntryPairing {
 public:
  TEntryPairing(const TMenuTexts& previous, TCaptions& previousCaptions, const TMenuTexts& current,
                TCaptions& currentCaptions)
      : previous_(previous, numbers_, previousCaptions), current_(current, numbers_, currentCaptions) {
    previous_.IndexActions(numbers_.Count());
    current_.IndexActions(numbers_.Count());
    paired_ = TDefinitionPairing(previous_, current_, numbers_.Count()).Pair();
  }

  // The predecessor's caption of current entry `i`, or none. A submenu's
  // caption is the name of the definition it opens.
  std::optional<std::string_view> PredecessorOf(int i) const {
    const TMenuText& entry = current_.Texts().Entries[static_cast<size_t>(i)];
    if (entry.Submenu) {
      const int opened = current_.Named(entry.Caption);
      const int before = opened == kNone ? kNone : paired_[static_cast<size_t>(opened)];
      if (before == kNone) return std::nullopt;
      return previous_.Name(before);
    }
    const int at = CommandPredecessor(i);
    if (at < 0) return std::nullopt;
    return previous_.Texts().Entries[static_cast<size_t>(at)].Caption;
  }

 private:
  int CommandPredecessor(int i) const {
    const int action = current_.ActionOfEntry(i);
    if (action == kNone) return kNone;
    const int definition = current_.DefinitionOfEntry(i);
    if (current_.EntryOf(definition, action) == kTwice) return kNone;
    const int before = paired_[static_cast<size_t>(definition)];
    const int inPaired = before == kNone ? kNone : previous_.EntryOf(before, action);
    return inPaired != kNone ? inPaired : previous_.EntryAnywhere(action);
  }

  TNameNumbers numbers_{1024};
  TVersion previous_;
  TVersion current_;
  std::vector<int> paired_;
};

void Count(TMenuPairing& pairing) {
  for (const TPairedText& text : pairing.Texts) {
    int& counter = text.Change == TTextChange::New       ? pairing.New
                   : text.Change == TTextChange::Changed ? pairing.Changed
                                                         : pairing.Unchanged;
    ++counter;
  }
}

class TTextPairing {
 public:
  TTextPairing(const TMenuTexts& previous, const TMenuTexts& current, const TTranslationTable& table)
      : table_(table),
        codePage_(table.CodePage()),
        keys_(previous.Entries.size() / 2, TCaptionHash(), TCaptionEqual{codePage_}),
        previous_(previous, keys_),
        current_(current, keys_) {
    const TEntryPairing pairing(previous, previous_, current, current_);
    Texts.reserve(current_.Entries.size());
    for (const TCaptionEntry& at : current_.Entries) Texts.push_back(PairedText(current, at, pairing));
    GoneTexts(previous);
  }

  std::vector<TPairedText> Texts;
  std::vector<TGoneText> Gone;

 private:
  TPairedText PairedText(const TMenuTexts& current, const TCaptionEntry& at, const TEntryPairing& pairing) const {
    const TMenuText& entry = current.Entries[static_cast<size_t>(at.Entry)];
    TPairedText text{std::string(entry.Caption), TTextChange::New, {}};
    if (const std::optional<std::string_view> predecessor = pairing.PredecessorOf(at.Entry)) {
      text.Change = ChangeOf(text, *predecessor);
      if (*predecessor != entry.Caption) text.Previous = *predecessor;
    } else if (previous_.Contains(at.Key)) {
      text.Change = TTextChange::Unchanged;  // the same caption as before, whatever runs it now
    }
    return text;
  }

  TTextChange ChangeOf(const TPairedText& text, std::string_view predecessor) const {
    if (SameCaption(predecessor, text.Text, codePage_)) return TTextChange::Unchanged;
    return table_.GetTranslation(text.Text).empty() ? TTextChange::Changed : TTextChange::Unchanged;
  }

  void GoneTexts(const TMenuTexts& previous) {
    std::unordered_map<std::string_view, std::string_view> successors;
    for (const TPairedText& text : Texts) {
      if (!text.Previous.empty()) successors.try_emplace(text.Previous, text.Text);
    }
    for (const TCaptionEntry& at : previous_.Entries) {
      if (current_.Contains(at.Key)) continue;
      const std::string_view caption = previous.Entries[static_cast<size_t>(at.Entry)].Caption;
      const auto successor = successors.find(caption);
      Gone.push_back(
          {std::string(caption), successor == successors.end() ? std::string() : std::string(successor->second)});
    }
  }

  const TTranslationTable& table_;
  int codePage_;
  TCaptionNumbers keys_;
  TCaptions previous_;
  TCaptions current_;
};

}  // namespace

TMenuPairing PairMenuTexts(const TMenuTexts& previous, const TMenuTexts& current, const TTranslationTable& table) {
  TTextPairing paired(previous, current, table);
  TMenuPairing pairing;
  pairing.Texts = std::move(paired.Texts);
  pairing.Gone = std::move(paired.Gone);
  Count(pairing);
  return pairing;
}

std::string PreviousTranslation(const TPairedText& text, const TTranslationTable& table) {
  if (text.Previous.empty()) return std::string();
  const std::string translation = table.GetTranslation(text.Previous);
  if (translation.empty()) return translation;
  const int codePage = table.CodePage();
  const TKeyStyle style = HasParenthesisKey(translation, codePage) ? TKeyStyle::Parenthesis : TKeyStyle::Inline;
  return AdaptTranslation(text.Text, translation, codePage, style);
}

bool KeepsItsWording(const TPairedText& text, int codePage) {
  return text.Change == TTextChange::Changed &&
         SameTextKey(text.Previous, codePage) == SameTextKey(text.Text, codePage);
}

}  // namespace glossmith
