// The window and the recovery journal: a banner and a title mark stay while
// answers are not being kept; no load, merge or save that fails loses work
// or its journal; a waiting journal is offered, never set aside or deleted
// unasked; a file cut at a NUL byte or emptied on disk is never written
// over unasked.
#include <QLabel>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>

#include "document/document_journal.h"
#include "platform/files.h"
#include "tests/support/window_fixture.h"
#include "translations/recovery_journal.h"

using namespace glossmith;

namespace {

// Drives a whole window through loads, answers and saves, then compares the document, the files on
// disk and the recovery journals. Journaling supplies the window: its constructor empties the
// recovery folder, writes the two sample files and replaces the window's questions with counters
// that give set replies. LeaveJournal plays an earlier run, so a test calls it before the load or
// command that should come upon the journal. Inner has no translation in kLanguage, so an Inner
// that turns up translated after a load must come from a journal.
const char* const kMenus = "Main {\nCopy\n:Edit\n}\nEdit {\nPaste\nInner\n}\n";
const char* const kLanguage = "Copy=Kopieren\r\nPaste=Einfuegen\r\n";

// The NUL, waiting-journal and empty-file questions are answered with false, so a test can tell
// that a refusal leaves the files alone; keeping translations is answered with true. The restore
// reply is read from Restore at the moment of asking, so a test may change it after construction.
struct Journaling : WindowFixture {
  int NulAsked = 0, JournalAsked = 0, EmptyAsked = 0, KeepAsked = 0;
  std::vector<std::string> Order;  // the questions, in the order asked
  Journaling() {
    // Journals outlive the document that wrote them. Without this, one left by an earlier test for
    // the same file name would be offered here and upset the counts.
    QDir(RecoveryFolder()).removeRecursively();
    Write("menus.cfg", kMenus);
    Write("language.cfg", kLanguage);
    // The comma operator counts the question first and then yields the reply, here false.
    Form.Questions().AskSaveDespiteNul = [this](const QString&, int, qulonglong) { return ++NulAsked, false; };
    Form.Questions().AskReplaceWaitingJournal = [this](const QString&, int) { return ++JournalAsked, false; };
    Form.Questions().AskMergeIntoEmpty = [this](const QString&) { return ++EmptyAsked, false; };
    Form.Questions().AskKeepTranslations = [this](const QString&, int) {
      Order.push_back("keep");
      return ++KeepAsked, true;
    };
    Form.Questions().AskRestore = [this](const QString&, int) {
      Order.push_back("restore");
      return ++RestoreAsked, Restore;
    };
  }
  QLabel* Banner() { return Part<QLabel>(Form, "JournalBanner"); }
  // isHidden() tells whether the label itself was hidden; isVisible() would also be false whenever
  // the window around it is not on screen.
  bool BannerShown() { return !Banner()->isHidden() && !Banner()->text().isEmpty(); }
  // Goes straight to the document, past the preview menu and the translate box, so no entry in
  // Answers is used up.
  void Answer(const std::string& original, const std::string& translation) {
    Form.Document().Answer(original, TAnswer(translation));
  }
  std::vector<std::string> Lines() { return Form.Document().Table().Translations().Lines(); }
};

// Leaves a journal for `file`, as a run that ended without saving does.
void LeaveJournal(const std::string& file, const std::string& original, const std::string& translation) {
  // Going out of scope without a save is what leaves the journal behind. The document must be gone
  // before the window opens the same file, or two documents would hold it at once.
  TTranslationDocument crashed;
  crashed.Open(file);
  crashed.Answer(original, TAnswer(translation));
}

}  // namespace

// Each test builds its own Journaling, so no window or count carries over. A failed QVERIFY or
// QCOMPARE leaves the test at that line, and the steps after it do not run.
class JournalWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void bannerStaysUntilTheJournalHoldsEverything();
  void failedLoadAfterDiscardKeepsTheWork();
  void mergeOntoAFolderIsRefused();
  void nulByteIsSaidAndSaveAsks();
  void keepTranslationsOffersTheWaitingJournalFirst();
  void saveAsOntoAWaitingJournalAsks();
  void unusableRecoveryFolderIsNamedAndTheFileOpens();
  void mergeIntoAnEmptiedFileAsks();
  void mergedRestoreIsUndoable();
  void namelessTranslationIsOfferedWithItsMenuFile();
  void renamedFileFindsItsJournal();
  void recoverListsEveryWaitingJournal();
  void hardLinkedFileLoadsWithAWarning();
};

