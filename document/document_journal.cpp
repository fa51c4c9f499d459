#include "document_journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "messages/error_texts.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace glossmith {

namespace {

QString NameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
std::string NameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString FolderPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

// Why a folder cannot hold files, in the system's words; 0 when it can. Made
// when missing; a probe file is written and removed.
int FolderFault(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder), error);
  if (error) return error.value();
  const std::string probe = folder + "/.probe";
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (!file) return errno ? errno : EACCES;
  int fault = 0;
  if (std::fputs("probe", file) < 0 || std::fflush(file) != 0) fault = errno ? errno : ENOSPC;
  std::fclose(file);
  std::remove(probe.c_str());
  return fault;
}

// A lock whose file went with its folder: a file of its name is put back
// first, so that letting go of the lock finds one to remove.
void ReleaseVanished(QLockFile& lock) {
  std::FILE* file = std::fopen(NameBytes(lock.fileName()).c_str(), "wb");
  if (file) std::fclose(file);
  lock.unlock();
}

// The lock is taken over from a run that died (its process is gone); false
// when another running Glossmith holds it. Throws EFCreateError when the
// lock cannot be made at all (the folder cannot be used).
bool TakeLock(QLockFile& lock, const std::string& folder) {
  if (lock.tryLock(0)) return true;
  if (lock.error() == QLockFile::LockFailedError) return false;
  throw EFCreateError(NameBytes(lock.fileName()), FolderFault(folder));
}

}  // namespace

QString RecoveryFolder() {
  const QString folder = FolderPath();
  QDir().mkpath(folder);
  return folder;
}

std::string CanonicalFileName(const std::string& fileName) {
  const QFileInfo file(NameText(fileName));
  if (file.exists()) return NameBytes(file.canonicalFilePath());
  const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
  return NameBytes(folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName()));
}

size_t WaitingJournalRecords(const std::string& languageFile) {
  const std::string path = NameBytes(FolderPath() + QLatin1Char('/')) + JournalFileName(languageFile);
  if (FileKindOf(path) != TFileKind::Regular) return 0;
  try {
    return ReadJournal(path).Records.size();
  } catch (const EFileError&) {
    return 0;
  }
}

std::vector<TWaitingJournal> WaitingJournals() {
  std::vector<TWaitingJournal> found;
  const QDir folder(FolderPath());
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.journal")}, QDir::Files, QDir::Time)) {
    // Held by a running Glossmith: its work is not waiting.
    QLockFile lock(file.filePath() + QStringLiteral(".lock"));
    if (!lock.tryLock(0)) continue;
    lock.unlock();
    try {
      const std::string path = NameBytes(file.filePath());
      TJournalContents contents = ReadJournal(path);
      if (contents.Records.empty()) continue;
      found.push_back(TWaitingJournal{path, std::move(contents.Header), contents.Records.size(), file.lastModified()});
    } catch (const EFileError&) {
      // Unreadable: the load of its file puts it aside and says so.
    }
  }
  return found;
}

TDocumentJournal::TDocumentJournal(const std::string& languageFile, std::string menuFile)
    : TDocumentJournal(languageFile, std::move(menuFile), JournalFileName(languageFile)) {
  ReadLeft();
}

std::unique_ptr<TDocumentJournal> TDocumentJournal::ForNameless(std::string menuFile) {
  const QString name = QStringLiteral("nameless-%1-%2.journal")
                           .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")))
                           .arg(QCoreApplication::applicationPid());
  return std::unique_ptr<TDocumentJournal>(new TDocumentJournal({}, std::move(menuFile), NameBytes(name)));
}

TDocumentJournal::TDocumentJournal(std::string languageFile, std::string menuFile, std::string journalName)
    : languageFile_(std::move(languageFile)), menuFile_(std::move(menuFile)), folder_(NameBytes(FolderPath())) {
  path_ = folder_ + "/" + journalName;
  lock_ = std::make_unique<QLockFile>(NameText(path_) + QStringLiteral(".lock"));
  try {
    ReadyFolder();
  } catch (const EFileInUseError&) {
    throw;
  } catch (const EFileError& error) {
    // The file still opens; the window says that nothing is being kept.
    const QString reason = SystemReasonText(error.SystemError());
    problem_ = tr("The recovery folder %1 cannot be used (%2).")
                   .arg(QDir::toNativeSeparators(NameText(folder_)),
                        reason.isEmpty() ? FailureMessage(error).simplified() : reason);
  }
}

void TDocumentJournal::ReadLeft() {
  if (FileKindOf(path_) == TFileKind::Missing) return;
  try {
    TJournalContents contents = ReadJournal(path_);
    left_ = std::move(contents.Records);
    leftFromHash_ = contents.Header.ContentHash;
    // A journal with nothing to restore is as good as none.
    if (left_.empty()) RemoveJournal(path_);
  } catch (const EFileError&) {
    try {
      keptAsideAt_ = NameText(KeepJournalAside(path_));
    } catch (const EFileError&) {
      // It stays where it is, unread; nothing writes over it before the
      // first record, which puts it aside again.
    }
  }
}

TDocumentJournal::~TDocumentJournal() = default;

