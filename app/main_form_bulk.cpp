// Commands that change many translations at once, each one undoable step.
#include <QStatusBar>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "main_form.h"
#include "platform/code_page_display.h"
#include "platform/name_compare.h"
#include "platform/text.h"
#include "translations/line_checks.h"

namespace glossmith {

namespace {

// The one same-text translation all sources agree on; none when there is no
// source or they disagree (the index hands out each translation once).
struct TSameTextFill {
  std::optional<std::string> Translation;
  bool Disagree = false;
};

TSameTextFill SameTextFill(const std::vector<TSuggestion>& suggestions) {
  const auto sameText = [&](size_t i) {
    return i < suggestions.size() && suggestions[i].Kind == TSuggestionKind::SameText;
  };
  if (!sameText(0)) return {};
  if (sameText(1)) return {std::nullopt, true};
  return {suggestions[0].Translation, false};
}

}  // namespace

void TMainForm::RemoveUnusedTranslations() {
  const std::vector<int> unused = UnusedTranslationLines(document_->Table(), ReachableTextsOfLoad());
  if (unused.empty()) {
    statusBar()->showMessage(tr("No unused translations: every line is used by a menu text."), 5000);
    return;
  }
  QStringList shown;
  for (const int line : unused) shown.append(ToDisplay(document_->Table().Translations()[line]));
  if (!questions_.AskRemoveLines(shown)) return;
  document_->RemoveLines(tr("Remove unused translations"), unused);
  statusBar()->showMessage(tr("%n unused translation line(s) removed.", nullptr, static_cast<int>(unused.size())),
                           5000);
}

void TMainForm::TranslateAllSameText() {
  std::vector<TNetChange> changes;
  size_t disagreeing = 0;
  std::unordered_set<std::string> seen;  // originals the table takes for one
  for (const std::string& text : ReachableTextsOfLoad()) {
    if (!seen.insert(NameKey(TrimView(text), CodePage())).second) continue;
    if (!document_->GetTranslation(text).empty()) continue;
    const TSameTextFill fill = SameTextFill(SuggestionsFor(text, 2));
    if (fill.Translation) changes.push_back({text, *fill.Translation});
    if (fill.Disagree) ++disagreeing;
  }
  // Sources are translations, so there are changes only in an open document.
  if (!changes.empty()) document_->ApplyChanges(tr("Translate all same-text matches"), changes);
  // Two sentences, since each count chooses its own plural form.
  QString text = tr("%n text(s) translated from the same text elsewhere.", nullptr, static_cast<int>(changes.size()));
  if (disagreeing > 0) {
    text += u' ' +
            tr("%n left because the translations of their same text disagree.", nullptr, static_cast<int>(disagreeing));
  }
  statusBar()->showMessage(text);
}

}  // namespace glossmith
