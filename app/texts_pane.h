#pragma once
// The "Texts" pane: every text the previews show in one list, filtered to
// what is left (untranslated), what has problems or what no menu uses, and
// translated in place. F2 or Enter edits the current row's translation;
// Enter stores it as the Translate box does (the same refusals and limits,
// one undoable answer) and goes on to the next row of the filter, so that
// "Untranslated" empties as the translator goes; Ctrl+Enter stores "same as
// original"; Esc cancels. Ctrl+Enter on a row, or a double click, asks for
// the item in its menu. The pane knows no window: it hands its requests out
// as signals.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "translations/suggestion_index.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableView;

namespace glossmith {

class TSpeller;

class TTranslationDocument;
class TTextsModel;
class TPreviewItem;
class TTranslationEditDelegate;

class TTextsPane : public QWidget {
  Q_OBJECT
 public:
  TTextsPane(TTranslationDocument& document, TTextsModel& model, QWidget* parent = nullptr);

  QTableView* View() const { return view_; }
  QComboBox* FilterChoice() const { return filter_; }
  QLineEdit* TextFilter() const { return textFilter_; }
  QCheckBox* IgnoreConditions() const { return ignoreConditions_; }
  // Why the text typed last was refused; hidden while there is nothing to say.
  QLabel* Refusal() const { return refusal_; }
  // The editor open on a row, if any.
  QLineEdit* Editor() const;

  // Opens the editor on the current row's translation; false when there is no row.
  bool EditCurrent();
  // Where the editor's suggestions come from (best first), given an original.
  void SetSuggestionSource(std::function<std::vector<TSuggestion>(const std::string&)> source) {
    suggestionSource_ = std::move(source);
  }
  QLabel* Suggestions() const { return suggestionLabel_; }
  // The dictionary the editor underlines misspelled words from (none: it
  // underlines nothing), and whom to tell of a word added or ignored.
  void SetSpellerSource(std::function<TSpeller*()> speller, std::function<void()> wordsChanged);
  // The glossary terms of an original with their approved translations,
  // shown beside the editor's suggestions.
  void SetTermSource(std::function<QStringList(const std::string&)> source) { termSource_ = std::move(source); }

 signals:
  // The current row is now that of `path` (its first place; empty when no
  // preview shows it), whose first item is `item` (none then).
  void PlaceChosen(const QString& path, glossmith::TPreviewItem* item);
  // Open `item` in its menu, as Ctrl+J does.
  void OpenRequested(glossmith::TPreviewItem* item);
  void TranslateAllSameTextRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateFilters();
  void CreateView();
  void CreateContextMenu();
  void RetranslateUi();
  void Submit(QLineEdit* editor, bool sameAsOriginal);
  void MoveOn(const std::string& original, int row);
  void CurrentRowChanged(const QModelIndex& current);
  void OpenCurrent();
  void ShowRefusal(const QString& reason);
  void RememberCurrent();
  void RestoreCurrent();
  void ShowSuggestionsFor(const std::string& original);
  void UseSuggestion(QLineEdit* editor, int number);

  TTranslationDocument& document_;
  TTextsModel& model_;
  QComboBox* filter_;
  QLineEdit* textFilter_;
  QCheckBox* ignoreConditions_;
  QTableView* view_;
  TTranslationEditDelegate* delegate_;
  QLabel* refusal_;
  QMenu* contextMenu_ = nullptr;
  QAction* sameText_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* filterLabel_ = nullptr;
  int editedRow_ = -1;
  std::string currentOriginal_;  // kept over a reset of the rows
  std::function<std::vector<TSuggestion>(const std::string&)> suggestionSource_;
  std::vector<TSuggestion> suggestions_;  // the open editor's
  std::function<QStringList(const std::string&)> termSource_;
  QLabel* suggestionLabel_ = nullptr;
};

}  // namespace glossmith
