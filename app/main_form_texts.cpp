// The Texts pane: every text the previews can show, translated in a list.
#include <QStatusBar>
#include <QTableView>

#include "main_form.h"
#include "platform/code_page_display.h"
#include "preview/menu_bar_mark.h"
#include "preview/navigation.h"
#include "preview/popups.h"
#include "texts_model.h"
#include "texts_pane.h"
#include "wording_aids.h"

namespace glossmith {

void TMainForm::CreateTextsPane() {
  TextsModel = new TTextsModel(
      *document_,
      [this] {
        return TTextSources{menus_.get(), Roots()};
      },
      this);
  TextsModel->setObjectName(QStringLiteral("TextsModel"));
  TextsPane = new TTextsPane(*document_, *TextsModel, this);
  AddPane(TextsPane, 2);
  TextsModel->SetReference([this](const std::string& original) { return ReferenceText(original); });
  TextsPane->SetSuggestionSource([this](const std::string& original) { return SuggestionsWithMemoryFor(original); });
  TextsPane->SetSpellerSource([this] { return wordingAids_->Speller(); }, [this] { ChecksStale(); });
  TextsPane->SetTermSource(
      [this](const std::string& original) { return wordingAids_->TermLines(ToDisplay(original)); });
  // Selecting a row says where the text lives; opening it is Ctrl+J's job.
  connect(TextsPane, &TTextsPane::PlaceChosen, this, [this](const QString& path, TPreviewItem* item) {
    if (!path.isEmpty()) statusBar()->showMessage(path);
    MarkPlaceOf(item);
    const int row = TextsPane->View()->currentIndex().row();
    if (row >= 0 && row < TextsModel->rowCount()) ShowDetailsOf(TextsModel->OriginalAt(row), item);
  });
  connect(TextsPane, &TTextsPane::OpenRequested, this, [this](TPreviewItem* item) {
    if (item) Reveal(item);
  });
  connect(TextsPane, &TTextsPane::TranslateAllSameTextRequested, this, &TMainForm::TranslateAllSameText);
}

// The menu-bar title or the panel that holds `item` is framed, without
// opening a menu, which would take the keyboard from the list.
void TMainForm::MarkPlaceOf(const TPreviewItem* item) {
  const std::optional<TPreviewPlace> place = PlaceOf(Roots(), item);
  for (int i = 0; i < popups_->Count(); ++i) {
    if (TPopupPanel* panel = (*popups_)[i]->Panel) panel->SetLocated(place && place->Root == i + 1);
  }
  QAction* title = nullptr;
  if (place && place->Root == 0) title = place->Trail.empty() ? const_cast<TPreviewItem*>(item) : place->Trail.front();
  MarkLocatedTitle(TestMainMenu, title);
}

// After the previews show the table: the model reads the items' marks.
void TMainForm::ShowTextsAnew() {
  TextsModel->Reset();
  // A refill forgets the rows' problem marks, and the checks show problems
  // again only when they differ: the ones shown now go back on at once.
  TextsModel->SetProblems(problemTips_.Shared());
  ShowReferenceColumn();
}

// The Reference column only while there is a reference: empty, it would
// take the room of the originals and translations.
void TMainForm::ShowReferenceColumn() {
  TextsPane->View()->setColumnHidden(TTextsModel::ReferenceColumn, !Reference());
}

}  // namespace glossmith
