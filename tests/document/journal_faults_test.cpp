// The journal never lies: a write that fails is followed by the journal
// written whole, never by an append; a deleted journal or folder is made
// again; a restore replays only what fits the lines it names and merges the
// rest as one step Undo takes back; a failed load keeps the work, its
// journal and its lock; a hard link is the same file.
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/document_journal.h"
#include "document/translation_document.h"
#include "platform/errors.h"
#include "tests/support/file_sandbox.h"
#include "translations/content_hash.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

using namespace glossmith;

namespace {

using test::ReadBytes;
using test::WriteBytes;

std::vector<std::string> Lines(const TTranslationDocument& document) { return document.Table().Translations().Lines(); }

// "Open=Öffnen" answers, "Open=" removes.
void Do(TTranslationDocument& document, const std::string& step) {
  const size_t eq = step.find('=');
  document.Answer(step.substr(0, eq), TAnswer(step.substr(eq + 1)));
}

const char* const kFile = "&File=&Datei\r\n&Edit=&Bearbeiten\r\n&View=&Ansicht\r\n&Help=&Hilfe\r\n";

// The lines a fresh document restores from what the one before left.
std::vector<std::string> Restored(const std::string& file, TRestoreResult* result = nullptr) {
  TTranslationDocument next;
  next.Open(file);
  const TRestoreResult restored = next.RestoreChanges();
  if (result) *result = restored;
  std::vector<std::string> lines = Lines(next);
  next.Close();
  return lines;
}

std::string JournalPathOf(const std::string& file) {
  return (RecoveryFolder() + QLatin1Char('/')).toStdString() + JournalFileName(CanonicalFileName(file));
}

}  // namespace

class JournalFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QDir::setCurrent(dir_.path());
    QDir(RecoveryFolder()).removeRecursively();
  }

  void failedWritesAreWrittenWholeLater_data();
  void failedWritesAreWrittenWholeLater();
  void retryKeepsWhatWasMadeWhileTheDiskWasFull();
  void deletedFolderIsMadeAgain();
  void recordsThatDoNotFitAreMergedAsOneStep();
  void restoreOfAChangedFileIsOneUndoableStep();
  void failedLoadOfTheOwnFileKeepsLockAndJournal();
  void mergeOntoAFolderChangesNothing();
  void hardLinkIsTheSameFile();
  void namelessTranslationIsJournaled();
  void nulByteIsReported();
  void fileSizeLimitInAChild();

 private:
  QTemporaryDir dir_;
};

void JournalFaultsTest::failedWritesAreWrittenWholeLater_data() {
  QTest::addColumn<int>("failures");  // writes that fail, from the first
  QTest::newRow("the first of three") << 1;
  QTest::newRow("two of three") << 2;
  QTest::newRow("all three") << 3;
}

// The removal of "&File" fails to reach the disk; the answers after it name
// lines of a table the journal would never have seen, were they appended.
void JournalFaultsTest::failedWritesAreWrittenWholeLater() {
  QFETCH(int, failures);
  WriteBytes("full.cfg", kFile);
  std::vector<std::string> before;
  {
    TTranslationDocument crashed;
    crashed.Open("full.cfg");
    crashed.FailJournalWritesForTesting(failures);
    Do(crashed, "&File=");
    QVERIFY(!crashed.JournalProblem().isEmpty());
    Do(crashed, "&New window=Neues Fenster X");
    Do(crashed, "&View=&Sicht");
    QCOMPARE(crashed.JournalProblem().isEmpty(), failures < 3);
    if (failures == 3) crashed.RetryJournal();
    QVERIFY(crashed.JournalProblem().isEmpty());
    before = Lines(crashed);
  }  // gone without saving
  TRestoreResult result;
  QCOMPARE(Restored("full.cfg", &result), before);
  QVERIFY(result.Merged.empty());
  QCOMPARE(ReadBytes("full.cfg"), std::string(kFile));
}

void JournalFaultsTest::retryKeepsWhatWasMadeWhileTheDiskWasFull() {
  WriteBytes("retry.cfg", kFile);
  std::vector<std::string> before;
  {
    TTranslationDocument crashed;
    crashed.Open("retry.cfg");
    int changes = 0;
    connect(&crashed, &TTranslationDocument::JournalStateChanged, this, [&changes] { ++changes; });
    crashed.FailJournalWritesForTesting(3);
    Do(crashed, "&Edit=");
    Do(crashed, "&Help=Hilfe!");
    crashed.RetryJournal();  // the disk still full
    QVERIFY(!crashed.JournalProblem().isEmpty());
    crashed.RetryJournal();  // space again
    QVERIFY(crashed.JournalProblem().isEmpty());
    QVERIFY(changes >= 2);  // it went, and it came back
    Do(crashed, "&Tools=&Extras");
    before = Lines(crashed);
  }
  QCOMPARE(Restored("retry.cfg"), before);
}

