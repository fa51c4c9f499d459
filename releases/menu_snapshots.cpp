/*
 * Turns a list of menu snapshots into one checked file and back, and keeps that list short and
 * free of repeats. SnapshotsFileText puts a hash and a byte count before each text; ReadSnapshots
 * takes them off in the same order and gives up the whole file at the first mismatch.
 * SnapshotsAfterSave and PreviousSnapshot both rely on the newest snapshot standing first.
 */
#include "menu_snapshots.h"

#include <charconv>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "translations/content_hash.h"

namespace glossmith {

namespace {

constexpr std::string_view kFirstLine = "glossmith menu snapshots 1\n";
constexpr std::string_view kTextsWord = "texts ";
constexpr size_t kHashDigits = 64;
constexpr size_t kNameHashDigits = 32;

// Cuts "texts <hash> <length>\n" off the front of `rest`.
bool ReadHead(std::string_view& rest, std::string_view& hash, size_t& length) {
  if (rest.substr(0, kTextsWord.size()) != kTextsWord) return false;
  rest.remove_prefix(kTextsWord.size());
  if (rest.size() < kHashDigits + 1 || rest[kHashDigits] != ' ') return false;
  hash = rest.substr(0, kHashDigits);
  rest.remove_prefix(kHashDigits + 1);
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
  // Parsing stops at the first non-digit, so "12x" fails on the 'x'. The end test must stand
  // before `*end`, which would otherwise read past the view.
  if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '\n') return false;
  rest.remove_prefix(static_cast<size_t>(end - rest.data()) + 1);
  return true;
}

}  // namespace

// The name is hashed byte for byte, so another spelling of the same path leads to another snapshot
// file.
std::string SnapshotFileName(const std::string& canonicalLanguageFile) {
  return Sha256Hex(canonicalLanguageFile).substr(0, kNameHashDigits) + ".menus";
}

std::string SnapshotsFileText(const std::vector<TMenuTexts>& snapshots) {
  std::string out(kFirstLine);
  for (const TMenuTexts& snapshot : snapshots) {
    const std::string text = MenuTextsFileText(snapshot);
    out.append(kTextsWord).append(Sha256Hex(text)).append(" ").append(std::to_string(text.size())).append("\n");
    out += text;
  }
  return out;
}

std::optional<std::vector<TMenuTexts>> ReadSnapshots(std::string_view bytes) {
  if (bytes.substr(0, kFirstLine.size()) != kFirstLine) return std::nullopt;
  std::string_view rest = bytes.substr(kFirstLine.size());
  std::vector<TMenuTexts> snapshots;
  while (!rest.empty()) {
    std::string_view hash;
    size_t length = 0;
    // The count is tested first, so a file with a third record is refused whole, not cut to two.
    // `length` is compared once ReadHead has moved `rest` to the text's first byte.
    if (snapshots.size() == kKeptSnapshots || !ReadHead(rest, hash, length) || length > rest.size()) {
      return std::nullopt;
    }
    const std::string_view text = rest.substr(0, length);
    rest.remove_prefix(length);
    if (Sha256Hex(text) != hash) return std::nullopt;
    std::optional<TMenuTexts> snapshot = ReadMenuTexts(text);
    if (!snapshot) return std::nullopt;
    snapshots.push_back(std::move(*snapshot));
  }
  return snapshots;
}

std::vector<TMenuTexts> SnapshotsAfterSave(const std::vector<TMenuTexts>& snapshots, const TMenuTexts& saved) {
  // With [A, B] kept, saving C gives [C, A], and saving B again gives [B, A].
  std::vector<TMenuTexts> after{saved};
  for (const TMenuTexts& snapshot : snapshots) {
    if (after.size() == kKeptSnapshots) break;
    if (!(snapshot == saved)) after.push_back(snapshot);
  }
  return after;
}

const TMenuTexts* PreviousSnapshot(const std::vector<TMenuTexts>& snapshots, const TMenuTexts& loaded) {
  for (const TMenuTexts& snapshot : snapshots) {
    // The pointer leads into `snapshots` and lasts only while that vector is left unchanged.
    if (!(snapshot == loaded)) return &snapshot;
  }
  return nullptr;
}

std::vector<TMenuTexts> LoadSnapshots(const std::string& fileName) {
  try {
    if (FileKindOf(fileName) != TFileKind::Regular) return {};
    std::optional<std::vector<TMenuTexts>> snapshots = ReadSnapshots(ReadFileBytes(fileName));
    return snapshots ? std::move(*snapshots) : std::vector<TMenuTexts>();
  } catch (const EFileError&) {
    return {};
  }
}

void SaveSnapshots(const std::string& fileName, const std::vector<TMenuTexts>& snapshots) {
  SaveFileSafely(fileName, SnapshotsFileText(snapshots));
}

}  // namespace glossmith
