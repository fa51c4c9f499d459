/*
 * Answers lookups from one loaded table, converting the original to the table's page on the way in
 * and the translation to UTF-8 on the way out.
 */
#include "translations/reference_translation.h"

#include "platform/code_pages.h"
#include "translations/language_tag.h"

namespace glossmith {

bool TReferenceTranslation::Load(const std::string& fileName, int codePage) {
  // Filled aside and moved in only after loading, so a missing file or a read error leaves the
  // earlier reference as it was.
  TTranslationTable table;
  table.SetCodePage(codePage);
  if (!table.LoadTranslations(fileName)) return false;
  table.NormalizeTranslations();
  table_ = std::move(table);
  fileName_ = fileName;
  language_ = OfferedLanguageTag(codePage, fileName);
  return true;
}

std::string TReferenceTranslation::TranslationOf(std::string_view original, int originalPage) const {
  if (fileName_.empty()) return std::string();
  std::string key(original);
  if (originalPage != CodePage()) {
    const TEncoded encoded = EncodeText(CodePage(), DecodeText(originalPage, original));
    if (encoded.Unwritable) return std::string();
    key = encoded.Bytes;
  }
  return DecodeToUtf8(CodePage(), table_.GetTranslation(key));
}

}  // namespace glossmith
