// Texts on screen through the chosen code page, typed text stored as that
// page's bytes, and answers refused when they would not read back as typed.
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "app/debug_memo.h"
#include "app/translate_box.h"
#include "platform/code_page_display.h"
#include "platform/code_pages.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// "&Файл" and "&Новое окно" in Windows-1251.
const std::string kFile1251 = "&\xD4\xE0\xE9\xEB";
// A hex escape takes in every hex digit that follows it, so a digit or a letter from a to f typed
// straight after one would change the byte. Here a backslash, a space or the closing quote ends
// each escape.
const std::string kNewWindow1251 = "&\xCD\xEE\xE2\xEE\xE5 \xEE\xEA\xED\xEE";

// ":&File" in Main opens the "&File" section as a submenu, and "&New window" is the item the tests
// translate.
const char* const kMenus = "Main {\n:&File\n}\n&File {\n&New window\n}\n";

// Answers the next translate box by putting `typed` in (as a paste would) and pressing Enter, then
// Esc if the box is still open (refused); `refusal` gets what it said.
void TypeIntoNextBox(const QString& typed, QString* refusal) {
  // Call this before trigger(), which does not return while the box is open: the timer fires in
  // the event loop that runs meanwhile. `refusal` must outlive that call. A failing QVERIFY in
  // here leaves only the lambda, not the test function.
  QTimer::singleShot(0, [typed, refusal] {
    auto* box = qobject_cast<TTranslateBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    // insert() replaces the selection in one go, so a text such as "a\nb" reaches the field whole
    // and its line break is not a key press.
    box->Edit()->selectAll();
    box->Edit()->insert(typed);
    QTest::keyClick(box->Edit(), Qt::Key_Return);
    // Still visible after Enter means refused. Without the Esc the box would stay open and the
    // trigger() that opened it would never return.
    if (box->isVisible()) {
      if (refusal) *refusal = box->Refusal()->text();
      QTest::keyClick(box->Edit(), Qt::Key_Escape);
    }
  });
}

// The menus with "&File" already translated and "&New window" not yet. Questions go to the real
// translate box, so its checks are part of what is tested.
struct Cyrillic : WindowFixture {
  Cyrillic() {
    Write("menus.cfg", kMenus);
    // The line ends in \r\n on purpose: the save test expects the line added by Save to end the
    // same way.
    Write("language.cfg", "&File=" + kFile1251 + "\r\n");
    Form.Questions().AskTranslation = [this](const std::string& prompt, const std::string& caption) {
      return AskTranslationBox(&Form, prompt, caption);
    };
  }
  // The path names the submenu by the bytes of its translation, and the item by its original text
  // because language.cfg has no line for it.
  TPreviewItem* NewWindow() { return ItemAt(Part<QMenuBar>(Form, "TestMainMenu"), {kFile1251, "&New window"}); }
};

}  // namespace

class CodePageWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs init() before each test function and each data row. The display page is shared by
  // the whole process, so without this a test that ends on 1251 would pass it on to the next.
  void init() { SetDisplayCodePage(kWesternCodePage); }
  void typedCyrillicIsStoredAsItsBytes();
  void switchingThePageReshowsEverythingAndKeepsTheTable();
  void refusedAnswersKeepTheBoxOpen_data();
  void refusedAnswersKeepTheBoxOpen();
  void namesThatAreNotFilesAreRefusedBeforeReading_data();
  void namesThatAreNotFilesAreRefusedBeforeReading();
  void commandLine_data();
  void commandLine();
};

void CodePageWindowTest::typedCyrillicIsStoredAsItsBytes() {
  Cyrillic f;
  // The page is given here as --encoding would give it; the start further down passes std::nullopt
  // instead.
  f.Form.OpenAtStart({QStringLiteral("menus.cfg"), QStringLiteral("language.cfg")}, 1251);
  QCOMPARE(Part<QComboBox>(f.Form, "CodePageCombo")->currentData().toInt(), 1251);
  QCOMPARE(Part<QMenuBar>(f.Form, "TestMainMenu")->actions()[0]->text(), QStringLiteral("&Файл"));
  TypeIntoNextBox(QStringLiteral("&Новое окно"), nullptr);
  f.NewWindow()->trigger();
  f.Form.SaveButtonClick();
  // The old line comes back byte for byte, and the new one is added after it with one byte for
  // each Cyrillic letter, not the two of UTF-8.
  QCOMPARE(f.Read("language.cfg"), "&File=" + kFile1251 + "\r\n&New window=" + kNewWindow1251 + "\r\n");

  // Started again without --encoding: the page chosen for the file is remembered.
  SetDisplayCodePage(kWesternCodePage);
  // The page went back to Western just before, so Cyrillic text here has to come from what was
  // remembered for the file.
  f.Form.OpenAtStart({QStringLiteral("menus.cfg"), QStringLiteral("language.cfg")}, std::nullopt);
  QCOMPARE(Part<QMenuBar>(f.Form, "TestMainMenu")->actions()[0]->text(), QStringLiteral("&Файл"));
}

