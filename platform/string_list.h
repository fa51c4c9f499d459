#pragma once
// An ordered list of 8-bit lines with name-value operations:
// a line "name=value" has as name the text before its first '='.
// Lookups find the FIRST line whose name matches, ignoring letter case; lines
// without '=' are never found. A hash index keeps lookups O(1) on large lists;
// it is rebuilt lazily after edits that may change which line comes first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/code_pages.h"

namespace glossmith {

class TStringList {
 public:
  enum class NameMatch {
    Exact,              // names compare whole, letter case ignored
    IgnoreOuterBlanks,  // and blanks/control characters at both ends ignored
  };

  explicit TStringList(NameMatch match = NameMatch::Exact) : match_(match) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
  const std::vector<std::string>& Lines() const { return lines_; }

  int Add(std::string line);
  void Put(int i, std::string line);
  void Delete(int i);
  // Puts a line before line i (i == Count() appends).
  void Insert(int i, std::string line);
  void Clear();
  void Assign(std::vector<std::string> lines);

  // Index of the first line with '=' whose name matches, or -1.
  int IndexOfName(std::string_view name) const;
  // The value of the first matching line ("" when none).
  std::string Value(std::string_view name) const;
  // Non-empty value: replace the first matching line by name=value in place,
  // or append it. Empty value: delete the first matching line, if any.
  void SetValue(std::string_view name, std::string_view value);
  // Text before the first '=' of line i, "" when it has none.
  std::string Names(int i) const;

  // The code page the names are in (1252 until set): in a double-byte page a
  // trail byte never folds as a letter. Re-indexes the names.
  void SetCodePage(int number);
  int CodePage() const { return codePage_; }

  // Reads the whole file and replaces the lines (throws EFOpenError).
  void LoadFromFile(const std::string& fileName);

  // Changes with every edit, so that callers can tell cheaply whether what
  // they derived from the lines is still current. Unique across all lists:
  // two lists (or one list at two times) with the same version hold the
  // same lines, also after a whole list was assigned over another.
  std::uint64_t Version() const { return version_; }

 private:
  std::string_view MatchPart(std::string_view name) const;
  std::string KeyOfName(std::string_view name) const;
  std::optional<std::string> KeyOfLine(const std::string& line) const;
  bool NamesMatch(std::string_view lineName, std::string_view asked) const;
  int ScanForName(std::string_view name) const;
  void IndexLine(size_t i) const;
  void EnsureIndex() const;

  NameMatch match_;
  int codePage_ = kWesternCodePage;
  std::vector<std::string> lines_;
  mutable std::unordered_map<std::string, size_t> index_;
  mutable bool indexValid_ = false;
  std::uint64_t version_ = 0;
};

// Splits text into lines: CR, LF and CR LF each end a line (LF CR ends two);
// a NUL byte ends the text; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

}  // namespace glossmith
