#include "platform/string_list.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "platform/files.h"
#include "platform/line_cursor.h"
#include "platform/name_compare.h"
#include "platform/text.h"

namespace glossmith {

namespace {
// The name of a line, or nullopt-like flag when it holds no '='.
bool LineName(std::string_view line, std::string_view& name) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  name = line.substr(0, eq);
  return true;
}

// Drawn from one counter for all lists, so that equal versions mean equal
// lines even across copies and assignments of whole lists.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

size_t CheckedIndex(int i, size_t count) {
  if (i < 0 || static_cast<size_t>(i) >= count) throw std::out_of_range("TStringList index out of range");
  return static_cast<size_t>(i);
}
}  // namespace

std::string_view TStringList::MatchPart(std::string_view name) const {
  return match_ == NameMatch::IgnoreOuterBlanks ? TrimView(name) : name;
}

std::string TStringList::KeyOfName(std::string_view name) const { return NameKey(MatchPart(name), codePage_); }

bool TStringList::NamesMatch(std::string_view lineName, std::string_view asked) const {
  return SameName(MatchPart(lineName), MatchPart(asked), codePage_);
}

int TStringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  version_ = NextVersion();
  if (indexValid_) IndexLine(lines_.size() - 1);
  return Count() - 1;
}

// The index key of a line, or none for a line without '='.
std::optional<std::string> TStringList::KeyOfLine(const std::string& line) const {
  std::string_view name;
  if (!LineName(line, name)) return std::nullopt;
  return KeyOfName(name);
}

void TStringList::Put(int i, std::string line) {
  const size_t at = CheckedIndex(i, lines_.size());
  // A line replaced by one of the same name (a translation changed in place)
  // leaves every lookup as it was.
  if (indexValid_ && KeyOfLine(lines_[at]) != KeyOfLine(line)) indexValid_ = false;
  lines_[at] = std::move(line);
  version_ = NextVersion();
}

void TStringList::Delete(int i) {
  const size_t at = CheckedIndex(i, lines_.size());
  // The last line goes from the index alone: no line after it moves, and an
  // earlier line of its name would be the one indexed.
  if (indexValid_ && at + 1 == lines_.size()) {
    if (const auto key = KeyOfLine(lines_[at])) {
      const auto found = index_.find(*key);
      if (found != index_.end() && found->second == at) index_.erase(found);
    }
  } else {
    indexValid_ = false;
  }
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
  version_ = NextVersion();
}

void TStringList::Insert(int i, std::string line) {
  if (i < 0 || i > Count()) throw std::out_of_range("TStringList index out of range");
  if (i == Count()) {
    Add(std::move(line));
    return;
  }
  lines_.insert(lines_.begin() + i, std::move(line));
  indexValid_ = false;
  version_ = NextVersion();
}

void TStringList::Clear() {
  lines_.clear();
  index_.clear();
  indexValid_ = false;
  version_ = NextVersion();
}

void TStringList::Assign(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  index_.clear();
  indexValid_ = false;
  version_ = NextVersion();
}

void TStringList::SetCodePage(int number) {
  if (number == codePage_) return;
  codePage_ = number;
  index_.clear();
  indexValid_ = false;
  version_ = NextVersion();  // lookups may now find other lines
}

void TStringList::IndexLine(size_t i) const {
  std::string_view name;
  if (LineName(lines_[i], name)) index_.try_emplace(KeyOfName(name), i);
}

void TStringList::EnsureIndex() const {
  if (indexValid_) return;
  index_.clear();
  index_.reserve(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) IndexLine(i);
  indexValid_ = true;
}

int TStringList::ScanForName(std::string_view name) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view lineName;
    if (LineName(lines_[i], lineName) && NamesMatch(lineName, name)) return static_cast<int>(i);
  }
  return -1;
}

int TStringList::IndexOfName(std::string_view name) const {
  if (!NameKeyIsExact(codePage_)) return ScanForName(name);
  EnsureIndex();
  // The key goes into a buffer kept per thread: building the previews looks
  // up every item's text, and a key of its own each cost an allocation.
  thread_local std::string key;
  NameKeyInto(MatchPart(name), codePage_, key);
  const auto found = index_.find(key);
  return found == index_.end() ? -1 : static_cast<int>(found->second);
}

std::string TStringList::Value(std::string_view name) const {
  const int i = IndexOfName(name);
  if (i < 0) return {};
  const std::string& line = lines_[static_cast<size_t>(i)];
  if (match_ == NameMatch::IgnoreOuterBlanks) return line.substr(line.find('=') + 1);
  return CopyFrom(line, static_cast<long long>(name.size()) + 2);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line;
  line.reserve(name.size() + 1 + value.size());
  line.append(name).append("=").append(value);
  if (i < 0) {
    Add(std::move(line));
  } else {
    // Same name (up to letter case), so the line keeps its place in the index.
    lines_[static_cast<size_t>(i)] = std::move(line);
    version_ = NextVersion();
  }
}

std::string TStringList::Names(int i) const {
  std::string_view name;
  return LineName((*this)[i], name) ? std::string(name) : std::string();
}

void TStringList::LoadFromFile(const std::string& fileName) { Assign(SplitLines(ReadFileBytes(fileName))); }

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  TLineCursor cursor(bytes);
  std::string_view line;
  while (cursor.Next(line)) lines.emplace_back(line);
  return lines;
}

}  // namespace glossmith