void CodePageWindowTest::switchingThePageReshowsEverythingAndKeepsTheTable() {
  Cyrillic f;
  f.Load("menus.cfg");
  QComboBox* pages = Part<QComboBox>(f.Form, "CodePageCombo");
  QCOMPARE(pages->currentData().toInt(), kWesternCodePage);
  // The same bytes read as Windows-1252: D4 E0 E9 EB give Ô à é ë, where 1251 gives Ф а й л.
  QCOMPARE(Part<QMenuBar>(f.Form, "TestMainMenu")->actions()[0]->text(), QStringLiteral("&Ôàéë"));
  const auto lines = f.Form.Document().Table().Translations().Lines();
  // Logged while the page is still Western, so the check below shows that lines already in the log
  // are shown anew: C1 EB turns from Áë into Бл.
  f.Form.DebugLog("\xC1\xEB");
  // The entry is found by its page number, not its position, so the order of the list may change.
  pages->setCurrentIndex(pages->findData(1251));
  QCOMPARE(Part<QMenuBar>(f.Form, "TestMainMenu")->actions()[0]->text(), QStringLiteral("&Файл"));
  QCOMPARE(DebugLines(f.Form).last(), QStringLiteral("Бл"));
  // A switch changes only how the bytes are shown. The table keeps them, and so there is nothing
  // to save.
  QVERIFY(f.Form.Document().Table().Translations().Lines() == lines);
  QVERIFY(!f.Form.isWindowModified());

  // Remembered for the file: the next load shows it the same way.
  SetDisplayCodePage(kWesternCodePage);
  f.Load("menus.cfg");
  QCOMPARE(pages->currentData().toInt(), 1251);

  // Also through a link to it, which is the same file.
#ifndef _WIN32
  QVERIFY(QFile::link(QStringLiteral("language.cfg"), QStringLiteral("link.cfg")));
  SetDisplayCodePage(kWesternCodePage);
  f.Load("menus.cfg", "link.cfg");
  QCOMPARE(pages->currentData().toInt(), 1251);
#endif
}

// init() has set Windows-1252, which decides the first row: Ж has a byte in 1251 but none here.
void CodePageWindowTest::refusedAnswersKeepTheBoxOpen_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("outside the page") << "Ж"
                                    << "Ж cannot be written in Western (Windows-1252).";
  QTest::newRow("line break") << "a\nb"
                              << QStringLiteral("A translation cannot contain a line break: remove the \u23CE marks.");
  // QChar(9) is a tab. It gets the general message, while the line break in the row before has one
  // of its own.
  QTest::newRow("control") << QString("a") + QChar(9) + "b"
                           << "A translation cannot contain control characters.";
  QTest::newRow("blank at the end")
      << "Neu "
      << "A translation cannot begin or end with a blank; the language file would lose it.";
}

// `said` stays empty if the box takes the text, so a wrongly accepted answer fails at the first
// comparison. After Esc the item must still have no translation.
void CodePageWindowTest::refusedAnswersKeepTheBoxOpen() {
  QFETCH(QString, typed);
  QFETCH(QString, refusal);
  Cyrillic f;
  f.Load("menus.cfg");
  QString said;
  TypeIntoNextBox(typed, &said);
  f.NewWindow()->trigger();
  QCOMPARE(said, refusal);
  QCOMPARE(f.Form.Document().GetTranslation("&New window"), std::string());
  QVERIFY(!f.Form.isWindowModified());
}

