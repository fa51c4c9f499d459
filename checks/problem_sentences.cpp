#include "problem_sentences.h"

#include <algorithm>
#include <iterator>

#include "language_file_checks.h"
#include "platform/code_pages.h"

// lupdate collects the templates from here for the window; without Qt they
// are the English text and its note.
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, source, comment) \
  { source, comment }
#endif
#ifndef QT_TRANSLATE_N_NOOP3
#define QT_TRANSLATE_N_NOOP3(scope, source, comment) \
  { source, comment }
#endif

namespace glossmith {

namespace {

struct TTemplateEntry {
  TPhraseId Id;
  TPhraseTemplate Template;
};

constexpr TTemplateEntry kTemplates[] = {
    {TPhraseId::Quoted, QT_TRANSLATE_NOOP3("ProblemSentence", "“%1”", "a menu text as the translator sees it")},
    {TPhraseId::Untranslated,
     QT_TRANSLATE_NOOP3("ProblemSentence", "“%1” (not yet translated)", "a menu text shown in the original")},
    {TPhraseId::TwoOfList, QT_TRANSLATE_NOOP3("ProblemSentence", "%1 and %2", "the last two of a list of menu texts")},
    {TPhraseId::ListJoin, QT_TRANSLATE_NOOP3("ProblemSentence", "%1, %2", "two neighbours in a list of texts")},
    {TPhraseId::MenuBar, QT_TRANSLATE_NOOP3("ProblemSentence", "Menu bar", "where a problem is: the main menu bar")},
    {TPhraseId::NamedMenu,
     QT_TRANSLATE_NOOP3("ProblemSentence", "“%1” menu", "where a problem is: a submenu, by its caption")},
    {TPhraseId::ContextMenu,
     QT_TRANSLATE_NOOP3("ProblemSentence", "“%1” context menu", "where a problem is: a context menu, by its name")},
    {TPhraseId::MenuDefinition,
     QT_TRANSLATE_NOOP3("ProblemSentence", "Menu file, definition “%1”", "where a problem is: in the menu file")},
    {TPhraseId::LanguageFile,
     QT_TRANSLATE_NOOP3("ProblemSentence", "Language file", "where a problem is: the language file as a whole")},
    {TPhraseId::Placed, QT_TRANSLATE_NOOP3("ProblemSentence", "%1: %2", "%1 where the problem is, %2 the problem")},
    {TPhraseId::AllPluginsOn,
     QT_TRANSLATE_NOOP3("ProblemSentence", "With all plugins on: %1", "a problem seen only with every plugin on")},
    {TPhraseId::DuplicateKeyTwo,
     QT_TRANSLATE_NOOP3("ProblemSentence", "%1 both use the access key %2 (%3). Give one of them another key.",
                        "%1 two menu texts, %2 a letter, %3 their originals")},
    {TPhraseId::DuplicateKeyMany,
     QT_TRANSLATE_NOOP3("ProblemSentence", "%1 all use the access key %2 (%3). Give each of them its own key.",
                        "%1 three or more menu texts, %2 a letter, %3 their originals")},
    {TPhraseId::DuplicateShortcutTwo,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 both have the shortcut %2 (%3). Only one of them can answer to it; tell the menu "
                        "file's authors.",
                        "%1 two menu texts, %2 a key combination such as Ctrl+O, %3 their originals")},
    {TPhraseId::DuplicateShortcutMany,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 all have the shortcut %2 (%3). Only one of them can answer to it; tell the menu "
                        "file's authors.",
                        "%1 three or more menu texts, %2 a key combination such as Ctrl+O, %3 their originals")},
    {TPhraseId::LostAccessKey,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 has no access key, though its original %2 has one. Mark a letter with &.",
                        "%1 the translation, %2 the original")},
    {TPhraseId::ExtraAccessKey,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 marks more than one access key (%2). Keep one & and write && for an ampersand.",
                        "%1 the translation, %2 the original")},
    {TPhraseId::EllipsisMissing,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 lacks the ellipsis (...) its original %2 ends with. Add it: the command opens a dialog.",
                        "%1 the translation, %2 the original")},
    {TPhraseId::EllipsisExtra,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 ends with an ellipsis (...), its original %2 does not. Remove it: the command opens no "
                        "dialog.",
                        "%1 the translation, %2 the original")},
    {TPhraseId::BadAccessKey,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 has an & before a blank or at its end, which marks no key (%2). Put it before a letter, "
                        "or write && for an ampersand.",
                        "%1 the translation, %2 the original")},
    {TPhraseId::TooLong,
     QT_TRANSLATE_N_NOOP3("ProblemSentence",
                          "%1 is %n characters long (%2); the Translate box takes at most %3. Shorten it.",
                          "%1 the translation, %2 the original, %3 the most characters a translation may have")},
    {TPhraseId::UndefinedMenu,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "The menu “%1” is named but never defined. Define it in the menu file or correct the name.",
                        "%1 the name of a submenu or include")},
    {TPhraseId::InconsistentTranslation,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "The same text is translated differently: %1 (%2). Give them one translation.",
                        "%1 the translations, %2 their originals")},
    {TPhraseId::UnusedTranslation,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "No menu shows %1, so its translation %2 is never used. Remove the line unless another "
                        "version of the menus needs it.",
                        "%1 the original, %2 its translation")},
    {TPhraseId::OtherCheck, QT_TRANSLATE_NOOP3("ProblemSentence", "%1: %2", "a check's name, then the menu texts")},
    {TPhraseId::Misspelled,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1: the dictionary does not know “%2” (%3). Correct it, or add it to the dictionary.",
                        "%1 the translation, %2 one of its words, %3 the original")},
    {TPhraseId::TermNotApproved,
     QT_TRANSLATE_NOOP3("ProblemSentence",
                        "%1 does not translate the glossary term “%2” as the glossary approves (%3).",
                        "%1 the translation, %2 a term of the original, %3 the original")},
};

