/*
 * Turns typed text, file names and code page numbers into language tags of one shape, so that they
 * can be compared and written out. A typed tag is cut at '-' and '_' and its parts are taken in a
 * fixed order. A guess from a file name looks its words up in two tables and falls back on the
 * code page. Comparing tags normalizes both sides first, so callers may pass them in either
 * spelling. No state is kept between calls.
 */
#include "translations/language_tag.h"

#include <cctype>
#include <vector>

namespace glossmith {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The cast matters: the <cctype> tests are undefined for negative values, which a plain char above
// 0x7F can be. Empty text gives false, so an empty part never passes for letters or digits.
bool AllOf(std::string_view text, int (*test)(int)) {
  for (const char c : text) {
    if (!test(static_cast<unsigned char>(c))) return false;
  }
  return !text.empty();
}

// Empty parts are kept: "pt--br" gives "pt", "" and "br", and empty text gives one empty part. The
// result therefore has a first element in every case, which callers read without checking.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (separators.find(c) != std::string_view::npos) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// Language codes a file name may carry, and names it may be called by.
struct TLanguageName {
  const char* Name;
  const char* Tag;
};

// Entries must be lowercase, as words are lowered before the exact comparison. A code listed here
// is also no longer taken for a region: with "br" added, "pt_BR.cfg" would give "pt" instead of
// "pt-BR".
constexpr const char* kCodes[] = {"ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu", "fa",
                                  "fi", "fr", "ga", "gl", "he", "hi", "hr", "hu", "hy", "id", "is", "it", "ja",
                                  "ka", "kk", "ko", "lt", "lv", "mk", "ms", "nb", "nl", "nn", "no", "pl", "pt",
                                  "ro", "ru", "sk", "sl", "sq", "sr", "sv", "th", "tr", "uk", "vi", "zh"};

constexpr TLanguageName kNames[] = {
    {"arabic", "ar"},   {"belarusian", "be"}, {"bulgarian", "bg"}, {"catalan", "ca"},    {"czech", "cs"},
    {"danish", "da"},   {"german", "de"},     {"deutsch", "de"},   {"greek", "el"},      {"english", "en"},
    {"spanish", "es"},  {"espanol", "es"},    {"estonian", "et"},  {"finnish", "fi"},    {"french", "fr"},
    {"francais", "fr"}, {"hebrew", "he"},     {"croatian", "hr"},  {"hungarian", "hu"},  {"italian", "it"},
    {"italiano", "it"}, {"japanese", "ja"},   {"korean", "ko"},    {"lithuanian", "lt"}, {"latvian", "lv"},
    {"dutch", "nl"},    {"norwegian", "nb"},  {"polish", "pl"},    {"polski", "pl"},     {"portuguese", "pt"},
    {"romanian", "ro"}, {"russian", "ru"},    {"slovak", "sk"},    {"slovenian", "sl"},  {"serbian", "sr"},
    {"swedish", "sv"},  {"thai", "th"},       {"turkish", "tr"},   {"ukrainian", "uk"},  {"vietnamese", "vi"},
    {"chinese", "zh"},
};

std::string TagOfWord(const std::string& word) {
  for (const char* code : kCodes) {
    if (word == code) return code;
  }
  for (const TLanguageName& name : kNames) {
    if (word == name.Name) return name.Tag;
  }
  return std::string();
}

std::string BaseName(std::string_view fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = base.rfind('.');
  // Only the last extension goes: "app.uk.cfg" becomes "app.uk", whose dot later separates words.
  // A dot at the very front is kept, since cutting there would leave nothing.
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  return std::string(base);
}

}  // namespace

std::string LanguageTagOfCodePage(int codePage) {
  switch (codePage) {
    case 874:
      return "th";
    case 932:
      return "ja";
    case 936:
      return "zh-CN";
    case 949:
      return "ko";
    case 950:
      return "zh-TW";
    case 1253:
      return "el";
    case 1255:
      return "he";
    case 1258:
      return "vi";
    default:
      return std::string();
  }
}

std::optional<std::string> NormalLanguageTag(std::string_view typed) {
  while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.front()))) typed.remove_prefix(1);
  while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.back()))) typed.remove_suffix(1);
  const std::vector<std::string> parts = Split(typed, "-_");
  if (parts[0].size() < 2 || parts[0].size() > 3 || !AllOf(parts[0], std::isalpha)) return std::nullopt;
  std::string tag = Lower(parts[0]);
  size_t i = 1;
  // Script, region and variants are told apart by place and length, so the order of these steps
  // counts. "zh_hant_tw" takes "hant" as script, then "tw" as region, giving "zh-Hant-TW". The
  // index moves on only when a part fits, so without a script the same part is tried as a region.
  if (i < parts.size() && parts[i].size() == 4 && AllOf(parts[i], std::isalpha)) {
    std::string script = Lower(parts[i++]);
    script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(script[0])));
    tag.append("-").append(script);
  }
  if (i < parts.size() && ((parts[i].size() == 2 && AllOf(parts[i], std::isalpha)) ||
                           (parts[i].size() == 3 && AllOf(parts[i], std::isdigit)))) {
    std::string region = parts[i++];
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    tag.append("-").append(region);
  }
  // What is left must be variants, and one bad part rejects the whole tag. A trailing separator
  // does so too: "pt-" leaves an empty part.
  for (; i < parts.size(); ++i) {
    if (parts[i].empty() || parts[i].size() > 8 || !AllOf(parts[i], std::isalnum)) return std::nullopt;
    tag.append("-").append(Lower(parts[i]));
  }
  return tag;
}

std::string OfferedLanguageTag(int codePage, std::string_view fileName) {
  const std::vector<std::string> words = Split(Lower(BaseName(fileName)), "-_. ");
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string tag = TagOfWord(words[i]);
    if (tag.empty()) continue;
    // Two letters after the language are a region unless they are a listed language code
    // themselves: "pt_br" gives "pt-BR", but "uk_ru" gives "uk".
    const bool region = i + 1 < words.size() && words[i + 1].size() == 2 && AllOf(words[i + 1], std::isalpha) &&
                        TagOfWord(words[i + 1]) != words[i + 1];
    // The dereference relies on the tables holding plain two-letter tags; with a two-letter region
    // added, NormalLanguageTag accepts the result.
    return region ? *NormalLanguageTag(tag + "-" + words[i + 1]) : tag;
  }
  return LanguageTagOfCodePage(codePage);
}

std::string PoLanguage(std::string_view tag) {
  std::string out(tag);
  for (char& c : out) {
    if (c == '-') c = '_';
  }
  return out;
}

bool SameLanguage(std::string_view tag, std::string_view other) {
  const std::optional<std::string> a = NormalLanguageTag(tag), b = NormalLanguageTag(other);
  // A tag that cannot be normalized matches nothing, not even itself.
  if (!a || !b) return false;
  const std::vector<std::string> x = Split(*a, "-"), y = Split(*b, "-");
  if (x[0] != y[0]) return false;
  const bool xScript = x.size() > 1 && x[1].size() == 4, yScript = y.size() > 1 && y[1].size() == 4;
  // A script missing on either side is no conflict: "zh" goes with "zh-Hant", while "zh-Hans" and
  // "zh-Hant" differ. Regions are not compared, so "pt-BR" serves "pt-PT".
  return !(xScript && yScript) || x[1] == y[1];
}

}  // namespace glossmith
