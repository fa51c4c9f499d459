#include "translations/translation_table.h"
// placeholder
namespace glossmith {
std::string TTranslationTable::GetTranslation(std::string_view original) const { return Translations.Value(original); }
void TTranslationTable::SetTranslation(std::string_view o, std::string_view t) { Translations.SetValue(o, t); modified_ = true; }
void TTranslationTable::DeleteTranslation(std::string_view o) { Translations.SetValue(o, ""); modified_ = true; }
void TTranslationTable::NormalizeTranslations() {}
bool TTranslationTable::LoadTranslations(const std::string&) { return false; }
void TTranslationTable::SaveTranslations(const std::string&) {}
}  // namespace glossmith
