/*
 * Finds translations already in the language file that suit a text being translated. The
 * constructor and Update feed lines through Add, which appends an entry and files its position by
 * original, by same-text key and by word; entries are not erased, so those positions stay valid.
 * Suggest takes entries with the same key first and fills the room left with entries that share
 * enough words. A running count of how translations mark their access keys decides the style in
 * which same-text results are fitted.
 */
#include "translations/suggestion_index.h"

#include <algorithm>
#include <array>

#include "platform/code_pages.h"
#include "platform/name_compare.h"
#include "platform/text.h"
#include "translations/text_words.h"

namespace glossmith {

namespace {

// Only the translation is compared, so of two equal ones the first added stays, with its From and
// Score; better suggestions have to be added first.
void AddUnique(std::vector<TSuggestion>& out, TSuggestion suggestion) {
  for (const TSuggestion& known : out) {
    if (known.Translation == suggestion.Translation) return;
  }
  out.push_back(std::move(suggestion));
}

// No entry has this position, so for a text without a line of its own nothing is excluded.
constexpr size_t kNone = static_cast<size_t>(-1);

}  // namespace

TSuggestionIndex::TSuggestionIndex(const TTranslationTable& table, const std::vector<std::string>& menuOrder,
                                   int codePage)
    : codePage_(codePage) {
  // A text listed twice keeps its first position. With three menu texts the ranks are 0 to 2, and
  // the first original outside the menus gets 3.
  for (size_t i = 0; i < menuOrder.size(); ++i) menuRanks_.try_emplace(NameKey(TrimView(menuOrder[i]), codePage), i);
  nextRank_ = menuOrder.size();
  const std::vector<std::string>& lines = table.Translations().Lines();
  entries_.reserve(lines.size());
  for (const std::string& line : lines) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string_view original = TrimView(std::string_view(line).substr(0, eq));
    // Only the first line of an original counts, as in the table; an empty
    // translation still hides the later ones.
    if (byOriginal_.contains(NameKey(original, codePage_))) continue;
    const auto ranked = menuRanks_.find(NameKey(original, codePage_));
    Add(original, TrimView(std::string_view(line).substr(eq + 1)),
        ranked != menuRanks_.end() ? ranked->second : nextRank_++);
  }
}

void TSuggestionIndex::Add(std::string_view original, std::string_view translation, size_t rank) {
  const size_t index = entries_.size();
  TEntry& entry = entries_.emplace_back();
  entry.From = TrimView(original);
  entry.Translation = translation;
  entry.Key = SameTextKey(entry.From, codePage_);
  entry.Words = AddWords(entry.Key);
  entry.Rank = rank;
  byOriginal_.emplace(NameKey(entry.From, codePage_), index);
  bySameText_[entry.Key].push_back(index);
  // AddWords has already made a list for each of these words, so no id is negative or past the
  // end.
  for (const int word : entry.Words) entriesWithWord_[static_cast<size_t>(word)].push_back(index);
  Count(entry.Translation, 1);
}

void TSuggestionIndex::Count(const std::string& translation, int step) {
  // "(&K)" also holds a single "&", so this test has to come before the one for inline keys.
  if (HasParenthesisKey(translation, codePage_)) {
    parenthesisKeys_ += step;
  } else if (HasAccessKey(translation)) {
    inlineKeys_ += step;
  }
}

// Words not known get negative ids of their own: they still count as
// words of the text.
std::vector<int> TSuggestionIndex::WordIds(std::string_view key) const {
  std::vector<int> ids;
  int unknown = 0;
  for (const std::string_view word : DistinctWords(key, codePage_)) {
    const auto found = wordIds_.find(std::string(word));
    ids.push_back(found != wordIds_.end() ? found->second : --unknown);
  }
  // SharedCount walks two lists in step and needs both in ascending order.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<int> TSuggestionIndex::AddWords(std::string_view key) {
  for (const std::string_view word : DistinctWords(key, codePage_)) {
    // The new id is the number of lists so far, and the list appended next takes that position:
    // with four words known, the fifth gets id 4.
    if (wordIds_.try_emplace(std::string(word), static_cast<int>(entriesWithWord_.size())).second) {
      entriesWithWord_.emplace_back();
    }
  }
  return WordIds(key);
}

