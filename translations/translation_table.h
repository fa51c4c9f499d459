#pragma once
// The translation table: the language file's lines in memory. Lines
// "original=translation" map a menu text to its caption; every other line
// passes through untouched. Originals match ignoring letter case and the
// blanks/control characters at both ends; the first matching line wins.
// The lines change only through the operations below, so that every edit
// counts as an unsaved change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"

namespace glossmith {

// One change of the table's lines, enough to take it back or make it again.
struct TTableEdit {
  int Index = -1;                     // the line changed, added or removed
  std::optional<std::string> Before;  // none: the line was added
  std::optional<std::string> After;   // none: the line was removed

  bool ChangesNothing() const { return Before == After; }
};

class TTranslationTable {
 public:
  TTranslationTable() : lines_(TStringList::NameMatch::IgnoreOuterBlanks) {}

  // The lines, to read.
  const TStringList& Translations() const { return lines_; }

  std::string GetTranslation(std::string_view original) const;
  void SetTranslation(std::string_view original, std::string_view translation);
  void DeleteTranslation(std::string_view original);
  // SetTranslation (empty: DeleteTranslation), telling what changed.
  TTableEdit ChangeTranslation(std::string_view original, std::string_view translation);
  void RevertEdit(const TTableEdit& edit);
  void ReapplyEdit(const TTableEdit& edit);
  void NormalizeTranslations();
  // Removes every line: an edit like any other when there were some.
  void ClearTranslations();
  // False (table untouched) when nothing of that name exists. Throws
  // ENotRegularFileError for a folder, device or pipe, and EFOpenError when
  // the file cannot be read; the table stays as it was.
  bool LoadTranslations(const std::string& fileName);
  // Replaces every line, as loading a file holding them does: nothing is
  // unsaved afterwards (a save still ends lines as the file last loaded did).
  void LoadLines(std::vector<std::string> lines);
  // Normalises, then replaces the file safely: on any failure the file on
  // disk stays as it was. Throws EFCreateError or EWriteError. Lines end as
  // in the file last loaded (LF when its first line break was LF alone),
  // else with CR LF.
  void SaveTranslations(const std::string& fileName);
  // The bytes a save writes (after its normalising).
  std::string FileText() const;

  // Where reading the file last loaded stopped at a NUL byte: the 1-based
  // line holding it, and how many bytes from it on were not read (a save
  // writes the lines read alone). None when the file held no NUL.
  struct TNulCut {
    int Line = 0;
    std::uint64_t BytesNotRead = 0;
  };
  const std::optional<TNulCut>& CutAtNul() const { return cutAtNul_; }

  // The code page of the language file (1252 until set): in a double-byte
  // page originals differing in a trail byte are never one original.
  void SetCodePage(int number) { lines_.SetCodePage(number); }
  int CodePage() const { return lines_.CodePage(); }

  // True after an edit that has not been saved (or loaded over) yet.
  bool Modified() const { return modified_; }

 private:
  TStringList lines_;
  bool modified_ = false;
  const char* lineBreak_ = "\r\n";
  std::optional<TNulCut> cutAtNul_;
};

}  // namespace glossmith
