/*
 * Shows the texts model in a table under its filters and lets the translation column be edited in
 * place. EditCurrent opens the edit, the delegate supplies a line edit and turns its keys into
 * signals, and Submit makes an answer of the typed text and hands it to the document; the table
 * changes only as the model follows the document. editedRow_ ties these steps together: it is set
 * before the editor opens, read at submission and back at -1 once the editor closes. Around a
 * model reset the current text is remembered and looked up again.
 */
#include "texts_pane.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "document/translation_document.h"
#include "platform/code_page_display.h"
#include "spell_underline.h"
#include "texts_model.h"
#include "translate_box.h"
#include "typed_answer.h"

namespace glossmith {

namespace {

// Qt reports the main Return key and the number pad's Enter as two different keys.
bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

// A line edit over the translation. It stores nothing itself: Enter and
// Ctrl+Enter go to the pane, which answers through the document.
class TTranslationEditDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* editor = new QLineEdit(parent);
    // Editor() finds the open line edit by this name, so both strings must stay the same.
    editor->setObjectName(QStringLiteral("TranslationEditor"));
    editor->setFrame(false);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    LimitTypedLength(edit);  // after the caption is in: a longer one stays
    // The view can fill an open editor again when its cell's data changes; the search keeps it
    // from getting a second underline.
    if (Speller && !edit->findChild<TSpellUnderline*>()) {
      // The cast holds because the table is set directly on the texts model; a proxy model in
      // between would break it.
      const std::string original = static_cast<const TTextsModel*>(index.model())->OriginalAt(index.row());
      auto* underline = new TSpellUnderline(edit, Speller, ToDisplay(original));
      if (WordsChanged) connect(underline, &TSpellUnderline::WordsChanged, this, WordsChanged);
    }
    edit->selectAll();
  }
  // The view calls this at every commit, for instance when the editor loses focus. As it does
  // nothing, leaving the editor without Enter drops the typed text, and storing is left to Submit.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

  // Both the view, which removes the editor, and the pane, which resets its edit state, listen to
  // this signal. NoHint keeps the view from moving to another cell, as MoveOn picks the next row.
  void Close(QWidget* editor) { emit closeEditor(editor, NoHint); }

  std::function<TSpeller*()> Speller;  // misspelled words underlined when it gives a dictionary
  std::function<void()> WordsChanged;

 signals:
  void Submitted(QLineEdit* editor, bool sameAsOriginal);
  // `number` counts from 0: UseSuggestion takes it as an index into the suggestions shown.
  void SuggestionWanted(QLineEdit* editor, int number);

 protected:
  // The view installs the delegate as a filter on its editor, so keys arrive here before the line
  // edit sees them. Enter must not reach the base class, which would commit and close at once; the
  // pane closes the editor itself, and only when the answer is not refused. Escape, Tab and loss
  // of focus keep the base class's handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
      if (const int number = SuggestionKeyNumber(*static_cast<QKeyEvent*>(event)); number >= 0) {
        emit SuggestionWanted(editor, number);
        return true;
      }
    }
    if (editor && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      emit Submitted(editor, static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier);
      return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }
};

TTextsPane::TTextsPane(TTranslationDocument& document, TTextsModel& model, QWidget* parent)
    : QWidget(parent),
      document_(document),
      model_(model),
      filter_(new QComboBox(this)),
      textFilter_(new QLineEdit(this)),
      ignoreConditions_(new QCheckBox(this)),
      view_(new QTableView(this)),
      delegate_(new TTranslationEditDelegate(this)),
      refusal_(new QLabel(this)) {
  setObjectName(QStringLiteral("TextsPane"));
  // CreateFilters and CreateView fetch this layout through layout() and cast it to QVBoxLayout, so
  // it must exist, with this type, before they run. The order of the calls below is the order on
  // screen.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(this);
  layout->addWidget(title_);
  CreateFilters();
  CreateView();
  refusal_->setObjectName(QStringLiteral("TextsRefusalLabel"));
  // Otherwise the label would guess the format and could read text with angle brackets as markup.
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setWordWrap(true);
  refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
  refusal_->hide();
  layout->addWidget(refusal_);
  suggestionLabel_ = new QLabel(this);
  suggestionLabel_->setObjectName(QStringLiteral("TextsSuggestions"));
  suggestionLabel_->setTextFormat(Qt::PlainText);
  suggestionLabel_->hide();
  layout->addWidget(suggestionLabel_);
  CreateContextMenu();
  // Comes last, since it sets texts on the labels and the action that the Create methods make.
  RetranslateUi();
}

void TTextsPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TTextsPane::RetranslateUi() {
  title_->setText(tr("Texts"));
  const std::pair<TTextsFilter, QString> filters[] = {{TTextsFilter::All, tr("All")},
                                                      {TTextsFilter::Untranslated, tr("Untranslated")},
                                                      {TTextsFilter::NewAndChanged, tr("New and changed")},
                                                      {TTextsFilter::WithProblems, tr("With problems")},
                                                      {TTextsFilter::Unused, tr("Unused")}};
  // Entries are found by filter value, not position, so the two lists may differ in order, but a
  // value missing from CreateFilters would get no text here.
  for (const auto& [filter, text] : filters) filter_->setItemText(filter_->findData(static_cast<int>(filter)), text);
  textFilter_->setPlaceholderText(tr("Filter texts"));
  ignoreConditions_->setText(tr("Ignore plugin conditions"));
  ignoreConditions_->setToolTip(tr("List every text of the menus, as glossmith-cli check counts them"));
  sameText_->setText(tr("Translate all same-text matches"));
  setAccessibleName(tr("Texts"));
  view_->setAccessibleName(tr("Texts"));
  view_->setAccessibleDescription(
      tr("Every text of the menus; F2 or Enter edits the translation, Ctrl+Enter opens the item in its menu"));
  filterLabel_->setText(tr("Show:"));
  filter_->setAccessibleName(tr("Show texts"));
  filter_->view()->setAccessibleName(tr("Show texts"));
  textFilter_->setAccessibleName(tr("Filter texts"));
  refusal_->setAccessibleName(tr("Why the translation was refused"));
  suggestionLabel_->setAccessibleName(tr("Suggestions"));
}

void TTextsPane::CreateFilters() {
  filter_->setObjectName(QStringLiteral("TextsFilter"));
  for (const TTextsFilter filter : {TTextsFilter::All, TTextsFilter::Untranslated, TTextsFilter::NewAndChanged,
                                    TTextsFilter::WithProblems, TTextsFilter::Unused}) {
    // Added without text; RetranslateUi fills it in, now and at every change of language.
    filter_->addItem(QString(), static_cast<int>(filter));
  }
  // Set before connecting, so that showing the model's present filter does not set it again; the
  // check box below is treated likewise.
  filter_->setCurrentIndex(filter_->findData(static_cast<int>(model_.Filter())));
  connect(filter_, &QComboBox::currentIndexChanged, this,
          [this] { model_.SetFilter(static_cast<TTextsFilter>(filter_->currentData().toInt())); });
  textFilter_->setObjectName(QStringLiteral("TextsTextFilter"));
  textFilter_->setClearButtonEnabled(true);
  connect(textFilter_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.SetTextFilter(text); });
  ignoreConditions_->setObjectName(QStringLiteral("TextsIgnoreConditions"));
  ignoreConditions_->setChecked(model_.ConditionsIgnored());
  connect(ignoreConditions_, &QCheckBox::toggled, this, [this](bool on) { model_.SetConditionsIgnored(on); });
  // The label names the choice for screen readers, which name a box by
  // its current item otherwise.
  filterLabel_ = new QLabel(this);
  filterLabel_->setBuddy(filter_);
  auto* row = new QHBoxLayout;
  row->addWidget(filterLabel_);
  row->addWidget(filter_);
  row->addWidget(textFilter_, 1);
  // On a line of its own: beside the filters its words would need more room
  // than the pane gets in some languages.
  auto* column = static_cast<QVBoxLayout*>(layout());
  column->addLayout(row);
  column->addWidget(ignoreConditions_);
}

