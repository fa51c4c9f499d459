#include "texts_model.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <unordered_set>

#include "checks/language_file_checks.h"
#include "checks/menu_checks.h"
#include "definitions/reachable_texts.h"
#include "document/translation_document.h"
#include "platform/code_page_display.h"
#include "platform/name_compare.h"
#include "platform/text.h"
#include "preview/menu_images.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"
#include "preview/reachable_items.h"
#include "translations/line_checks.h"

namespace glossmith {

namespace {

QString WithoutAccessKeys(QString text) {
  text.remove(QLatin1Char('&'));
  return text;
}

QIcon StyleIcon(QStyle::StandardPixmap pixmap) {
  return QApplication::style() ? QApplication::style()->standardIcon(pixmap) : QIcon();
}

}  // namespace

QString StateText(TTextState state, bool problem) {
  if (problem) return TTextsModel::tr("has problems");
  switch (state) {
    case TTextState::Untranslated:
      return TTextsModel::tr("untranslated");
    case TTextState::SameAsOriginal:
      return TTextsModel::tr("same as original");
    case TTextState::Translated:
      break;
  }
  return TTextsModel::tr("translated");
}

TTextsModel::TTextsModel(TTranslationDocument& document, std::function<TTextSources()> sources, QObject* parent)
    : QAbstractTableModel(parent), document_(document), sources_(std::move(sources)) {
  untranslatedIcon_ = TMenuImages().Icon(TStatusIcon::Untranslated);
  translatedIcon_ = StyleIcon(QStyle::SP_DialogApplyButton);
  sameIcon_ = StyleIcon(QStyle::SP_DialogYesButton);
  problemIcon_ = StyleIcon(QStyle::SP_MessageBoxWarning);
  newIcon_ = StyleIcon(QStyle::SP_FileDialogNewFolder);
  changedIcon_ = StyleIcon(QStyle::SP_BrowserReload);
  connect(&document_, &TTranslationDocument::TranslationChanged, this, &TTextsModel::TranslationChanged);
  connect(&document_, &TTranslationDocument::TableReplaced, this, &TTextsModel::TableReplaced);
  Fill();
}

void TTextsModel::SetConditionsIgnored(bool ignored) {
  if (ignored == conditionsIgnored_) return;
  conditionsIgnored_ = ignored;
  Reset();
}

void TTextsModel::SetFilter(TTextsFilter filter) {
  if (filter == filter_) return;
  beginResetModel();
  const bool unusedBefore = filter_ == TTextsFilter::Unused;
  filter_ = filter;
  // The unused lines are looked for only while they are asked for.
  if (unusedBefore != (filter == TTextsFilter::Unused)) {
    unused_.clear();
    if (filter == TTextsFilter::Unused) FillUnused(sources_());
  }
  Select();
  endResetModel();
}

void TTextsModel::SetReleaseChanges(const TMenuPairing* pairing) {
  beginResetModel();
  changes_.clear();
  successors_.clear();
  if (pairing) {
    for (const TPairedText& text : pairing->Texts) {
      if (text.Change != TTextChange::Unchanged) changes_.emplace(text.Text, text.Change);
    }
    for (const TGoneText& gone : pairing->Gone) {
      if (!gone.Successor.empty()) {
        successors_.try_emplace(NameKey(TrimView(gone.Caption), document_.Table().CodePage()), gone.Successor);
      }
    }
  }
  Select();
  endResetModel();
}

TTextChange TTextsModel::ChangeOf(const TRow& row) const {
  if (filter_ == TTextsFilter::Unused) return TTextChange::Unchanged;
  const auto at = changes_.find(Original(row));
  return at == changes_.end() ? TTextChange::Unchanged : at->second;
}

TTextChange TTextsModel::ChangeAt(int row) const { return ChangeOf(RowAt(row)); }

void TTextsModel::SetTextFilter(const QString& text) {
  QString needle = WithoutAccessKeys(text);
  if (needle == needle_) return;
  beginResetModel();
  needle_ = std::move(needle);
  Select();
  endResetModel();
}

void TTextsModel::Reset() {
  beginResetModel();
  Fill();
  endResetModel();
}

void TTextsModel::TableReplaced() {
  ForgetStates();
  Reset();
}

void TTextsModel::Fill() {
  // Menus may have gone since the last fill, and their texts' addresses
  // been reused: they are looked up anew.
  textByAddress_.Clear();
  texts_.clear();
  unused_.clear();
  rowOfText_.clear();
  const TTextSources sources = sources_ ? sources_() : TTextSources{};
  if (sources.Menus && sources.Roots.MainMenu && sources.Roots.Popups) {
    if (entryTextsStale_ || !entryTexts_.MadeFrom(*sources.Menus)) {
      entryTexts_.Build(*sources.Menus);
      ForgetStates();  // the numbers name other texts now
      listedSerial_ = 0;
    }
    entryTextsStale_ = false;
    conditionsIgnored_ ? FillFromDefinitions(sources) : FillReachable(sources);
    SettleStates();
    if (filter_ == TTextsFilter::Unused) FillUnused(sources);
  }
  Select();
}

// The rows still name texts by their numbers until the next fill.
void TTextsModel::MenusReplaced() { entryTextsStale_ = true; }

// The rows in the previews' order, as they are shown now. Each item's text
// is found by its entry's address in the numbers made at the load (or by
// its place in the previews' list, once found), and counted in small arrays
// by that number; the rows are made afterwards, once per text: no text is
// read or hashed, and no row touched, per item. Over the previews' list no
// item is read either: it knows what is reachable and what has a shortcut.
void TTextsModel::FillReachable(const TTextSources& sources) {
  const size_t count = static_cast<size_t>(entryTexts_.Count());
  places_.assign(count, 0);
  keyed_.assign(count, nullptr);
  firsts_.clear();
  const TPreviewIndex* index = sources.Roots.Index;
  if (index && index->Built()) {
    CountListedPlaces(*index);
  } else {
    WalkReachablePreviews(sources.Roots, [&](const TPreviewItem& item, const TPreviewPlace&) {
      CountTextPlace(static_cast<size_t>(entryTexts_.NumberOf(*item.Tag)), item.ShortCut() ? &item : nullptr);
      return true;
    });
  }
  rowOfText_.assign(places_.size(), -1);
  for (const int text : firsts_) {
    TRow& row = texts_[static_cast<size_t>(AddRow(text))];
    row.Places = places_[static_cast<size_t>(text)];
    if (const TPreviewItem* withKey = keyed_[static_cast<size_t>(text)]) row.ShortCut = withKey->ShortCut();
  }
}

void TTextsModel::CountListedPlaces(const TPreviewIndex& index) {
  if (listedSerial_ != index.Serial() || numberOfListed_.size() != index.Size()) {
    numberOfListed_.assign(index.Size(), -1);
    listedSerial_ = index.Serial();
  }
  for (int root = 0; root < index.Roots(); ++root) {
    index.ForEachReachable(root, [&](size_t listed) {
      const TPreviewIndex::TEntry& entry = index.At(listed);
      int& number = numberOfListed_[listed];
      if (number < 0) number = entryTexts_.NumberOf(*entry.Item->Tag);
      CountTextPlace(static_cast<size_t>(number), entry.HasShortCut ? entry.Item : nullptr);
      return true;
    });
  }
}

// One more place of text number `text`; `withKey` when the item has a shortcut.
void TTextsModel::CountTextPlace(size_t text, const TPreviewItem* withKey) {
  if (text >= places_.size()) {  // an entry of a model replaced since the load: grows the arrays
    places_.resize(text + 1, 0);
    keyed_.resize(text + 1, nullptr);
  }
  if (places_[text]++ == 0) firsts_.push_back(static_cast<int>(text));
  if (!keyed_[text]) keyed_[text] = withKey;
}

// Every entry the definitions reach, in the order a build meets them; the
// places are the built items, hidden ones too.
void TTextsModel::FillFromDefinitions(const TTextSources& sources) {
  for (const std::string& text : ReachableTexts(*sources.Menus)) AddRow(text);
  sources.Roots.ForEach([this](QWidget* root) {
    ForEachPreviewItem(root, [this](const TPreviewItem& item) {
      if (!item.Tag || item.ShowsAsSeparator()) return;
      const int found = RowOfText(item.Tag->Text);
      if (found < 0) return;
      CountPlace(found, item);
    });
  });
}

void TTextsModel::CountPlace(int row, const TPreviewItem& item) {
  TRow& text = texts_[static_cast<size_t>(row)];
  ++text.Places;
  if (!text.ShortCut) text.ShortCut = item.ShortCut();
}

// The states come from the table by the rule the previews follow: a text
// without a translation is untranslated, one translated as itself the same
// as its original. Each text is looked up once for a table and page: a fill
// after a plugin tick or a refresh of the previews looks nothing up again.
void TTextsModel::SettleStates() {
  if (statesPage_ != document_.CodePage()) ForgetStates();
  for (TRow& row : texts_) row.State = StateOfText(row.Text);
}

void TTextsModel::ForgetStates() {
  stateOfText_.clear();
  ForgetNames();
  numberedFrom_.reset();
  statesPage_ = document_.CodePage();
}

TTextState TTextsModel::StateOfText(int text) {
  const size_t at = static_cast<size_t>(text);
  if (at >= stateOfText_.size()) stateOfText_.resize(std::max<size_t>(at + 1, entryTexts_.Count()), 0);
  unsigned char& known = stateOfText_[at];
  if (known == 0) known = static_cast<unsigned char>(static_cast<int>(StateOf(entryTexts_.Text(text))) + 1);
  return static_cast<TTextState>(known - 1);
}

void TTextsModel::FillUnused(const TTextSources& sources) {
  if (!sources.Menus) return;
  const TTranslationTable& table = document_.Table();
  for (const int line : UnusedTranslationLines(table, ReachableTexts(*sources.Menus))) {
    TRow row;
    row.Text = entryTexts_.Intern(OriginalOfLine(table, line));
    row.State = StateOfText(row.Text);
    row.Problem = true;  // an unused line is a problem of its own
    unused_.push_back(std::move(row));
  }
}

int TTextsModel::AddRow(std::string_view original) { return AddRow(entryTexts_.Intern(original)); }

int TTextsModel::AddRow(int text) {
  if (static_cast<size_t>(text) >= rowOfText_.size()) rowOfText_.resize(static_cast<size_t>(text) + 1, -1);
  int& row = rowOfText_[static_cast<size_t>(text)];
  if (row >= 0) return row;
  row = static_cast<int>(texts_.size());
  texts_.emplace_back().Text = text;
  return row;
}

int TTextsModel::RowOfText(std::string_view original) const {
  const int text = entryTexts_.Find(original);
  return text >= 0 && static_cast<size_t>(text) < rowOfText_.size() ? rowOfText_[static_cast<size_t>(text)] : -1;
}

TTextState TTextsModel::StateOf(const std::string& original) const {
  const std::string translation = document_.GetTranslation(original);
  if (translation.empty()) return TTextState::Untranslated;
  return translation == original ? TTextState::SameAsOriginal : TTextState::Translated;
}

std::deque<TTextsModel::TRow>& TTextsModel::Base() { return filter_ == TTextsFilter::Unused ? unused_ : texts_; }
const std::deque<TTextsModel::TRow>& TTextsModel::Base() const {
  return filter_ == TTextsFilter::Unused ? unused_ : texts_;
}

bool TTextsModel::Passes(int base) const {
  const TRow& row = Base()[static_cast<size_t>(base)];
  if (filter_ == TTextsFilter::Untranslated && row.State != TTextState::Untranslated) return false;
  if (filter_ == TTextsFilter::WithProblems && !row.Problem) return false;
  if (filter_ == TTextsFilter::NewAndChanged && ChangeOf(row) == TTextChange::Unchanged) return false;
  return needle_.isEmpty() || MatchesText(row);
}

bool TTextsModel::MatchesText(const TRow& row) const {
  if (WithoutAccessKeys(ToDisplay(Original(row))).contains(needle_, Qt::CaseInsensitive)) return true;
  if (row.State == TTextState::Untranslated) return false;
  return WithoutAccessKeys(ToDisplay(document_.GetTranslation(Original(row)))).contains(needle_, Qt::CaseInsensitive);
}

void TTextsModel::Select() {
  shown_.clear();
  const int count = static_cast<int>(Base().size());
  for (int base = 0; base < count; ++base) {
    if (Passes(base)) shown_.push_back(base);
  }
  if (sortColumn_ < 0) return;
  // Each row's text once, not once per comparison.
  std::vector<QString> texts(Base().size());
  if (sortColumn_ != StateColumn && sortColumn_ != PlacesColumn) {
    for (const int base : shown_) texts[static_cast<size_t>(base)] = SortText(Base()[static_cast<size_t>(base)]);
  }
  std::stable_sort(shown_.begin(), shown_.end(), [&](int a, int b) {
    const bool byText = sortColumn_ != StateColumn && sortColumn_ != PlacesColumn;
    if (!byText) return Before(a, b);
    const int order = QString::localeAwareCompare(texts[static_cast<size_t>(a)], texts[static_cast<size_t>(b)]);
    return order != 0 && (sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0);
  });
}

void TTextsModel::sort(int column, Qt::SortOrder order) {
  const int chosen = column >= 0 && column < ColumnCount ? column : -1;
  if (chosen == sortColumn_ && order == sortOrder_) return;
  beginResetModel();
  sortColumn_ = chosen;
  sortOrder_ = order;
  Select();
  endResetModel();
}

bool TTextsModel::Before(int a, int b) const {
  if (sortColumn_ < 0) return a < b;
  const TRow& x = Base()[static_cast<size_t>(a)];
  const TRow& y = Base()[static_cast<size_t>(b)];
  int order = 0;
  if (sortColumn_ == StateColumn) {
    order = (x.Problem != y.Problem) ? (x.Problem ? -1 : 1) : static_cast<int>(x.State) - static_cast<int>(y.State);
  } else if (sortColumn_ == PlacesColumn) {
    order = x.Places - y.Places;
  } else {
    order = QString::localeAwareCompare(SortText(x), SortText(y));
  }
  if (order == 0) return a < b;
  return sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0;
}

QString TTextsModel::SortText(const TRow& row) const { return Display(row, sortColumn_).toString().remove(u'&'); }

// The table's rule decides which texts an answer touches: every original it
// takes for the same one (letter case, blanks at the ends). Only their
// states are looked up again, and only their rows follow.
void TTextsModel::TranslationChanged(const std::string& original) {
  const std::string_view changed = TrimView(original);
  const int page = document_.CodePage();
  const bool unusedShown = filter_ == TTextsFilter::Unused;
  for (size_t text = 0; text < stateOfText_.size(); ++text) {
    if (stateOfText_[text] == 0) continue;
    const int number = static_cast<int>(text);
    if (!SameName(TrimView(entryTexts_.Text(number)), changed, page)) continue;
    stateOfText_[text] = 0;
    const int row = text < rowOfText_.size() ? rowOfText_[text] : -1;
    if (row < 0) continue;
    texts_[static_cast<size_t>(row)].State = StateOfText(number);
    if (!unusedShown) Follow(row);
  }
  for (size_t i = 0; i < unused_.size(); ++i) {
    TRow& row = unused_[i];
    if (!SameName(TrimView(Original(row)), changed, page)) continue;
    row.State = StateOfText(row.Text);
    if (unusedShown) Follow(static_cast<int>(i));
  }
}

void TTextsModel::Follow(int base) {
  // Sorted by a text the answer may have changed, the row is looked for, not bisected for.
  auto at = sortColumn_ < 0 ? std::lower_bound(shown_.begin(), shown_.end(), base)
                            : std::find(shown_.begin(), shown_.end(), base);
  const bool was = at != shown_.end() && *at == base;
  if (!was && sortColumn_ >= 0) {
    at = std::lower_bound(shown_.begin(), shown_.end(), base, [this](int a, int b) { return Before(a, b); });
  }
  const int row = static_cast<int>(at - shown_.begin());
  const bool now = Passes(base);
  if (was && now) {
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
  } else if (was) {
    beginRemoveRows({}, row, row);
    shown_.erase(at);
    endRemoveRows();
  } else if (now) {
    beginInsertRows({}, row, row);
    shown_.insert(at, base);
    endInsertRows();
  }
}

void TTextsModel::SetProblems(const TSharedProblems& problems) {
  static const std::vector<TMenuProblem> none;
  // The problems shown, set again after a refill: their texts' numbers are
  // known from the last call.
  const bool numbered = problems && numberedFrom_.lock() == problems;
  if (!numbered) numbersOfTexts_.clear();
  numberedFrom_ = problems;
  // Menu checks name originals as the items spell them; the language
  // file's checks name the lines' originals, found by the table's rule.
  std::unordered_set<std::string> byName;
  std::vector<char> problem(texts_.size(), 0);
  const int page = document_.CodePage();
  size_t next = 0;  // in numbersOfTexts_
  for (const TMenuProblem& found : problems ? *problems : none) {
    if (found.Check == kUnusedTranslation) continue;  // no reachable text by definition
    for (const std::string_view text : found.Texts) {
      int number = numbered ? numbersOfTexts_[next++] : -1;
      if (number >= 0) {
        RememberAddress(text, number, !found.OwnTexts);
      } else {
        number = NumberOfProblemText(text, !found.OwnTexts);
      }
      if (!numbered) numbersOfTexts_.push_back(number);
      if (const int row = RowOfNumber(number); row >= 0) {
        problem[static_cast<size_t>(row)] = 1;
      } else {
        byName.insert(NameKey(TrimView(text), page));
      }
    }
  }
  for (const std::string& name : byName) {
    const auto [first, last] = TextsNamed(page).equal_range(name);
    for (auto text = first; text != last; ++text) {
      if (const int row = RowOfNumber(text->second); row >= 0) problem[static_cast<size_t>(row)] = 1;
    }
  }
  std::vector<int> changed;
  for (size_t i = 0; i < texts_.size(); ++i) {
    if (texts_[i].Problem == static_cast<bool>(problem[i])) continue;
    texts_[i].Problem = problem[i];
    changed.push_back(static_cast<int>(i));
  }
  if (filter_ != TTextsFilter::Unused) FollowAll(changed);
}

void TTextsModel::ForgetNames() {
  textsByName_.clear();
  namedTexts_ = 0;
}

// Named once per numbering and page, and then as more texts get numbers:
// naming every row again at each plugin tick cost more than its checks.
const std::unordered_multimap<std::string, int>& TTextsModel::TextsNamed(int page) {
  if (page != namesPage_) ForgetNames();
  namesPage_ = page;
  for (; namedTexts_ < entryTexts_.Count(); ++namedTexts_) {
    textsByName_.emplace(NameKey(TrimView(entryTexts_.Text(namedTexts_)), page), namedTexts_);
  }
  return textsByName_;
}

// A text the menus own lies where it lay while its rows are shown: found
// once by its bytes, its number is found again by its address, with nothing
// read or hashed. Hashing each text of tens of thousands of problems cost
// more than the rest of showing them.
int TTextsModel::NumberOfProblemText(std::string_view text, bool menusOwnIt) {
  if (!menusOwnIt || text.empty()) return entryTexts_.Find(text);
  const TKnownText* known = textByAddress_.Find(text.data());
  if (known && known->Size == text.size()) return known->Number;
  const int number = entryTexts_.Find(text);
  RememberAddress(text, number, menusOwnIt);
  return number;
}

void TTextsModel::RememberAddress(std::string_view text, int number, bool menusOwnIt) {
  if (menusOwnIt && !text.empty() && number >= 0) textByAddress_.Emplace(text.data(), {text.size(), number});
}

int TTextsModel::RowOfNumber(int number) const {
  const size_t at = static_cast<size_t>(number);
  return number >= 0 && at < rowOfText_.size() ? rowOfText_[at] : -1;
}

void TTextsModel::FollowAll(const std::vector<int>& bases) {
  if (bases.empty()) return;
  // A refill marks many rows at once: one change over the rows that stay,
  // found through one reverse look-up instead of a search per row.
  std::vector<int> rowOfBase(Base().size(), -1);
  for (size_t row = 0; row < shown_.size(); ++row) rowOfBase[static_cast<size_t>(shown_[row])] = static_cast<int>(row);
  std::vector<int> moving;
  int first = -1;
  int last = -1;
  for (const int base : bases) {
    const int row = rowOfBase[static_cast<size_t>(base)];
    if (row < 0 || !Passes(base)) {
      moving.push_back(base);
      continue;
    }
    first = first < 0 ? row : std::min(first, row);
    last = std::max(last, row);
  }
  if (first >= 0) emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
  for (const int base : moving) Follow(base);
}

const TTextsModel::TRow& TTextsModel::RowAt(int row) const {
  return Base()[static_cast<size_t>(shown_[static_cast<size_t>(row)])];
}

const std::string& TTextsModel::OriginalAt(int row) const { return Original(RowAt(row)); }
TTextState TTextsModel::StateAt(int row) const { return RowAt(row).State; }
bool TTextsModel::HasProblemAt(int row) const { return RowAt(row).Problem; }

std::string TTextsModel::CaptionAt(int row) const {
  const std::string& original = OriginalAt(row);
  std::string translation = document_.GetTranslation(original);
  return translation.empty() ? original : translation;
}

std::vector<QString> TTextsModel::PathsAt(int row) const {
  const TTextSources sources = sources_();
  if (!sources.Roots.MainMenu || !sources.Roots.Popups) return {};
  return PathsOfText(sources.Roots, OriginalAt(row));
}

TPreviewItem* TTextsModel::FirstItemAt(int row) const {
  const TTextSources sources = sources_();
  if (!sources.Roots.MainMenu || !sources.Roots.Popups) return nullptr;
  const std::string& original = OriginalAt(row);
  for (TPreviewItem* item : ItemsInOrder(sources.Roots)) {
    if (item->Tag->Text == original) return item;
  }
  return nullptr;
}

int TTextsModel::RowOf(std::string_view original) const {
  for (size_t row = 0; row < shown_.size(); ++row) {
    if (Original(Base()[static_cast<size_t>(shown_[row])]) == original) return static_cast<int>(row);
  }
  return -1;
}

int TTextsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TTextsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TTextsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const TRow& row = RowAt(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      // The state shows as its icon; its words are the tip and what a screen reader says.
      return column == StateColumn ? QVariant() : Display(row, column);
    case Qt::AccessibleTextRole:
      return column == StateColumn ? Display(row, column) : QVariant();
    case Qt::EditRole:
      return column == TranslationColumn ? ToDisplay(CaptionAt(index.row())) : Display(row, column);
    case Qt::DecorationRole:
      if (column != StateColumn) return {};
      if (row.Problem) return problemIcon_;
      if (row.State == TTextState::Untranslated && ChangeOf(row) != TTextChange::Unchanged) {
        return ChangeOf(row) == TTextChange::New ? newIcon_ : changedIcon_;
      }
      if (row.State == TTextState::Untranslated) return untranslatedIcon_;
      return row.State == TTextState::SameAsOriginal ? sameIcon_ : translatedIcon_;
    case Qt::ToolTipRole:
      if (column == StateColumn) return Display(row, column);
      return column == PlacesColumn || column == OriginalColumn ? PlacesTip(row) : QVariant();
    case Qt::TextAlignmentRole:
      return column == PlacesColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
      return {};
  }
}

