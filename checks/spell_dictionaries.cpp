/*
 * Lists the Hunspell dictionaries installed in a few folders and picks one for a language.
 * FindDictionaries() reads the folders in the order given and returns a list sorted by name; the
 * lookups then work on that list alone and touch no disk. The language lookups compare through
 * LowerAscii(), so "de-DE" and "de_DE" are equal to them.
 */
#include "spell_dictionaries.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/user_folders.h"

namespace glossmith {

namespace {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '-') c = '_';
  }
  return lower;
}

std::string LanguageOf(std::string_view code) {
  const std::string lower = LowerAscii(code);
  return lower.substr(0, lower.find('_'));
}

// Adds each pair in `folder` whose name is not in `found` yet, so the folders must be passed in
// order of preference. A folder that cannot be opened adds nothing.
void AddFolder(std::vector<TDictionaryFiles>& found, const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(std::filesystem::path(folder), error);
  if (error) return;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::filesystem::path path = entry.path();
    if (path.extension() != ".dic") continue;
    const std::string name = path.stem().string();
    const std::string dic = JoinPath(folder, name + ".dic");
    const std::string aff = JoinPath(folder, name + ".aff");
    if (name.empty() || !FileExists(aff) || !FileExists(dic) || DictionaryNamed(found, name)) continue;
    found.push_back({name, aff, dic});
  }
}

// "zh-Hant-TW" -> "zh_TW", "de" -> "de": Hunspell's names have no script.
std::string LanguageAndRegion(std::string_view tag) {
  const std::string lower = LowerAscii(tag);
  const size_t end = lower.find('_');
  const std::string language = lower.substr(0, end);
  // For "zh_hant_tw" the part "hant" is passed over for its length and "tw" gives "zh_tw". Three
  // characters led by a digit are a region too, as in "es_419"; "de_1996" has no such part and
  // gives "de".
  for (size_t start = end; start != std::string::npos && start + 1 < lower.size();) {
    const size_t next = lower.find('_', start + 1);
    const std::string part = lower.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1);
    const bool letters = part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) != 0;
    const bool digits = part.size() == 3 && std::isdigit(static_cast<unsigned char>(part[0])) != 0;
    if (letters || digits) return language + '_' + part;
    start = next;
  }
  return language;
}

}  // namespace

std::vector<std::string> DictionaryFolders() {
  std::vector<std::string> folders;
  const std::string data = UserDataFolder();
  if (!data.empty()) folders.push_back(JoinPath(data, "dictionaries"));
#ifdef _WIN32
  const std::string program = ProgramFolder();
  if (!program.empty()) folders.push_back(JoinPath(program, "dictionaries"));
#else
  folders.push_back("/usr/share/hunspell");
#endif
  return folders;
}

std::vector<TDictionaryFiles> FindDictionaries(const std::vector<std::string>& folders) {
  std::vector<TDictionaryFiles> found;
  for (const std::string& folder : folders) AddFolder(found, folder);
  // The order of directory entries is unspecified, so the sort also settles which dictionary
  // DictionaryForLanguage() meets first.
  std::sort(found.begin(), found.end(),
            [](const TDictionaryFiles& a, const TDictionaryFiles& b) { return a.Name < b.Name; });
  return found;
}

std::optional<TDictionaryFiles> DictionaryNamed(const std::vector<TDictionaryFiles>& found, std::string_view name) {
  for (const TDictionaryFiles& files : found) {
    if (files.Name == name) return files;
  }
  return std::nullopt;
}

std::optional<TDictionaryFiles> DictionaryForLanguage(const std::vector<TDictionaryFiles>& found,
                                                      std::string_view language) {
  if (language.empty()) return std::nullopt;
  const std::string wanted = LowerAscii(language);
  for (const TDictionaryFiles& files : found) {
    if (LowerAscii(files.Name) == wanted) return files;
  }
  // Reached only when no whole name matched: with "de_AT" and "de_DE" in the list, "de-DE" has
  // found its own above, while "de-CH" gets "de_AT" here.
  for (const TDictionaryFiles& files : found) {
    if (LanguageOf(files.Name) == LanguageOf(wanted)) return files;
  }
  return std::nullopt;
}

std::optional<TDictionaryFiles> OfferedDictionary(const std::vector<TDictionaryFiles>& found, std::string_view tag,
                                                  std::string_view guess) {
  // The region comes back in lower case, which DictionaryForLanguage() ignores. An empty tag stays
  // empty, finds nothing and leaves the choice to `guess`.
  if (std::optional<TDictionaryFiles> files = DictionaryForLanguage(found, LanguageAndRegion(tag))) return files;
  return DictionaryForLanguage(found, guess);
}

std::string DictionaryNames(const std::vector<TDictionaryFiles>& found) {
  std::string names;
  for (const TDictionaryFiles& files : found) names += (names.empty() ? "" : ", ") + files.Name;
  return names;
}

}  // namespace glossmith
