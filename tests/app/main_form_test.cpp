/*
 * Runs the real main window through loads, saves, refreshes, clicks and key presses, and compares
 * what it then shows with literal expectations. All but one of the tests build a WindowFixture of
 * their own, so no window passes from one test to the next. A typical test writes small menu and
 * language files, calls Load and finds widgets by object name. Message boxes and translation
 * questions are collected in Boxes and Asked, and a reply has to be queued in Answers before the
 * click that needs it. The remaining test calls ErrorBoxText directly, with rows from a table.
 */
#include <sys/stat.h>

#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "app/checks_pane.h"
#include "document/document_journal.h"
#include "list_lines.h"
#include "messages/error_texts.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// "\\t" reaches the file as a backslash and a t, which the menu syntax reads as the start of a
// shortcut. The ":" line opens the &File definition as a submenu, while "!Common" puts the lines
// of Common in place, so DocumentPopup ends up with two items, Back and Reload. The %ifplugin line
// names two plugins but guards a single item.
const char* const kMenus =
    "Main {\n:&File\n}\n"
    "&File {\n&Open\\tCtrl+O\n%ifplugin macros | tools\nmacros(Run macro)\n%endif\nE&xit\n}\n"
    "DocumentPopup {\nBack\\tAlt+Left\n!Common\n}\n"
    "Common {\nReload\\tF5\n}\n";

// Keeps the order of the list, so a comparison also catches names in the wrong order or left over
// from an earlier load.
QStringList PluginNames(const TMainForm& form) {
  QStringList names;
  const QListWidget* list = Part<QListWidget>(form, "PluginCheckList");
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// A file that exists but cannot be read, even by root.
const char* const kUnreadable = "/proc/self/mem";

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows for the slot of the same name without the suffix, which then runs once per row.
class MainFormTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithTheDesignedLayout();
  void componentsFollowTheirAnchors();
  void missingMenuFileShowsTheErrorBox_data();
  void missingMenuFileShowsTheErrorBox();
  void loadBuildsEveryPreview();
  void missingLanguageFileWarnsAndGoesOn();
  void saveWritesTheNormalisedFile();
  void fileErrorsReachTheErrorDisplay();
  void errorBoxTextEndsWithAFullStop_data();
  void errorBoxTextEndsWithAFullStop();
  void secondLoadStartsFromAFreshModel();
  void unreadableLanguageFileLeavesWorkingPreviews();
  void problemsNeverOutliveTheModelTheyName();
  void mainMenuShortcutsClickTheFirstItemBearingThem();
  void aboutShowsTheVersion();
  void filePickersFillTheirEdit();
  void debugPaneTakesManyLinesAtOnce();
  void examplesRenderToAPicture();
};

void MainFormTest::startsWithTheDesignedLayout() {
  WindowFixture f;
  // These are object names, which findChild matches exactly. Renaming a widget fails here, and the
  // name is passed on as the failure message.
  for (const char* name : {"Bevel1", "Label1", "Bevel2", "Label2", "Panel1", "Label3", "Label4", "LoadButton",
                           "RefreshButton", "SaveButton", "AboutButton", "MenusFileEdit", "LanguageFileEdit",
                           "SelectMenuButton", "SelectLanguageButton", "DebugMemo", "PluginCheckList"}) {
    QVERIFY2(f.Form.findChild<QWidget*>(QString::fromLatin1(name)), name);
  }
  QVERIFY(f.Form.minimumWidth() >= 620 && f.Form.minimumHeight() >= 330);
  QCOMPARE(Part<QLineEdit>(f.Form, "MenusFileEdit")->text(), QStringLiteral("menus.cfg"));
  QCOMPARE(Part<QLineEdit>(f.Form, "LanguageFileEdit")->text(), QStringLiteral("language.cfg"));
  QCOMPARE(Part<QPushButton>(f.Form, "LoadButton")->text(), QStringLiteral("&Load files"));
  // Before a load the bar holds one disabled placeholder. Tests of failed loads count on this
  // single action to show that nothing was built.
  const auto bar = Part<QMenuBar>(f.Form, "TestMainMenu")->actions();
  QCOMPARE(bar.size(), 1);
  QCOMPARE(bar[0]->text(), QStringLiteral("<vesprel menu comes here>"));
  QVERIFY(!bar[0]->isEnabled());
  QCOMPARE(f.Form.Popups().Count(), 12);
  QCOMPARE(f.Form.Popups()[0]->Name, std::string("DocumentPopup"));
  int row = -1, column = -1, rows = 0, columns = 0;  // two columns, in order
  auto* grid = qobject_cast<QGridLayout*>(Part<QWidget>(f.Form, "PreviewPane")->layout());
  // The grid is filled row by row in two columns, so popup 7 belongs in row 7 / 2 = 3 and column 7
  // % 2 = 1. QPoint takes the column first, hence (1, 3).
  grid->getItemPosition(grid->indexOf(f.Form.Popups()[7]->Panel), &row, &column, &rows, &columns);
  QCOMPARE(QPoint(column, row), QPoint(1, 3));
  QCOMPARE(f.Form.Popups()[11]->Panel->text(), QStringLiteral("LayerButtonPopup"));
  // The empty pane already counts as one empty line, which debugPaneTakesManyLinesAtOnce includes
  // in its total.
  QCOMPARE(DebugLines(f.Form), QStringList{QString()});
}