void TSuggestionIndex::Update(std::string_view original, std::string_view translation) {
  const std::string_view trimmed = TrimView(translation);
  const auto found = byOriginal_.find(NameKey(TrimView(original), codePage_));
  if (found != byOriginal_.end()) {
    TEntry& entry = entries_[found->second];
    // The old translation leaves the key counts before it is overwritten. An empty new one keeps
    // the entry, which lookups then skip until it is translated again.
    Count(entry.Translation, -1);
    entry.Translation = trimmed;
    Count(entry.Translation, 1);
    return;
  }
  if (trimmed.empty()) return;
  const auto ranked = menuRanks_.find(NameKey(TrimView(original), codePage_));
  Add(original, trimmed, ranked != menuRanks_.end() ? ranked->second : nextRank_++);
}

TKeyStyle TSuggestionIndex::KeyStyle() const {
  // A tie, such as no keys at all, gives Inline.
  return parenthesisKeys_ > inlineKeys_ ? TKeyStyle::Parenthesis : TKeyStyle::Inline;
}

std::vector<TSuggestion> TSuggestionIndex::Suggest(std::string_view text, size_t max) const {
  std::vector<TSuggestion> out;
  const std::string key = SameTextKey(text, codePage_);
  if (max == 0 || key.empty()) return out;
  const auto ownLine = byOriginal_.find(NameKey(TrimView(text), codePage_));
  const size_t own = ownLine != byOriginal_.end() ? ownLine->second : kNone;
  AddSameTexts(text, key, own, out);
  // AddSameTexts knows no limit, so the list may already be longer than max; the resize below cuts
  // it.
  if (out.size() < max) AddSimilar(key, own, max, out);
  if (out.size() > max) out.resize(max);
  return out;
}

void TSuggestionIndex::AddSameTexts(std::string_view text, const std::string& key, size_t own,
                                    std::vector<TSuggestion>& out) const {
  const auto found = bySameText_.find(key);
  if (found == bySameText_.end()) return;
  std::vector<size_t> same;
  for (const size_t index : found->second) {
    if (index != own && !entries_[index].Translation.empty()) same.push_back(index);
  }
  std::sort(same.begin(), same.end(), [&](size_t a, size_t b) { return entries_[a].Rank < entries_[b].Rank; });
  for (const size_t index : same) {
    const TEntry& entry = entries_[index];
    // Fitting comes before the duplicate check, so translations that differ only in their access
    // key become one suggestion when the asked text has none.
    AddUnique(out, {AdaptTranslation(text, entry.Translation, codePage_, KeyStyle()), entry.From,
                    TSuggestionKind::SameText, 100});
  }
}

void TSuggestionIndex::AddSimilar(const std::string& key, size_t own, size_t max, std::vector<TSuggestion>& out) const {
  const std::vector<int> asked = WordIds(key);
  const size_t words = asked.size();
  const std::vector<size_t> candidates = SimilarCandidates(asked, entriesWithWord_);

  struct TScored {
    int Score;
    size_t Distance, Rank, Entry;
  };
  std::vector<TScored> scored;
  for (const size_t index : candidates) {
    const TEntry& entry = entries_[index];
    if (index == own || entry.Translation.empty() || entry.Key == key) continue;
    const size_t longer = std::max(words, entry.Words.size());
    const size_t shared = SharedCount(asked, entry.Words);
    if (!SharesEnough(shared, words, entry.Words.size())) continue;
    // Two shared words score 50 when the longer text has four, and 66 when it has three, as the
    // division rounds down. A candidate holds at least one asked word, so the divisor is not zero.
    scored.push_back({static_cast<int>(shared * 100 / longer), 0, entry.Rank, index});
  }
  std::sort(scored.begin(), scored.end(), [](const TScored& a, const TScored& b) { return a.Score > b.Score; });
  // Edit distances only for the scores that make it into the list.
  for (auto group = scored.begin(); group != scored.end() && out.size() < max;) {
    const auto groupEnd = std::find_if(group, scored.end(), [&](const TScored& s) { return s.Score != group->Score; });
    for (auto s = group; s != groupEnd; ++s) s->Distance = EditDistance(key, entries_[s->Entry].Key);
    // Ranks differ between entries, so ties of distance still come out in a fixed order.
    std::sort(group, groupEnd, [](const TScored& a, const TScored& b) {
      return a.Distance != b.Distance ? a.Distance < b.Distance : a.Rank < b.Rank;
    });
    for (; group != groupEnd && out.size() < max; ++group) {
      const TEntry& entry = entries_[group->Entry];
      AddUnique(out, {entry.Translation, entry.From, TSuggestionKind::Similar, group->Score});
    }
    group = groupEnd;
  }
}

}  // namespace glossmith