void TDocumentJournal::ReadyFolder() {
  // Missing (deleted while working) or a file in the way.
  if (FileKindOf(folder_) != TFileKind::NotRegular) {
    if (const int fault = FolderFault(folder_)) throw EFCreateError(folder_, fault);
  }
  if (!lock_->isLocked()) {
    lock_ = std::make_unique<QLockFile>(lock_->fileName());
    if (!TakeLock(*lock_, folder_)) throw EFileInUseError(languageFile_);
  } else if (FileKindOf(NameBytes(lock_->fileName())) == TFileKind::Missing) {
    // The folder was deleted under us: the lock goes with it and is taken
    // again (no other window can have taken it, as the name was ours).
    ReleaseVanished(*lock_);
    if (!TakeLock(*lock_, folder_)) throw EFileInUseError(languageFile_);
  }
  if (identityLock_ && FileKindOf(NameBytes(identityLock_->fileName())) == TFileKind::Missing) {
    ReleaseVanished(*identityLock_);
    LockIdentity();
  } else if (!identityLock_) {
    LockIdentity();
  }
}

void TDocumentJournal::LockIdentity() {
  identityLock_.reset();
  if (languageFile_.empty()) return;
  const std::optional<TFileIdentity> identity = FileIdentityOf(languageFile_);
  if (!identity) return;  // a new file: its name alone is locked
  links_ = identity->Links;
  auto lock = std::make_unique<QLockFile>(NameText(folder_ + "/file-" + identity->Id + ".lock"));
  if (!TakeLock(*lock, folder_)) throw EFileInUseError(languageFile_);
  identityLock_ = std::move(lock);
}

// One sentence for the banner: the folder and the system's reason.
QString TDocumentJournal::WriteProblem(const std::exception& error) const {
  const auto* fileError = dynamic_cast<const EFileError*>(&error);
  if (fileError && fileError->Fault() == TFileFault::InUse) return FailureMessage(error).simplified();
  const QString reason = fileError ? SystemReasonText(fileError->SystemError()) : QString();
  return tr("The recovery journal in %1 could not be written (%2).")
      .arg(QDir::toNativeSeparators(NameText(folder_)), reason.isEmpty() ? FailureMessage(error).simplified() : reason);
}

void TDocumentJournal::FileReplaced() {
  try {
    identityLock_.reset();
    LockIdentity();
  } catch (const EFileError&) {
    // Another window reached the new inode first, or the folder went: the
    // name lock still holds, and the next write takes the folder again.
    identityLock_.reset();
  }
}

bool TDocumentJournal::Record(const char* kind, const std::vector<TTableEdit>& edits, const std::string& baseHash) {
  if (records_.empty()) {
    // What a former run left stays until restored or discarded; a new
    // journal only begins once that is settled.
    if (!left_.empty()) {
      try {
        keptAsideAt_ = NameText(KeepJournalAside(path_));
      } catch (const EFileError&) {
      }
      left_.clear();
    }
    baseHash_ = baseHash;
  }
  records_.push_back(TJournalRecord{kind, edits});
  return Write(true);
}

void TDocumentJournal::Adopt(const TWaitingJournal& waiting) {
  TJournalContents contents = ReadJournal(waiting.Path);
  left_ = std::move(contents.Records);
  leftFromHash_ = contents.Header.ContentHash;
  adoptedPath_ = waiting.Path;
}

void TDocumentJournal::RemoveAdopted() {
  if (adoptedPath_.empty() || adoptedPath_ == path_) return;
  RemoveJournal(adoptedPath_);
  adoptedPath_.clear();
}

bool TDocumentJournal::Restart(const std::string& baseHash, std::vector<TJournalRecord> records) {
  left_.clear();
  if (records.empty()) {
    Remove();
    return problem_.isEmpty();
  }
  baseHash_ = baseHash;
  records_ = std::move(records);
  journal_.reset();
  // An adopted journal goes only once this one holds what it held.
  if (!Write(false)) return false;
  RemoveAdopted();
  return true;
}

bool TDocumentJournal::Retry() {
  if (problem_.isEmpty()) return true;
  if (!records_.empty()) return Write(false);
  try {
    ReadyFolder();
    problem_.clear();
  } catch (const std::exception& error) {
    problem_ = WriteProblem(error);
  }
  return problem_.isEmpty();
}

// Appends the last record to a journal that holds every one before it, or
// writes the whole journal: after a failure, or when the file went.
bool TDocumentJournal::Write(bool appendLast) {
  try {
    if (failWrites_ > 0) {
      --failWrites_;
      journal_.reset();
      throw EWriteError(ENOSPC);
    }
    if (journal_ && appendLast && FileKindOf(path_) == TFileKind::Regular) {
      journal_->Append(records_.back());
    } else {
      journal_.reset();  // closed first: Windows replaces no file held open
      ReadyFolder();
      journal_.emplace(TRecoveryJournal::Rewrite(path_, TJournalHeader{languageFile_, baseHash_, menuFile_}, records_));
    }
    problem_.clear();
    return true;
  } catch (const std::exception& error) {
    journal_.reset();
    problem_ = WriteProblem(error);
    return false;
  }
}

void TDocumentJournal::Remove() {
  journal_.reset();
  records_.clear();
  left_.clear();
  RemoveJournal(path_);
  RemoveAdopted();
  // Nothing is left to keep; a folder that cannot be used is still named.
  if (!problem_.isEmpty()) Retry();
}

}  // namespace glossmith