void MainFormTest::componentsFollowTheirAnchors() {
  WindowFixture f;
  f.Form.show();
  // The geometries below are the baseline for every later comparison, so they are read only after
  // the window is on screen.
  QVERIFY(QTest::qWaitForWindowExposed(&f.Form));
  // From a window where every pane has the room it asks for: a screen too
  // narrow for that starts it squeezed, and growing first undoes the squeeze.
  f.Form.resize(f.Form.size().expandedTo(f.Form.sizeHint()));
  const TDebugMemo* debugMemo = Part<TDebugMemo>(f.Form, "DebugMemo");
  const QListWidget* pluginList = Part<QListWidget>(f.Form, "PluginCheckList");
  const QRect memo = debugMemo->geometry();
  const QRect plugins = pluginList->geometry();
  const QRect load = Part<QPushButton>(f.Form, "LoadButton")->geometry();
  const QRect edit = Part<QLineEdit>(f.Form, "MenusFileEdit")->geometry();
  const QRect panel = f.Form.Popups()[3]->Panel->geometry();
  // Grows by different amounts, 200 across and 100 down, so a widget that follows the wrong edge
  // cannot match by chance.
  f.Form.resize(f.Form.width() + 200, f.Form.height() + 100);
  // The layout may settle only after events are processed, so this check polls. The checks after
  // it compare once and rely on that wait.
  QTRY_VERIFY(debugMemo->width() > memo.width() + 25);  // shares the width with panes added beside it
  QCOMPARE(debugMemo->height(), memo.height() + 100);
  // Keeps its width (a pixel either way: the splitter rounds its shares
  // differently under the Windows style) and takes the height.
  const QRect grown = pluginList->geometry();
  QCOMPARE(grown.topLeft(), plugins.topLeft());
  QVERIFY2(qAbs(grown.width() - plugins.width()) <= 1, qPrintable(QString::number(grown.width())));
  QCOMPARE(grown.height(), plugins.height() + 100);
  // Moved 200 to the right at the same size: the button follows the right edge. The edit below
  // keeps its left edge and grows by 200, and the popup panel does not change at all.
  QCOMPARE(Part<QPushButton>(f.Form, "LoadButton")->geometry(), load.translated(200, 0));
  QCOMPARE(Part<QLineEdit>(f.Form, "MenusFileEdit")->geometry(), edit.adjusted(0, 0, 200, 0));
  QCOMPARE(f.Form.Popups()[3]->Panel->geometry(), panel);
}

void MainFormTest::missingMenuFileShowsTheErrorBox_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  const QString missing = QStringLiteral("Menus file does not exist. Check the file name and try again.");
  // An empty name is reported like a missing file, and not as the folder it might resolve to. The
  // last row exists on disk but is not a file, so it gets a message of its own.
  QTest::newRow("empty name") << QString() << missing;
  QTest::newRow("no such file") << QStringLiteral("nosuch.cfg") << missing;
  QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("folder is not a regular file.");
}

void MainFormTest::missingMenuFileShowsTheErrorBox() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  WindowFixture f;
  // Made for every row, though only the last one names it.
  QDir().mkdir(QStringLiteral("folder"));
  f.Load(name.toStdString());
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Text, message);
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Critical);
  QCOMPARE(Part<QMenuBar>(f.Form, "TestMainMenu")->actions().size(), 1);  // the placeholder stays
}

