// The translation document: every change is an undoable step that puts back
// the exact lines, "unsaved" follows the history's clean state, a merge keeps
// what another program wrote, and a journal brings back the work of a run
// that never saved.
#include "document/translation_document.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <fstream>
#include <string>
#include <vector>

#include "document/document_journal.h"
#include "platform/errors.h"
#include "tests/support/file_sandbox.h"

using namespace glossmith;

namespace {

using test::ReadBytes;
using test::WriteBytes;

// Returned by value, so a caller can keep the lines after the document is gone; the journal test
// compares such a copy with the next document's table.
std::vector<std::string> Lines(const TTranslationDocument& document) { return document.Table().Translations().Lines(); }
std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  // The bar goes in only once something has been joined, so {"a=x", "b=y"} gives "a=x|b=y", while
  // an empty first line leaves no trace in the result.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "|") + line;
  return joined;
}

// A step of a scripted session: "Open=Öffnen" answers, "Open=" removes,
// "Open==" keeps the original, "undo" and "redo" walk the history.
void Do(TTranslationDocument& document, const std::string& step) {
  // QUndoStack ignores undo and redo when there is no step to walk to, so a script may ask for one
  // too many and leave the table as it is.
  if (step == "undo") return document.History()->undo();
  if (step == "redo") return document.History()->redo();
  // Splits at the first '=', so "b==" gives the original "b" and the rest "=", which selects
  // TAnswer::Same(), while "a=" gives an empty answer, the removal. A step needs its '=': without
  // one, npos + 1 wraps to 0 and the whole text would serve as both original and answer.
  const size_t eq = step.find('=');
  const std::string original = step.substr(0, eq);
  const std::string rest = step.substr(eq + 1);
  document.Answer(original, rest == "=" ? TAnswer::Same() : TAnswer(rest));
}

QStringList Split(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

}  // namespace

// Qt Test runs the private slots in the order declared and takes a slot ending in _data as the row
// source of its namesake. The slots share one directory, so each test works on a file name of its
// own and a journal left by one is not met by another.
class TranslationDocumentTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once, before the tests: from here on QStandardPaths answers with test locations, which
  // keeps the user's own application data out of reach.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  // Runs before each test and each data row, so that bare names such as "steps.cfg" land in the
  // temporary directory.
  void init() { QDir::setCurrent(dir_.path()); }

  void stepsApplyAndTakeBackExactLines_data();
  void stepsApplyAndTakeBackExactLines();
  void unsavedFollowsTheHistory();
  void mergeKeepsWhatAnotherProgramWrote_data();
  void mergeKeepsWhatAnotherProgramWrote();
  void journalBringsBackAnUnsavedRun();
  void journalOfAChangedFileIsMerged();
  void journalGoesWithSaveAndWithUndoToTheSavedState();
  void unreadableJournalIsKeptAside();
  void secondDocumentOnTheSameFileIsRefused();

 private:
  // Deletes the directory and what is in it when the test object is destroyed.
  QTemporaryDir dir_;
};

void TranslationDocumentTest::stepsApplyAndTakeBackExactLines_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("after");  // the lines joined by '|'
  QTest::addColumn<bool>("modified");
  QTest::newRow("answer appends") << "a=x" << Split("b=y") << "a=x|b=y" << true;
  // The line is found regardless of letter case, keeps its position and takes the spelling of the
  // step.
  QTest::newRow("answer replaces in place, spelled as asked") << "a=x|b=y" << Split("A=z") << "A=z|b=y" << true;
  QTest::newRow("removal") << "a=x|b=y" << Split("a=") << "b=y" << true;
  QTest::newRow("same as original") << "a=x" << Split("b==") << "a=x|b=b" << true;
  // A plain "b" for "b" with no line present adds neither a line nor a step; storing "b=b" takes
  // TAnswer::Same(), as in the row above.
  QTest::newRow("the original as answer changes nothing") << "a=x" << Split("b=b") << "a=x" << false;
  QTest::newRow("removing nothing changes nothing") << "a=x" << Split("b=") << "a=x" << false;
  // The removed line comes from the middle: an undo that appended it would give "a=x|c=z|b=y" and
  // fail.
  QTest::newRow("undo puts the line back in place") << "a=x|b=y|c=z" << Split("b=|undo") << "a=x|b=y|c=z" << false;
  QTest::newRow("undo of a replacement") << "a=x|b=y" << Split("b=w|undo") << "a=x|b=y" << false;
  // Goes from "a=x" to "a=x|b=y" to "b=y", back twice to "a=x", and forward twice to "b=y" again.
  QTest::newRow("redo after undo") << "a=x" << Split("b=y|a=|undo|undo|redo|redo") << "b=y" << true;
  // Pushing "a=z" after the undo discards the step "a=y", so the closing redo finds nothing and
  // "a=z" stays.
  QTest::newRow("an answer after undo drops the redo") << "a=x" << Split("a=y|undo|a=z|redo") << "a=z" << true;
}

