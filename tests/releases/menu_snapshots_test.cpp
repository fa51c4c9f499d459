// The menu texts a language file was saved with: kept two at most, read back
// whole or not at all, and what a crash between saving the language file and
// its snapshots leaves for the next load.
#include "releases/menu_snapshots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/menu_reader.h"
#include "releases/menu_pairing.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

struct TRelease {
  explicit TRelease(const std::string& menuFile) {
    TPluginEngine engine([](std::string_view) {});
    LoadMenuText(menuFile, Menus, engine);
    Texts = MenuTextsOf(Menus);
  }
  TVPMenu Menus;
  TMenuTexts Texts;
};

const TRelease kFirst("Main {\n&Open... = file.open\nE&xit = app.exit\n}\n");
const TRelease kSecond("Main {\n&Open file... = file.open\nE&xit = app.exit\n}\n");
const TRelease kThird("Main {\n&Open file... = file.open\nE&xit = app.exit\n&Help = help\n}\n");

TEST(MenuSnapshots, KeepTheLastTwoDistinctMenuFiles) {
  std::vector<TMenuTexts> kept = SnapshotsAfterSave({}, kFirst.Texts);
  kept = SnapshotsAfterSave(kept, kFirst.Texts);
  ASSERT_EQ(kept.size(), 1u);
  kept = SnapshotsAfterSave(kept, kSecond.Texts);
  kept = SnapshotsAfterSave(kept, kSecond.Texts);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], kSecond.Texts);
  EXPECT_EQ(kept[1], kFirst.Texts);
  // A load compares against the newest that is not the menu file loaded.
  EXPECT_EQ(*PreviousSnapshot(kept, kSecond.Texts), kFirst.Texts);
  EXPECT_EQ(*PreviousSnapshot(kept, kThird.Texts), kSecond.Texts);
  EXPECT_EQ(PreviousSnapshot({kSecond.Texts}, kSecond.Texts), nullptr);
  kept = SnapshotsAfterSave(kept, kThird.Texts);
  EXPECT_EQ(kept, (std::vector<TMenuTexts>{kThird.Texts, kSecond.Texts}));
}

// Cut anywhere, the file reads as nothing or as its whole snapshots: never a
// snapshot with entries missing.
TEST(MenuSnapshots, ReadBackWholeOrNotAtAll) {
  const std::vector<TMenuTexts> kept{kSecond.Texts, kFirst.Texts};
  const std::string file = SnapshotsFileText(kept);
  ASSERT_EQ(ReadSnapshots(file), kept);
  for (size_t size = 0; size < file.size(); ++size) {
    const auto read = ReadSnapshots(std::string_view(file).substr(0, size));
    if (read) {
      EXPECT_TRUE(read->empty() || (read->size() == 1 && (*read)[0] == kSecond.Texts)) << size;
    }
  }
  std::string flipped = file;
  flipped[flipped.size() - 3] ^= 1;
  EXPECT_FALSE(ReadSnapshots(flipped));
  EXPECT_FALSE(ReadSnapshots(file + file.substr(27)));  // a third one
}

// Saving writes the language file, then the snapshots. Crashing between the
// two leaves the older snapshots, and the next load shows the changes since
// them again: the language file holds what was translated meanwhile, so only
// what is still untranslated shows as changed. An unreadable snapshot file
// shows nothing and is replaced at the next save.
TEST(MenuSnapshots, ACrashBetweenTheTwoWritesShowsTheOlderChanges) {
  const test::TFileSandbox sandbox;
  const std::string store = sandbox.Path(SnapshotFileName("/home/ann/language.cfg"));
  SaveSnapshots(store, SnapshotsAfterSave(LoadSnapshots(store), kFirst.Texts));
  TTranslationTable table;
  table.LoadLines({"&Open...=\xC3\x96&ffnen...",
                   "&Open file...=&Datei \xC3\xB6"
                   "ffnen..."});
  // The save with the second release wrote the table and died.
  const std::vector<TMenuTexts> left = LoadSnapshots(store);
  const TMenuTexts* previous = PreviousSnapshot(left, kSecond.Texts);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(PairMenuTexts(*previous, kSecond.Texts, table).Changed, 0);
  EXPECT_EQ(PairMenuTexts(*previous, kSecond.Texts, TTranslationTable()).Changed, 1);

  test::WriteBytes(store, SnapshotsFileText(left).substr(0, 40));
  EXPECT_TRUE(LoadSnapshots(store).empty());
  SaveSnapshots(store, SnapshotsAfterSave(LoadSnapshots(store), kSecond.Texts));
  EXPECT_EQ(LoadSnapshots(store), std::vector<TMenuTexts>{kSecond.Texts});
  EXPECT_TRUE(LoadSnapshots(sandbox.Path("none.menus")).empty());
  EXPECT_TRUE(LoadSnapshots(sandbox.Folder()).empty());
}

}  // namespace
}  // namespace glossmith
