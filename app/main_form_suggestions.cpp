// Suggestions for the Translate box from the language file's own
// translations, kept current with the document.
#include "definitions/reachable_texts.h"
#include "exchange/memory_sources.h"
#include "main_form.h"
#include "platform/code_page_display.h"
#include "platform/code_pages.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"
#include "translate_box.h"
#include "translations/translation_memory.h"
#include "wording_aids.h"

namespace glossmith {

void TMainForm::FollowDocumentForSuggestions() {
  connect(document_, &TTranslationDocument::TranslationChanged, this, [this](const std::string& original) {
    // The table's answer, not the one shown: a removal may uncover a later line.
    if (suggestions_) suggestions_->Update(original, document_->GetTranslation(original));
  });
  connect(document_, &TTranslationDocument::TableReplaced, this, [this] {
    suggestions_.reset();
    if (wordingAids_) {
      wordingAids_->FollowLanguageFile(FileNameText(document_->FileName()),
                                       QString::fromStdString(TranslationLanguage()));
    }
  });
}

const std::vector<std::string>& TMainForm::ReachableTextsOfLoad() {
  if (!load_.ReachableTexts) load_.ReachableTexts = ReachableTexts(*menus_);
  return *load_.ReachableTexts;
}

TSuggestionIndex& TMainForm::Suggestions() {
  if (!suggestions_) {
    suggestions_ = std::make_unique<TSuggestionIndex>(document_->Table(), ReachableTextsOfLoad(), CodePage());
  }
  return *suggestions_;
}

std::vector<TSuggestion> TMainForm::SuggestionsFor(const std::string& text, size_t max) {
  return Suggestions().Suggest(text, max);
}

// The file's own suggestions with the memory's; a memory translation the
// page cannot hold follows, while there is room, to be shown with the reason.
std::vector<TSuggestion> TMainForm::SuggestionsWithMemoryFor(const std::string& text, size_t max) {
  std::vector<TSuggestion> own = SuggestionsFor(text, max);
  TMemoryLibrary* memory = MemoryLibrary();
  if (!memory) return own;
  memory->RefreshChanged();
  std::vector<TSuggestion> unwritable;
  std::vector<TSuggestion> all =
      CombineSuggestions(own, memory->Memory().Find(DecodeToUtf8(CodePage(), text), max), CodePage(), max, &unwritable);
  for (TSuggestion& s : unwritable) {
    if (all.size() < max) all.push_back(std::move(s));
  }
  return all;
}

TTextFacts TMainForm::FactsAbout(const TPreviewItem& item) { return FactsAboutText(item.Tag->Text, &item); }

}  // namespace glossmith