void JournalFaultsTest::deletedFolderIsMadeAgain() {
#ifdef _WIN32
  QSKIP("Windows deletes no folder whose journal and locks the program holds open");
#else
  WriteBytes("deleted.cfg", kFile);
  std::vector<std::string> before;
  {
    TTranslationDocument crashed;
    crashed.Open("deleted.cfg");
    Do(crashed, "&File=&Akte");
    QVERIFY(QDir(RecoveryFolder()).removeRecursively());
    Do(crashed, "&Help=");
    QVERIFY(crashed.JournalProblem().isEmpty());
    before = Lines(crashed);
    // The lock came back with the folder: a second window is still refused.
    TTranslationDocument second;
    QVERIFY_THROWS_EXCEPTION(EFileInUseError, second.Open("deleted.cfg"));
  }
  QCOMPARE(Restored("deleted.cfg"), before);
#endif
}

// A journal whose second record names a line that is not what it says: the
// first is replayed, the rest merged original by original; nothing is
// written onto another line, and nothing throws.
void JournalFaultsTest::recordsThatDoNotFitAreMergedAsOneStep() {
  WriteBytes("unfit.cfg", kFile);
  {
    TRecoveryJournal journal = TRecoveryJournal::Create(
        JournalPathOf("unfit.cfg"), TJournalHeader{CanonicalFileName("unfit.cfg"), Sha256Hex(kFile)});
    journal.Append({"answer", {TTableEdit{1, std::string("&Edit=&Bearbeiten"), std::string("&Edit=&Ändern")}}});
    journal.Append({"answer", {TTableEdit{3, std::string("&Other=X"), std::string("&New window=Neues Fenster")}}});
    journal.Append({"answer", {TTableEdit{9, std::nullopt, std::string("&Tools=&Extras")}}});
  }
  TTranslationDocument next;
  next.Open("unfit.cfg");
  const TRestoreResult result = next.RestoreChanges();
  QCOMPARE(result.Replayed, size_t(1));
  QCOMPARE(result.FirstUnfit, size_t(2));
  QCOMPARE(result.Merged, (std::vector<std::string>{"&New window", "&Tools"}));
  QCOMPARE(Lines(next), (std::vector<std::string>{"&File=&Datei", "&Edit=&Ändern", "&View=&Ansicht", "&Help=&Hilfe",
                                                  "&New window=Neues Fenster", "&Tools=&Extras"}));
  next.History()->undo();  // the merge, as one step
  QCOMPARE(Lines(next), (std::vector<std::string>{"&File=&Datei", "&Edit=&Ändern", "&View=&Ansicht", "&Help=&Hilfe"}));
  next.History()->redo();
  next.Close();
}

void JournalFaultsTest::restoreOfAChangedFileIsOneUndoableStep() {
  WriteBytes("changed.cfg", kFile);
  {
    TTranslationDocument crashed;
    crashed.Open("changed.cfg");
    Do(crashed, "&View=&Sicht");
    Do(crashed, "&File=");
  }
  WriteBytes("changed.cfg", std::string("&Extra=EXTERN\r\n") + kFile);
  std::vector<std::string> restored;
  {
    TTranslationDocument next;
    next.Open("changed.cfg");
    const TRestoreResult result = next.RestoreChanges();
    QVERIFY(result.FileChanged);
    QCOMPARE(result.Replayed, size_t(0));
    QVERIFY(next.History()->canUndo());
    QCOMPARE(Lines(next),
             (std::vector<std::string>{"&Extra=EXTERN", "&Edit=&Bearbeiten", "&View=&Sicht", "&Help=&Hilfe"}));
    next.History()->undo();
    QCOMPARE(Lines(next).size(), size_t(5));
    next.History()->redo();
    restored = Lines(next);
  }
  // The journal was rewritten on the changed file: a second crash restores
  // the same lines, line for line.
  TRestoreResult again;
  QCOMPARE(Restored("changed.cfg", &again), restored);
  QVERIFY(!again.FileChanged);
}

void JournalFaultsTest::failedLoadOfTheOwnFileKeepsLockAndJournal() {
  WriteBytes("own.cfg", kFile);
  std::vector<std::string> before;
  {
    TTranslationDocument document;
    document.Open("own.cfg");
    Do(document, "&Help=Hilfe!");
    std::filesystem::rename("own.cfg", "own-away.cfg");
    std::filesystem::create_directory("own.cfg");  // now a folder: no load can read it
    QVERIFY_THROWS_EXCEPTION(ENotRegularFileError, document.Open("own.cfg"));
    Do(document, "&View=&Sicht");  // still journaled, on the same table
    before = Lines(document);
    QVERIFY(document.IsModified());
    TTranslationDocument second;
    QVERIFY_THROWS_EXCEPTION(EFileInUseError, second.Open("own.cfg"));
  }
  std::filesystem::remove("own.cfg");
  std::filesystem::rename("own-away.cfg", "own.cfg");
  QCOMPARE(Restored("own.cfg"), before);
}

