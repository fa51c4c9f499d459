// glossmith-cli suggest: what the Translate box would suggest for a text,
// from the language file's own translations.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/standard_output.h"
#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"
#include "platform/code_pages.h"
#include "translations/suggestion_index.h"
#include "translations/translation_table.h"

namespace glossmith::cli {

namespace {

// The text as the files write it. A terminal hands over UTF-8, which is
// written in the files' page; bytes that are no UTF-8 are taken as they are,
// already in that page.
std::string TextInCodePage(const std::string& typed, int codePage) {
  const std::u16string decoded = DecodeText(kUtf8CodePage, typed);
  if (codePage == kUtf8CodePage || EncodeText(kUtf8CodePage, decoded).Bytes != typed) return typed;
  const TEncoded encoded = EncodeText(codePage, decoded);
  if (encoded.Unwritable) {
    throw EUsageError("glossmith-cli suggest: TEXT holds a character that the code page " +
                      std::string(FindCodePage(codePage)->Name) + " cannot hold");
  }
  return encoded.Bytes;
}

const char* KindName(TSuggestionKind kind) {
  if (kind == TSuggestionKind::Previous) return "previous";  // never from the index
  return kind == TSuggestionKind::SameText ? "same-text" : "similar";
}

std::string SuggestionsJson(const std::string& text, const std::vector<TSuggestion>& suggestions) {
  std::string out = "{\"text\": " + JsonBytes(text) + ", \"suggestions\": [";
  for (size_t i = 0; i < suggestions.size(); ++i) {
    const TSuggestion& s = suggestions[i];
    out += std::string(i ? ", " : "") + "{\"translation\": " + JsonBytes(s.Translation) +
           ", \"from\": " + JsonBytes(s.From) + ", \"kind\": \"" + KindName(s.Kind) +
           "\", \"score\": " + std::to_string(s.Score) + "}";
  }
  return out + "]}\n";
}

std::string SuggestionsText(const std::vector<TSuggestion>& suggestions, int codePage) {
  if (suggestions.empty()) return "no suggestions\n";
  std::string out;
  for (const TSuggestion& s : suggestions) {
    const std::string from = DecodeToUtf8(codePage, s.From);
    out += DecodeToUtf8(codePage, s.Translation) +
           (s.Kind == TSuggestionKind::SameText ? "  (same text: " + from + ")\n"
                                                : "  (similar, " + std::to_string(s.Score) + ": " + from + ")\n");
  }
  return out;
}

std::vector<TSuggestion> SuggestFromFiles(const TCommandOptions& options, const std::string& text, int codePage) {
  TReadFiles files;
  ReadMenusAndTranslations(options.MenuFile, options.LanguageFile, codePage, files);
  return TSuggestionIndex(files.Table, ReachableTexts(files.Menus), codePage).Suggest(text);
}

}  // namespace

int SuggestTranslations(const TCommandOptions& options) {
  RefuseNotRegularFiles({options.MenuFile, options.LanguageFile});
  for (const std::string& file : {options.MenuFile, options.LanguageFile}) {
    RequireFile(file);
  }
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  const std::string text = TextInCodePage(options.Text, codePage);
  const std::vector<TSuggestion> suggestions = SuggestFromFiles(options, text, codePage);
  WriteToStdout(options.Json ? SuggestionsJson(text, suggestions) : SuggestionsText(suggestions, codePage));
  return kExitDone;
}

}  // namespace glossmith::cli