QVariant TTextsModel::Display(const TRow& row, int column) const {
  switch (column) {
    case OriginalColumn:
      return ToDisplay(Original(row));
    case TranslationColumn:
      return row.State == TTextState::Untranslated ? QString() : ToDisplay(document_.GetTranslation(Original(row)));
    case StateColumn:
      return StateColumnText(row);
    case PlacesColumn:
      return row.Places;
    case ShortCutColumn:
      return row.ShortCut ? QString::fromStdString(ShortCutToText(*row.ShortCut)) : QString();
    case ReferenceColumn:
      return reference_ ? reference_(Original(row)) : QString();
    default:
      return {};
  }
}

QString TTextsModel::StateColumnText(const TRow& row) const {
  if (filter_ == TTextsFilter::Unused) {
    const auto successor = successors_.find(NameKey(TrimView(Original(row)), document_.Table().CodePage()));
    if (successor != successors_.end()) return tr("replaced by \u201C%1\u201D").arg(ToDisplay(successor->second));
  }
  if (!row.Problem && row.State == TTextState::Untranslated) {
    if (ChangeOf(row) == TTextChange::New) return tr("new");
    if (ChangeOf(row) == TTextChange::Changed) return tr("changed");
  }
  return StateText(row.State, row.Problem);
}

// Paths are looked for when the tip is shown: a hundred thousand rows would
// cost a walk each.
QString TTextsModel::PlacesTip(const TRow& row) const {
  if (row.Places == 0) {
    return filter_ == TTextsFilter::Unused ? tr("No menu text uses this translation.")
                                           : tr("Hidden under the plugin ticks.");
  }
  const TTextSources sources = sources_();
  QStringList lines;
  if (sources.Roots.MainMenu && sources.Roots.Popups) {
    for (QString& path : PathsOfText(sources.Roots, Original(row))) lines.append(std::move(path));
  }
  const qsizetype hidden = row.Places - lines.size();
  if (hidden > 0) lines.append(tr("+ %n hidden under the plugin ticks", nullptr, static_cast<int>(hidden)));
  return lines.join(QLatin1Char('\n'));
}

void TTextsModel::SetReference(std::function<QString(const std::string& original)> reference) {
  reference_ = std::move(reference);
  if (rowCount() > 0) emit dataChanged(index(0, ReferenceColumn), index(rowCount() - 1, ReferenceColumn));
}

QVariant TTextsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The title is also the tooltip: a narrow column may show it cut, and
  // then from its first letter on, never from its middle.
  if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
  }
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
    return QAbstractTableModel::headerData(section, orientation, role);
  static const char* const titles[ColumnCount] = {QT_TR_NOOP("Original"), QT_TR_NOOP("Translation"),
                                                  QT_TR_NOOP("State"),    QT_TR_NOOP("Places"),
                                                  QT_TR_NOOP("Shortcut"), QT_TR_NOOP("Reference")};
  if (section < 0 || section >= ColumnCount) return {};
  return tr(titles[section]);
}

Qt::ItemFlags TTextsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == TranslationColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

}  // namespace glossmith
