// The Texts pane: every text the previews can show, translated in a list.
#include <QStatusBar>
#include <QTableView>

#include "app/main_form.h"
#include "app/texts_pane.h"
#include "preview/texts_model.h"

namespace glossmith {

void TMainForm::CreateTextsPane() {
  TextsModel = new TTextsModel(
      *Document,
      [this] {
        return TTextSources{Menus.get(), Roots()};
      },
      this);
  TextsPane = new TTextsPane(*Document, *TextsModel, this);
  AddPane(TextsPane, 2);
  TextsPane->SetSuggestionSource([this](const std::string& original) { return SuggestionsFor(original); });
  // Selecting a row says where the text lives; opening it is Ctrl+J's job.
  connect(TextsPane, &TTextsPane::PlaceChosen, this, [this](const QString& path) {
    if (!path.isEmpty()) statusBar()->showMessage(path);
  });
  connect(TextsPane, &TTextsPane::OpenRequested, this, [this](TPreviewItem* item) {
    if (item) Reveal(item);
  });
  connect(TextsPane, &TTextsPane::TranslateAllSameTextRequested, this, &TMainForm::TranslateAllSameText);
}

// After the previews show the table: the model reads the items' marks.
void TMainForm::ShowTextsAnew() { TextsModel->Reset(); }

}  // namespace glossmith