void JournalWindowTest::bannerStaysUntilTheJournalHoldsEverything() {
  Journaling f;
  f.Load("menus.cfg");
  QVERIFY(!f.BannerShown());
  // Two failures cover the two answers below: Copy uses up the first, Paste the second, and
  // RetryJournal() is then the first write to succeed.
  f.Form.Document().FailJournalWritesForTesting(2);
  f.Answer("Copy", "Kopie");
  QVERIFY(f.BannerShown());
  QVERIFY(f.Form.windowTitle().contains(QStringLiteral("(answers not kept for recovery)")));
  f.Form.statusBar()->showMessage(QStringLiteral("a menu hint"));  // covers no banner
  f.Answer("Paste", "Einfügen");
  QVERIFY(f.BannerShown());
  f.Form.Document().RetryJournal();  // what the timer does every few seconds
  QVERIFY(!f.BannerShown());
  QVERIFY(!f.Form.windowTitle().contains(QStringLiteral("recovery")));
}

void JournalWindowTest::failedLoadAfterDiscardKeepsTheWork() {
  Journaling f;
  f.Load("menus.cfg");
  f.Answer("Copy", "Kopie");
  // This reply stays in place for both loads below: the first fails and must not act on the
  // discard, the second succeeds and must.
  f.Form.Questions().AskSaveBeforeLoad = [] { return QMessageBox::Discard; };
  f.Load("no-such-menus.cfg");  // "Menus file does not exist"
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY(f.Form.isWindowModified());
  f.Answer("Paste", "Einfügen 2");  // journaled on the same table
  const std::vector<std::string> lines = f.Lines();
  const std::string journal = f.Form.Document().JournalPath();
#ifndef _WIN32  // Windows reads no file the document holds open
  // Nothing has been saved, so language.cfg still holds the original lines. Reading it into a
  // fresh table and replaying the journal must give the same lines as the open document, which
  // proves that the answer before the failed load and the one after it are both in the journal.
  TTranslationTable replayed;
  replayed.LoadTranslations("language.cfg");
  ReplayJournal(replayed, ReadJournal(journal));
  QCOMPARE(replayed.Translations().Lines(), lines);
#endif
  // A load that succeeds gives the discarded work up.
  f.Load("menus.cfg");
  QVERIFY(!f.Form.isWindowModified());
  // The journal of the discarded answers must go with them; otherwise this load of the same file
  // would offer them back.
  QCOMPARE(f.RestoreAsked, 0);
}

void JournalWindowTest::mergeOntoAFolderIsRefused() {
  Journaling f;
  f.Load("menus.cfg");
  f.Answer("Copy", "Kopie");
  // Puts a folder where the document expects its file, so the merge chosen below has nothing it
  // can read or replace.
  std::filesystem::rename("language.cfg", "away.cfg");
  std::filesystem::create_directory("language.cfg");
  f.DiskChoice = TDiskChoice::Merge;
  f.Form.SaveButtonClick();  // nothing escapes
  QVERIFY(!f.Boxes.empty());
  QVERIFY(f.LastBoxText().find("language.cfg") != std::string::npos);
  QVERIFY(f.Form.isWindowModified());
  QCOMPARE(f.Form.Document().GetTranslation("Copy"), std::string("Kopie"));
  QVERIFY(!f.BannerShown());
  // Closed first, so that the document is done with the name. remove() deletes a folder only if it
  // is empty and throws otherwise, so a stray file written into it would show up here.
  f.Form.Document().Close();
  std::filesystem::remove("language.cfg");
}

void JournalWindowTest::nulByteIsSaidAndSaveAsks() {
  Journaling f;
  const std::string bytes("Copy=Kopieren\r\nPaste=Einf\0uegen\r\nInner=Innen\r\n", 46);
  f.Write("language.cfg", bytes);
  f.Load("menus.cfg");
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY(f.LastBoxText().find("line 2") != std::string::npos);
  QVERIFY(f.LastBoxText().find("21 bytes") != std::string::npos);
  f.Answer("Copy", "Kopie");
  f.Form.SaveButtonClick();
  QCOMPARE(f.NulAsked, 1);
  QCOMPARE(f.Read("language.cfg"), bytes);  // No, the default: nothing written
  QVERIFY(f.Form.isWindowModified());
}

