#pragma once
// What a language file was last saved with: the menu texts of the last two
// distinct menu files, newest first, kept in one file per language file so
// that a later load with a newer menu file can tell what changed since. The
// file is replaced safely at each save; one that cannot be read is as good
// as none, and a save then starts it anew.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu_texts.h"

namespace glossmith {

inline constexpr size_t kKeptSnapshots = 2;

// "<hash of the language file's name>.menus".
std::string SnapshotFileName(const std::string& canonicalLanguageFile);

// A first line, then per snapshot a line "texts <SHA-256 of its text>
// <length>" and that many bytes of MenuTextsFileText.
std::string SnapshotsFileText(const std::vector<TMenuTexts>& snapshots);
// The snapshots, or none when `bytes` is not such a file or any hash fails.
std::optional<std::vector<TMenuTexts>> ReadSnapshots(std::string_view bytes);

// The list after saving with `saved`: it first, then the newest other one.
std::vector<TMenuTexts> SnapshotsAfterSave(const std::vector<TMenuTexts>& snapshots, const TMenuTexts& saved);
// What a load of `loaded` compares against: the newest snapshot that differs
// from it, or nullptr.
const TMenuTexts* PreviousSnapshot(const std::vector<TMenuTexts>& snapshots, const TMenuTexts& loaded);

// The file's snapshots; none for a missing or unreadable file. Never throws.
std::vector<TMenuTexts> LoadSnapshots(const std::string& fileName);
// Replaces the file safely (throws as SaveFileSafely does).
void SaveSnapshots(const std::string& fileName, const std::vector<TMenuTexts>& snapshots);

}  // namespace glossmith
