#include "menu_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "platform/case_folding.h"
#include "platform/code_pages.h"
#include "platform/text.h"

namespace glossmith {

namespace {

// Where the single ampersands of a caption stand.
struct TAmpersands {
  int Singles = 0;
  size_t KeyAt = std::string_view::npos;  // the character after the first one
  bool KeyUsable = false;                 // that character exists and is no blank
};

// A byte scan finds every "&": no page Glossmith offers has a character
// whose second or later byte is 0x26 (trail bytes start at 0x40, UTF-8's at
// 0x80), so no "&" can be half of a character. A plain loop: captions are
// short, and calling memchr for each costs more than reading them.
TAmpersands FindAmpersands(std::string_view text) {
  TAmpersands found;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] != '&') continue;
    if (pos + 1 < text.size() && text[pos + 1] == '&') {
      ++pos;
      continue;
    }
    if (++found.Singles == 1) {
      found.KeyAt = pos + 1;
      found.KeyUsable = pos + 1 < text.size() && static_cast<unsigned char>(text[pos + 1]) > ' ';
    }
  }
  return found;
}

// The access key in lower case, as bytes of the page: equal keys give equal
// bytes. ASCII, by far the most common, needs no decoding.
std::string FoldedKey(std::string_view keyBytes, int codePage) {
  if (keyBytes.size() == 1 && IsAscii(keyBytes)) {
    return std::string(1, static_cast<char>(FoldCase(static_cast<char32_t>(keyBytes[0]))));
  }
  TEncoded encoded = EncodeText(codePage, FoldCase(DecodeText(codePage, keyBytes)));
  return encoded.Unwritable ? std::string(keyBytes) : std::move(encoded.Bytes);
}

std::string_view KeyBytesAt(std::string_view text, const TAmpersands& found, int codePage) {
  if (!found.KeyUsable) return {};
  return text.substr(found.KeyAt, CharLengthAt(codePage, text, found.KeyAt));
}

bool EndsWithEllipsis(std::string_view text, int codePage) {
  if (text.size() >= 3 && text.substr(text.size() - 3) == "...") return true;
  if (text.empty() || static_cast<unsigned char>(text.back()) < 0x80) return false;
  const std::u16string shown = DecodeText(codePage, text);
  return !shown.empty() && shown.back() == u'\u2026';
}

