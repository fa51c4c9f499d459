#include "document_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/errors.h"
#include "platform/files.h"

namespace glossmith {

namespace {
QString NameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
std::string NameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }
}  // namespace

QString RecoveryFolder() {
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
  QDir().mkpath(folder);
  return folder;
}

std::string CanonicalFileName(const std::string& fileName) {
  const QFileInfo file(NameText(fileName));
  if (file.exists()) return NameBytes(file.canonicalFilePath());
  const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
  return NameBytes(folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName()));
}

TDocumentJournal::TDocumentJournal(const std::string& languageFile) : languageFile_(languageFile) {
  const QString folder = RecoveryFolder();
  path_ = NameBytes(folder + QLatin1Char('/')) + JournalFileName(languageFile);
  lock_ = std::make_unique<QLockFile>(NameText(path_) + QStringLiteral(".lock"));
  // A lock left by a run that died is taken over (its process is gone).
  if (!lock_->tryLock(0)) throw EFileInUseError(languageFile);
  if (FileKindOf(path_) == TFileKind::Missing) return;
  try {
    TJournalContents contents = ReadJournal(path_);
    left_ = std::move(contents.Records);
    leftFromHash_ = contents.Header.ContentHash;
    // A journal with nothing to restore is as good as none.
    if (left_.empty()) Remove();
  } catch (const EFileError&) {
    keptAsideAt_ = NameText(KeepJournalAside(path_));
  }
}

TDocumentJournal::~TDocumentJournal() = default;

void TDocumentJournal::Record(const char* kind, const std::vector<TTableEdit>& edits, const std::string& baseHash) {
  if (!journal_) {
    // What a former run left stays until restored or discarded; a new
    // journal only begins once that is settled.
    if (!left_.empty()) {
      keptAsideAt_ = NameText(KeepJournalAside(path_));
      left_.clear();
    }
    journal_.emplace(TRecoveryJournal::Create(path_, TJournalHeader{languageFile_, baseHash}));
  }
  journal_->Append(TJournalRecord{kind, edits});
}

void TDocumentJournal::Continue() {
  if (left_.empty()) return;
  journal_.emplace(TRecoveryJournal::Open(path_));
  left_.clear();
}

void TDocumentJournal::Remove() {
  journal_.reset();
  left_.clear();
  RemoveJournal(path_);
}

}  // namespace glossmith
