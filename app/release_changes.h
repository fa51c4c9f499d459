#pragma once
// What changed in the menus since the language file was last saved (or since
// a menu file the translator names): the loaded texts paired with the
// snapshot kept beside the recovery journals, and that snapshot renewed at
// each save.
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>

#include "definitions/menu_model.h"
#include "releases/menu_pairing.h"
#include "translations/translation_table.h"

namespace glossmith {

class TReleaseChanges {
 public:
  // Pairs the loaded menus with `previousMenuFile` when one is named, else
  // with the newest snapshot of the language file that differs from them.
  // Nothing to compare with leaves no changes. Throws a file error for a
  // named menu file that cannot be read.
  void Compare(const TVPMenu& menus, const TTranslationTable& table, const std::string& languageFile,
               const std::string& previousMenuFile);
  void Forget();
  // After the language file was saved with `menus`. Returns the reason when
  // the snapshot could not be written (the save itself stands).
  std::optional<std::string> Saved(const TVPMenu& menus, const std::string& languageFile);

  bool Known() const { return known_; }
  // The menu file compared with, "" for the snapshot of the last save.
  const std::string& PreviousMenuFile() const { return previousMenuFile_; }
  const TMenuPairing& Pairing() const { return pairing_; }
  // The text's pairing when it is new or changed; none otherwise.
  const TPairedText* NewOrChanged(const std::string& text) const;
  // The text a gone caption became ("" for none), the caption compared as
  // the language file compares originals.
  std::string SuccessorOf(const std::string& caption, int codePage) const;

  // Where the snapshots of `languageFile` are kept.
  static std::string SnapshotFile(const std::string& languageFile);

 private:
  bool known_ = false;
  std::string previousMenuFile_;
  TMenuPairing pairing_;
  std::unordered_map<std::string, size_t> changedAt_;  // text -> its index in pairing_.Texts
};

}  // namespace glossmith