TPhrase Text(std::string text) { return {TPhraseId::Text, std::move(text), {}, -1}; }

TPhrase Phrase(TPhraseId id, std::vector<TPhrase> arguments, int count = -1) {
  return {id, {}, std::move(arguments), count};
}

// A caption as a heading names it: "&Datei" is "Datei", "&&" an ampersand.
std::string WithoutAccessKeys(std::string_view caption) {
  std::string plain;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      plain += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += '&';
      ++i;
    }
  }
  return plain;
}

// "a, b, c": a list of data, such as originals in parentheses.
TPhrase Joined(std::vector<TPhrase> parts) {
  if (parts.empty()) return Text({});
  TPhrase head = std::move(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) head = Phrase(TPhraseId::ListJoin, {std::move(head), std::move(parts[i])});
  return head;
}

// "a, b and c": the texts a sentence talks about.
TPhrase ListOf(std::vector<TPhrase> parts) {
  if (parts.empty()) return Text({});
  TPhrase last = std::move(parts.back());
  parts.pop_back();
  if (parts.empty()) return last;
  return Phrase(TPhraseId::TwoOfList, {Joined(std::move(parts)), std::move(last)});
}

class TSentenceMaker {
 public:
  TSentenceMaker(const TMenuProblem& problem, const TTranslationLookup& translationOf, int codePage)
      : problem_(problem), translationOf_(translationOf), codePage_(codePage) {}

  // Where the problem is, as the sentence begins.
  TPhrase Where() const { return Place(); }

  TPhrase Sentence() const {
    TPhrase sentence = Phrase(TPhraseId::Placed, {Place(), Problem()});
    if (problem_.Plugins == kAllPluginsOn) return Phrase(TPhraseId::AllPluginsOn, {std::move(sentence)});
    return sentence;
  }

 private:
  std::string Utf8(std::string_view bytes) const { return DecodeToUtf8(codePage_, bytes); }

  std::optional<std::string> TranslationOf(std::string_view original) const {
    return translationOf_ ? translationOf_(original) : std::nullopt;
  }

  // What the translator sees of an original: its translation, or the
  // original itself, marked as not yet translated.
  TPhrase Seen(std::string_view original) const {
    if (!translationOf_) return Quoted(original);  // nothing known of translations
    const std::optional<std::string> translation = TranslationOf(original);
    if (!translation) return Phrase(TPhraseId::Untranslated, {Text(Utf8(original))});
    return Phrase(TPhraseId::Quoted, {Text(Utf8(*translation))});
  }

  TPhrase Quoted(std::string_view bytes) const { return Phrase(TPhraseId::Quoted, {Text(Utf8(bytes))}); }

  TPhrase AllSeen() const {
    std::vector<TPhrase> parts;
    for (const std::string_view original : problem_.Texts) parts.push_back(Seen(original));
    return ListOf(std::move(parts));
  }

  TPhrase Originals() const {
    std::vector<TPhrase> parts;
    for (const std::string_view original : problem_.Texts) parts.push_back(Text(Utf8(original)));
    return Joined(std::move(parts));
  }

  std::string_view FirstText() const { return problem_.Texts.empty() ? std::string_view() : problem_.Texts[0]; }

  TPhrase Place() const {
    const TMenuPath& menu = problem_.Menu;
    if (problem_.Check == kUndefinedMenu) {
      return Phrase(TPhraseId::MenuDefinition, {Text(menu.empty() ? std::string() : Utf8(menu.front()))});
    }
    if (menu.empty()) return Phrase(TPhraseId::LanguageFile, {});
    if (menu.size() > 1) return Phrase(TPhraseId::NamedMenu, {Text(Utf8(WithoutAccessKeys(menu[menu.size() - 1])))});
    if (menu.front() == "Main") return Phrase(TPhraseId::MenuBar, {});
    return Phrase(TPhraseId::ContextMenu, {Text(Utf8(menu.front()))});
  }

