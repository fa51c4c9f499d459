#pragma once
// What the translator changed, original by original, between the file as
// read and the table as it stands: the basis of a merge with a file that
// another program changed meanwhile. An original changed and changed back is
// no change.
#include <string>
#include <vector>

#include "translations/translation_table.h"

namespace glossmith {

struct TNetChange {
  std::string Original;     // as the table spells it
  std::string Translation;  // empty: the translation was removed
};

// Every original whose translation differs between `before` and `after`, by
// the table's own matching rule, in the order of `after`'s lines, then
// `before`'s.
std::vector<TNetChange> NetChanges(const TTranslationTable& before, const TTranslationTable& after);

// The same from a run of edits alone (a recovery journal's records), when the
// table they started from is gone: per original, its translation before the
// first edit touching it against after the last one.
std::vector<TNetChange> NetChangesOfEdits(const std::vector<TTableEdit>& edits, int codePage);

// Applies the changes to `table`, telling what changed line by line.
std::vector<TTableEdit> ApplyNetChanges(TTranslationTable& table, const std::vector<TNetChange>& changes);

}  // namespace glossmith
