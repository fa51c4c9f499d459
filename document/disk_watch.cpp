/*
 * Compares a file on disk with the hash of the bytes last handed to Watch. Watcher events only
 * prompt that comparison, so a rewrite with equal bytes emits nothing. Check leaves the stored
 * state alone: a difference is reported again until Watch or Stop is called.
 */
#include "disk_watch.h"

#include <QFile>
#include <QFileInfo>

#include "platform/files.h"
#include "translations/content_hash.h"

namespace glossmith {

TDiskWatch::TDiskWatch(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
    // Set again before comparing, so that a write during the comparison can raise its own event.
    Rewatch();
    if (Check() != TDiskChange::None) emit Changed();
  });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    Rewatch();
    if (Check() != TDiskChange::None) emit Changed();
  });
}

void TDiskWatch::Watch(const std::string& fileName, std::string_view bytes, bool exists) {
  fileName_ = QFile::decodeName(QByteArray::fromStdString(fileName));
  exists_ = exists;
  // The empty hash is never compared: without a file before, Check answers before reading.
  hash_ = exists ? Sha256Hex(bytes) : std::string();
  Rewatch();
}

void TDiskWatch::Stop() {
  // An empty name means off: Rewatch then only drops the paths and Check gives None.
  fileName_.clear();
  Rewatch();
}

// The file itself while it exists; its folder while it does not, to see it appear.
void TDiskWatch::Rewatch() {
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  if (fileName_.isEmpty()) return;
  if (QFileInfo::exists(fileName_)) {
    watcher_.addPath(fileName_);
  } else {
    watcher_.addPath(QFileInfo(fileName_).absolutePath());
  }
}

TDiskChange TDiskWatch::Check() const {
  if (fileName_.isEmpty()) return TDiskChange::None;
  const std::string name = QFile::encodeName(fileName_).toStdString();
  const TFileKind kind = FileKindOf(name);
  if (kind == TFileKind::Missing) return exists_ ? TDiskChange::Removed : TDiskChange::None;
  // A file that appeared, or something other than a regular file under the name, counts as changed
  // without being read.
  if (!exists_ || kind != TFileKind::Regular) return TDiskChange::Changed;
  try {
    return Sha256Hex(ReadFileBytes(name)) == hash_ ? TDiskChange::None : TDiskChange::Changed;
  } catch (const std::exception&) {
    return TDiskChange::Changed;  // unreadable now: not what we left
  }
}

}  // namespace glossmith
