/*
 * Builds whole journals in memory and checks what is read from them. JournalText puts the sample
 * header in front of the records it is given and numbers these from 1, so the text of the first
 * few sample records is also the start of the text of them all, and its size tells where the next
 * record begins. ExpectSameRecords then compares the records read back with those written.
 */
#pragma once
// Records for the journal tests, and comparing them field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translations/content_hash.h"
#include "translations/journal_format.h"
#include "translations/recovery_journal.h"

namespace glossmith::test {

inline TJournalHeader SampleHeader() {
  // The name holds a blank, quotes, '=', a backslash and byte 0xE9, so each journal built from it
  // tests the quoting too.
  return {std::string("/home/ann/menus \"fr\"=\\1\xe9.cfg"), Sha256Hex("Open=Ouvrir\r\n")};
}

inline TTableEdit Edit(int index, std::optional<std::string> before, std::optional<std::string> after) {
  return TTableEdit{index, std::move(before), std::move(after)};
}

// Three records: an answer, a removal, and an import of two lines.
inline std::vector<TJournalRecord> SampleRecords() {
  return {
      {"answer", {Edit(0, std::nullopt, "Open=Ouvrir")}},
      {"remove", {Edit(3, "Close=Fermer", std::nullopt)}},
      {"import", {Edit(1, "Save=Sauver", std::string("Save=\x01\r\n=\0\xff", 10)), Edit(4, std::nullopt, "Quit=Q")}},
  };
}

inline std::string JournalText(const std::vector<TJournalRecord>& records) {
  std::string text = FormatJournalHeader(SampleHeader());
  for (size_t i = 0; i < records.size(); ++i) text += FormatJournalRecord(i + 1, records[i]);
  return text;
}

// A failed ASSERT_EQ returns from this function only; the calling test goes on.
inline void ExpectSameRecords(const std::vector<TJournalRecord>& actual, const std::vector<TJournalRecord>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t r = 0; r < actual.size(); ++r) {
    SCOPED_TRACE("record " + std::to_string(r + 1));
    EXPECT_EQ(actual[r].Kind, expected[r].Kind);
    ASSERT_EQ(actual[r].Edits.size(), expected[r].Edits.size());
    for (size_t e = 0; e < actual[r].Edits.size(); ++e) {
      EXPECT_EQ(actual[r].Edits[e].Index, expected[r].Edits[e].Index);
      EXPECT_EQ(actual[r].Edits[e].Before, expected[r].Edits[e].Before);
      EXPECT_EQ(actual[r].Edits[e].After, expected[r].Edits[e].After);
    }
  }
}

}  // namespace glossmith::test
