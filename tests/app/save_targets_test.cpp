// Save writes only where the translation belongs: never with nothing
// loaded, never into a name merely typed, never over another file without
// asking, never into something that is not a file; and never over a change
// another program made without asking what to do with it.
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAction>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "app/window_settings.h"
#include "document/document_journal.h"
#include "tests/support/loaded_window.h"

using namespace glossmith;

namespace {

// The window's keys reach an active window only.
void PressInWindow(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  form.show();
  form.activateWindow();
  // On failure this returns from the helper only: the key is not sent, and the calling test runs
  // on with the failure recorded.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, key, modifiers);
}

// Two items, of which the language file translates only Open; Close is left for a test to fill in.
const char* const kMenus = "Main {\nOpen\nClose\n}\n";
// The line ends in CR LF, and the expected files below do too: a saved file is compared byte for
// byte, line ends included.
const char* const kLanguage = "Open=Auf\r\n";

// A loaded window with one unsaved change. The answer is queued before the trigger because the
// item asks for it at once. Afterwards the document holds Open=Auf and Close=Zu, while
// language.cfg still has only the first line.
struct Answered : LoadedWindow {
  Answered() : LoadedWindow(kMenus, kLanguage) {
    Answers.push_back("Zu");
    MenuItem({"Close"})->trigger();
  }
};

}  // namespace

class SaveTargetsTest : public QObject {
  Q_OBJECT
 private slots:
  void nothingLoadedNothingWritten();
  void typedNameIsNoSaveTarget();
  void saveAsAsksBeforeReplacing_data();
  void saveAsAsksBeforeReplacing();
  void namesThatAreNoFilesAreRefused_data();
  void namesThatAreNoFilesAreRefused();
  void changeOnDiskIsSettledBeforeSaving_data();
  void changeOnDiskIsSettledBeforeSaving();
  void deletedFileIsWrittenAgain();
  void filesAreRememberedWhenLoaded();
  void secondWindowLeavesTheFileAlone();
};

void SaveTargetsTest::nothingLoadedNothingWritten() {
  WindowFixture f;
  f.Write("de.cfg", kLanguage);
  // The language file exists but the menu file does not, so the start ends with one message box
  // and no open translation, although a valid name was given.
  f.Form.OpenAtStart({QStringLiteral("nonexist.cfg"), QStringLiteral("de.cfg")}, std::nullopt);
  QCOMPARE(f.Boxes.size(), size_t(1));  // the menu file is missing
  QVERIFY(!Part<QAction>(f.Form, "SaveAction")->isEnabled());
  // The key is pressed although the action is disabled: the user must get the message in the
  // status bar, and de.cfg must stay as it was.
  PressInWindow(f.Form, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("Nothing to save: no translation is loaded."));
  QCOMPARE(f.Read("de.cfg"), std::string(kLanguage));
}

void SaveTargetsTest::typedNameIsNoSaveTarget() {
  Answered f;
  f.Write("other.cfg", "Other=Andere\r\n");
  // Only the text in the field changes; nothing is loaded from it. The save must still go to
  // language.cfg, the file the translation came from.
  Part<QLineEdit>(f.Form, "LanguageFileEdit")->setText(QStringLiteral("other.cfg"));
  PressInWindow(f.Form, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(f.Read("language.cfg"), std::string("Open=Auf\r\nClose=Zu\r\n"));
  QCOMPARE(f.Read("other.cfg"), std::string("Other=Andere\r\n"));
}

void SaveTargetsTest::saveAsAsksBeforeReplacing_data() {
  QTest::addColumn<bool>("replace");
  QTest::newRow("no") << false;
  QTest::newRow("yes") << true;
}

void SaveTargetsTest::saveAsAsksBeforeReplacing() {
  QFETCH(bool, replace);
  Answered f;
  f.Write("other.cfg", "Other=Andere\r\n");
  f.SaveNames = {QStringLiteral("other.cfg")};
  // The prepared reply to the replace question; ReplaceAsked counts how often it was put.
  f.ReplaceFiles = replace;
  PressInWindow(f.Form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(f.ReplaceAsked, 1);
  // Holds for both replies: saving under another name never touches the file that was loaded.
  QCOMPARE(f.Read("language.cfg"), std::string(kLanguage));
  QCOMPARE(f.Read("other.cfg"), replace ? std::string("Open=Auf\r\nClose=Zu\r\n") : std::string("Other=Andere\r\n"));
  // After a refusal the change is still unsaved, so the window must stay marked as modified.
  QCOMPARE(f.Form.isWindowModified(), !replace);
  if (!replace) return;
  // From then on the translation belongs to the new file.
  f.Answers.push_back("Offen");
  // The item is now found under its translated caption, Auf, not under Open.
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Auf"})->trigger();
  f.Form.SaveButtonClick();
  QCOMPARE(f.Read("other.cfg"), std::string("Open=Offen\r\nClose=Zu\r\n"));
  QCOMPARE(f.Read("language.cfg"), std::string(kLanguage));
}

void SaveTargetsTest::namesThatAreNoFilesAreRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("folder") << "folder";
#ifndef _WIN32
  // Writing to these could do harm without an error: the device swallows all data, and opening a
  // pipe for writing can block until someone reads from it.
  QTest::newRow("device") << "/dev/zero";
  QTest::newRow("pipe") << "pipe";
#endif
}

void SaveTargetsTest::namesThatAreNoFilesAreRefused() {
  QFETCH(QString, name);
  Answered f;
  QDir().mkdir(QStringLiteral("folder"));
#ifndef _WIN32
  // mkfifo fails when the name exists, so every row has to start in a folder without a pipe of
  // that name.
  QCOMPARE(mkfifo("pipe", 0600), 0);
#endif
  f.SaveNames = {name};
  f.Form.SaveAsClick();
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY(f.LastBoxText().find("is not a regular file.") != std::string::npos);
  // The name is refused before the replace question, although something by that name exists.
  QCOMPARE(f.ReplaceAsked, 0);
  QVERIFY(f.Form.isWindowModified());
  QCOMPARE(f.Read("language.cfg"), std::string(kLanguage));
}

void SaveTargetsTest::changeOnDiskIsSettledBeforeSaving_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<bool>("modified");
  // What the other program leaves on disk: it adds Print and knows nothing of the unsaved Close.
  const QString outside = QStringLiteral("Open=Auf\r\nPrint=EXTERN\r\n");
  // Merging keeps both sides: Print from the disk, then Close from the window. Overwriting drops
  // Print, and cancelling leaves the disk as it is with the window still modified.
  QTest::newRow("merge") << int(TDiskChoice::Merge) << "Open=Auf\r\nPrint=EXTERN\r\nClose=Zu\r\n" << false;
  QTest::newRow("overwrite") << int(TDiskChoice::Overwrite) << "Open=Auf\r\nClose=Zu\r\n" << false;
  QTest::newRow("cancel") << int(TDiskChoice::Cancel) << outside << true;
}

