#pragma once
// A translation memory: units of other translations (a TMX file, PO and
// XLIFF files, other language files), each a source text and its
// translation as UTF-8, indexed once when their source is added so that a
// lookup looks only at the units that share words with the asked text.
// Matches are the same text (as same_text.h compares them, the translation
// fitted to the asked text) or similar texts, scored as the language file's
// own suggestions are (suggestion_index.h).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glossmith {

struct TMemoryUnit {
  std::string Source;       // UTF-8, as the memory has it
  std::string Translation;  // UTF-8
};

// What keeps a memory source from serving the translation.
enum class TMemoryProblem {
  None,
  Unreadable,        // Detail: what is wrong with the file
  LanguageMismatch,  // Detail: the languages the file holds
  LanguageUnknown,   // the file holds several languages and the translation's is not named; Detail: them
};

// A file's units as read, and what was left out.
struct TMemorySource {
  std::string Name;      // the file, as given
  std::string Language;  // the language of its translations, "" when the file does not say
  std::vector<TMemoryUnit> Units;
  int SkippedInline = 0;  // TMX units whose segments hold inline codes
  TMemoryProblem Problem = TMemoryProblem::None;
  std::string Detail;
};

struct TMemoryMatch {
  std::string Translation;  // UTF-8; for the same text, fitted to the asked text
  std::string Source;       // the unit's source text
  std::string Memory;       // TMemorySource::Name
  bool Exact = false;       // the same text
  int Score = 0;            // 100 for the same text
};

struct TSuggestion;

// The language file's own suggestions and the memory's matches as one list
// of at most `max`: the same texts first (the file's, then the memory's),
// then the similar ones by score, the file's first at equal scores; a memory
// translation the file already suggests is left out. Memory translations go
// into the code page; those it cannot hold go to `unwritable` instead.
std::vector<TSuggestion> CombineSuggestions(const std::vector<TSuggestion>& own,
                                            const std::vector<TMemoryMatch>& memory, int codePage, size_t max,
                                            std::vector<TSuggestion>* unwritable = nullptr);

class TTranslationMemory {
 public:
  // Indexes the source's units (none when it has a problem); sources added
  // later rank after earlier ones at equal scores.
  void Add(const TMemorySource& source);
  // Forgets the units of the source named so, to add it again after a change.
  void Remove(const std::string& name);

  // Up to `max` matches for the UTF-8 `text`: the same texts first, in the
  // order their sources were added, then similar ones best first; no
  // translation twice.
  std::vector<TMemoryMatch> Find(std::string_view text, size_t max = 5) const;

  size_t UnitCount() const { return units_.size() - removed_; }

 private:
  struct TUnit {
    std::string Source, Translation, Key;
    std::vector<int> Words;
    size_t Memory = 0;  // index into memories_
    bool Removed = false;
  };

  std::vector<int> WordIds(std::string_view key) const;
  void AddSimilar(const std::string& key, size_t max, std::vector<TMemoryMatch>& out) const;

  std::vector<std::string> memories_;
  std::vector<TUnit> units_;
  size_t removed_ = 0;
  std::unordered_map<std::string, std::vector<size_t>> byKey_;
  // Looked up by the words' views: no string made per word of every unit.
  struct TWordHash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const { return std::hash<std::string_view>()(word); }
  };
  std::unordered_map<std::string, int, TWordHash, std::equal_to<>> wordIds_;
  std::vector<std::vector<size_t>> unitsWithWord_;
};

}  // namespace glossmith
