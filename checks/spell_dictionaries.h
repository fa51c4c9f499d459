#pragma once
// Where Hunspell dictionaries (NAME.aff beside NAME.dic) are found, and which
// one suits a language. GUI-free.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glossmith {

struct TDictionaryFiles {
  std::string Name;  // "de_DE"
  std::string Aff;
  std::string Dic;
};

// The folders searched, in order: the user's data folder's "dictionaries",
// beside the program on Windows, /usr/share/hunspell elsewhere.
std::vector<std::string> DictionaryFolders();

// The dictionaries in `folders`, each name once (the first folder holding it
// wins), sorted by name.
std::vector<TDictionaryFiles> FindDictionaries(const std::vector<std::string>& folders);

// The dictionary of that name among `found`.
std::optional<TDictionaryFiles> DictionaryNamed(const std::vector<TDictionaryFiles>& found, std::string_view name);

// The dictionary to offer for a translation into `language` (a code such as
// "de", "de-DE" or "pt_BR", case ignored): the same language and country,
// else the language's first dictionary; none when nothing fits.
std::optional<TDictionaryFiles> DictionaryForLanguage(const std::vector<TDictionaryFiles>& found,
                                                      std::string_view language);

// The dictionary to offer for a translation whose language is the BCP 47
// tag `tag`, its script and variants aside ("zh-Hant-TW" seeks zh_TW, then
// any zh_*); when the tag is empty or no dictionary fits it, the one for
// `guess` (a language told by other means: the file's name, the system's).
std::optional<TDictionaryFiles> OfferedDictionary(const std::vector<TDictionaryFiles>& found, std::string_view tag,
                                                  std::string_view guess);

// "de_DE, ru_RU": the names, for a message that the one asked for is missing.
std::string DictionaryNames(const std::vector<TDictionaryFiles>& found);

}  // namespace glossmith
