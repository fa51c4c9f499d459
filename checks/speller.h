#pragma once
// One Hunspell dictionary with the user's personal word list for it. Words
// are Unicode; each is converted to the dictionary's own encoding (its SET:
// UTF-8, ISO-8859-x, KOI8-R/U, windows-125x) through the system's converters.
// GUI-free.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "spell_dictionaries.h"

class Hunspell;

namespace glossmith {

// The Windows number of a dictionary's SET name ("ISO8859-1" is 28591,
// "microsoft-cp1251" 1251); none for a name the program cannot convert.
std::optional<int> DictionaryCodePage(std::string_view setName);

// <data folder>/words/NAME.txt: the user's own words for dictionary NAME,
// UTF-8, one a line.
std::string PersonalWordsFile(std::string_view dictionaryName);

class TSpeller {
 public:
  // The dictionary `files` with the words of `personalFile` (none when "" or
  // missing). Throws EFOpenError when the files cannot be read or name an
  // encoding that cannot be converted.
  TSpeller(const TDictionaryFiles& files, std::string personalFile);
  ~TSpeller();
  TSpeller(const TSpeller&) = delete;
  TSpeller& operator=(const TSpeller&) = delete;

  const std::string& Name() const { return name_; }
  // Whether the dictionary joins words into compounds (its .aff has COMPOUND
  // rules): then two words it knows written together make one.
  bool Compounds() const { return compounds_; }

  // Whether the dictionary, the personal list or an ignored word holds
  // `word`. A word the dictionary's encoding cannot hold is unknown.
  bool Knows(std::u16string_view word);
  // The dictionary's suggestions for `word`, best first.
  std::vector<std::u16string> Suggestions(std::u16string_view word);
  // Takes `word` as known until the speller goes.
  void Ignore(std::u16string_view word);
  // Takes `word` as known and adds it to the personal word list on disk
  // (created with its folder). Throws EFCreateError or EWriteError; the
  // list on disk then stays as it was, the word is known still.
  void AddToPersonal(std::u16string_view word);

 private:
  std::optional<std::string> Encoded(std::u16string_view word) const;

  std::string name_;
  int codePage_;
  bool compounds_ = false;
  std::unique_ptr<Hunspell> hunspell_;
  std::string personalFile_;
  std::string personalBytes_;  // the list as on disk
  // Each word's answer once asked: the window checks every translation after
  // each answer, and the words repeat.
  std::unordered_map<std::u16string, bool> known_;
};

}  // namespace glossmith
