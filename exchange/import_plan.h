#pragma once
// Importing an exchange file's messages into the translation table, in two
// steps: a plan of the lines to change (or the reasons to refuse the whole
// import), then the changes made as table edits, so that a caller can take
// them back as one.
#include <optional>
#include <string>
#include <vector>

#include "exchange_message.h"
#include "platform/code_pages.h"
#include "platform/typed_translation.h"
#include "translations/translation_table.h"

namespace glossmith {

struct TImportOptions {
  int CodePage = kWesternCodePage;  // the language file's
  bool Fuzzy = false;               // take translations marked for review too
  bool RemoveEmpty = false;         // an empty translation removes the line
  // The menu file's texts: a message names one by its UTF-8 form, which
  // gives back its exact bytes even where the page leaves some undefined.
  std::vector<std::string> KnownOriginals;
};

struct TImportChange {
  std::string Original;                    // in the page's bytes
  std::optional<std::string> Translation;  // in the page's bytes; none: remove the line
  int Line = 0;                            // of the message in the exchange file
};

enum class TImportFault {
  LineBreak,  // as the Translate box refuses them
  ControlCharacter,
  Unwritable,  // Character has no bytes in the page
  OuterBlank,
  TooLong,              // more than kMaxTypedTranslation characters
  OriginalUnwritable,   // the original has a Character the page cannot hold
  OriginalNotStorable,  // an original no language file line can name ('=', control characters)
  Conflict,             // OtherLine names the same original with another translation
};

struct TImportRefusal {
  int Line = 0;
  std::string Original;  // UTF-8, as the message has it
  TImportFault Fault = TImportFault::LineBreak;
  char32_t Character = 0;
  int OtherLine = 0;
};

struct TImportPlan {
  std::vector<TImportChange> Changes;  // in the order of the messages
  std::vector<TImportRefusal> Refusals;
};

// Each message whose translation differs from the table's becomes a change.
// Obsolete messages are skipped, fuzzy ones too unless options.Fuzzy; an
// empty translation changes nothing unless options.RemoveEmpty; a
// translation equal to its original is stored as the original's bytes.
// Messages naming one original by the table's rule (letter case and outer
// blanks ignored) must agree.
TImportPlan PlanImport(const TTranslationTable& table, const std::vector<TExchangeMessage>& messages,
                       const TImportOptions& options);

// Makes a plan without refusals: one table edit per change, in order.
std::vector<TTableEdit> ApplyImport(TTranslationTable& table, const TImportPlan& plan);

}  // namespace glossmith