void JournalWindowTest::keepTranslationsOffersTheWaitingJournalFirst() {
  Journaling f;
  LeaveJournal(CanonicalFileName("new.cfg"), "Inner", "Innen");
  f.Load("menus.cfg");
  f.Load("menus.cfg", "new.cfg");  // missing, but its journal waits
  QCOMPARE(f.Order, (std::vector<std::string>{"restore", "keep"}));
  // Both sources end up in one table: Inner comes from the journal of new.cfg, Copy from the
  // translation that was open before and was kept.
  QCOMPARE(f.Form.Document().GetTranslation("Inner"), std::string("Innen"));
  QCOMPARE(f.Form.Document().GetTranslation("Copy"), std::string("Kopieren"));
  QVERIFY(f.Form.Document().UnreadableJournalKeptAt().isEmpty());
}

void JournalWindowTest::saveAsOntoAWaitingJournalAsks() {
  Journaling f;
  f.Write("other.cfg", "Copy=Anders\r\n");
  LeaveJournal(CanonicalFileName("other.cfg"), "Paste", "Kleben");
  f.Load("menus.cfg");
  f.Answer("Copy", "Kopie");
  f.SaveNames = {QStringLiteral("other.cfg")};
  // Agreeing to replace the file does not settle the journal question. That one is answered with
  // false, which must stop the save and leave both other.cfg and the one record waiting for it.
  f.ReplaceFiles = true;
  f.Form.SaveAsClick();
  QCOMPARE(f.JournalAsked, 1);
  QCOMPARE(f.Read("other.cfg"), std::string("Copy=Anders\r\n"));
  QCOMPARE(WaitingJournalRecords(CanonicalFileName("other.cfg")), size_t(1));
}

void JournalWindowTest::unusableRecoveryFolderIsNamedAndTheFileOpens() {
  Journaling f;
  const QString folder = RecoveryFolder();
  QDir(folder).removeRecursively();
  // A plain file under the folder's name keeps the folder from being created. The banner must then
  // show right after the load, before any answer is given.
  f.Write(folder.toStdString(), "a file in the way");
  f.Load("menus.cfg");
  QVERIFY(f.Form.Document().IsOpen());
  QCOMPARE(f.Form.Document().GetTranslation("Copy"), std::string("Kopieren"));
  QVERIFY(f.BannerShown());
  QVERIFY(f.Banner()->text().contains(QDir::toNativeSeparators(folder)));
  QVERIFY(f.Boxes.empty());  // no "open in another window"
  QFile::remove(folder);
  f.Form.Document().RetryJournal();
  QVERIFY(!f.BannerShown());
}

void JournalWindowTest::mergeIntoAnEmptiedFileAsks() {
  Journaling f;
  f.Load("menus.cfg");
  f.Answer("Copy", "Kopie");
  // Changes the file behind the open document. Choosing Merge is not enough for an empty file: a
  // second question follows, and its false reply must leave the file empty and the work unsaved.
  f.Write("language.cfg", "");
  f.DiskChoice = TDiskChoice::Merge;
  f.Form.SaveButtonClick();
  QCOMPARE(f.EmptyAsked, 1);
  QCOMPARE(f.Read("language.cfg"), std::string());  // Cancel, the default
  QVERIFY(f.Form.isWindowModified());
}

void JournalWindowTest::mergedRestoreIsUndoable() {
  Journaling f;
  LeaveJournal(CanonicalFileName("language.cfg"), "Inner", "Innen");
  // Written after the journal was left, so the file no longer has the bytes the journal was made
  // against. The restore has to merge instead of replaying line for line, which is why a box is
  // expected here and none in renamedFileFindsItsJournal().
  f.Write("language.cfg", std::string("Extra=EXTERN\r\n") + kLanguage);
  f.Load("menus.cfg");
  QCOMPARE(f.RestoreAsked, 1);
  QCOMPARE(f.Boxes.size(), size_t(1));  // names what was merged, and why
  QVERIFY(f.LastBoxText().find("Inner") != std::string::npos);
  QVERIFY(Part<QAction>(f.Form, "UndoAction")->isEnabled());
  f.Form.Document().History()->undo();
  QCOMPARE(f.Form.Document().GetTranslation("Inner"), std::string());
}

