/*
 * Tells whether one Hunspell dictionary knows a word, and keeps the user's own words beside it.
 * The constructor loads the dictionary, settles its code page and hands the personal words to
 * Hunspell through Ignore(). From then on words go through Encoded() on their way to Hunspell, and
 * Knows() keeps the answers in known_ until Ignore() empties it. AddToPersonal() calls Ignore()
 * and then writes the list anew from personalBytes_.
 */
#include "speller.h"

#include <hunspell.hxx>

#include "platform/code_pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "platform/system_codec.h"
#include "platform/user_folders.h"

namespace glossmith {

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
  int number = 0;
  for (const char c : name.substr(prefix.size())) {
    // The bound is tested before the multiplication, so `number` stays at 1000009 or less and
    // cannot overflow an int.
    if (c < '0' || c > '9' || number > 100000) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

bool HasCompoundRules(std::string_view aff) {
  for (size_t start = 0; start < aff.size();) {
    // Only the start of a line counts, so "COMPOUNDMIN 3" is a hit and "# COMPOUND" is not.
    if (aff.compare(start, 8, "COMPOUND") == 0) return true;
    const size_t end = aff.find('\n', start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

std::string ReadIfThere(const std::string& fileName) {
  if (fileName.empty() || !FileExists(fileName)) return {};
  try {
    return ReadFileBytes(fileName);
  } catch (const EFileError&) {
    return {};  // a list that cannot be read adds no words; adding one rewrites it
  }
}

}  // namespace

std::optional<int> DictionaryCodePage(std::string_view setName) {
  const std::string name = Upper(setName);
  if (name == "UTF-8" || name == "UTF8") return kUtf8CodePage;
  if (name == "KOI8-R") return 20866;
  if (name == "KOI8-U") return 21866;
  for (const std::string_view prefix : {"ISO8859-", "ISO-8859-"}) {
    // "ISO8859-15" gives 28590 + 15 = 28605; "ISO8859-17" is out of range and ends with no code
    // page.
    if (const std::optional<int> part = NumberAfter(name, prefix); part && *part >= 1 && *part <= 16) {
      return 28590 + *part;
    }
  }
  for (const std::string_view prefix : {"MICROSOFT-CP", "WINDOWS-", "CP"}) {
    if (const std::optional<int> page = NumberAfter(name, prefix); page && *page >= 1250 && *page <= 1258) {
      return *page;
    }
  }
  return std::nullopt;
}

std::string PersonalWordsFile(std::string_view dictionaryName) {
  const std::string data = UserDataFolder();
  if (data.empty()) return {};
  return JoinPath(JoinPath(data, "words"), std::string(dictionaryName) + ".txt");
}

TSpeller::TSpeller(const TDictionaryFiles& files, std::string personalFile)
    : name_(files.Name), codePage_(kUtf8CodePage), personalFile_(std::move(personalFile)) {
  // Checked here so that a missing file ends in EFOpenError before Hunspell is given its name.
  for (const std::string& fileName : {files.Aff, files.Dic}) {
    if (!FileExists(fileName)) throw EFOpenError(fileName);
  }
  hunspell_ = std::make_unique<Hunspell>(files.Aff.c_str(), files.Dic.c_str());
  const std::optional<int> page = DictionaryCodePage(hunspell_->get_dict_encoding());
  if (!page) throw EFOpenError(files.Aff);
  codePage_ = *page;
  compounds_ = HasCompoundRules(ReadIfThere(files.Aff));
  personalBytes_ = ReadIfThere(personalFile_);
  std::u16string words;
  // By now codePage_ and hunspell_ are set, which Ignore() needs. A list that does not decode adds
  // no words, and the speller works without it.
  if (!SystemDecode(kUtf8CodePage, personalBytes_, words)) return;
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(u'\n', start);
    if (end == std::u16string::npos) end = words.size();
    std::u16string_view word(words.data() + start, end - start);
    if (!word.empty() && word.back() == u'\r') word.remove_suffix(1);
    if (!word.empty()) Ignore(word);
    start = end + 1;
  }
}

// Defined here, where Hunspell is a complete type: the header only declares it, and unique_ptr
// needs the whole class to delete it.
TSpeller::~TSpeller() = default;

std::optional<std::string> TSpeller::Encoded(std::u16string_view word) const {
  std::string bytes;
  if (!SystemEncode(codePage_, word, bytes)) return std::nullopt;
  return bytes;
}

bool TSpeller::Knows(std::u16string_view word) {
  // `asked` is true when the word was not in the map yet; the false put in first is then replaced
  // by the dictionary's answer.
  const auto [answer, asked] = known_.try_emplace(std::u16string(word), false);
  if (asked) {
    const std::optional<std::string> bytes = Encoded(word);
    answer->second = bytes && hunspell_->spell(*bytes);
  }
  return answer->second;
}

std::vector<std::u16string> TSpeller::Suggestions(std::u16string_view word) {
  std::vector<std::u16string> suggestions;
  const std::optional<std::string> bytes = Encoded(word);
  if (!bytes) return suggestions;
  for (const std::string& suggestion : hunspell_->suggest(*bytes)) {
    std::u16string text;
    if (SystemDecode(codePage_, suggestion, text)) suggestions.push_back(std::move(text));
  }
  return suggestions;
}

void TSpeller::Ignore(std::u16string_view word) {
  if (const std::optional<std::string> bytes = Encoded(word)) hunspell_->add(*bytes);
  known_.clear();  // the word's other forms may be known now too
}

void TSpeller::AddToPersonal(std::u16string_view word) {
  Ignore(word);
  std::string line;
  if (personalFile_.empty() || !SystemEncode(kUtf8CodePage, word, line)) throw EFCreateError(personalFile_);
  const size_t slash = personalFile_.find_last_of("/\\");
  if (slash != std::string::npos) MakeFolders(personalFile_.substr(0, slash));
  std::string bytes = personalBytes_;
  // Without this a list ending in "Haus" would end in "HausHof" once "Hof" is added.
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
  bytes += line + "\n";
  SaveFileSafely(personalFile_, bytes);
  // Set only after the save went through: when it throws, the next call starts from the list as it
  // was.
  personalBytes_ = std::move(bytes);
}

}  // namespace glossmith