void JournalFaultsTest::mergeOntoAFolderChangesNothing() {
  WriteBytes("merge.cfg", kFile);
  TTranslationDocument document;
  document.Open("merge.cfg");
  Do(document, "&Help=Hilfe!");
  const std::vector<std::string> before = Lines(document);
  std::filesystem::rename("merge.cfg", "merge-away.cfg");
  std::filesystem::create_directory("merge.cfg");
  QVERIFY_THROWS_EXCEPTION(ENotRegularFileError, document.MergeWithDisk());
  QCOMPARE(Lines(document), before);
  QVERIFY(document.IsModified());
  QVERIFY(document.History()->canUndo());
  document.Close();
  std::filesystem::remove("merge.cfg");
}

void JournalFaultsTest::hardLinkIsTheSameFile() {
#ifdef _WIN32
  QSKIP("hard links need NTFS, which the Windows test run may not have");
#else
  WriteBytes("linked.cfg", kFile);
  std::filesystem::create_hard_link("linked.cfg", "other-name.cfg");
  TTranslationDocument first;
  first.Open("linked.cfg");
  QCOMPARE(first.FileLinks(), std::uint64_t(2));
  TTranslationDocument second;
  QVERIFY_THROWS_EXCEPTION(EFileInUseError, second.Open("other-name.cfg"));
  Do(first, "&Help=Hilfe!");
  first.Save();  // a new inode for this name; the other name keeps the old file
  QCOMPARE(ReadBytes("other-name.cfg"), std::string(kFile));
  second.Open("other-name.cfg");  // another file now
  TTranslationDocument third;
  std::filesystem::create_hard_link("linked.cfg", "copy-of-new.cfg");
  // The lock followed the save to the new inode.
  QVERIFY_THROWS_EXCEPTION(EFileInUseError, third.Open("copy-of-new.cfg"));
  second.Close();
  first.Close();

  // Another name of the window's own file is its own to load.
  TTranslationDocument own;
  own.Open("linked.cfg");
  own.Open("copy-of-new.cfg");
  QVERIFY_THROWS_EXCEPTION(EFileInUseError, third.Open("linked.cfg"));
  own.Close();
#endif
}

void JournalFaultsTest::namelessTranslationIsJournaled() {
  std::string path;
  {
    TTranslationDocument crashed;
    crashed.SetMenuFile(CanonicalFileName("menus.cfg"));
    crashed.StartNameless();
    Do(crashed, "&File=&Datei");
    QVERIFY2(crashed.JournalProblem().isEmpty(), qPrintable(crashed.JournalProblem()));
    path = crashed.JournalPath();
  }
  const TJournalContents contents = ReadJournal(path);
  QCOMPARE(contents.Header.LanguageFile, std::string());
  QCOMPARE(contents.Header.MenuFile, CanonicalFileName("menus.cfg"));
  QCOMPARE(contents.Records.size(), size_t(1));
}

void JournalFaultsTest::nulByteIsReported() {
  WriteBytes("nul-byte.cfg", std::string("a=x\r\nb=y\0junk\r\nc=z\r\n", 20));
  TTranslationDocument document;
  document.Open("nul-byte.cfg");
  QVERIFY(document.CutAtNul());
  QCOMPARE(document.CutAtNul()->Line, 2);
  QCOMPARE(document.CutAtNul()->BytesNotRead, std::uint64_t(12));
  document.Close();
}

// A real write failure: the file-size limit stops the journal mid-append in
// a child process, which then ends as a crash would, without saving.
void JournalFaultsTest::fileSizeLimitInAChild() {
#ifdef _WIN32
  QSKIP("RLIMIT_FSIZE exists only on POSIX systems");
#else
  WriteBytes("limit.cfg", kFile);
  std::vector<std::string> expected;
  {
    TTranslationDocument model;  // the same answers, no limit, no journal kept
    model.Open("limit.cfg");
    for (const char* step : {"&File=", "&New window=Neues Fenster X", "&View=&Sicht"}) Do(model, step);
    expected = Lines(model);
    model.Close();
  }
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    TTranslationDocument crashed;
    crashed.Open("limit.cfg");
    Do(crashed, "&View=&Sicht");
    Do(crashed, "&View=&Ansicht");  // back: the journal has two records
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t hard = limit.rlim_max;
    limit.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(crashed.JournalPath())) + 8;
    setrlimit(RLIMIT_FSIZE, &limit);
    Do(crashed, "&File=");  // torn, cut back
    const bool failed = !crashed.JournalProblem().isEmpty();
    Do(crashed, "&New window=Neues Fenster X");
    limit.rlim_cur = hard;
    setrlimit(RLIMIT_FSIZE, &limit);
    Do(crashed, "&View=&Sicht");  // written whole
    const bool kept = crashed.JournalProblem().isEmpty();
    _exit(failed && kept ? 0 : 3);  // no destructor, no save: a crash
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  QVERIFY(WIFEXITED(status));
  QCOMPARE(WEXITSTATUS(status), 0);
  QCOMPARE(Restored("limit.cfg"), expected);
#endif
}

QTEST_GUILESS_MAIN(JournalFaultsTest)
#include "journal_faults_test.moc"