void TTextsPane::CreateView() {
  view_->setObjectName(QStringLiteral("TextsView"));
  view_->setModel(&model_);
  view_->setItemDelegateForColumn(TTextsModel::TranslationColumn, delegate_);
  // Editing starts by F2 or Enter here, so a double click can open the item.
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setWordWrap(false);
  // Tab and Shift+Tab leave the table, as they leave every other field.
  view_->setTabKeyNavigation(false);
  view_->verticalHeader()->hide();
  // One height for every row: the view then asks only for the rows it shows.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->horizontalHeader()->setStretchLastSection(true);
  // A click on a column's title sorts by it, a third click goes back to menu order.
  view_->horizontalHeader()->setSortIndicatorClearable(true);
  // Turning sorting on sorts at once by the header's indicator. Column -1, set first, keeps the
  // menu order.
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  view_->setSortingEnabled(true);
  view_->installEventFilter(this);
  static_cast<QVBoxLayout*>(layout())->addWidget(view_, 1);
  connect(view_, &QTableView::doubleClicked, this, &TTextsPane::OpenCurrent);
  // setModel gives the view a new selection model, so this connection has to come after it.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TTextsPane::CurrentRowChanged);
  connect(delegate_, &TTranslationEditDelegate::Submitted, this, &TTextsPane::Submit);
  connect(delegate_, &TTranslationEditDelegate::SuggestionWanted, this, &TTextsPane::UseSuggestion);
  // Runs however the delegate closes the editor, after an answer or after Escape. With editedRow_
  // back at -1, Enter and F2 can start an edit again.
  connect(delegate_, &QAbstractItemDelegate::closeEditor, this, [this] {
    refusal_->hide();
    suggestionLabel_->hide();
    editedRow_ = -1;
  });
  connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, &TTextsPane::RememberCurrent);
  // Slots run in the order they were connected: the view, connected in setModel, has dropped its
  // old current index by the time RestoreCurrent sets a new one.
  connect(&model_, &QAbstractItemModel::modelReset, this, &TTextsPane::RestoreCurrent);
}

void TTextsPane::CreateContextMenu() {
  contextMenu_ = new QMenu(this);
  sameText_ = contextMenu_->addAction(QString());
  sameText_->setObjectName(QStringLiteral("TextsTranslateSameTextAction"));
  connect(sameText_, &QAction::triggered, this, &TTextsPane::TranslateAllSameTextRequested);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area gives this position in its viewport's coordinates; mapping from the table itself
  // would be off by the header's height.
  connect(view_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { contextMenu_->popup(view_->viewport()->mapToGlobal(at)); });
}

// Both are read when an editor is filled, so an underline already in place keeps the callbacks it
// was made with.
void TTextsPane::SetSpellerSource(std::function<TSpeller*()> speller, std::function<void()> wordsChanged) {
  delegate_->Speller = std::move(speller);
  delegate_->WordsChanged = std::move(wordsChanged);
}

QLineEdit* TTextsPane::Editor() const { return view_->findChild<QLineEdit*>(QStringLiteral("TranslationEditor")); }

bool TTextsPane::EditCurrent() {
  const int row = view_->currentIndex().row();
  if (row < 0 || row >= model_.rowCount()) return false;
  const QModelIndex cell = model_.index(row, TTextsModel::TranslationColumn);
  // The current cell may be in any column of the row; the edit belongs in the translation's.
  view_->setCurrentIndex(cell);
  // Submit does nothing while this is -1.
  editedRow_ = row;
  ShowSuggestionsFor(model_.OriginalAt(row));
  // A direct call opens the editor even though no edit triggers are set.
  view_->edit(cell);
  return true;
}

// As in the Translate box: up to five, Alt+1 ... Alt+5 put one into the editor.
void TTextsPane::ShowSuggestionsFor(const std::string& original) {
  // Kept in a member because UseSuggestion later picks from it by number. It is cut to what the
  // label shows, so a number beyond the shown lines finds nothing.
  suggestions_ = suggestionSource_ ? suggestionSource_(original) : std::vector<TSuggestion>();
  if (suggestions_.size() > static_cast<size_t>(TTranslateBox::kMaxSuggestions)) {
    suggestions_.resize(TTranslateBox::kMaxSuggestions);
  }
  QStringList lines;
  // Glossary terms go on a line above the suggestions and take no number.
  if (const QStringList terms = termSource_ ? termSource_(original) : QStringList(); !terms.isEmpty()) {
    lines.append(tr("Glossary: %1").arg(terms.join(QStringLiteral("; "))));
  }
  for (size_t i = 0; i < suggestions_.size(); ++i) lines.append(SuggestionLine(i, suggestions_[i]));
  suggestionLabel_->setText(lines.join(QLatin1Char('\n')));
  suggestionLabel_->setVisible(!lines.isEmpty());
}

