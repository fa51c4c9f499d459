#pragma once
// A glossary: the approved translations of terms, read from CSV here and
// from TBX (glossary_tbx.h). GUI-free; faults are codes the window words.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glossmith {

struct TGlossaryEntry {
  std::u16string Term;
  // Each approved translation; one ending in "*" is a stem. The term itself
  // among them (written alike, letter case too) makes it a term not to
  // translate.
  std::vector<std::u16string> Translations;
  std::u16string Note;
};

struct TGlossary {
  std::vector<TGlossaryEntry> Entries;  // one per term (letter case aside), in the file's order
  // Kept by AddApproved: each entry by its term, letter case aside; the
  // term's words (case folded) per entry; the entries by their term's first
  // word, so finding the terms of a text costs its words, not the glossary.
  std::unordered_map<std::u16string, size_t> EntryOfFoldedTerm;
  std::vector<std::vector<std::u16string>> TermWords;
  std::unordered_map<std::u16string, std::vector<size_t>> EntriesByFirstWord;
};

enum class TGlossaryFault {
  None,
  NotUtf8,        // the bytes are no UTF-8
  UnclosedQuote,  // CSV: a quoted field runs to the end of the file
  StrayQuote,     // CSV: a quote inside an unquoted field, or text after a closing one
  MissingColumn,  // CSV: a row with a term and no translation
  NotXml,         // TBX: the XML is broken
  NotTbx,         // TBX: no martif element at the top
  NoTerms,        // nothing approved in the whole file
};

struct TGlossaryRead {
  TGlossary Glossary;
  TGlossaryFault Fault = TGlossaryFault::None;
  int Line = 0;  // where the fault is, from 1; 0 when it has no place
};

// Adds `translation` (and the note, if the entry has none yet) to the entry
// of `term`, made at the end when the glossary has none. Blank terms and
// translations are left out.
void AddApproved(TGlossary& glossary, std::u16string_view term, std::u16string_view translation,
                 std::u16string_view note);

// CSV in UTF-8 (a byte order mark allowed) with RFC 4180 quoting: one row per
// approved translation, "term,translation[,note]"; a first row
// "term,translation..." is a header. Blank rows are skipped.
TGlossaryRead ReadCsvGlossary(std::string_view bytes);

// Whether `bytes` look like XML (TBX) rather than CSV: "<" first after a byte
// order mark and blanks.
bool LooksLikeXml(std::string_view bytes);

}  // namespace glossmith