  std::string ShownKey() const {
    std::string key = Utf8(problem_.Key);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
  }

  bool OriginalEndsWithEllipsis() const {
    const std::string original = Utf8(FirstText());
    const auto endsWith = [&](std::string_view end) {
      return original.size() >= end.size() && original.compare(original.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith("...") || endsWith("\xE2\x80\xA6");
  }

  TPhrase TextProblem(TPhraseId id) const { return Phrase(id, {Seen(FirstText()), Quoted(FirstText())}); }

  TPhrase Problem() const {
    const std::string_view check = problem_.Check;
    const bool two = problem_.Texts.size() == 2;
    if (check == kDuplicateAccessKey) {
      return Phrase(two ? TPhraseId::DuplicateKeyTwo : TPhraseId::DuplicateKeyMany,
                    {AllSeen(), Text(ShownKey()), Originals()});
    }
    if (check == kDuplicateShortcut) {
      return Phrase(two ? TPhraseId::DuplicateShortcutTwo : TPhraseId::DuplicateShortcutMany,
                    {AllSeen(), Text(Utf8(problem_.Key)), Originals()});
    }
    if (check == kLostAccessKey) return TextProblem(TPhraseId::LostAccessKey);
    if (check == kExtraAccessKey)
      return Phrase(TPhraseId::ExtraAccessKey, {Seen(FirstText()), Text(Utf8(FirstText()))});
    if (check == kBadAccessKey) return Phrase(TPhraseId::BadAccessKey, {Seen(FirstText()), Text(Utf8(FirstText()))});
    if (check == kEllipsis) {
      return TextProblem(OriginalEndsWithEllipsis() ? TPhraseId::EllipsisMissing : TPhraseId::EllipsisExtra);
    }
    if (check == kTooLong) return LengthProblem();
    if (check == kUndefinedMenu) return Phrase(TPhraseId::UndefinedMenu, {Text(Utf8(FirstText()))});
    if (check == kInconsistentTranslation) return Phrase(TPhraseId::InconsistentTranslation, {AllSeen(), Originals()});
    if (check == kUnusedTranslation) {
      return Phrase(TPhraseId::UnusedTranslation, {Quoted(FirstText()), Seen(FirstText())});
    }
    if (check == kSpelling || check == kTerminology) {
      return Phrase(check == kSpelling ? TPhraseId::Misspelled : TPhraseId::TermNotApproved,
                    {Seen(FirstText()), Text(Utf8(problem_.Key)), Text(Utf8(FirstText()))});
    }
    return Phrase(TPhraseId::OtherCheck, {Text(std::string(check)), Originals()});
  }

  TPhrase LengthProblem() const {
    const std::string translation = TranslationOf(FirstText()).value_or(std::string(FirstText()));
    const size_t length = DecodeText(codePage_, translation).size();
    return Phrase(TPhraseId::TooLong,
                  {Seen(FirstText()), Text(Utf8(FirstText())), Text(std::to_string(kMaxTranslationLength))},
                  static_cast<int>(length));
  }

  const TMenuProblem& problem_;
  const TTranslationLookup& translationOf_;
  int codePage_;
};

}  // namespace

const TPhraseTemplate& PhraseTemplate(TPhraseId id) {
  static const TPhraseTemplate kPlain = {"%1", ""};
  const auto found =
      std::find_if(std::begin(kTemplates), std::end(kTemplates), [id](const TTemplateEntry& e) { return e.Id == id; });
  return found == std::end(kTemplates) ? kPlain : found->Template;
}

TTranslationLookup TranslationsIn(const TTranslationTable& table) {
  return [&table](std::string_view original) -> std::optional<std::string> {
    std::string translation = table.GetTranslation(original);
    if (translation.empty()) return std::nullopt;
    return translation;
  };
}

TPhrase ProblemSentence(const TMenuProblem& problem, const TTranslationLookup& translationOf, int codePage) {
  return TSentenceMaker(problem, translationOf, codePage).Sentence();
}

TPhrase ProblemPlace(const TMenuProblem& problem, int codePage) {
  return TSentenceMaker(problem, {}, codePage).Where();
}

std::string FillTemplate(std::string_view text, const std::vector<std::string>& arguments, int count) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < arguments.size()) {
        filled += arguments[static_cast<size_t>(next - '1')];
        ++i;
        continue;
      }
      if (next == 'n' && count >= 0) {
        filled += std::to_string(count);
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

std::string EnglishText(const TPhrase& phrase) {
  if (phrase.Id == TPhraseId::Text) return phrase.Text;
  std::vector<std::string> arguments;
  for (const TPhrase& argument : phrase.Arguments) arguments.push_back(EnglishText(argument));
  return FillTemplate(PhraseTemplate(phrase.Id).Source, arguments, phrase.Count);
}

}  // namespace glossmith