void JournalWindowTest::namelessTranslationIsOfferedWithItsMenuFile() {
  Journaling f;
  {
    // The inner scope ends this document before the window loads, as a crash would. With no
    // language file, the menu file is the only name that can lead back to its journal.
    TTranslationDocument crashed;
    crashed.SetMenuFile(CanonicalFileName("menus.cfg"));
    crashed.StartNameless();
    crashed.Answer("Copy", TAnswer("Kopie"));
    crashed.Answer("Inner", TAnswer("Innen"));
  }
  f.Load("menus.cfg", "");  // the menu file it was made with, no language file
  QCOMPARE(f.RestoreAsked, 1);
  QCOMPARE(f.Lines(), (std::vector<std::string>{"Copy=Kopie", "Inner=Innen"}));
  f.SaveNames = {QStringLiteral("named.cfg")};
  // The document has no file name yet, so Save has to ask for one and takes it from SaveNames.
  f.Form.SaveButtonClick();
  QCOMPARE(f.Read("named.cfg"), std::string("Copy=Kopie\r\nInner=Innen\r\n"));
  QVERIFY(WaitingJournals().empty());  // the nameless journal went with the save
}

void JournalWindowTest::renamedFileFindsItsJournal() {
  Journaling f;
  LeaveJournal(CanonicalFileName("language.cfg"), "Inner", "Innen");
  // The journal was left under the old name, so a search by path alone would miss it. The contents
  // are unchanged, so Inner is simply added after the two existing lines.
  std::filesystem::rename("language.cfg", "renamed.cfg");
  f.Load("menus.cfg", "renamed.cfg");
  QCOMPARE(f.RestoreAsked, 1);
  QVERIFY(f.Boxes.empty());  // replayed line for line: the same bytes
  QCOMPARE(f.Lines(), (std::vector<std::string>{"Copy=Kopieren", "Paste=Einfuegen", "Inner=Innen"}));
  f.Form.SaveButtonClick();
  QCOMPARE(f.Read("renamed.cfg"), std::string(kLanguage) + "Inner=Innen\r\n");
  QVERIFY(WaitingJournals().empty());
}

void JournalWindowTest::recoverListsEveryWaitingJournal() {
  Journaling f;
  f.Write("second.cfg", "Copy=Zweite\r\n");
  LeaveJournal(CanonicalFileName("language.cfg"), "Inner", "Innen");
  LeaveJournal(CanonicalFileName("second.cfg"), "Paste", "Kleben");
  {
    TTranslationDocument crashed;
    crashed.SetMenuFile(CanonicalFileName("menus.cfg"));
    crashed.StartNameless();
    crashed.Answer("Copy", TAnswer("Kopie"));
  }
  QStringList listed;
  // Finds the row by its text, so the order of the list does not matter. The return type is
  // spelled out because an int and std::nullopt would otherwise give the lambda two different
  // types.
  f.Form.Questions().ChooseJournal = [&listed](const QStringList& rows) -> std::optional<int> {
    listed = rows;
    for (int i = 0; i < rows.size(); ++i) {
      if (rows[i].contains(QStringLiteral("second.cfg"))) return i;
    }
    return std::nullopt;
  };
  // Nothing has been loaded at this point: the command must work in a fresh window and open the
  // chosen journal's file itself.
  Part<QAction>(f.Form, "RecoverAction")->trigger();
  QCOMPARE(listed.size(), 3);
  QVERIFY(listed.join(QLatin1Char('\n')).contains(QStringLiteral("1 answer")));
  QVERIFY(listed.join(QLatin1Char('\n')).contains(QStringLiteral("no file yet")));
  QCOMPARE(f.RestoreAsked, 1);
  QCOMPARE(f.Form.Document().GetTranslation("Paste"), std::string("Kleben"));
  QCOMPARE(f.Form.Document().FileName(), CanonicalFileName("second.cfg"));
}

void JournalWindowTest::hardLinkedFileLoadsWithAWarning() {
#ifdef _WIN32
  QSKIP("hard links need NTFS, which the Windows test run may not have");
#else
  Journaling f;
  std::filesystem::create_hard_link("language.cfg", "second-name.cfg");
  f.Load("menus.cfg");
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY(f.LastBoxText().find("2 names") != std::string::npos);
  f.Answer("Copy", "Kopie");
  f.Form.SaveButtonClick();
  // Saving puts a new file under language.cfg instead of writing into the old one, so the link is
  // broken and the second name still shows the old bytes.
  QCOMPARE(f.Read("second-name.cfg"), std::string(kLanguage));  // the other name keeps the file
  QCOMPARE(f.Read("language.cfg"), std::string("Copy=Kopie\r\nPaste=Einfuegen\r\n"));
#endif
}

// Creates the application object that widgets need and runs the private slots in the order they
// are declared. The .moc include after it is required because a Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"
