// The journal on disk: what is appended comes back, a torn last record is cut
// off before appending goes on, a failed write leaves the journal as it was,
// unreadable journals are kept aside without ever replacing a file, and
// replaying the records gives exactly the table the edits made live.
#include "translations/recovery_journal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "journal_test_support.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::Edit;
using test::ExpectSameRecords;
using test::ReadBytes;
using test::SampleHeader;
using test::SampleRecords;
using test::TFileSandbox;
using test::WriteBytes;

TEST(RecoveryJournal, ReadsBackWhatWasAppended) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("fr.journal");
  const std::vector<TJournalRecord> records = SampleRecords();
  {
    // The inner block closes the journal before it is read back by name.
    TRecoveryJournal journal = TRecoveryJournal::Create(file, SampleHeader());
    for (const TJournalRecord& record : records) journal.Append(record);
    EXPECT_EQ(journal.RecordCount(), records.size());
  }
  const TJournalContents contents = ReadJournal(file);
  EXPECT_EQ(contents.Header.LanguageFile, SampleHeader().LanguageFile);
  EXPECT_EQ(contents.Header.ContentHash, SampleHeader().ContentHash);
  ExpectSameRecords(contents.Records, records);
  EXPECT_FALSE(contents.CutTailDropped);
}

TEST(RecoveryJournal, CreateNeverReplacesAJournal) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("fr.journal");
  WriteBytes(file, "unrestored");
  // Create refuses a name already taken, whatever the file holds, so edits waiting to be restored
  // are not overwritten.
  EXPECT_THROW(TRecoveryJournal::Create(file, SampleHeader()), EFCreateError);
  EXPECT_EQ(ReadBytes(file), "unrestored");
}

// After a crash the journal is read, replayed and continued: the torn record
// must go first, or the next record would follow damage and make the whole
// journal unreadable.
TEST(RecoveryJournal, OpenCutsOffATornLastRecordAndGoesOn) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("fr.journal");
  const std::vector<TJournalRecord> records = SampleRecords();
  {
    TRecoveryJournal journal = TRecoveryJournal::Create(file, SampleHeader());
    for (const TJournalRecord& record : records) journal.Append(record);
  }
  const std::string whole = ReadBytes(file);
  // Five bytes fewer cut into the last record's closing line, leaving that record incomplete and
  // the two before it whole.
  WriteBytes(file, whole.substr(0, whole.size() - 5));
  {
    TRecoveryJournal journal = TRecoveryJournal::Open(file);
    // The count covers whole records, so the torn third is already left out before anything is
    // appended.
    EXPECT_EQ(journal.RecordCount(), 2u);
    EXPECT_EQ(journal.Header().LanguageFile, SampleHeader().LanguageFile);
    // The new record has to take number 3, the place of the one cut off; the reader refuses
    // records whose numbers are out of order.
    journal.Append(records[0]);
  }
  const TJournalContents contents = ReadJournal(file);
  ExpectSameRecords(contents.Records, {records[0], records[1], records[0]});
  EXPECT_FALSE(contents.CutTailDropped);
}

TEST(RecoveryJournal, OpenRefusesAnUnreadableJournalAndLeavesIt) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("fr.journal");
  WriteBytes(file, "glossmith-journal 9\n");
  // The version is unknown, so there is no point at which to cut, and the file has to stay byte
  // for byte for KeepJournalAside.
  EXPECT_THROW(TRecoveryJournal::Open(file), EJournalUnreadable);
  EXPECT_EQ(ReadBytes(file), "glossmith-journal 9\n");
  // A missing journal is told apart from an unreadable one by the type of the exception.
  EXPECT_THROW(ReadJournal(sandbox.Path("none.journal")), EFOpenError);
}

