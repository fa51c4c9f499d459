#pragma once
// A second language file shown beside the translation, read-only: the
// translation of a sibling language that the translator works from
// (Ukrainian from Russian). It has its own code page; originals are looked
// up through their characters, whatever either file's page.
#include <string>
#include <string_view>

#include "translations/translation_table.h"

namespace glossmith {

class TReferenceTranslation {
 public:
  // Reads the file as a translation table does (the same errors); false when
  // it does not exist. Its language comes from its name or page.
  bool Load(const std::string& fileName, int codePage);

  // The reference's translation of `original` (bytes in `originalPage`), as
  // UTF-8; "" when it has none, or the original has no bytes in its page.
  std::string TranslationOf(std::string_view original, int originalPage) const;

  const std::string& FileName() const { return fileName_; }
  int CodePage() const { return table_.CodePage(); }
  // A BCP 47 tag, "" when neither name nor page says.
  const std::string& Language() const { return language_; }

 private:
  TTranslationTable table_;
  std::string fileName_, language_;
};

}  // namespace glossmith
