/*
 * Decides which exchange format a file has and builds the header fields an export writes. The file
 * name's extension decides first, and the content is looked at only when the extension is unknown.
 * Both header functions start from the same language tag, the caller's or else the code page's,
 * and differ in how they spell it.
 */
#include "exchange_files.h"

#include "glossmith_version.h"
#include "translations/language_tag.h"

namespace glossmith {

namespace {

// Only `text` is lowered, and only its ASCII letters, so the suffix must be passed in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != suffix[i]) return false;
  }
  return true;
}

}  // namespace

TExchangeFormat ExchangeFormatOf(const std::string& fileName, std::string_view bytes) {
  if (EndsWithIgnoringCase(fileName, ".po") || EndsWithIgnoringCase(fileName, ".pot")) return TExchangeFormat::Po;
  if (EndsWithIgnoringCase(fileName, ".xlf") || EndsWithIgnoringCase(fileName, ".xliff")) {
    return TExchangeFormat::Xliff;
  }
  // A UTF-8 byte order mark is no blank to the search below and would hide the '<' behind it.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  // Empty or all-blank content counts as PO.
  return first != std::string_view::npos && bytes[first] == '<' ? TExchangeFormat::Xliff : TExchangeFormat::Po;
}

TPoHeader ExportPoHeader(const std::string& menuName, int codePage, const std::string& language) {
  TPoHeader header = {{"Project-Id-Version", menuName},
                      {"MIME-Version", "1.0"},
                      {"Content-Type", "text/plain; charset=UTF-8"},
                      {"Content-Transfer-Encoding", "8bit"}};
  const std::string written = PoLanguage(language.empty() ? LanguageTagOfCodePage(codePage) : language);
  // With no language known the field is left out rather than written empty.
  if (!written.empty()) header.emplace_back("Language", written);
  header.emplace_back("X-Generator", "Glossmith " + std::string(kGlossmithVersion));
  return header;
}

TXliffHeader ExportXliffHeader(const std::string& menuName, int codePage, const std::string& language) {
  // XLIFF takes BCP 47 tags: "zh-CN", not gettext's "zh_CN".
  std::string tag = language.empty() ? LanguageTagOfCodePage(codePage) : language;
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return {menuName, tag, std::string(kGlossmithVersion)};
}

}  // namespace glossmith