TEST(RecoveryJournal, KeepAsideNeverReplacesAKeptJournal) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("fr.journal");
  WriteBytes(file, "first");
  // The journal is moved, not copied: its old name is free again and can be written anew below.
  EXPECT_EQ(KeepJournalAside(file), file + ".unreadable-1");
  WriteBytes(file + ".unreadable-2", "someone else's");
  WriteBytes(file, "second");
  // Number 1 holds the first journal and 2 belongs to another file, so the next free number is 3.
  EXPECT_EQ(KeepJournalAside(file), file + ".unreadable-3");
  EXPECT_EQ(sandbox.Entries(), (std::vector<std::string>{"fr.journal.unreadable-1", "fr.journal.unreadable-2",
                                                         "fr.journal.unreadable-3"}));
  EXPECT_EQ(ReadBytes(file + ".unreadable-1"), "first");
  EXPECT_EQ(ReadBytes(file + ".unreadable-2"), "someone else's");
  EXPECT_EQ(ReadBytes(file + ".unreadable-3"), "second");
  EXPECT_THROW(KeepJournalAside(file), EFCreateError);  // nothing left to keep
}

TEST(RecoveryJournal, RemoveLeavesNoJournal) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("fr.journal");
  // The journal returned is a temporary, destroyed at the end of this statement, so the file is
  // closed before it is removed.
  TRecoveryJournal::Create(file, SampleHeader());
  EXPECT_TRUE(RemoveJournal(file));
  EXPECT_TRUE(sandbox.Entries().empty());
  // Removing a journal that is already gone counts as success, so callers need not check for it
  // first.
  EXPECT_TRUE(RemoveJournal(file));
}

TEST(RecoveryJournal, NamesAndHashes) {
  EXPECT_EQ(JournalFileName("/home/ann/fr.cfg"), JournalFileName("/home/ann/fr.cfg"));
  EXPECT_NE(JournalFileName("/home/ann/fr.cfg"), JournalFileName("/home/ann/de.cfg"));
  EXPECT_EQ(JournalFileName("/home/ann/fr.cfg").size(), 32u + 8u);
  TFileSandbox sandbox;
  // A file that does not exist hashes like an empty one.
  EXPECT_EQ(FileContentHash(sandbox.Path("missing.cfg")), Sha256Hex(""));
  WriteBytes(sandbox.Path("fr.cfg"), "Open=Ouvrir\r\n");
  // The sample header carries the hash of exactly this line with its CR LF; the two must change
  // together.
  EXPECT_EQ(FileContentHash(sandbox.Path("fr.cfg")), SampleHeader().ContentHash);
}

// A full disk: the record that does not fit is refused, the journal keeps
// every record before it and nothing of the refused one, and appending works
// again once there is room.
TEST(RecoveryJournal, AFailedAppendLeavesTheJournalWhole) {
  TFileSandbox sandbox;
  std::string whyNot;
  // Mounting may not be possible where the tests run; the test is then skipped with the reason,
  // not failed.
  if (!sandbox.MountTmpfs("small", 64 << 10, whyNot)) GTEST_SKIP() << whyNot;
  const std::string file = sandbox.Path("small/fr.journal");
  const std::vector<TJournalRecord> records = SampleRecords();
  TRecoveryJournal journal = TRecoveryJournal::Create(file, SampleHeader());
  journal.Append(records[0]);
  // Of 64 KiB the filler takes 60, which leaves at most 4 for a record whose text alone is 16 KiB.
  WriteBytes(sandbox.Path("small/filler"), std::string(60 << 10, 'x'));
  const TJournalRecord large{"import", {Edit(0, std::nullopt, std::string(16 << 10, 'y'))}};
  EXPECT_THROW(journal.Append(large), EWriteError);
  // The refused record must not be counted, or the next one would take number 3 after number 1 and
  // the journal could not be read.
  EXPECT_EQ(journal.RecordCount(), 1u);
  // Read while the journal is still open, so this is what a restart after a crash at this moment
  // would find.
  TJournalContents contents = ReadJournal(file);
  ExpectSameRecords(contents.Records, {records[0]});
  EXPECT_FALSE(contents.CutTailDropped);

  // Used here just to delete the filler and make room.
  ASSERT_TRUE(RemoveJournal(sandbox.Path("small/filler")));
  // The same journal object goes on after its failed write; it does not have to be opened again.
  journal.Append(large);
  contents = ReadJournal(file);
  ExpectSameRecords(contents.Records, {records[0], large});
  EXPECT_FALSE(contents.CutTailDropped);
}

// --- Replay ---------------------------------------------------------------

TTranslationTable TableOf(std::vector<std::string> lines) {
  TTranslationTable table;
  table.LoadLines(std::move(lines));
  return table;
}

