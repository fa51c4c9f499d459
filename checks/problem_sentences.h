#pragma once
// The problems of the checks told in plain words: one sentence each, naming
// what the translator sees (translations, or originals not yet translated)
// and what to change, with the originals after it. GUI-free: a sentence is a
// template and its arguments, so glossmith-cli prints it in English and the
// window in the interface language (problem_texts.h), from the same table.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu_checks.h"
#include "translations/translation_table.h"

namespace glossmith {

enum class TPhraseId {
  Text,  // no template: Text as it is
  Quoted,
  Untranslated,
  TwoOfList,
  ListJoin,
  MenuBar,
  NamedMenu,
  ContextMenu,
  MenuDefinition,
  LanguageFile,
  Placed,
  AllPluginsOn,
  DuplicateKeyTwo,
  DuplicateKeyMany,
  DuplicateShortcutTwo,
  DuplicateShortcutMany,
  LostAccessKey,
  ExtraAccessKey,
  EllipsisMissing,
  EllipsisExtra,
  BadAccessKey,
  TooLong,
  UndefinedMenu,
  InconsistentTranslation,
  UnusedTranslation,
  OtherCheck,
  Misspelled,
  TermNotApproved,
};

// A template filled with its arguments: %1, %2, ... are Arguments in order,
// %n is Count (templates with plural forms have one).
struct TPhrase {
  TPhraseId Id = TPhraseId::Text;
  std::string Text;  // UTF-8; only for TPhraseId::Text
  std::vector<TPhrase> Arguments;
  int Count = -1;  // -1: no plural forms
};

// The English template, and a note for translators, of each phrase.
struct TPhraseTemplate {
  const char* Source;
  const char* Comment;
};
inline constexpr const char* kProblemSentenceContext = "ProblemSentence";
const TPhraseTemplate& PhraseTemplate(TPhraseId id);

// The translation of a menu text (language file bytes) as the table holds
// it; none for a text not yet translated.
using TTranslationLookup = std::function<std::optional<std::string>(std::string_view original)>;
// The translations `table` holds at the moment of asking; the table must
// outlive the lookup (a TTranslationDocument's Table() does).
TTranslationLookup TranslationsIn(const TTranslationTable& table);

// The sentence of `problem`, texts through `codePage`. With all plugins on,
// it says so in front.
TPhrase ProblemSentence(const TMenuProblem& problem, const TTranslationLookup& translationOf, int codePage);

// Where the problem is, as its sentence begins: "“Datei” menu", "the menu bar".
TPhrase ProblemPlace(const TMenuProblem& problem, int codePage);

// The phrase in English, as glossmith-cli lint prints it.
std::string EnglishText(const TPhrase& phrase);

// `text` with %1..%9 replaced by `arguments` in one pass (a "%1" inside an
// argument stays as it is) and %n by `count` when count >= 0.
std::string FillTemplate(std::string_view text, const std::vector<std::string>& arguments, int count);

}  // namespace glossmith