void SaveTargetsTest::changeOnDiskIsSettledBeforeSaving() {
  QFETCH(int, choice);
  QFETCH(QString, saved);
  QFETCH(bool, modified);
  Answered f;
  // Written past the window, after it has loaded the file and holds a change of its own.
  f.Write("language.cfg", "Open=Auf\r\nPrint=EXTERN\r\n");
#ifndef _WIN32  // Wine's change notifications are not to be relied on; the check before writing is
  QTRY_VERIFY(f.Status().contains(QStringLiteral("changed by another program")));  // told at once
#endif
  f.DiskChoice = static_cast<TDiskChoice>(choice);
  f.Form.SaveButtonClick();
  // One question in all: the notice in the status bar does not ask, only the save does.
  QCOMPARE(f.DiskAsked, 1);
  QCOMPARE(f.Read("language.cfg"), saved.toStdString());
  QCOMPARE(f.Form.isWindowModified(), modified);
  // After a cancel the two versions still differ, so the check below applies only where the first
  // save was written.
  if (modified) return;
  f.Form.SaveButtonClick();  // our own save is no change on disk
  QCOMPARE(f.DiskAsked, 1);
}

void SaveTargetsTest::deletedFileIsWrittenAgain() {
  Answered f;
  QFile::remove(QStringLiteral("language.cfg"));
  f.Form.SaveButtonClick();
  // A missing file holds nothing that could be lost, so there is no question, and the whole
  // translation is written, including the line that was never edited.
  QCOMPARE(f.DiskAsked, 0);
  QCOMPARE(f.Read("language.cfg"), std::string("Open=Auf\r\nClose=Zu\r\n"));
}

// Written when loaded, not at a clean exit, and absolute: a start from a
// launcher in another folder finds them.
void SaveTargetsTest::filesAreRememberedWhenLoaded() {
  Answered f;
  // Read through a fresh settings object while the window is still open, so the names must have
  // been stored by the load and not on closing.
  TWindowSettings settings;
  QCOMPARE(settings.MenusFile(), QFileInfo(QStringLiteral("menus.cfg")).absoluteFilePath());
  // Unlike the menu file, the language file is expected with symbolic links resolved.
  // canonicalFilePath is empty for a missing file, so the file must exist here.
  QCOMPARE(settings.LanguageFile(), QFileInfo(QStringLiteral("language.cfg")).canonicalFilePath());
}

void SaveTargetsTest::secondWindowLeavesTheFileAlone() {
  Answered f;
  // Opened while the first window is alive and has the file loaded. Its message box is caught by
  // the first fixture, which is why the text is read from there.
  TMainForm second;
  Part<QLineEdit>(second, "MenusFileEdit")->setText(QStringLiteral("menus.cfg"));
  Part<QLineEdit>(second, "LanguageFileEdit")->setText(QStringLiteral("language.cfg"));
  second.LoadButtonClick();
  QVERIFY(f.LastBoxText().find("is open in another Glossmith window.") != std::string::npos);
  // The refusal must leave the second window with no document at all, so it has nothing to save
  // over the first one's file.
  QVERIFY(!second.Document().IsOpen());
  QVERIFY(!Part<QAction>(second, "SaveAction")->isEnabled());
}

QTEST_MAIN(SaveTargetsTest)
#include "save_targets_test.moc"
