#pragma once
// The files a translation memory is made of, read by their kind: TMX (.tmx),
// PO (.po, .pot), XLIFF (.xlf, .xliff) and, for any other name, a language
// file of another translation. Each is read once when added and again when
// its size or time changes. Qt Core only, like the XLIFF files.
#include <QDateTime>
#include <string>
#include <string_view>
#include <vector>

#include "translations/translation_memory.h"

namespace glossmith {

// The units of one file for a translation into `language` (a BCP 47 tag, ""
// when not named). A file whose language is another is not used
// (LanguageMismatch); a TMX file with several languages needs `language`
// (LanguageUnknown). A language file is read in `codePage` unless it is
// UTF-8 by its bytes, its language taken from its name or page.
TMemorySource ReadMemorySource(const std::string& fileName, std::string_view bytes, const std::string& language,
                               int codePage);

class TMemoryLibrary {
 public:
  TMemoryLibrary(std::string language, int codePage) : language_(std::move(language)), codePage_(codePage) {}

  // The files, in the order their matches rank: new ones are read, those no
  // longer named forgotten.
  void SetFiles(const std::vector<std::string>& fileNames);
  // Reads again each file whose size or time changed; true when one did.
  bool RefreshChanged();

  const TTranslationMemory& Memory() const { return memory_; }
  // What each file gave, in order (its units are in Memory()).
  const std::vector<TMemorySource>& Sources() const { return sources_; }

 private:
  struct TStamp {
    qint64 Size = -1;
    QDateTime Time;
    bool operator==(const TStamp&) const = default;
  };
  static TStamp StampOf(const std::string& fileName);
  TMemorySource Read(const std::string& fileName) const;

  std::string language_;
  int codePage_;
  TTranslationMemory memory_;
  std::vector<TMemorySource> sources_;
  std::vector<TStamp> stamps_;
};

}  // namespace glossmith