// Only fills the editor; the text is stored when Enter submits it, after the same check as typed
// text.
void TTextsPane::UseSuggestion(QLineEdit* editor, int number) {
  if (number < 0 || static_cast<size_t>(number) >= suggestions_.size()) return;
  if (suggestions_[static_cast<size_t>(number)].Unwritable) return;  // shown with the reason, never taken
  editor->setText(ToDisplay(suggestions_[static_cast<size_t>(number)].Translation));
}

bool TTextsPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tested before plain Enter, whose condition below would match Ctrl+Enter too.
    if (IsEnter(key) && (key->modifiers() & Qt::ControlModifier)) {
      OpenCurrent();
      return true;
    }
    if ((IsEnter(key) || key->key() == Qt::Key_F2) && editedRow_ < 0) {
      EditCurrent();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TTextsPane::Submit(QLineEdit* editor, bool sameAsOriginal) {
  // Copied now, because closing the editor sets editedRow_ back to -1 before MoveOn needs the row.
  const int row = editedRow_;
  if (row < 0 || row >= model_.rowCount()) return;
  // Copies, not references: the answer can change the model's rows, and MoveOn still needs the
  // original afterwards.
  const std::string original = model_.OriginalAt(row);
  const std::string caption = model_.CaptionAt(row);
  // Ctrl+Enter ignores what is in the editor and answers that the translation is the same as the
  // original.
  TTypedAnswer typed = sameAsOriginal ? TTypedAnswer{TAnswer::Same(), QString()} : TypedAnswer(editor->text(), caption);
  if (!typed.Refusal.isEmpty()) {
    // The editor stays open with its text, so it can be corrected and submitted again.
    ShowRefusal(typed.Refusal);
    return;
  }
  // The typed text has been read by now. The editor goes first, since the answer may take its row
  // out of the filtered list.
  delegate_->Close(editor);
  document_.Answer(original, caption, typed.Answer);
  MoveOn(original, row);
  view_->setFocus();
}

// The row after the one answered, in the filter as it is now: where the
// answered row left the filter, the next one took its place.
void TTextsPane::MoveOn(const std::string& original, int row) {
  const int count = model_.rowCount();
  if (count == 0) return;
  const int stayed = model_.RowOf(original);
  // With 10 rows and row 4 answered, the next is row 5 if the text is still listed; if it left the
  // filter, 9 rows remain and its follower now sits at 4. If row 9 was answered and stayed, 10 is
  // capped to 9.
  const int next = std::min(stayed >= 0 ? stayed + 1 : row, count - 1);
  view_->setCurrentIndex(model_.index(next, TTextsModel::TranslationColumn));
}

// The reason stays visible until the editor closes or another refusal replaces it.
void TTextsPane::ShowRefusal(const QString& reason) {
  refusal_->setText(reason);
  refusal_->show();
}

void TTextsPane::CurrentRowChanged(const QModelIndex& current) {
  if (!current.isValid()) return;
  const std::vector<QString> paths = model_.PathsAt(current.row());
  // For a text no preview shows, such as an unused line, the path is empty and the item null;
  // receivers must accept both.
  emit PlaceChosen(paths.empty() ? QString() : paths.front(), model_.FirstItemAt(current.row()));
}

void TTextsPane::OpenCurrent() {
  const int row = view_->currentIndex().row();
  if (row < 0 || row >= model_.rowCount()) return;
  if (TPreviewItem* item = model_.FirstItemAt(row)) emit OpenRequested(item);
}

void TTextsPane::RememberCurrent() {
  const int row = view_->currentIndex().row();
  // Runs before the reset, while the old rows can still be read. The text is kept because row
  // numbers mean nothing afterwards; an empty string stands for no current row.
  currentOriginal_ = row >= 0 && row < model_.rowCount() ? model_.OriginalAt(row) : std::string();
}

// The same text stays current over a new filter or a refresh, if it is still listed.
void TTextsPane::RestoreCurrent() {
  const int row = currentOriginal_.empty() ? -1 : model_.RowOf(currentOriginal_);
  // Making the row current also runs CurrentRowChanged, which announces the text's place anew. A
  // text no longer listed leaves the table without a restored row.
  if (row >= 0) view_->setCurrentIndex(model_.index(row, TTextsModel::TranslationColumn));
}

}  // namespace glossmith

#include "texts_pane.moc"
