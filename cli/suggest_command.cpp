// glossmith-cli suggest: what the Translate box would suggest for a text,
// from the language file's own translations and the translation memories
// named with --memory.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/exchange_texts.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"
#include "platform/code_pages.h"
#include "translations/language_tag.h"
#include "translations/suggestion_index.h"
#include "translations/translation_memory.h"
#include "translations/translation_table.h"
#ifdef GLOSSMITH_MEMORY
#include "exchange/memory_sources.h"
#endif

namespace glossmith::cli {

namespace {

// The text as the files write it. A terminal hands over UTF-8, which is
// written in the files' page; bytes that are no UTF-8 are taken as they are,
// already in that page.
std::string TextInCodePage(const std::string& typed, int codePage) {
  const std::u16string decoded = DecodeText(kUtf8CodePage, typed);
  // The round trip shows whether the typed bytes are UTF-8: only then does encoding the decoded
  // text give the same bytes back. A lone byte E9 does not come back as E9, so it counts as
  // already written in the files' page. When that page is UTF-8 itself there is nothing to
  // convert.
  if (codePage == kUtf8CodePage || EncodeText(kUtf8CodePage, decoded).Bytes != typed) return typed;
  const TEncoded encoded = EncodeText(codePage, decoded);
  // In windows-1252 a typed "é", the bytes C3 A9, becomes the single byte E9; a character without
  // a place in the page ends the command before any lookup.
  if (encoded.Unwritable) {
    throw EUsageError("glossmith-cli suggest: TEXT holds a character that the code page " +
                      std::string(FindCodePage(codePage)->Name) + " cannot hold");
  }
  return encoded.Bytes;
}

// These names go into the JSON output, so changing one changes what its readers see. A kind
// without a case of its own is reported as "similar".
const char* KindName(TSuggestionKind kind) {
  switch (kind) {
    case TSuggestionKind::SameText:
      return "same-text";
    case TSuggestionKind::Memory:
      return "memory";
    case TSuggestionKind::Previous:
      return "previous";  // never from the index
    default:
      return "similar";
  }
}

// What the memories gave besides their suggestions.
struct TMemoryReport {
  // Each source keeps as many empty units as it had real ones, so Units.size() is still the count
  // to print.
  std::vector<TMemorySource> Sources;  // units left out
  // Filled by CombineSuggestions with the matches whose translation the code page cannot hold.
  std::vector<TSuggestion> Unwritable;
  std::string Language;  // the translation's, "" when not known
};

// The entries of the "unwritable" list go without "translation", as theirs has no form in the
// files' page; "utf8" carries their text instead.
std::string SuggestionJson(const TSuggestion& s, bool withTranslation) {
  std::string out = "{";
  if (withTranslation) out += "\"translation\": " + JsonBytes(s.Translation) + ", ";
  out += "\"from\": " + JsonBytes(s.From) + ", \"kind\": \"" + KindName(s.Kind) +
         "\", \"score\": " + std::to_string(s.Score);
  // Only a suggestion from a memory has these fields, so a reader of the JSON must look at "kind"
  // before expecting them.
  if (s.Kind == TSuggestionKind::Memory) {
    out += ", \"memory\": " + JsonBytes(s.Memory) + ", \"exact\": " + (s.Exact ? "true" : "false") +
           ", \"utf8\": " + JsonBytes(s.Utf8);
    if (s.Unwritable) out += ", \"unwritable\": \"" + EUnwritableTextError::CodePointName(s.Unwritable) + "\"";
  }
  return out + "}";
}

// The names bring their own quotes because the value for no problem is a bare null, which must not
// be quoted.
const char* ProblemName(TMemoryProblem problem) {
  switch (problem) {
    case TMemoryProblem::Unreadable:
      return "\"unreadable\"";
    case TMemoryProblem::LanguageMismatch:
      return "\"language-mismatch\"";
    case TMemoryProblem::LanguageUnknown:
      return "\"language-unknown\"";
    default:
      return "null";
  }
}

// Starts with a comma and closes no object: the result continues the one that SuggestionsJson has
// opened, right after its suggestions.
std::string MemoriesJson(const TMemoryReport& report) {
  std::string out = ", \"language\": " + JsonBytes(report.Language) + ", \"unwritable\": [";
  for (size_t i = 0; i < report.Unwritable.size(); ++i) {
    out += std::string(i ? ", " : "") + SuggestionJson(report.Unwritable[i], false);
  }
  out += "], \"memories\": [";
  for (size_t i = 0; i < report.Sources.size(); ++i) {
    const TMemorySource& m = report.Sources[i];
    out += std::string(i ? ", " : "") + "{\"file\": " + JsonBytes(m.Name) + ", \"language\": " + JsonBytes(m.Language) +
           ", \"units\": " + std::to_string(m.Units.size()) + ", \"skipped\": " + std::to_string(m.SkippedInline) +
           ", \"problem\": " + ProblemName(m.Problem) + ", \"detail\": " + JsonBytes(m.Detail) + "}";
  }
  return out + "]";
}

std::string SuggestionsJson(const std::string& text, const std::vector<TSuggestion>& suggestions,
                            const TMemoryReport* memories) {
  std::string out = "{\"text\": " + JsonBytes(text) + ", \"suggestions\": [";
  for (size_t i = 0; i < suggestions.size(); ++i) {
    out += std::string(i ? ", " : "") + SuggestionJson(suggestions[i], true);
  }
  out += "]";
  // Without --memory the pointer is null and the keys "language", "unwritable" and "memories" are
  // absent, not empty.
  if (memories) out += MemoriesJson(*memories);
  return out + "}\n";
}

// The caller passes s.From already decoded as `from`, so that the line is UTF-8 throughout. A
// memory match that is not exact, with score 80, reads "memory, similar, 80: FROM; MEMORY".
std::string WhereFrom(const TSuggestion& s, const std::string& from) {
  switch (s.Kind) {
    case TSuggestionKind::SameText:
      return "same text: " + from;
    case TSuggestionKind::Memory:
      return (s.Exact ? "memory, same text: " : "memory, similar, " + std::to_string(s.Score) + ": ") + from + "; " +
             s.Memory;
    default:
      return "similar, " + std::to_string(s.Score) + ": " + from;
  }
}

std::string SourceText(const TMemorySource& m, const std::string& language) {
  const std::string start = "memory " + m.Name + ": ";
  // What Detail holds depends on the problem: the reason for an unreadable memory, the languages
  // found for the other two. Those three return at once; a memory that was used goes on to its
  // counts.
  switch (m.Problem) {
    case TMemoryProblem::Unreadable:
      return start + "not used: cannot be read (" + m.Detail + ")";
    case TMemoryProblem::LanguageMismatch:
      return start + "not used: it translates into " + (m.Detail.empty() ? "no language" : m.Detail) +
             (language.empty() ? "" : ", not " + language);
    case TMemoryProblem::LanguageUnknown:
      return start + "not used: it holds " + m.Detail + "; name the translation's language with --language";
    default:
      break;
  }
  // One unit in "de" with two skipped gives "1 unit in de, 2 skipped for their inline codes".
  std::string out = start + std::to_string(m.Units.size()) + (m.Units.size() == 1 ? " unit" : " units");
  if (!m.Language.empty()) out += " in " + m.Language;
  if (m.SkippedInline > 0) out += ", " + std::to_string(m.SkippedInline) + " skipped for their inline codes";
  return out;
}

std::string SuggestionsText(const std::vector<TSuggestion>& suggestions, int codePage, const TMemoryReport* memories) {
  // This line stands even when translations that could not be offered are listed below it.
  std::string out = suggestions.empty() ? "no suggestions\n" : "";
  for (const TSuggestion& s : suggestions) {
    // Suggestions hold bytes in the files' page and are decoded for output. The Utf8 field printed
    // further down is UTF-8 already and must not be decoded again.
    out += DecodeToUtf8(codePage, s.Translation) + "  (" + WhereFrom(s, DecodeToUtf8(codePage, s.From)) + ")\n";
  }
  if (!memories) return out;
  for (const TSuggestion& s : memories->Unwritable) {
    out += s.Utf8 + "  (memory " + s.Memory + ": " + DecodeToUtf8(codePage, s.From) +
           "; not offered: " + CharacterText(s.Unwritable) + " cannot be written in " + PageName(codePage) + ")\n";
  }
  for (const TMemorySource& m : memories->Sources) out += SourceText(m, memories->Language) + "\n";
  return out;
}

#ifdef GLOSSMITH_MEMORY
std::vector<TSuggestion> WithMemories(const TCommandOptions& options, const std::vector<TSuggestion>& own,
                                      const std::string& text, int codePage, TMemoryReport& report) {
  report.Language = LanguageOption(options);
  // Without --language, the tag is derived from the code page and the language file's name; it may
  // stay empty, which the report then shows as not known.
  if (report.Language.empty()) report.Language = OfferedLanguageTag(codePage, options.LanguageFile);
  TMemoryLibrary library(report.Language, codePage);
  library.SetFiles(options.Memories);
  // Taken by value: the loop empties the units of its own copy, while the library keeps its units
  // for the Find below.
  for (TMemorySource source : library.Sources()) {
    const size_t units = source.Units.size();
    source.Units.assign(units, {});  // the count is what is reported
    report.Sources.push_back(std::move(source));
  }
  // The memories are searched in UTF-8, so the text, by now in the files' page, is decoded once
  // more.
  const std::vector<TMemoryMatch> matches = library.Memory().Find(DecodeToUtf8(codePage, text));
  return CombineSuggestions(own, matches, codePage, 5, &report.Unwritable);
}
#else
// Takes the same parameters as the version above, so the caller needs no condition of its own. It
// is called only when memories were named, so suggest works in this build as long as --memory is
// not given.
std::vector<TSuggestion> WithMemories(const TCommandOptions&, const std::vector<TSuggestion>&, const std::string&, int,
                                      TMemoryReport&) {
  throw EUsageError("glossmith-cli suggest: --memory needs the build with Qt");
}
#endif

std::vector<TSuggestion> SuggestFromFiles(const TCommandOptions& options, const std::string& text, int codePage) {
  TReadFiles files;
  ReadMenusAndTranslations(options.MenuFile, options.LanguageFile, codePage, files);
  // The index and the list of reachable texts are temporaries; only the suggestions outlive this
  // line.
  return TSuggestionIndex(files.Table, ReachableTexts(files.Menus), codePage).Suggest(text);
}

}  // namespace

int SuggestTranslations(const TCommandOptions& options) {
  // Every file named is checked before any is read, so a mistyped memory fails before the menus
  // are loaded. Unlike lint and update, this command also requires the language file.
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile});
  for (const std::string& file : {options.MenuFile, options.LanguageFile}) {
    RequireFile(file);
  }
  LanguageOption(options);  // a --language that is no tag is refused, memories or not
  RefuseNotRegularFiles(options.Memories);
  for (const std::string& file : options.Memories) RequireFile(file);
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  // Converted before the search, because the index compares texts in the files' page.
  const std::string text = TextInCodePage(options.Text, codePage);
  std::vector<TSuggestion> suggestions = SuggestFromFiles(options, text, codePage);
  TMemoryReport report;
  const TMemoryReport* memories = nullptr;
  if (!options.Memories.empty()) {
    // The combined list replaces the file's own suggestions, which go in as an argument.
    suggestions = WithMemories(options, suggestions, text, codePage, report);
    memories = &report;
  }
  WriteToStdout(options.Json ? SuggestionsJson(text, suggestions, memories)
                             : SuggestionsText(suggestions, codePage, memories));
  // Finding no suggestion is no failure: the status is the same either way.
  return kExitDone;
}

}  // namespace glossmith::cli