void MainFormTest::loadBuildsEveryPreview() {
  WindowFixture f;
  f.Write("menus.cfg", kMenus);
  // Covers three things the reader must cope with: blanks around both the original and the
  // translation, a line without an equals sign, and CR LF breaks. "  &File =  &Datei " must give
  // &File the caption "&Datei". &Open has no line here, so it has to show as untranslated.
  f.Write("language.cfg", "  &File =  &Datei \r\nnote line\r\nReload=Neu laden\r\n");
  f.Load("menus.cfg");
  QVERIFY(f.Boxes.empty());
  // The path is made of captions as shown, so the translated "&Datei" is needed to reach the items
  // below it.
  TPreviewItem* file = ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&Datei"});
  QVERIFY(file);
  QCOMPARE(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&Datei", "&Open"})->StatusIcon(),
           TStatusIcon::Untranslated);
  // The item is built but hidden, because its plugin starts unchecked. ItemAt finds hidden items
  // too.
  QVERIFY(!ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&Datei", "Run macro"})->Visible());
  const auto popup = PreviewItems(f.Form.Popups()[0]->PopupMenu);
  QCOMPARE(popup.size(), size_t(2));
  QCOMPARE(popup[1]->Caption(), std::string("Neu laden"));
  QCOMPARE(PluginNames(f.Form), (QStringList{"macros", "tools"}));
  QCOMPARE(Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->checkState(), Qt::Unchecked);

  f.Form.RefreshButtonClick();  // rebuilding gives the same previews
  QVERIFY(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&Datei", "E&xit"}));
}

void MainFormTest::missingLanguageFileWarnsAndGoesOn() {
  WindowFixture f;
  f.Write("menus.cfg", kMenus);
  // Unlike a missing menu file, this only warns: the previews are still built, with the originals
  // as captions.
  f.Load("menus.cfg", "nosuch.cfg");
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Text,
           QStringLiteral("Language file does not exist. It will be created when you save translation."));
  QCOMPARE(f.Boxes[0].Caption, QStringLiteral("Warning"));
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Warning);
  QCOMPARE(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&File"})->StatusIcon(), TStatusIcon::Untranslated);
}

void MainFormTest::saveWritesTheNormalisedFile() {
  WindowFixture f;
  f.Write("menus.cfg", kMenus);
  // Blanks around the equals sign and at the line ends go, so " &Open = &Öffnen " becomes
  // "&Open=&Öffnen". The line without an equals sign must come back unchanged.
  f.Write("language.cfg", "note\n &Open = &Öffnen \n");
  f.Load("menus.cfg");
  f.Form.SaveButtonClick();
  QVERIFY(f.Boxes.empty());  // said in the status bar, not in a box to dismiss
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("Translation saved."));
  QCOMPARE(f.Read("language.cfg"), std::string("note\n&Open=&Öffnen\n"));  // its line breaks kept
}

void MainFormTest::fileErrorsReachTheErrorDisplay() {
  WindowFixture f;
  f.Write("menus.cfg", kMenus);
  // The load stops at the menu file, so the bar still has only its placeholder. The second half of
  // the test fails at the other end, when writing.
  f.Load(kUnreadable);
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Text, QStringLiteral("Cannot open file /proc/self/mem."));
  QCOMPARE(f.Boxes[0].Caption, QStringLiteral("Glossmith"));
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Critical);
  QCOMPARE(Part<QMenuBar>(f.Form, "TestMainMenu")->actions().size(), 1);

  f.Write("language.cfg", "A=B\r\n");
  // Mode 0444 still allows reading, so the load passes and the error belongs to the save. It has
  // to be set after Write, which needs to create the file.
  chmod("language.cfg", 0444);
  f.Load("menus.cfg");
  f.Form.SaveButtonClick();
  // The file the translation belongs to, whatever folder the window is in, and why it failed.
  QCOMPARE(f.LastBoxText(), "Cannot create file " + CanonicalFileName("language.cfg") + ".\n\nPermission denied");
  QCOMPARE(f.Boxes.back().Caption, QStringLiteral("Glossmith"));
  // A failed save must leave the old bytes as they were, line breaks included.
  QCOMPARE(f.Read("language.cfg"), std::string("A=B\r\n"));
}

