/*
 * Keeps source and translation pairs from several sources in one UTF-8 index and merges what it
 * finds with the language file's own suggestions. Add stores each pair in units_ and files its
 * position under its same-text key and its words; Remove only marks pairs, so those positions stay
 * valid and lookups skip the marked ones. Find takes pairs with an equal key first and lets
 * AddSimilar fill the room left. CombineSuggestions turns such matches into code page bytes and
 * orders both lists as one.
 */
#include "translations/translation_memory.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "platform/text.h"
#include "translations/same_text.h"
#include "translations/suggestion_index.h"
#include "translations/text_words.h"

namespace glossmith {

namespace {

// When two sources give the same translation, the match added first stays and names its own
// memory.
void AddUnique(std::vector<TMemoryMatch>& out, TMemoryMatch match) {
  for (const TMemoryMatch& known : out) {
    if (known.Translation == match.Translation) return;
  }
  out.push_back(std::move(match));
}

TSuggestion MemorySuggestion(const TMemoryMatch& match, int codePage) {
  TSuggestion suggestion;
  suggestion.Kind = TSuggestionKind::Memory;
  suggestion.Memory = match.Memory;
  suggestion.Exact = match.Exact;
  suggestion.Score = match.Score;
  suggestion.Utf8 = match.Translation;
  const TEncoded translation = EncodeText(codePage, DecodeText(kUtf8CodePage, match.Translation));
  if (translation.Unwritable) {
    suggestion.Unwritable = *translation.Unwritable;
  } else {
    suggestion.Translation = translation.Bytes;
  }
  const TEncoded from = EncodeText(codePage, DecodeText(kUtf8CodePage, match.Source));
  // A source text the code page cannot hold is kept as UTF-8, so From may be in either encoding.
  suggestion.From = from.Unwritable ? match.Source : from.Bytes;
  return suggestion;
}

bool IsExact(const TSuggestion& s) {
  return s.Kind == TSuggestionKind::SameText || s.Kind == TSuggestionKind::Previous || s.Exact;
}

}  // namespace

std::vector<TSuggestion> CombineSuggestions(const std::vector<TSuggestion>& own,
                                            const std::vector<TMemoryMatch>& memory, int codePage, size_t max,
                                            std::vector<TSuggestion>* unwritable) {
  std::vector<TSuggestion> all = own;
  for (const TMemoryMatch& match : memory) {
    TSuggestion suggestion = MemorySuggestion(match, codePage);
    // These leave before the duplicate check, since their empty translations would count as equal
    // to one another. Without a list to take them they are dropped.
    if (suggestion.Unwritable) {
      if (unwritable) unwritable->push_back(std::move(suggestion));
      continue;
    }
    // Compared after encoding, as code page bytes, and against memory matches already taken as
    // well as the file's own.
    const bool known = std::any_of(all.begin(), all.end(),
                                   [&](const TSuggestion& s) { return s.Translation == suggestion.Translation; });
    if (!known) all.push_back(std::move(suggestion));
  }
  // Own suggestions stand first in the list, so the stable sort keeps them ahead at equal scores.
  // An own similar one at 66, a memory one at 75 and an exact memory one come out as exact, 75,
  // 66.
  std::stable_sort(all.begin(), all.end(), [](const TSuggestion& a, const TSuggestion& b) {
    if (IsExact(a) != IsExact(b)) return IsExact(a);
    if (IsExact(a)) return a.Kind != TSuggestionKind::Memory && b.Kind == TSuggestionKind::Memory;
    return a.Score > b.Score;
  });
  if (all.size() > max) all.resize(max);
  return all;
}

void TTranslationMemory::Add(const TMemorySource& source) {
  if (source.Problem != TMemoryProblem::None) return;
  const size_t memory = memories_.size();
  memories_.push_back(source.Name);
  units_.reserve(units_.size() + source.Units.size());
  byKey_.reserve(byKey_.size() + source.Units.size());
  for (const TMemoryUnit& unit : source.Units) {
    const std::string_view from = TrimView(unit.Source);
    const std::string_view translation = TrimView(unit.Translation);
    // Pairs blank on either side take no position and do not show in UnitCount.
    if (from.empty() || translation.empty()) continue;
    const size_t index = units_.size();
    TUnit& entry = units_.emplace_back();
    entry.Source = from;
    entry.Translation = translation;
    entry.Key = SameTextKey(entry.Source, kUtf8CodePage);
    entry.Memory = memory;
    for (const std::string_view word : DistinctWords(entry.Key, kUtf8CodePage)) {
      auto found = wordIds_.find(word);
      if (found == wordIds_.end()) {
        found = wordIds_.emplace(std::string(word), static_cast<int>(unitsWithWord_.size())).first;
        unitsWithWord_.emplace_back();
      }
      entry.Words.push_back(found->second);
      unitsWithWord_[static_cast<size_t>(found->second)].push_back(index);
    }
    // Words come sorted by their bytes, ids by first meeting: with "window" known as 0 and "close"
    // as 1, "close window" gives 1, 0 until sorted, and SharedCount needs ascending ids.
    std::sort(entry.Words.begin(), entry.Words.end());
    byKey_[entry.Key].push_back(index);
  }
}

void TTranslationMemory::Remove(const std::string& name) {
  for (TUnit& unit : units_) {
    // Units already marked are passed over, so removed_ counts each once even when a name is
    // removed, added again and removed again.
    if (!unit.Removed && memories_[unit.Memory] == name) {
      unit.Removed = true;
      ++removed_;
    }
  }
}

std::vector<int> TTranslationMemory::WordIds(std::string_view key) const {
  std::vector<int> ids;
  int unknown = 0;
  for (const std::string_view word : DistinctWords(key, kUtf8CodePage)) {
    const auto found = wordIds_.find(word);
    // Unknown words get -1, then -2 and so on, so each still adds to the asked text's length and
    // can lower its scores.
    ids.push_back(found != wordIds_.end() ? found->second : --unknown);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<TMemoryMatch> TTranslationMemory::Find(std::string_view text, size_t max) const {
  std::vector<TMemoryMatch> out;
  const std::string key = SameTextKey(text, kUtf8CodePage);
  if (max == 0 || key.empty()) return out;
  const auto same = byKey_.find(key);
  if (same != byKey_.end()) {
    for (const size_t index : same->second) {
      const TUnit& unit = units_[index];
      if (unit.Removed) continue;
      // Positions were filed in ascending order, so matches follow the order of adding. No key
      // style is passed, so a missing key is put in Inline style.
      AddUnique(out, {AdaptTranslation(text, unit.Translation, kUtf8CodePage), unit.Source, memories_[unit.Memory],
                      true, 100});
    }
  }
  if (out.size() < max) AddSimilar(key, max, out);
  if (out.size() > max) out.resize(max);
  return out;
}

// Similar as the language file's own suggestions are.
void TTranslationMemory::AddSimilar(const std::string& key, size_t max, std::vector<TMemoryMatch>& out) const {
  const std::vector<int> asked = WordIds(key);
  const size_t words = asked.size();
  const std::vector<size_t> candidates = SimilarCandidates(asked, unitsWithWord_);
  struct TScored {
    int Score;
    size_t Distance, Unit;
  };
  std::vector<TScored> scored;
  for (const size_t index : candidates) {
    const TUnit& unit = units_[index];
    if (unit.Removed || unit.Key == key) continue;
    const size_t longer = std::max(words, unit.Words.size());
    const size_t shared = SharedCount(asked, unit.Words);
    if (!SharesEnough(shared, words, unit.Words.size())) continue;
    scored.push_back({static_cast<int>(shared * 100 / longer), 0, index});
  }
  // Candidates come sorted by position, which is the order of adding; this sort and the one by
  // distance are stable, so full ties keep that order.
  std::stable_sort(scored.begin(), scored.end(), [](const TScored& a, const TScored& b) { return a.Score > b.Score; });
  for (auto group = scored.begin(); group != scored.end() && out.size() < max;) {
    const auto groupEnd = std::find_if(group, scored.end(), [&](const TScored& s) { return s.Score != group->Score; });
    for (auto s = group; s != groupEnd; ++s) s->Distance = EditDistance(key, units_[s->Unit].Key);
    std::stable_sort(group, groupEnd, [](const TScored& a, const TScored& b) { return a.Distance < b.Distance; });
    // A duplicate adds nothing to the list, so the loop goes by the list's size and moves on to
    // lower scores while room is left.
    for (; group != groupEnd && out.size() < max; ++group) {
      const TUnit& unit = units_[group->Unit];
      AddUnique(out, {unit.Translation, unit.Source, memories_[unit.Memory], false, group->Score});
    }
    group = groupEnd;
  }
}

}  // namespace glossmith