void TranslationDocumentTest::stepsApplyAndTakeBackExactLines() {
  QFETCH(QString, file);
  QFETCH(QStringList, steps);
  QFETCH(QString, after);
  QFETCH(bool, modified);
  // The replace edits the fetched copy in place: "a=x|b=y" is written as "a=x\r\nb=y\r\n", closing
  // line break included.
  WriteBytes("steps.cfg", file.replace(QLatin1Char('|'), QStringLiteral("\r\n")).toStdString() + "\r\n");
  TTranslationDocument document;
  document.Open("steps.cfg");
  for (const QString& step : steps) Do(document, step.toStdString());
  QCOMPARE(QString::fromStdString(Join(Lines(document))), after);
  QCOMPARE(document.IsModified(), modified);
}

void TranslationDocumentTest::unsavedFollowsTheHistory() {
  WriteBytes("clean.cfg", "a=x\n");
  TTranslationDocument document;
  document.Open("clean.cfg");
  Do(document, "b=y");
  QVERIFY(document.IsModified());
  document.Save();
  QVERIFY(!document.IsModified());
  QCOMPARE(ReadBytes("clean.cfg"), std::string("a=x\nb=y\n"));  // LF kept
  // Saving marks the present step as clean without emptying the history. One step back the table
  // differs from the file, so the document counts as unsaved, and the redo below returns to the
  // clean step.
  Do(document, "undo");
  QVERIFY(document.IsModified());
  Do(document, "redo");
  QVERIFY(!document.IsModified());
}

void TranslationDocumentTest::mergeKeepsWhatAnotherProgramWrote_data() {
  QTest::addColumn<QString>("file");       // as read, lines joined by '|'
  QTest::addColumn<QStringList>("steps");  // the translator's
  QTest::addColumn<QString>("outside");    // the file as the other program left it
  QTest::addColumn<QString>("merged");     // saved after the merge
  QTest::addColumn<QString>("lineBreak");
  // The outside lines form the base and the translator's answers are applied on top, which is why
  // "b=y" comes after "c=EXTERN".
  QTest::newRow("line added outside") << "a=x" << Split("b=y") << "a=x|c=EXTERN"
                                      << "a=x|c=EXTERN|b=y"
                                      << "\r\n";
  QTest::newRow("line changed outside, another answered") << "a=x|b=y" << Split("b=z") << "a=EXTERN|b=y"
                                                          << "a=EXTERN|b=z"
                                                          << "\r\n";
  QTest::newRow("same original: the translator's change wins") << "a=x" << Split("a=mine") << "a=theirs"
                                                               << "a=mine"
                                                               << "\r\n";
  // The translator never touched "a", so its absence outside is taken over; just "c=z" is carried
  // across.
  QTest::newRow("line removed outside stays removed") << "a=x|b=y" << Split("c=z") << "b=y"
                                                      << "b=y|c=z"
                                                      << "\n";
  // A removal counts as a change of the translator's and wins over the outside edit of the same
  // line.
  QTest::newRow("removed by the translator, changed outside") << "a=x|b=y" << Split("a=") << "a=EXTERN|b=y"
                                                              << "b=y"
                                                              << "\n";
  // What counts is the difference between the lines as read and as they stand at the merge, not
  // the steps: "a" ends as it began, so the outside value stays.
  QTest::newRow("changed and changed back is no change") << "a=x" << Split("a=y|a=x") << "a=EXTERN"
                                                         << "a=EXTERN"
                                                         << "\r\n";
  QTest::newRow("undone answer is no change") << "a=x" << Split("a=y|undo|b=z") << "a=EXTERN"
                                              << "a=EXTERN|b=z"
                                              << "\r\n";
}

void TranslationDocumentTest::mergeKeepsWhatAnotherProgramWrote() {
  QFETCH(QString, file);
  QFETCH(QStringList, steps);
  QFETCH(QString, outside);
  QFETCH(QString, merged);
  QFETCH(QString, lineBreak);
  // Takes the text by value because replace edits in place. The row's line break is used for input
  // and expectation alike, so the save must keep the break the file came with.
  const auto bytes = [&lineBreak](QString lines) {
    return lines.replace(QLatin1Char('|'), lineBreak).toStdString() + lineBreak.toStdString();
  };
  WriteBytes("merge.cfg", bytes(file));
  TTranslationDocument document;
  document.Open("merge.cfg");
  for (const QString& step : steps) Do(document, step.toStdString());
  WriteBytes("merge.cfg", bytes(outside));
  QCOMPARE(document.CheckDisk(), TDiskChange::Changed);
  document.MergeWithDisk();
  // Merged and outside text are equal in one row, "changed and changed back is no change"; there
  // the merge must leave the document clean.
  QCOMPARE(document.IsModified(), merged != outside);  // unsaved only where the translator's changes remain
  QVERIFY(!document.History()->canUndo());             // the history starts again from the merge
  document.Save();
  QCOMPARE(ReadBytes("merge.cfg"), bytes(merged));
  QCOMPARE(document.CheckDisk(), TDiskChange::None);  // our own save is no change
}