TEST(JournalReplay, AMismatchLeavesTheTableAsItWas) {
  const std::vector<std::string> lines = {"; comment", "Open=Ouvrir", "Save=Sauver"};
  const struct {
    const char* Name;
    TTableEdit Wrong;
  } cases[] = {
      {"other line before", Edit(1, "Open=Ouvre", "Open=O")},
      {"line gone", Edit(3, "Quit=Q", std::nullopt)},
      {"added past the end", Edit(4, std::nullopt, "Quit=Q")},
      {"negative index", Edit(-1, std::nullopt, "Quit=Q")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTranslationTable table = TableOf(lines);
    // Two edits that fit come first, a removal and an addition, so a replay that stops at the
    // wrong one without taking them back would leave a changed table.
    const TJournalRecord record{"merge",
                                {Edit(2, "Save=Sauver", std::nullopt), Edit(0, std::nullopt, "New=N"), c.Wrong}};
    try {
      ReplayRecord(table, record);
      ADD_FAILURE() << "replayed";
    } catch (const EJournalUnreadable& e) {
      EXPECT_EQ(e.Fault(), TJournalFault::Inconsistent);
    }
    // A record is replayed whole or not at all.
    EXPECT_EQ(table.Translations().Lines(), lines);
  }
}

TEST(JournalReplay, KeepsTheRecordsBeforeAnInconsistentOne) {
  TTranslationTable table = TableOf({"Open=Ouvrir"});
  TJournalContents contents;
  contents.Records = {{"answer", {Edit(0, "Open=Ouvrir", "Open=O")}},
                      {"answer", {Edit(1, std::nullopt, "Save=S")}},
                      {"answer", {Edit(0, "Open=Ouvrir", "Open=X")}}};
  try {
    ReplayJournal(table, contents);
    ADD_FAILURE() << "replayed";
  } catch (const EJournalUnreadable& e) {
    EXPECT_EQ(e.Fault(), TJournalFault::Inconsistent);
    EXPECT_EQ(e.RecordNumber(), 3u);
  }
  // The two records before the conflict stay applied: a record is undone as a unit, the journal is
  // not.
  EXPECT_EQ(table.Translations().Lines(), (std::vector<std::string>{"Open=O", "Save=S"}));
}

// The document as the window drives it: answers, removals, same as original,
// bulk changes, undo and redo, each journalled as one record of the edits it
// made. Replaying the journal on the table as loaded must give the live table.
class TLiveDocument {
 public:
  explicit TLiveDocument(const std::vector<std::string>& lines) : table_(TableOf(lines)) {}

  void Change(std::mt19937& random) {
    // Of ten values, four answer, two remove, and one each goes to same-as-original, import, undo
    // and redo.
    const size_t pick = random() % 10;
    if (pick < 6) Journal(pick < 4 ? "answer" : "remove", {Answer(random, pick < 4)});
    if (pick == 6) Journal("same-as-original", {SameAsOriginal(random)});
    // A braced list is evaluated from left to right, so the edits are stored in the order they
    // were made, which replay relies on.
    if (pick == 7) Journal("import", {Answer(random, true), Answer(random, false), Answer(random, true)});
    if (pick == 8) Undo();
    if (pick == 9) Redo();
  }
  const TTranslationTable& Table() const { return table_; }
  const std::vector<TJournalRecord>& Records() const { return records_; }

 private:
  static std::string Original(std::mt19937& random) {
    // Names that meet at the edges: the same word in two letter cases, one with blanks around it,
    // one holding the '=' that ends an original, and one with Windows-1252 bytes.
    static const char* const kOriginals[] = {"Open", "open", " Save ", "Close", "&File", "a=b", "\xe9t\xe9", "Quit"};
    return kOriginals[random() % std::size(kOriginals)];
  }

  TTableEdit Answer(std::mt19937& random, bool translate) {
    static const char* const kAnswers[] = {"Ouvrir", "x=y", "\xc3\xa9", " pad ", "Fermer\\"};
    // An empty translation stands for removal, which is how the remove steps and the middle edit
    // of an import work.
    return table_.ChangeTranslation(Original(random), translate ? kAnswers[random() % std::size(kAnswers)] : "");
  }

  TTableEdit SameAsOriginal(std::mt19937& random) {
    const std::string original = Original(random);
    return table_.ChangeTranslation(original, original);
  }

  void Journal(const char* kind, std::vector<TTableEdit> edits) {
    // Copied before the edits are moved into the record below; the other way round, undo would get
    // an empty list.
    undo_.push_back(edits);
    // The undone edits expect the table as it was before this change, so they can no longer be
    // applied.
    redo_.clear();
    records_.push_back({kind, std::move(edits)});
  }

  void Undo() {
    // With nothing to undo no record is made, so a step can leave the journal as it was.
    if (undo_.empty()) return;
    std::vector<TTableEdit> reverse;
    for (auto edit = undo_.back().rbegin(); edit != undo_.back().rend(); ++edit) {
      table_.RevertEdit(*edit);
      // The journal has no backward edits: an undo is written as ordinary edits with before and
      // after swapped, so an added line becomes a removed one.
      reverse.push_back(Edit(edit->Index, edit->After, edit->Before));
    }
    // The edits go to redo as first made, not reversed, so Redo can apply them forward.
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    records_.push_back({"undo", std::move(reverse)});
  }

  void Redo() {
    if (redo_.empty()) return;
    for (const TTableEdit& edit : redo_.back()) table_.ReapplyEdit(edit);
    // Copied into the record before the next line moves the same list back to undo.
    records_.push_back({"redo", redo_.back()});
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
  }

  TTranslationTable table_;
  std::vector<std::vector<TTableEdit>> undo_;
  std::vector<std::vector<TTableEdit>> redo_;
  // Grows with each change, undo and redo and is not shortened by an undo, so its size can tell
  // how much is still to be journalled.
  std::vector<TJournalRecord> records_;
};

// Edits name lines by index, so lines that translate nothing count too: a comment, an empty line
// and one without '='. The last line repeats Open in another letter case.
const std::vector<std::string> kLoadedLines = {"; Vesprel menus, French", "Open=Ouvrir", "", "Close=Fermer",
                                               "not a translation",       "open=doublon"};

// Hundreds of sequences go through the journal's text; a few through files.
TEST(JournalReplay, EqualsTheLiveResultForRandomSequences) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    TLiveDocument document(kLoadedLines);
    // Between 0 and 39 steps, so an empty journal can come up as well.
    for (auto step = random() % 40; step > 0; --step) document.Change(random);
    const TJournalContents contents = ParseJournal(test::JournalText(document.Records()));
    // Replay starts from the same lines as the live document, because the indexes in the records
    // count from there.
    TTranslationTable replayed = TableOf(kLoadedLines);
    // The result is the number of records replayed. A record whose edits changed nothing still
    // counts, although those edits are left out of the text.
    EXPECT_EQ(ReplayJournal(replayed, contents), document.Records().size());
    // Stops at the first seed that differs, so one fault does not report hundreds of times.
    ASSERT_EQ(replayed.Translations().Lines(), document.Table().Translations().Lines());
  }
}

TEST(JournalReplay, EqualsTheLiveResultThroughAJournalFile) {
  TFileSandbox sandbox;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string file = sandbox.Path("journal-" + std::to_string(seed));
    std::mt19937 random(seed);
    TLiveDocument document(kLoadedLines);
    {
      TRecoveryJournal journal = TRecoveryJournal::Create(file, SampleHeader());
      for (int step = 0; step < 25; ++step) {
        document.Change(random);
        // A step adds one record or, for an undo or redo with nothing to do, none. The journal's
        // own count is the index of the next record to append, so the loop handles both.
        while (journal.RecordCount() < document.Records().size()) {
          journal.Append(document.Records()[journal.RecordCount()]);
        }
      }
    }  // closed: Windows lets no one read a file held open for writing
    TTranslationTable replayed = TableOf(kLoadedLines);
    ReplayJournal(replayed, ReadJournal(file));
    EXPECT_EQ(replayed.Translations().Lines(), document.Table().Translations().Lines());
    // The replayed edits are not in the language file yet, so the table must count as unsaved.
    EXPECT_TRUE(replayed.Modified());
  }
}

}  // namespace
}  // namespace glossmith