void MainFormTest::errorBoxTextEndsWithAFullStop_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  // An empty message stays empty and gets no lone full stop.
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("letter") << "Cannot open file a.cfg"
                          << "Cannot open file a.cfg.";
  QTest::newRow("full stop") << "Stream write error."
                             << "Stream write error.";
  // "!" is 0x21 and the full stop 0x2E, so this ending stays as it is, while letters and digits,
  // which sort after the full stop, get one added.
  QTest::newRow("sorts before the full stop") << "Done!"
                                              << "Done!";
  QTest::newRow("digit") << "file 1"
                         << "file 1.";
  // As a signed char 0xE9 is negative and would sort before the full stop. The row holds the code
  // to treating the byte as unsigned.
  QTest::newRow("byte above 0x7F") << QString::fromLatin1("caf\xE9") << QString::fromLatin1("caf\xE9.");
}

void MainFormTest::errorBoxTextEndsWithAFullStop() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  // Latin-1 turns each character into one byte, so the last row arrives ending in the single byte
  // 0xE9. UTF-8 would make two bytes of it and test something else.
  QCOMPARE(ErrorBoxText(message.toLatin1().toStdString()), shown.toLatin1().toStdString());
}

void MainFormTest::secondLoadStartsFromAFreshModel() {
  WindowFixture f;
  f.Write("one.cfg", "Main {\n%ifplugin alpha & beta\nOld\n%endif\n}\n");
  f.Write("two.cfg", "Main {\n%ifplugin gamma\nNew\n%endif\n}\n");
  f.Load("one.cfg");
  f.Load("two.cfg");
  // alpha and beta must be gone, not joined by gamma. The bar likewise holds New alone, which
  // PreviewItems lists although its plugin is unchecked.
  QCOMPARE(PluginNames(f.Form), QStringList{"gamma"});
  const auto bar = PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"));
  QCOMPARE(bar.size(), size_t(1));
  QCOMPARE(bar[0]->Caption(), std::string("New"));
}

void MainFormTest::unreadableLanguageFileLeavesWorkingPreviews() {
  WindowFixture f;
  f.Write("one.cfg", "Main {\nOld\n}\nDocumentPopup {\nOld\n}\n");
  f.Write("two.cfg", "Main {\nNew\n}\n");
  f.Load("one.cfg");
  // The menu file is read before the language file fails, so from here the window shows the
  // previews of one.cfg while the model comes from two.cfg.
  f.Load("two.cfg", kUnreadable);
  QCOMPARE(f.LastBoxText(), std::string("Cannot open file /proc/self/mem."));
  TPreviewItem* old = PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0];
  QCOMPARE(old->Caption(), std::string("Old"));  // still the earlier previews
  f.Answers.push_back("Alt");
  old->trigger();  // reads the entry it was built from: it must still be alive
  QCOMPARE(f.Asked.back().first, std::string("Old"));
  // The answer was given in the main menu, yet the popup's item changes as well, because both have
  // the original "Old".
  QCOMPARE(PreviewItems(f.Form.Popups()[0]->PopupMenu)[0]->Caption(), std::string("Alt"));
  // Refresh builds from the current model, which is when the menu of two.cfg first appears.
  f.Form.RefreshButtonClick();
  QCOMPARE(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Caption(), std::string("New"));
}

// A load that fails after reading the menu file keeps the previews and
// replaces the model, whose texts the checks then name; the next such load
// frees that model while its problems are listed.
void MainFormTest::problemsNeverOutliveTheModelTheyName() {
  WindowFixture f;
  f.Write("one.cfg", "Main {\nItem\n}\n");
  f.Write("two.cfg", "Main {\n:Lost\n}\n");
  f.Write("three.cfg", "Main {\n:Nowhere\n}\n");
  // Looks up the list on each call, since QTRY_COMPARE evaluates it again and again until the text
  // matches or time runs out.
  const auto lines = [&f] { return LinesOf(Part<TChecksPane>(f.Form, "ChecksPane")->List()); };
  f.Load("one.cfg");
  f.Load("two.cfg", kUnreadable);
  QTRY_COMPARE(
      lines(),
      QStringList({QString::fromUtf8("Menu file, definition \u201CMain\u201D: The menu \u201CLost\u201D is named "
                                     "but never defined. Define it in the menu file or correct the name.")}));
  // The "Lost" problem is still listed when its model is replaced, so a list that kept pointers
  // into the old texts would read freed memory here.
  f.Load("three.cfg", kUnreadable);
  QTRY_COMPARE(
      lines(),
      QStringList({QString::fromUtf8("Menu file, definition \u201CMain\u201D: The menu \u201CNowhere\u201D is named "
                                     "but never defined. Define it in the menu file or correct the name.")}));
}