TProblemTexts SortedTexts(TProblemTexts texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

TMenuProblem MakeProblem(std::string_view check, TMenuPath menu, std::string key, TProblemTexts texts,
                         std::string_view plugins, TProblemRefs refs) {
  return {check, std::move(menu), std::move(key), SortedTexts(std::move(texts)), std::string(plugins), std::move(refs)};
}

// A key is one character, at most four bytes: packed into a number, keys
// sort and compare without touching strings. Text never holds a NUL byte, so
// the zero padding of a shorter key cannot make it equal to a longer one.
std::uint32_t PackedKey(std::string_view key) {
  std::uint32_t packed = 0;
  for (size_t i = 0; i < 4; ++i) {
    packed = (packed << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  }
  return packed;
}

std::string UnpackedKey(std::uint32_t packed) {
  std::string key;
  for (int shift = 24; shift >= 0 && (packed >> shift & 0xFF) != 0; shift -= 8) {
    key += static_cast<char>(packed >> shift & 0xFF);
  }
  return key;
}

// The packed, folded access key of each keyed item of a level and its place.
using TKeyedItems = std::vector<std::pair<std::uint32_t, size_t>>;

// Sorting the keyed items (key, place) groups equal keys, each group in menu
// order; the groups are then reported in the menu order of their first items.
void ReportDuplicateKeys(const TMenuLevel& level, std::string_view plugins, TKeyedItems& keyed,
                         std::vector<TMenuProblem>& problems) {
  std::sort(keyed.begin(), keyed.end());
  std::vector<std::pair<size_t, size_t>> groups;  // (first item's place, start in keyed)
  for (size_t start = 0, end = 0; start < keyed.size(); start = end) {
    for (end = start + 1; end < keyed.size() && keyed[end].first == keyed[start].first;) ++end;
    if (end - start >= 2) groups.emplace_back(keyed[start].second, start);
  }
  std::sort(groups.begin(), groups.end());
  for (const auto& [place, start] : groups) {
    size_t end = start + 1;
    while (end < keyed.size() && keyed[end].first == keyed[start].first) ++end;
    TProblemTexts texts;
    TProblemRefs refs;
    texts.reserve(end - start);
    refs.reserve(end - start);
    for (size_t k = start; k < end; ++k) {
      texts.push_back(level.Items[keyed[k].second].Original);
      refs.push_back(level.Items[keyed[k].second].Ref);
    }
    problems.push_back(MakeProblem(kDuplicateAccessKey, level.Path, UnpackedKey(keyed[start].first), std::move(texts),
                                   plugins, std::move(refs)));
  }
}

// Shortcuts collide across all levels of one tree. The same text showing the
// same shortcut twice (a block included in two submenus) is one command, not
// a collision. Each shortcut of a tree gets a number in order of first use;
// the bearers are then grouped by number, each group in menu order.
void CheckShortcuts(const std::vector<TMenuLevel>& levels, std::string_view plugins,
                    std::vector<TMenuProblem>& problems) {
  struct TBearer {
    const TMenuLevel* Level;
    const TCheckedItem* Item;
  };
  std::unordered_map<int, std::unordered_map<std::string_view, size_t>> numbers;  // by tree, then shortcut
  std::vector<size_t> counts;                                                     // bearers per number
  std::vector<std::pair<size_t, TBearer>> numbered;                               // in menu order
  for (const TMenuLevel& level : levels) {
    auto& byKey = numbers[level.Tree];
    for (const TCheckedItem& item : level.Items) {
      if (item.ShortCut.empty()) continue;
      const auto [entry, added] = byKey.try_emplace(item.ShortCut, counts.size());
      if (added) counts.push_back(0);
      ++counts[entry->second];
      numbered.push_back({entry->second, {&level, &item}});
    }
  }
  std::vector<size_t> starts(counts.size() + 1, 0);
  for (size_t number = 0; number < counts.size(); ++number) starts[number + 1] = starts[number] + counts[number];
  std::vector<TBearer> grouped(numbered.size());
  std::vector<size_t> next(starts.begin(), starts.end() - 1);
  for (const auto& [number, bearer] : numbered) grouped[next[number]++] = bearer;

  std::vector<std::string_view> texts;  // reused from group to group
  for (size_t number = 0; number < counts.size(); ++number) {
    if (counts[number] < 2) continue;
    const auto first = grouped.begin() + static_cast<std::ptrdiff_t>(starts[number]);
    const auto last = grouped.begin() + static_cast<std::ptrdiff_t>(starts[number + 1]);
    texts.clear();
    for (auto bearer = first; bearer != last; ++bearer) texts.push_back(bearer->Item->Original);
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    if (texts.size() < 2) continue;
    TProblemRefs refs;
    refs.reserve(counts[number]);
    for (auto bearer = first; bearer != last; ++bearer) refs.push_back(bearer->Item->Ref);
    std::vector<std::string> root;
    if (!first->Level->Path.empty()) root.push_back(first->Level->Path.front());
    problems.push_back(MakeProblem(kDuplicateShortcut, TMenuPath(std::move(root)), std::string(first->Item->ShortCut),
                                   {texts.begin(), texts.end()}, plugins, std::move(refs)));
  }
}

// The faults of one translation, each named once, in a fixed order.
struct TTextFaults {
  std::array<std::string_view, 5> Names;
  size_t Count = 0;

  void Add(std::string_view name) { Names[Count++] = name; }
  bool Empty() const { return Count == 0; }
};

TTextFaults TextFaults(const TCheckedItem& item, const TAmpersands& translation, int codePage) {
  TTextFaults faults;
  const TAmpersands original = FindAmpersands(item.Original);
  if (original.KeyUsable && translation.Singles == 0) faults.Add(kLostAccessKey);
  if (translation.Singles > 1) faults.Add(kExtraAccessKey);
  if (EndsWithEllipsis(item.Original, codePage) != EndsWithEllipsis(item.Caption, codePage)) faults.Add(kEllipsis);
  if (translation.Singles > 0 && !translation.KeyUsable) faults.Add(kBadAccessKey);
  // No page needs more than one byte per character the box counts.
  if (item.Caption.size() > kMaxTranslationLength &&
      DecodeText(codePage, item.Caption).size() > kMaxTranslationLength) {
    faults.Add(kTooLong);
  }
  return faults;
}

// The faults of translations, each text reported once however many items
// show it. Every item showing a text shows the same translation, so only
// texts with a fault are remembered: most translations are fine, and
// remembering each of tens of thousands of texts would cost more than
// checking it again.
class TTranslationChecks {
 public:
  TTranslationChecks(int codePage, std::string_view plugins) : codePage_(codePage), plugins_(plugins) {}

  void Check(const TMenuLevel& level, const TCheckedItem& item, const TAmpersands& caption) {
    if (!item.Translated) return;
    const TTextFaults faults = TextFaults(item, caption, codePage_);
    if (faults.Empty()) return;
    auto [entry, added] = byOriginal_.try_emplace(item.Original);
    TShown& shown = entry->second;
    if (added) {
      shown = {faults.Count, problems_.size()};
      order_.push_back(item.Original);
      for (size_t i = 0; i < faults.Count; ++i) {
        problems_.push_back(MakeProblem(faults.Names[i], level.Path, {}, {item.Original}, plugins_, {}));
      }
    }
    for (size_t i = 0; i < shown.Faults; ++i) problems_[shown.Problem + i].Refs.push_back(item.Ref);
  }

  // Takes in the texts `later` found in trees after these: a text seen here
  // already gains their items, any other comes after the texts seen here.
  void Absorb(TTranslationChecks&& later) {
    for (const std::string_view original : later.order_) {
      const TShown theirs = later.byOriginal_.at(original);
      auto [entry, added] = byOriginal_.try_emplace(original);
      if (added) {
        entry->second = {theirs.Faults, problems_.size()};
        order_.push_back(original);
        for (size_t i = 0; i < theirs.Faults; ++i) problems_.push_back(std::move(later.problems_[theirs.Problem + i]));
        continue;
      }
      for (size_t i = 0; i < theirs.Faults; ++i) {
        TProblemRefs& refs = problems_[entry->second.Problem + i].Refs;
        for (const void* ref : later.problems_[theirs.Problem + i].Refs) refs.push_back(ref);
      }
    }
  }

  size_t Count() const { return problems_.size(); }

  void MoveTo(std::vector<TMenuProblem>& problems) {
    std::move(problems_.begin(), problems_.end(), std::back_inserter(problems));
  }

 private:
  struct TShown {
    size_t Faults = 0;
    size_t Problem = 0;  // index of the first of its problems
  };
  int codePage_;
  std::string_view plugins_;
  std::unordered_map<std::string_view, TShown> byOriginal_;
  std::vector<std::string_view> order_;  // the texts with faults, first seen first
  std::vector<TMenuProblem> problems_;
};

bool IsTextCheck(std::string_view check) {
  return check == kLostAccessKey || check == kExtraAccessKey || check == kEllipsis || check == kBadAccessKey ||
         check == kTooLong;
}

void AppendField(std::string& key, std::string_view field) {
  key.append(std::to_string(field.size())).append(1, ':').append(field);
}

// What makes two problems the same fault, as one string: runs under
// different plugin states find the same fault with its items elsewhere, and
// a text's first place may move when plugins show other items before it.
std::string FaultKey(const TMenuProblem& problem) {
  std::string key;
  AppendField(key, problem.Check);
  for (const std::string_view text : problem.Texts) AppendField(key, text);
  if (IsTextCheck(problem.Check)) return key;
  key.append(1, '|');
  AppendField(key, problem.Key);
  for (const std::string& caption : problem.Menu) AppendField(key, caption);
  return key;
}

// The captions and originals lie wherever their items were made: asking
// for a few items' bytes ahead lets their reads overlap instead of waiting
// for memory one caption at a time.
constexpr size_t kReadAhead = 4;

void ReadAhead(const TCheckedItem& item) {
  __builtin_prefetch(item.Caption.data());
  __builtin_prefetch(item.Original.data());
}

}  // namespace

TMenuPath::TMenuPath(std::vector<std::string> captions)
    : captions_(std::make_shared<const std::vector<std::string>>(std::move(captions))) {}

const std::vector<std::string>& TMenuPath::Captions() const {
  static const std::vector<std::string> none;
  return captions_ ? *captions_ : none;
}

struct TTreeChecks::TState {
  TState(int codePage, std::string_view plugins)
      : CodePage(codePage), Plugins(plugins), Translations(codePage, plugins) {}

  int CodePage;
  std::string_view Plugins;
  TTranslationChecks Translations;
  std::vector<TMenuProblem> AccessKeys, Shortcuts;
  int Levels = 0, Items = 0;

  // At least as many as the join takes; texts shown in other parts too merge there.
  size_t ProblemCount() const { return AccessKeys.size() + Shortcuts.size() + Translations.Count(); }
};

TTreeChecks::TTreeChecks(int codePage, std::string_view plugins)
    : state_(std::make_unique<TState>(codePage, plugins)) {}
TTreeChecks::TTreeChecks(TTreeChecks&&) noexcept = default;
TTreeChecks::~TTreeChecks() = default;

// Each caption's ampersands are found once and serve both the access keys of
// its level and the checks of its translation.
void TTreeChecks::Check(const std::vector<TMenuLevel>& levels) {
  TState& state = *state_;
  state.Levels += static_cast<int>(levels.size());
  TKeyedItems keyed;  // reused from level to level
  for (const TMenuLevel& level : levels) {
    state.Items += static_cast<int>(level.Items.size());
    keyed.clear();
    for (size_t i = 0; i < level.Items.size(); ++i) {
      if (i + kReadAhead < level.Items.size()) ReadAhead(level.Items[i + kReadAhead]);
      const TCheckedItem& item = level.Items[i];
      const TAmpersands ampersands = FindAmpersands(item.Caption);
      const std::string_view keyBytes = KeyBytesAt(item.Caption, ampersands, state.CodePage);
      if (!keyBytes.empty()) keyed.emplace_back(PackedKey(FoldedKey(keyBytes, state.CodePage)), i);
      state.Translations.Check(level, item, ampersands);
    }
    ReportDuplicateKeys(level, state.Plugins, keyed, state.AccessKeys);
  }
  CheckShortcuts(levels, state.Plugins, state.Shortcuts);
}

// The model keeps its index of definition names from check to check.
std::vector<TMenuProblem> UndefinedMenus(const TVPMenu& menus, std::string_view plugins) {
  std::vector<TMenuProblem> problems;
  std::unordered_set<std::string_view> reported;
  for (const auto& definition : menus.Items) {
    for (const auto& entry : definition->Items) {
      if (entry->ItemType != itMenu && entry->ItemType != itInclude) continue;
      if (menus.FindMenu(entry->Text) != nullptr || !reported.insert(entry->Text).second) continue;
      problems.push_back(MakeProblem(kUndefinedMenu, TMenuPath({definition->Text}), {}, {entry->Text}, plugins, {}));
    }
  }
  return problems;
}

TCheckReport JoinTreeChecks(std::vector<TTreeChecks>& parts, std::vector<TMenuProblem> undefinedMenus) {
  TCheckReport report;
  // Room for all at once: growing the list moved every problem again and again.
  size_t count = undefinedMenus.size();
  for (const TTreeChecks& part : parts) count += part.state_->ProblemCount();
  report.Problems.reserve(count);
  for (TTreeChecks& part : parts) {
    report.Levels += part.state_->Levels;
    report.Items += part.state_->Items;
    std::move(part.state_->AccessKeys.begin(), part.state_->AccessKeys.end(), std::back_inserter(report.Problems));
  }
  for (TTreeChecks& part : parts) {
    std::move(part.state_->Shortcuts.begin(), part.state_->Shortcuts.end(), std::back_inserter(report.Problems));
  }
  if (!parts.empty()) {
    TTranslationChecks& texts = parts.front().state_->Translations;
    for (size_t i = 1; i < parts.size(); ++i) texts.Absorb(std::move(parts[i].state_->Translations));
    texts.MoveTo(report.Problems);
  }
  std::move(undefinedMenus.begin(), undefinedMenus.end(), std::back_inserter(report.Problems));
  return report;
}

TCheckReport CheckMenus(const std::vector<TMenuLevel>& levels, const TVPMenu& menus, int codePage,
                        std::string_view plugins) {
  std::vector<TTreeChecks> parts;
  parts.emplace_back(codePage, plugins);
  parts.front().Check(levels);
  return JoinTreeChecks(parts, UndefinedMenus(menus, plugins));
}

void MergeReport(TCheckReport& into, const TCheckReport& more) {
  std::unordered_set<std::string> known;
  known.reserve(into.Problems.size());
  for (const TMenuProblem& problem : into.Problems) known.insert(FaultKey(problem));
  for (const TMenuProblem& problem : more.Problems) {
    if (known.insert(FaultKey(problem)).second) into.Problems.push_back(problem);
  }
  into.Levels += more.Levels;
  into.Items += more.Items;
}

}  // namespace glossmith
