#include "translations/net_changes.h"

#include <optional>

namespace glossmith {

namespace {

// The original a line translates, or none for a line without '='.
std::optional<std::string> OriginalOf(const std::optional<std::string>& line) {
  if (!line) return std::nullopt;
  const size_t eq = line->find('=');
  if (eq == std::string::npos) return std::nullopt;
  return line->substr(0, eq);
}

std::string TranslationOf(const std::optional<std::string>& line) {
  if (!line) return {};
  const size_t eq = line->find('=');
  return eq == std::string::npos ? std::string() : line->substr(eq + 1);
}

// Originals met once each, by the table's matching rule; the value kept per
// original is its index in the caller's list.
class TOriginalSet {
 public:
  explicit TOriginalSet(int codePage) { seen_.SetCodePage(codePage); }
  // The index given when `original` was first met, or -1 after remembering it as `index`.
  int Find(const std::string& original, int index) {
    const std::string known = seen_.GetTranslation(original);
    if (!known.empty()) return std::stoi(known);
    seen_.SetTranslation(original, std::to_string(index));
    return -1;
  }

 private:
  TTranslationTable seen_;
};

}  // namespace

std::vector<TNetChange> NetChanges(const TTranslationTable& before, const TTranslationTable& after) {
  std::vector<TNetChange> changes;
  TOriginalSet seen(after.CodePage());
  int next = 0;
  for (const TTranslationTable* table : {&after, &before}) {
    for (const std::string& line : table->Translations().Lines()) {
      const auto original = OriginalOf(line);
      if (!original || original->empty() || seen.Find(*original, next++) >= 0) continue;
      std::string now = after.GetTranslation(*original);
      if (now != before.GetTranslation(*original)) changes.push_back({*original, std::move(now)});
    }
  }
  return changes;
}

std::vector<TNetChange> NetChangesOfEdits(const std::vector<TTableEdit>& edits, int codePage) {
  struct TTouched {
    std::string Original;
    std::string First;
    std::string Last;
  };
  std::vector<TTouched> touched;
  TOriginalSet seen(codePage);
  auto note = [&](const std::optional<std::string>& original, const std::string& before, const std::string& after) {
    if (!original || original->empty()) return;
    const int known = seen.Find(*original, static_cast<int>(touched.size()));
    if (known < 0) {
      touched.push_back({*original, before, after});
    } else {
      touched[static_cast<size_t>(known)].Last = after;
    }
  };
  for (const TTableEdit& edit : edits) {
    // The line's old original loses its translation, the new one gains one;
    // when both are the same original, the two notes make one change.
    note(OriginalOf(edit.Before), TranslationOf(edit.Before), {});
    note(OriginalOf(edit.After), {}, TranslationOf(edit.After));
  }
  std::vector<TNetChange> changes;
  for (TTouched& t : touched) {
    if (t.First != t.Last) changes.push_back({std::move(t.Original), std::move(t.Last)});
  }
  return changes;
}

std::vector<TTableEdit> ApplyNetChanges(TTranslationTable& table, const std::vector<TNetChange>& changes) {
  std::vector<TTableEdit> edits;
  for (const TNetChange& change : changes) {
    TTableEdit edit = table.ChangeTranslation(change.Original, change.Translation);
    if (!edit.ChangesNothing()) edits.push_back(std::move(edit));
  }
  return edits;
}

}  // namespace glossmith