void MainFormTest::mainMenuShortcutsClickTheFirstItemBearingThem() {
  WindowFixture f;
  // Items count in menu order, going into a submenu before the next item of the bar. Three bear
  // Ctrl+G, and "Hidden first" comes before Second and Last. It wins although its plugin is off
  // and its shortcut is in lower case.
  f.Write("menus.cfg",
          "Main {\n:Sub\nLast\\tCtrl+G\n}\n"
          "Sub {\n%ifplugin off\nHidden first\\tctrl+g\n%endif\nSecond\\tCtrl+G\nOther\\tF6\n}\n"
          "DocumentPopup {\nPopup only\\tF7\n}\n");
  f.Load("menus.cfg");
  f.Form.show();
  f.Form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f.Form));
  Part<QListWidget>(f.Form, "PluginCheckList")->setFocus();  // not a text field, where keys are the field's
  QTest::keyClick(&f.Form, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(&f.Form, Qt::Key_F6);
  QTest::keyClick(&f.Form, Qt::Key_F7);  // context-menu shortcuts are only displayed
  // Three keys but two questions: F7 belongs to a popup item and must open nothing.
  QCOMPARE(f.Asked.size(), size_t(2));
  QCOMPARE(f.Asked[0].first, std::string("Hidden first"));
  QCOMPARE(f.Asked[1].first, std::string("Other"));
}

void MainFormTest::aboutShowsTheVersion() {
  WindowFixture f;
  f.Form.AboutButtonClick();
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Caption, QStringLiteral("About"));
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Information);
  QVERIFY(f.Boxes[0].Text.startsWith(QStringLiteral("Glossmith, version 1.0.0.13\n\n")));
}

void MainFormTest::filePickersFillTheirEdit() {
  WindowFixture f;
  std::optional<QString> answer = QStringLiteral("/data/menus2.cfg");
  // Captures answer by reference, so resetting it between the two clicks changes what the second
  // picker returns. An empty optional stands for a cancelled dialog and must leave the edit's text
  // alone.
  f.Form.Questions().ChooseFile = [&answer](const QString&) { return answer; };
  f.Form.SelectMenuButtonClick();
  answer.reset();  // cancelled
  f.Form.SelectLanguageButtonClick();
  QCOMPARE(Part<QLineEdit>(f.Form, "MenusFileEdit")->text(), QStringLiteral("/data/menus2.cfg"));
  QCOMPARE(Part<QLineEdit>(f.Form, "LanguageFileEdit")->text(), QStringLiteral("language.cfg"));
}

void MainFormTest::debugPaneTakesManyLinesAtOnce() {
  WindowFixture f;
  f.Form.DebugLog("first");
  for (int i = 0; i < 100000; ++i) f.Form.DebugLog("ERROR: Command(): x");
  const QStringList lines = DebugLines(f.Form);
  QCOMPARE(lines.size(), 100002);
  QCOMPARE(lines[0], QString());
  QCOMPARE(lines[1], QStringLiteral("first"));
}

void MainFormTest::examplesRenderToAPicture() {
  WindowFixture f;
  const std::string examples = std::string(GLOSSMITH_SOURCE_DIR) + "/examples/";
  f.Load(examples + "menus.cfg", examples + "language.cfg");
  // No box at all means that both example files were found and read without a complaint.
  QVERIFY(f.Boxes.empty());
  QVERIFY(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu")).size() > 3);
  f.Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.Form));
  const QString png = f.Dir.filePath(QStringLiteral("window.png"));
  QVERIFY(f.Form.grab().save(png));
  // Only guards against an empty or failed picture. What it shows is not compared.
  QVERIFY(QFileInfo(png).size() > 1000);
}

// Supplies main with a QApplication, which widgets need. The moc include has to follow because a
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
