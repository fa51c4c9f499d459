/*
 * Turns the bytes of a CSV glossary into a TGlossary. The text is decoded whole, TCsvRows then
 * hands out one row of fields at a time, and AddApproved, which the TBX reader calls too, files
 * each translation under its term. AddApproved keeps the entries and their three indexes in step,
 * so entries have to go in through it. A fault ends the reading: the result then has its code and
 * line but none of the entries read so far.
 */
#include "glossary.h"

#include <algorithm>

#include "caption_words.h"
#include "platform/case_folding.h"
#include "platform/system_codec.h"

namespace glossmith {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

// Splits CSV text into rows of fields, RFC 4180: fields between commas,
// quoted ones may hold commas, line breaks and doubled quotes.
class TCsvRows {
 public:
  explicit TCsvRows(std::u16string_view text) : text_(text) {}

  // The next row, false at the end or at a fault.
  bool Next(std::vector<std::u16string>& fields) {
    fields.clear();
    // A line break at the end of the text starts no extra row. The fault stays None here, which is
    // how a caller tells the end from a failure.
    if (pos_ >= text_.size()) return false;
    rowLine_ = line_;
    for (;;) {
      std::u16string field;
      if (!Field(field)) return false;
      fields.push_back(std::move(field));
      if (pos_ >= text_.size()) return true;
      const char16_t separator = text_[pos_++];
      // After a comma another field is due, even an empty one: "a," at the end of the text gives
      // "a" and "".
      if (separator == u',') continue;
      // "\r\n" is one break. Left in place, the "\n" would be read as a row of its own and put the
      // line count one too far.
      if (separator == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
      ++line_;
      return true;
    }
  }

  TGlossaryFault Fault() const { return fault_; }
  int RowLine() const { return rowLine_; }
  int FaultLine() const { return faultLine_; }

 private:
  static bool EndsField(char16_t c) { return c == u',' || c == u'\n' || c == u'\r'; }

  bool Fail(TGlossaryFault fault, int line) {
    fault_ = fault;
    faultLine_ = line;
    return false;
  }

  // Stops at the separator without consuming it; Next takes it and decides whether the row goes
  // on.
  bool Field(std::u16string& field) {
    if (pos_ < text_.size() && text_[pos_] == u'"') return QuotedField(field);
    while (pos_ < text_.size() && !EndsField(text_[pos_])) {
      // Quoting has to begin with the field's first character, so both 5" disk and a blank before
      // an opening quote are faults.
      if (text_[pos_] == u'"') return Fail(TGlossaryFault::StrayQuote, line_);
      field += text_[pos_++];
    }
    return true;
  }

  bool QuotedField(std::u16string& field) {
    // An unclosed quote is noticed only at the end of the text, so the line it opened on is kept
    // for the report.
    const int opened = line_;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) return Fail(TGlossaryFault::UnclosedQuote, opened);
      const char16_t c = text_[pos_++];
      if (c == u'"') {
        // A doubled quote stands for one: "a ""b""" in quotes gives a "b".
        if (pos_ < text_.size() && text_[pos_] == u'"') {
          field += u'"';
          ++pos_;
          continue;
        }
        if (pos_ < text_.size() && !EndsField(text_[pos_])) return Fail(TGlossaryFault::StrayQuote, line_);
        return true;
      }
      if (c == u'\n') ++line_;
      field += c;
    }
  }

  std::u16string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int rowLine_ = 1;
  int faultLine_ = 0;
  TGlossaryFault fault_ = TGlossaryFault::None;
};

bool IsBlankRow(const std::vector<std::u16string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::u16string& field) { return Trimmed(field).empty(); });
}

bool IsHeader(const std::vector<std::u16string>& fields) {
  return fields.size() >= 2 && FoldCase(Trimmed(fields[0])) == u"term" &&
         FoldCase(Trimmed(fields[1])) == u"translation";
}

TGlossaryRead Failed(TGlossaryFault fault, int line) {
  TGlossaryRead read;
  read.Fault = fault;
  read.Line = line;
  return read;
}

}  // namespace

void AddApproved(TGlossary& glossary, std::u16string_view term, std::u16string_view translation,
                 std::u16string_view note) {
  term = Trimmed(term);
  translation = Trimmed(translation);
  if (term.empty() || translation.empty()) return;
  // The index offered is the one the new entry gets below; for a known term the stored index stays
  // and the offer is dropped.
  const auto [index, added] = glossary.EntryOfFoldedTerm.try_emplace(FoldCase(term), glossary.Entries.size());
  if (added) {
    glossary.Entries.push_back({std::u16string(term), {}, {}});
    std::vector<std::u16string> words;
    for (const TCaptionWord& word : CaptionWords(term)) words.push_back(FoldCase(word.Plain));
    if (!words.empty()) glossary.EntriesByFirstWord[words.front()].push_back(index->second);
    // Pushed even when the term has no words, since TermWords shares its indexes with Entries.
    glossary.TermWords.push_back(std::move(words));
  }
  // Taken only after the push_back above, which may move the entries.
  TGlossaryEntry* entry = &glossary.Entries[index->second];
  // Compared exactly, letter case included, unlike terms: "Open,Datei" and "open,datei" give one
  // entry "Open" with two translations.
  if (std::find(entry->Translations.begin(), entry->Translations.end(), translation) == entry->Translations.end()) {
    entry->Translations.emplace_back(translation);
  }
  if (entry->Note.empty()) entry->Note = Trimmed(note);
}

TGlossaryRead ReadCsvGlossary(std::string_view bytes) {
  std::u16string text;
  if (!SystemDecode(65001, WithoutByteOrderMark(bytes), text)) return Failed(TGlossaryFault::NotUtf8, 0);
  TCsvRows rows(text);
  TGlossaryRead read;
  std::vector<std::u16string> fields;
  bool first = true;
  while (rows.Next(fields)) {
    const bool header = first && IsHeader(fields);
    first = false;
    if (header || IsBlankRow(fields)) continue;
    // Only the translation is required here; a row with a blank term passes and is dropped by
    // AddApproved.
    if (fields.size() < 2 || Trimmed(fields[1]).empty()) return Failed(TGlossaryFault::MissingColumn, rows.RowLine());
    AddApproved(read.Glossary, fields[0], fields[1], fields.size() > 2 ? fields[2] : std::u16string());
  }
  // Next returns false for a fault as well as for the end, so this has to be asked before the
  // result counts as complete.
  if (rows.Fault() != TGlossaryFault::None) return Failed(rows.Fault(), rows.FaultLine());
  if (read.Glossary.Entries.empty()) return Failed(TGlossaryFault::NoTerms, 0);
  return read;
}

bool LooksLikeXml(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes);
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '<';
}

}  // namespace glossmith
