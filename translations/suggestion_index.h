#pragma once
// Suggestions for translating a text, from the language file's own
// translations: first those of the same text (see same_text.h), fitted to
// the asked text; then those of similar texts as they stand. Built once per
// load and kept current answer by answer, so that asking costs a look at the
// texts that share words with the asked one, not a pass over every line.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "translations/same_text.h"
#include "translations/text_words.h"
#include "translations/translation_table.h"

namespace glossmith {

// Previous: a changed text's former translation; Memory: a translation memory's.
enum class TSuggestionKind { SameText, Similar, Previous, Memory };

struct TSuggestion {
  std::string Translation;  // bytes in the language file's code page
  std::string From;         // the original it comes from, as the file writes it
  TSuggestionKind Kind = TSuggestionKind::Similar;
  // 100 for the same text; for a similar one 100 x shared words / words of
  // the longer text (short words such as "in" or "to" do not count). The
  // value may be weighed otherwise later; the order is what holds.
  int Score = 0;
  // Kind Memory (translation_memory.h): the memory's file, whether it is the
  // same text, the translation as the memory holds it (UTF-8), and the first
  // character the code page cannot hold, if any: such a suggestion is shown
  // with the reason, never put into the box.
  std::string Memory = std::string();
  bool Exact = false;
  std::string Utf8 = std::string();
  char32_t Unwritable = 0;
};

class TSuggestionIndex {
 public:
  // The translated originals of `table`, each as the table finds it (its
  // first line), in the code page the table's originals are in. `menuOrder`
  // lists originals as the previews meet them (ReachableTexts); suggestions
  // that tie come in that order, then in the file's.
  TSuggestionIndex(const TTranslationTable& table, const std::vector<std::string>& menuOrder, int codePage);

  // After every change of the table (an answer, undo, redo): `translation`
  // is what the table now gives for `original`, empty when nothing.
  void Update(std::string_view original, std::string_view translation);

  // Up to `max` suggestions for `text`, best first, never one from the
  // text's own line, and no translation twice.
  std::vector<TSuggestion> Suggest(std::string_view text, size_t max = 5) const;

 private:
  struct TEntry {
    std::string From;
    std::string Translation;  // empty: not translated now
    std::string Key;          // SameTextKey(From)
    std::vector<int> Words;   // ids of its distinct words, sorted
    size_t Rank = 0;          // menu order, then file order
  };

  void Add(std::string_view original, std::string_view translation, size_t rank);
  void Count(const std::string& translation, int step);
  std::vector<int> WordIds(std::string_view key) const;
  std::vector<int> AddWords(std::string_view key);
  TKeyStyle KeyStyle() const;
  void AddSameTexts(std::string_view text, const std::string& key, size_t own, std::vector<TSuggestion>& out) const;
  void AddSimilar(const std::string& key, size_t own, size_t max, std::vector<TSuggestion>& out) const;

  int codePage_;
  std::vector<TEntry> entries_;
  std::unordered_map<std::string, size_t> byOriginal_;               // NameKey of the original
  std::unordered_map<std::string, std::vector<size_t>> bySameText_;  // by Key
  std::unordered_map<std::string, int> wordIds_;
  std::vector<std::vector<size_t>> entriesWithWord_;  // by word id
  std::unordered_map<std::string, size_t> menuRanks_;
  size_t nextRank_ = 0;
  int parenthesisKeys_ = 0, inlineKeys_ = 0;  // how the translations mark their keys
};

}  // namespace glossmith
