#include "translations/translation_table.h"

#include "platform/files.h"
#include "platform/safe_save.h"
#include "platform/text.h"

namespace glossmith {

namespace {

// "original=translation" with the blanks around both parts removed. False for
// a line without '=' and for one that is tidy already; either stays as it is.
bool NormalizedLine(const std::string& line, std::string& normalized) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  // Most lines are tidy, which the bytes at the ends of both parts tell.
  const bool tidyOriginal = eq == 0 || (!IsTrimmable(line.front()) && !IsTrimmable(line[eq - 1]));
  const bool tidyTranslation = eq + 1 == line.size() || (!IsTrimmable(line[eq + 1]) && !IsTrimmable(line.back()));
  if (tidyOriginal && tidyTranslation) return false;
  const std::string_view text(line);
  normalized.assign(TrimView(text.substr(0, eq))).append(1, '=').append(TrimView(text.substr(eq + 1)));
  return true;
}

std::string FileText(const TStringList& lines, std::string_view lineBreak) {
  size_t size = 0;
  for (const std::string& line : lines.Lines()) size += line.size() + lineBreak.size();
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines.Lines()) text.append(line).append(lineBreak);
  return text;
}

// A file whose lines end in LF alone is written back so, or every line would
// change in version control; anything else gets CR LF. The first line break
// of the text as read decides (a NUL byte ends the text).
std::optional<TTranslationTable::TNulCut> NulCutOf(std::string_view bytes) {
  const size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  const std::string_view read = bytes.substr(0, nul);
  int line = static_cast<int>(SplitLines(read).size());
  if (read.empty() || read.back() == '\n' || read.back() == '\r') ++line;
  return TTranslationTable::TNulCut{line, bytes.size() - nul};
}

const char* LineBreakOf(std::string_view bytes) {
  const size_t end = bytes.find('\0');
  const size_t first = bytes.substr(0, end).find_first_of("\r\n");
  return first != std::string_view::npos && bytes[first] == '\n' ? "\n" : "\r\n";
}

}  // namespace

std::string TTranslationTable::GetTranslation(std::string_view original) const { return lines_.Value(original); }

void TTranslationTable::SetTranslation(std::string_view original, std::string_view translation) {
  if (translation.empty()) {
    DeleteTranslation(original);
    return;
  }
  // Storing what is already there (a cancelled box on a translated item)
  // leaves the table unchanged and nothing to save.
  const int found = lines_.IndexOfName(original);
  if (found >= 0) {
    const std::string& line = lines_[found];
    if (line.size() == original.size() + 1 + translation.size() && line.compare(0, original.size(), original) == 0 &&
        line.compare(original.size() + 1, std::string::npos, translation) == 0) {
      return;
    }
  }
  lines_.SetValue(original, translation);
  modified_ = true;
}

void TTranslationTable::DeleteTranslation(std::string_view original) {
  const int found = lines_.IndexOfName(original);
  if (found < 0) return;
  lines_.Delete(found);
  modified_ = true;
}

TTableEdit TTranslationTable::ChangeTranslation(std::string_view original, std::string_view translation) {
  TTableEdit edit;
  edit.Index = lines_.IndexOfName(original);
  if (edit.Index >= 0) edit.Before = lines_[edit.Index];
  SetTranslation(original, translation);
  if (edit.Index < 0) {
    if (!translation.empty()) {
      edit.Index = lines_.Count() - 1;
      edit.After = lines_[edit.Index];
    }
  } else if (!translation.empty()) {
    edit.After = lines_[edit.Index];
  }
  return edit;
}

namespace {
// Turns the lines from `from` into `to` at `index`.
void ReplaceLine(TStringList& lines, int index, const std::optional<std::string>& from,
                 const std::optional<std::string>& to) {
  if (from == to) return;
  if (from && to) {
    lines.Put(index, *to);
  } else if (from) {
    lines.Delete(index);
  } else {
    lines.Insert(index, *to);
  }
}
}  // namespace

void TTranslationTable::RevertEdit(const TTableEdit& edit) {
  ReplaceLine(lines_, edit.Index, edit.After, edit.Before);
  if (!edit.ChangesNothing()) modified_ = true;
}

void TTranslationTable::ReapplyEdit(const TTableEdit& edit) {
  ReplaceLine(lines_, edit.Index, edit.Before, edit.After);
  if (!edit.ChangesNothing()) modified_ = true;
}

void TTranslationTable::ClearTranslations() {
  if (lines_.Count() == 0) return;
  lines_.Clear();
  modified_ = true;
}

void TTranslationTable::NormalizeTranslations() {
  std::string normalized;
  for (int i = 0; i < lines_.Count(); ++i) {
    // Only changed lines are put back, so a tidy table keeps its name index.
    if (NormalizedLine(lines_[i], normalized)) lines_.Put(i, normalized);
  }
}

bool TTranslationTable::LoadTranslations(const std::string& fileName) {
  if (FileKindOf(fileName) == TFileKind::Missing) {
    lineBreak_ = "\r\n";  // the table will make a new file
    cutAtNul_.reset();
    return false;
  }
  const std::string bytes = ReadFileBytes(fileName);  // whole, before replacing anything
  LoadLines(SplitLines(bytes));
  lineBreak_ = LineBreakOf(bytes);
  cutAtNul_ = NulCutOf(bytes);
  return true;
}

void TTranslationTable::LoadLines(std::vector<std::string> lines) {
  lines_.Assign(std::move(lines));
  modified_ = false;
}

void TTranslationTable::SaveTranslations(const std::string& fileName) {
  NormalizeTranslations();
  SaveFileSafely(fileName, FileText());
  modified_ = false;
}

std::string TTranslationTable::FileText() const { return glossmith::FileText(lines_, lineBreak_); }

}  // namespace glossmith
