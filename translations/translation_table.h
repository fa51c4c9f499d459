#pragma once
// The translation table: the language file's lines in memory. Lines
// "original=translation" map a menu text to its caption; every other line
// passes through untouched. Originals match ignoring letter case and the
// blanks/control characters at both ends; the first matching line wins.
#include <string>
#include <string_view>

#include "platform/string_list.h"

namespace glossmith {

class TTranslationTable {
 public:
  TTranslationTable() : Translations(TStringList::NameMatch::IgnoreOuterBlanks) {}

  TStringList Translations;

  std::string GetTranslation(std::string_view original) const;
  void SetTranslation(std::string_view original, std::string_view translation);
  void DeleteTranslation(std::string_view original);
  void NormalizeTranslations();
  // False (table untouched) when no such file exists; a folder counts as
  // missing. Throws EFOpenError when it exists but cannot be read.
  bool LoadTranslations(const std::string& fileName);
  // Normalises, then replaces the file safely: on any failure the file on
  // disk stays as it was. Throws EFCreateError or EWriteError.
  void SaveTranslations(const std::string& fileName);

  // True after an edit that has not been saved (or loaded over) yet.
  bool Modified() const { return modified_; }

 private:
  bool modified_ = false;
};

}  // namespace glossmith
