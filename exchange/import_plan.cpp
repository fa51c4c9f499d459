/*
 * Turns exchange messages into a plan of table changes and refusals, and applies such a plan.
 * PlanImport feeds the messages in file order to TPlanning::Take, which gets the original's bytes
 * and the wanted translation from WishOf, compares them with earlier messages and then with the
 * table, and records a change only where they differ. Planning leaves the table untouched;
 * ApplyImport alone edits it. A refused message does not stop the planning, so one run gathers the
 * faults of the whole file.
 */
#include "import_plan.h"

#include <algorithm>
#include <unordered_map>

#include "platform/string_list.h"
#include "platform/text.h"

namespace glossmith {

namespace {

using TOriginals = std::unordered_map<std::string, std::string>;  // UTF-8 -> the page's bytes

bool HasControl(std::string_view bytes) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
  // controls.
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

TImportFault FaultOf(TTypedFault fault) {
  switch (fault) {
    case TTypedFault::LineBreak:
      return TImportFault::LineBreak;
    case TTypedFault::ControlCharacter:
      return TImportFault::ControlCharacter;
    case TTypedFault::Unwritable:
      return TImportFault::Unwritable;
    case TTypedFault::OuterBlank:
    // None is listed only to complete the switch; WishOf calls this after it has seen a real
    // fault.
    case TTypedFault::None:
      break;
  }
  return TImportFault::OuterBlank;
}

// What a message asks of the language file's line for its original.
struct TWish {
  std::string Original;                    // bytes
  std::optional<std::string> Translation;  // bytes; none: no line
};

class TPlanning {
 public:
  // Table and options are kept by reference, so both must outlive the planning.
  TPlanning(const TTranslationTable& table, const TImportOptions& options)
      : table_(table), options_(options), seen_(TStringList::NameMatch::IgnoreOuterBlanks) {
    seen_.SetCodePage(options.CodePage);
    // The menu's texts go in before the table's names because Know keeps the first bytes given for
    // a UTF-8 form. Where both have the text, the menu file's spelling wins.
    for (const std::string& original : options.KnownOriginals) Know(original);
    const TStringList& lines = table.Translations();
    for (int i = 0; i < lines.Count(); ++i) {
      if (lines[i].find('=') != std::string::npos) Know(std::string(TrimmedName(lines.Names(i))));
    }
  }

  void Take(const TExchangeMessage& message) {
    if (message.Obsolete || (message.Fuzzy && !options_.Fuzzy)) return;
    if (message.Translation.empty() && !options_.RemoveEmpty) return;
    std::optional<TWish> wish = WishOf(message);
    if (!wish) return;
    // Only messages with a usable wish get this far, so a refused one can't cause a conflict
    // later.
    const int earlier = seen_.IndexOfName(wish->Original);
    if (earlier >= 0) {
      const TSeen& first = wishes_[static_cast<size_t>(earlier)];
      if (first.Translation != wish->Translation) Refuse(message, TImportFault::Conflict, 0, first.Line);
      return;
    }
    // seen_ and wishes_ grow together, since an index found in one is used in the other. The wish
    // is recorded even if it changes nothing, so that a later message disagreeing with it is still
    // caught.
    seen_.Add(wish->Original + "=");
    wishes_.push_back({wish->Translation, message.Line});
    const int line = table_.Translations().IndexOfName(wish->Original);
    // A removal is a change only if the table has a line to remove.
    const bool differs = wish->Translation ? table_.GetTranslation(wish->Original) != *wish->Translation : line >= 0;
    if (differs) plan_.Changes.push_back({std::move(wish->Original), std::move(wish->Translation), message.Line});
  }

  TImportPlan Finish() { return std::move(plan_); }

 private:
  struct TSeen {
    std::optional<std::string> Translation;
    int Line;
  };

  static std::string_view TrimmedName(const std::string& name) { return TrimView(name); }

  void Know(const std::string& bytes) { originals_.emplace(DecodeToUtf8(options_.CodePage, bytes), bytes); }

  void Refuse(const TExchangeMessage& message, TImportFault fault, char32_t character = 0, int otherLine = 0) {
    plan_.Refusals.push_back({message.Line, message.Original, fault, character, otherLine});
  }

  std::optional<std::string> OriginalBytes(const TExchangeMessage& message) {
    const auto known = originals_.find(message.Original);
    // Known bytes skip the checks below and are not encoded anew, which might not give back the
    // same bytes.
    if (known != originals_.end()) return known->second;
    TEncoded encoded = EncodeText(options_.CodePage, DecodeText(kUtf8CodePage, message.Original));
    if (encoded.Unwritable) {
      Refuse(message, TImportFault::OriginalUnwritable, *encoded.Unwritable);
      return std::nullopt;
    }
    // The test is made on the encoded bytes, as these would become the name before the '=' of a
    // language file line.
    if (TrimView(encoded.Bytes).empty() || encoded.Bytes.find('=') != std::string::npos || HasControl(encoded.Bytes)) {
      Refuse(message, TImportFault::OriginalNotStorable);
      return std::nullopt;
    }
    return std::move(encoded.Bytes);
  }

  std::optional<TWish> WishOf(const TExchangeMessage& message) {
    std::optional<std::string> original = OriginalBytes(message);
    if (!original) return std::nullopt;
    TWish wish{std::move(*original), std::nullopt};
    // An empty translation gets here only with RemoveEmpty, since Take has dropped the others; the
    // missing value asks for removal.
    if (message.Translation.empty()) return wish;
    if (message.Translation == message.Original) {  // "same as original"
      // Original bytes are used without the typed-text checks, so an original with outer blanks
      // can be its own translation.
      wish.Translation = wish.Original;
      return wish;
    }
    // Unchanged as shown keeps the file's bytes, even ones the page leaves undefined.
    const std::string current = table_.GetTranslation(wish.Original);
    if (!current.empty() && DecodeToUtf8(options_.CodePage, current) == message.Translation) {
      wish.Translation = current;
      return wish;
    }
    const std::u16string typed = DecodeText(kUtf8CodePage, message.Translation);
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (typed.size() > kMaxTypedTranslation) {
      Refuse(message, TImportFault::TooLong);
      return std::nullopt;
    }
    TCheckedTranslation checked = CheckTypedTranslation(typed, options_.CodePage);
    if (checked.Fault != TTypedFault::None) {
      Refuse(message, FaultOf(checked.Fault), checked.Character);
      return std::nullopt;
    }
    wish.Translation = std::move(checked.Bytes);
    return wish;
  }

  const TTranslationTable& table_;
  const TImportOptions& options_;
  TOriginals originals_;
  TStringList seen_;  // "original=" per original planned, matched as the table matches
  std::vector<TSeen> wishes_;
  TImportPlan plan_;
};

}  // namespace

TImportPlan PlanImport(const TTranslationTable& table, const std::vector<TExchangeMessage>& messages,
                       const TImportOptions& options) {
  TPlanning planning(table, options);
  for (const TExchangeMessage& message : messages) planning.Take(message);
  return planning.Finish();
}

std::vector<TTableEdit> ApplyImport(TTranslationTable& table, const TImportPlan& plan) {
  std::vector<TTableEdit> edits;
  edits.reserve(plan.Changes.size());
  for (const TImportChange& change : plan.Changes) {
    // A change without a translation reaches the table as an empty string, which stands for
    // removing the line.
    edits.push_back(table.ChangeTranslation(change.Original, change.Translation.value_or(std::string())));
  }
  return edits;
}

}  // namespace glossmith
