#pragma once
// The texts list: one row per distinct original the previews show, in menu
// order (the menu bar, then the context menus, an item before its submenu's),
// or, under the Unused filter, one row per translation line no menu text
// uses. It reads the translation document as it stands, never a copy of it:
// rows hold the originals, their places and the states derived from the
// table, which follow the document's signals row by row.
//
// Reachable means as the previews show it now (the plugin ticks); with
// conditions ignored, every entry the definitions reach counts, as
// glossmith-cli check counts them. The owner says when the previews or the
// code page changed (Reset); a new table resets the list by itself.
#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "address_table.h"
#include "definitions/menu_model.h"
#include "entry_texts.h"
#include "preview/live_update.h"
#include "preview/problem_tips.h"
#include "preview/shortcut_text.h"
#include "releases/menu_pairing.h"

namespace glossmith {

class TTranslationDocument;
class TPreviewIndex;
class TPreviewItem;

// What the rows come from, asked for at every rebuild: the loaded menus and
// the previews built from them (the window replaces both at a load).
struct TTextSources {
  const TVPMenu* Menus = nullptr;
  TPreviewRoots Roots{nullptr, nullptr};
};

enum class TTextState { Untranslated, Translated, SameAsOriginal };

// NewAndChanged: the texts new or changed since the menu file compared with.
enum class TTextsFilter { All, Untranslated, WithProblems, Unused, NewAndChanged };

class TTextsModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum TColumn {
    OriginalColumn,
    TranslationColumn,
    StateColumn,
    PlacesColumn,
    ShortCutColumn,
    ReferenceColumn,  // the reference translation's, read-only; empty without one
    ColumnCount
  };

  TTextsModel(TTranslationDocument& document, std::function<TTextSources()> sources, QObject* parent = nullptr);

  // Builds the rows anew: after a refresh or load of the previews, a plugin
  // tick, a new code page.
  void Reset();
  // A new menu model: the texts of the old one are numbered no more.
  void MenusReplaced();
  void SetConditionsIgnored(bool ignored);
  bool ConditionsIgnored() const { return conditionsIgnored_; }
  void SetFilter(TTextsFilter filter);
  TTextsFilter Filter() const { return filter_; }
  // Rows whose original or translation, as displayed, holds `text`; letter
  // case and every '&' ignored. Empty: every row.
  void SetTextFilter(const QString& text);
  // The texts the checks found problems with (their Texts), as the window
  // shows them (nullptr: none); they stay marked until the next call. The
  // texts of problems without texts of their own view the menus' strings,
  // which stay where they are until the next fill. The same problems set
  // again after a refill look none of their texts up again.
  void SetProblems(const TSharedProblems& problems);
  // What the Reference column shows for an original; none: no reference.
  void SetReference(std::function<QString(const std::string& original)> reference);
  // What changed since the menu file compared with; nullptr: nothing known.
  // Its new and changed texts get their own marks while untranslated, and
  // unused lines the text that replaced them.
  void SetReleaseChanges(const TMenuPairing* pairing);
  // Of a row as shown now: New or Changed, else Unchanged.
  TTextChange ChangeAt(int row) const;