void CodePageWindowTest::namesThatAreNotFilesAreRefusedBeforeReading_data() {
  QTest::addColumn<QString>("menus");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("refused");
  QTest::newRow("folder as menu file") << "."
                                       << "language.cfg"
                                       << ".";
#ifndef _WIN32  // devices and named pipes by these names exist on POSIX systems only
  QTest::newRow("device as menu file") << "/dev/zero"
                                       << "language.cfg"
                                       << "/dev/zero";
  QTest::newRow("device as language file") << "menus.cfg"
                                           << "/dev/zero"
                                           << "/dev/zero";
  // "pipe" is the name the test body gives to mkfifo; the two must stay the same.
  QTest::newRow("pipe as language file") << "menus.cfg"
                                         << "pipe"
                                         << "pipe";
#endif
}

// Reading a device or a pipe would never end or block; the previews and the
// table stay as they were.
void CodePageWindowTest::namesThatAreNotFilesAreRefusedBeforeReading() {
  QFETCH(QString, menus);
  QFETCH(QString, language);
  QFETCH(QString, refused);
  Cyrillic f;
  // A good load comes first, so that there are previews and a table which the refused load could
  // damage.
  f.Load("menus.cfg");
#ifndef _WIN32
  // Opening a pipe for reading blocks until something opens it for writing, and nothing here does.
  // mkfifo fails if the name exists, and it runs for every row, so each row needs a folder without
  // an earlier pipe.
  QVERIFY(mkfifo("pipe", 0600) == 0);
#endif
  const auto lines = f.Form.Document().Table().Translations().Lines();
  // Only boxes of the refused load may count in the size check below.
  f.Boxes.clear();
  f.Load(menus.toStdString(), language.toStdString());
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Text, refused + QStringLiteral(" is not a regular file."));
  QVERIFY(f.Form.Document().Table().Translations().Lines() == lines);
  QVERIFY(f.NewWindow());
}

// Exit code 0 goes with the rows that ask for help or the version, and these also run without a
// display. The refused command lines end with 2. This test creates none of the .cfg files named.
void CodePageWindowTest::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("output");  // a part of what it prints
  QTest::addColumn<bool>("withoutDisplay");
  QTest::newRow("version") << QStringList{"--version"} << 0 << "Glossmith 1." << true;
  QTest::newRow("help") << QStringList{"--help"} << 0 << "--encoding" << true;
  QTest::newRow("version among other options")
      << QStringList{"--encoding", "windows-1251", "-v"} << 0 << "Glossmith 1." << true;
  QTest::newRow("unknown encoding") << QStringList{"--encoding", "koi8-r", "a.cfg"} << 2 << "windows-1251" << false;
  QTest::newRow("help names --language") << QStringList{"--help"} << 0 << "--language" << true;
  // Both files are given, so only the tag can be at fault: a BCP 47 subtag has at most eight
  // letters or digits, and "Ukrainian!" has nine letters and a "!".
  QTest::newRow("no language tag") << QStringList{"--language", "Ukrainian!", "a.cfg", "b.cfg"} << 2
                                   << "not a BCP 47 language tag" << false;
  QTest::newRow("language without a language file")
      << QStringList{"--language", "uk", "a.cfg"} << 2 << "LANGFILE" << false;
  QTest::newRow("three files") << QStringList{"a.cfg", "b.cfg", "c.cfg"} << 2 << "MENUFILE" << false;
}

namespace {

// As on a server or in a terminal without graphics: no display, and no
// platform chosen for the program.
QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifndef _WIN32
  // QT_QPA_PLATFORM has to go too: if the test run sets it to offscreen, a program that needs a
  // display for --help would pass unnoticed.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
#endif
  return environment;
}

}  // namespace

void CodePageWindowTest::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, output);
  QFETCH(bool, withoutDisplay);
  QProcess program;
  if (withoutDisplay) program.setProcessEnvironment(WithoutDisplay());
  program.start(QStringLiteral(GLOSSMITH_PROGRAM), arguments);
  // False if the program did not start or still runs after 30 seconds, as it would if it opened a
  // window and waited.
  QVERIFY(program.waitForFinished(30000));
  QCOMPARE(program.exitCode(), exitCode);
  // Both outputs are joined, so the test does not fix which of them a message goes to.
  const QString printed = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
  QVERIFY2(printed.contains(output), qPrintable(printed));
}

QTEST_MAIN(CodePageWindowTest)
#include "code_page_window_test.moc"