void TranslationDocumentTest::journalBringsBackAnUnsavedRun() {
  WriteBytes("crash.cfg", "a=x\r\nb=y\r\n");
  std::vector<std::string> before;
  {
    TTranslationDocument crashed;
    crashed.Open("crash.cfg");
    // The undo is journalled like an answer, so four answers and one undo make the five changes
    // expected below. The table ends as "b=v|c=z".
    for (const char* step : {"c=z", "a=", "b=w", "undo", "b=v"}) Do(crashed, step);
    before = Lines(crashed);
  }  // gone without saving, as in a crash
  TTranslationDocument next;
  next.Open("crash.cfg");
  QCOMPARE(next.RecoverableChanges(), size_t(5));
  const TRestoreResult restored = next.RestoreChanges();
  QCOMPARE(restored.Replayed, size_t(5));
  QVERIFY(restored.Merged.empty());
  QCOMPARE(Lines(next), before);
  QVERIFY(next.IsModified());
  for (int i = 0; i < 5; ++i) next.History()->undo();  // one step per change made
  QCOMPARE(Lines(next), (std::vector<std::string>{"a=x", "b=y"}));
  // With the history walked back to its start, redo repeats the oldest change, "c=z", so the save
  // adds that one line.
  next.History()->redo();
  next.Save();
  QCOMPARE(ReadBytes("crash.cfg"), std::string("a=x\r\nb=y\r\nc=z\r\n"));
}

void TranslationDocumentTest::journalOfAChangedFileIsMerged() {
  WriteBytes("moved.cfg", "a=x\r\n");
  {
    TTranslationDocument crashed;
    crashed.Open("moved.cfg");
    Do(crashed, "b=y");
  }
  WriteBytes("moved.cfg", "z=EXTERN\r\na=x\r\n");  // another program, before the next start
  TTranslationDocument next;
  next.Open("moved.cfg");
  QCOMPARE(next.RecoverableChanges(), size_t(1));
  const TRestoreResult restored = next.RestoreChanges();  // merged, not replayed
  QVERIFY(restored.FileChanged);
  // Merged names originals, not whole lines; it stays empty when the journal could be replayed
  // onto an unchanged file.
  QCOMPARE(restored.Merged, std::vector<std::string>{"b"});
  // Unlike MergeWithDisk, which empties the history, a merge during recovery can be undone.
  QVERIFY(next.History()->canUndo());  // the merge is one step
  next.Save();
  QCOMPARE(ReadBytes("moved.cfg"), std::string("z=EXTERN\r\na=x\r\nb=y\r\n"));
}

void TranslationDocumentTest::journalGoesWithSaveAndWithUndoToTheSavedState() {
  WriteBytes("gone.cfg", "a=x\r\n");
  {
    TTranslationDocument saved;
    saved.Open("gone.cfg");
    Do(saved, "b=y");
    saved.Save();
  }
  {
    // Opens the file as saved, so the clean state is now "a=x|b=y"; adding "c=z" and undoing it
    // returns there and must leave nothing to recover.
    TTranslationDocument undone;
    undone.Open("gone.cfg");
    QCOMPARE(undone.RecoverableChanges(), size_t(0));
    Do(undone, "c=z");
    Do(undone, "undo");
  }
  TTranslationDocument next;
  next.Open("gone.cfg");
  QCOMPARE(next.RecoverableChanges(), size_t(0));
}

void TranslationDocumentTest::unreadableJournalIsKeptAside() {
  WriteBytes("garbled.cfg", "a=x\r\n");
  // The journal's name is derived from the canonical name of the language file. The test has to
  // build it the same way, or Open would not come across the garbled bytes.
  const std::string journal = QDir(RecoveryFolder())
                                  .filePath(QString::fromStdString(JournalFileName(CanonicalFileName("garbled.cfg"))))
                                  .toStdString();
  WriteBytes(journal, "not a journal at all\n");
  TTranslationDocument document;
  document.Open("garbled.cfg");
  QCOMPARE(document.RecoverableChanges(), size_t(0));
  const QString aside = document.UnreadableJournalKeptAt();
  QVERIFY(!aside.isEmpty());
  QCOMPARE(ReadBytes(aside.toStdString()), std::string("not a journal at all\n"));  // kept, never deleted
  // A journal that cannot be read does not keep the file from opening with its own lines.
  QCOMPARE(Lines(document), std::vector<std::string>{"a=x"});
}

void TranslationDocumentTest::secondDocumentOnTheSameFileIsRefused() {
  WriteBytes("shared.cfg", "a=x\r\n");
  TTranslationDocument first;
  first.Open("shared.cfg");
  TTranslationDocument second;
  // The second Open uses the absolute path where the first used a relative one, so the refusal has
  // to go by the file and not by the spelling of its name.
  QVERIFY_THROWS_EXCEPTION(EFileInUseError, second.Open(QDir(dir_.path()).filePath("shared.cfg").toStdString()));
  // A refused Open leaves the document closed and usable: the same object opens the file once the
  // first has closed it.
  QVERIFY(!second.IsOpen());
  first.Close();
  second.Open("shared.cfg");  // free again
  QVERIFY(second.IsOpen());
}

// Supplies main and runs the slots. The .moc include after it is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TranslationDocumentTest)
#include "translation_document_test.moc"
