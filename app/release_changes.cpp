/*
 * Pairs the current menu texts with an earlier set, taken from a named menu file or from stored
 * snapshots, and answers look-ups from that pairing. Compare fills the state that the look-ups
 * read, and Forget empties it. Saved updates the stored snapshots but leaves the pairing in memory
 * as it was.
 */
#include "release_changes.h"

#include <QFile>

#include "definitions/menu_reader.h"
#include "document/document_journal.h"
#include "platform/errors.h"
#include "platform/name_compare.h"
#include "platform/text.h"
#include "releases/menu_snapshots.h"

namespace glossmith {

std::string TReleaseChanges::SnapshotFile(const std::string& languageFile) {
  // Compare and Saved both get the path here, so one reads the file the other writes.
  return QFile::encodeName(RecoveryFolder()).toStdString() + "/" + SnapshotFileName(CanonicalFileName(languageFile));
}

void TReleaseChanges::Compare(const TVPMenu& menus, const TTranslationTable& table, const std::string& languageFile,
                              const std::string& previousMenuFile) {
  // Cleared first, so an early return or an exception from loading leaves nothing known instead of
  // the previous result.
  Forget();
  const TMenuTexts current = MenuTextsOf(menus);
  if (!previousMenuFile.empty()) {
    TVPMenu previous;
    TPluginEngine engine([](std::string_view) {});
    LoadMenuFile(previousMenuFile, previous, engine);
    pairing_ = PairMenuTexts(MenuTextsOf(previous), current, table);
  } else {
    if (languageFile.empty()) return;
    const std::vector<TMenuTexts> snapshots = LoadSnapshots(SnapshotFile(languageFile));
    const TMenuTexts* previous = PreviousSnapshot(snapshots, current);
    if (!previous) return;
    pairing_ = PairMenuTexts(*previous, current, table);
  }
  known_ = true;
  previousMenuFile_ = previousMenuFile;
  // The map holds indices into pairing_.Texts, so the two must change together. emplace keeps the
  // first entry of a repeated text: at indices 2 and 5, it finds 2.
  for (size_t i = 0; i < pairing_.Texts.size(); ++i) {
    if (pairing_.Texts[i].Change != TTextChange::Unchanged) changedAt_.emplace(pairing_.Texts[i].Text, i);
  }
}

void TReleaseChanges::Forget() {
  known_ = false;
  previousMenuFile_.clear();
  pairing_ = TMenuPairing();
  changedAt_.clear();
}

std::optional<std::string> TReleaseChanges::Saved(const TVPMenu& menus, const std::string& languageFile) {
  try {
    const std::string file = SnapshotFile(languageFile);
    // The stored snapshots are read before the file is written again; a file error from either
    // step becomes the returned reason.
    SaveSnapshots(file, SnapshotsAfterSave(LoadSnapshots(file), MenuTextsOf(menus)));
    return std::nullopt;
  } catch (const EFileError& error) {
    return std::string(error.what());
  }
}

const TPairedText* TReleaseChanges::NewOrChanged(const std::string& text) const {
  const auto at = changedAt_.find(text);
  // The pointer leads into pairing_ and lasts until the next Compare or Forget.
  return at == changedAt_.end() ? nullptr : &pairing_.Texts[at->second];
}

std::string TReleaseChanges::SuccessorOf(const std::string& caption, int codePage) const {
  for (const TGoneText& gone : pairing_.Gone) {
    // Gone texts without a successor are passed over, so a later one of the same name can still
    // answer; the first match wins.
    if (!gone.Successor.empty() && SameName(TrimView(gone.Caption), TrimView(caption), codePage)) {
      return gone.Successor;
    }
  }
  return std::string();
}

}  // namespace glossmith
