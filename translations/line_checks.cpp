/*
 * Finds translations that disagree and lines that are not used, by looking at the table's lines
 * without changing them. Both checks first map a line to the one its original resolves to through
 * UsedLineFor, so repeated originals are judged by the line the table really uses. Results are
 * line indexes and hold only until the table's lines change.
 */
#include "translations/line_checks.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/text.h"
#include "translations/same_text.h"

namespace glossmith {

namespace {

bool HoldsTranslation(const std::string& line) { return line.find('=') != std::string::npos; }

// Meant for lines that pass HoldsTranslation; without '=' the whole line would come back as its
// translation.
std::string_view TranslationOfLine(const std::string& line) {
  return TrimView(std::string_view(line).substr(line.find('=') + 1));
}

// The line the table uses for line i's original: i itself unless an
// earlier line has the same original.
int UsedLineFor(const TStringList& lines, int i) { return lines.IndexOfName(lines.Names(i)); }

}  // namespace

std::string OriginalOfLine(const TTranslationTable& table, int line) {
  return std::string(TrimView(table.Translations().Names(line)));
}

std::vector<std::vector<int>> InconsistentTranslationLines(const TTranslationTable& table, int codePage) {
  const TStringList& lines = table.Translations();
  std::unordered_map<std::string, size_t> groupOf;  // by the originals' same-text key
  std::vector<std::vector<int>> groups;
  for (int i = 0; i < lines.Count(); ++i) {
    if (!HoldsTranslation(lines[i]) || TranslationOfLine(lines[i]).empty() || UsedLineFor(lines, i) != i) continue;
    // The current group count is the index a new group will get, so it is stored before the group
    // is added.
    const auto [entry, added] = groupOf.try_emplace(SameTextKey(lines.Names(i), codePage), groups.size());
    if (added) groups.emplace_back();
    groups[entry->second].push_back(i);
  }
  std::vector<std::vector<int>> inconsistent;
  for (std::vector<int>& group : groups) {
    // Comparing with the first translation is enough: if all equal it, they equal each other.
    const std::string first = SameTextKey(TranslationOfLine(lines[group.front()]), codePage);
    for (const int line : group) {
      if (SameTextKey(TranslationOfLine(lines[line]), codePage) != first) {
        // The move takes away the lines the inner loop is walking, so the break has to follow at
        // once.
        inconsistent.push_back(std::move(group));
        break;
      }
    }
  }
  return inconsistent;
}

std::vector<int> UnusedTranslationLines(const TTranslationTable& table, const std::vector<std::string>& usedTexts) {
  const TStringList& lines = table.Translations();
  std::unordered_set<int> used;
  for (const std::string& text : usedTexts) used.insert(lines.IndexOfName(text));
  std::vector<int> unused;
  for (int i = 0; i < lines.Count(); ++i) {
    if (HoldsTranslation(lines[i]) && !used.contains(UsedLineFor(lines, i))) unused.push_back(i);
  }
  return unused;
}

}  // namespace glossmith