  // Of a row as shown now (under the filters).
  const std::string& OriginalAt(int row) const;
  TTextState StateAt(int row) const;
  bool HasProblemAt(int row) const;
  // The translation box's caption: the translation, else the original.
  std::string CaptionAt(int row) const;
  // Where the previews show it now, in menu order; empty for none.
  std::vector<QString> PathsAt(int row) const;
  // The first item showing it now; none when no preview shows it.
  TPreviewItem* FirstItemAt(int row) const;
  // The row showing `original` (byte for byte) now, or -1.
  int RowOf(std::string_view original) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // By a column's text ('&' ignored, as the locale orders words), or State
  // and Places by value; ties, and column -1, keep menu order. Rows an answer
  // changes stay where they are until the next sort or filter.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  struct TRow {
    int Text = -1;   // the number of its original, as the menus (or the line) spell it
    int Places = 0;  // items showing it
    std::optional<TShortCut> ShortCut;
    TTextState State = TTextState::Untranslated;
    bool Problem = false;
  };

  void TableReplaced();
  void Fill();
  void FillReachable(const TTextSources& sources);
  void FillFromDefinitions(const TTextSources& sources);
  void FillUnused(const TTextSources& sources);
  int AddRow(std::string_view original);
  int AddRow(int text);
  // The row of the text spelled so byte for byte, or -1.
  int RowOfText(std::string_view original) const;
  // The number of a problem's text, or -1; `menusOwnIt` when it views the
  // menus' own bytes (the problem holds no texts of its own).
  int NumberOfProblemText(std::string_view text, bool menusOwnIt);
  void RememberAddress(std::string_view text, int number, bool menusOwnIt);
  // The row of text number `number` (-1: none), or -1.
  int RowOfNumber(int number) const;
  void CountPlace(int row, const TPreviewItem& item);
  void CountListedPlaces(const TPreviewIndex& index);
  void CountTextPlace(size_t text, const TPreviewItem* withKey);
  void SettleStates();
  // The table's state of text number `text`, looked up once per table and page.
  TTextState StateOfText(int text);
  TTextState StateOf(const std::string& original) const;
  void ForgetStates();
  // By NameKey under code page `page`: the numbers of the texts so named.
  const std::unordered_multimap<std::string, int>& TextsNamed(int page);
  void ForgetNames();
  const std::string& Original(const TRow& row) const { return entryTexts_.Text(row.Text); }
  bool Passes(int base) const;
  bool MatchesText(const TRow& row) const;
  void Select();
  // Whether base row `a` comes before base row `b` in the chosen order.
  bool Before(int a, int b) const;
  QString SortText(const TRow& row) const;
  std::deque<TRow>& Base();
  const std::deque<TRow>& Base() const;
  const TRow& RowAt(int row) const;
  void TranslationChanged(const std::string& original);
  // Brings the shown row of base row `base` in line with it: changed, gone or come.
  void Follow(int base);
  // Follow for many base rows, ascending, changed together.
  void FollowAll(const std::vector<int>& bases);
  QVariant Display(const TRow& row, int column) const;
  QString PlacesTip(const TRow& row) const;

  TTranslationDocument& document_;
  std::function<TTextSources()> sources_;
  bool conditionsIgnored_ = false;
  TTextsFilter filter_ = TTextsFilter::All;
  int sortColumn_ = -1;  // -1: menu order
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  QString needle_;           // the text filter, case-folded, without '&'
  std::deque<TRow> texts_;   // the reachable originals, in menu order
  std::deque<TRow> unused_;  // the unused lines' originals, in file order, under the Unused filter
  std::vector<int> shown_;   // the rows shown, as indices into Base(), ascending
  TEntryTexts entryTexts_;   // the loaded model's texts, numbered once per load
  bool entryTextsStale_ = false;
  std::vector<int> rowOfText_;  // by text number: its row in texts_, or -1
  struct TKnownText {
    size_t Size = 0;
    int Number = -1;
  };
  // By the address of its bytes: the number of a text problems named from
  // the menus' own strings since the last fill.
  TAddressTable<TKnownText> textByAddress_;
  // The problems last set, and the number of each of their texts in order
  // (-1: none then), for as long as the texts keep their numbers.
  std::weak_ptr<const std::vector<TMenuProblem>> numberedFrom_;
  std::vector<int> numbersOfTexts_;
  // Kept from fill to fill: memory in use already costs no page faults.
  // By text number, while filling: its places, its first item with a
  // shortcut; and the texts in the order their first items come. Kept from
  // fill to fill: memory in use already costs no page faults.
  std::vector<int> places_;
  std::vector<const TPreviewItem*> keyed_;
  std::vector<int> firsts_;
  // By position in the previews' list of items (of the build with serial
  // listedSerial_): the item's text number, -1 until asked.
  std::vector<int> numberOfListed_;
  std::uint64_t listedSerial_ = 0;
  // By text number: its state in the table plus one, 0 while not looked up.
  // Good for the table until it is replaced and for one code page; an
  // answer updates the texts it touches.
  std::vector<unsigned char> stateOfText_;
  int statesPage_ = 0;
  // What TextsNamed gives: good for one numbering of the texts (ForgetStates
  // follows each) and one page, naming texts 0 to namedTexts_ - 1.
  std::unordered_multimap<std::string, int> textsByName_;
  int namedTexts_ = 0;
  int namesPage_ = 0;
  std::function<QString(const std::string&)> reference_;
  TTextChange ChangeOf(const TRow& row) const;
  QString StateColumnText(const TRow& row) const;
  QIcon untranslatedIcon_, translatedIcon_, sameIcon_, problemIcon_, newIcon_, changedIcon_;
  std::unordered_map<std::string, TTextChange> changes_;     // new and changed texts, byte for byte
  std::unordered_map<std::string, std::string> successors_;  // by NameKey of a gone caption
};

QString StateText(TTextState state, bool problem);

}  // namespace glossmith
