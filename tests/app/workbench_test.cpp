// The translator's daily tools in the window: undo, "same as original", the
// questions before Load files replaces anything, and whose keys win.
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include "app/checks_pane.h"
#include "app/debug_memo.h"
#include "app/texts_model.h"
#include "platform/code_pages.h"
#include "tests/support/loaded_window.h"
#include "tests/support/shown_tool_tip.h"

using namespace glossmith;

namespace {

// Several tests depend on the exact contents: one bar title plus five items makes the 6 texts of
// the progress label, and Ctrl+O and Ctrl+S clash with the window's own commands, while
// Ctrl+Shift+D does not. Adding an item or a shortcut changes those expected numbers.
const char* const kMenus =
    "Main {\n:File\n}\n"
    "File {\nOpen\\tCtrl+O\nSave as\\tCtrl+S\nStop\\tEsc\nDownloads\\tCtrl+Shift+D\nNew\n}\n";

// Starts from a language file that translates just "Open", so "File", "Save as", "Stop",
// "Downloads" and "New" are untranslated unless a test passes other text.
struct Loaded : LoadedWindow {
  // The texts are UTF-8: chosen here, since only Linux guesses it from the file.
  explicit Loaded(const std::string& language = "Open=Öffnen\r\n")
      : LoadedWindow(kMenus, language, {kUtf8CodePage, true}) {}
  // Looks an item up by the caption it shows now, not by its original text: once "Open" is
  // translated it has to be asked for as "Öffnen".
  TPreviewItem* Item(const std::string& caption) { return MenuItem({"File", caption}); }
  // Triggering the item makes the window ask for a translation, and the replaced question returns
  // the given answer at once. The answer is captured by value because the question stays installed
  // after the call, until another one replaces it.
  void Answer(const std::string& caption, TAnswer answer) {
    Form.Questions().AskTranslation = [answer](const std::string&, const std::string&) { return answer; };
    Item(caption)->trigger();
  }
  // Reads the table in memory, not the file on disk, and ends lines with a plain \n. Expected
  // texts here therefore have no \r, while those compared with f.Read() do.
  std::string Table() {
    std::string lines;
    for (const std::string& line : Form.Document().Table().Translations().Lines()) lines += line + "\n";
    return lines;
  }
};

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test
// itself: it supplies the rows for the slot with the same name, which then runs once per row on a
// new fixture.
class WorkbenchTest : public QObject {
  Q_OBJECT
 private slots:
  void undoAndRedoEachKindOfAnswer_data();
  void undoAndRedoEachKindOfAnswer();
  void undoBackToTheSavedStateIsClean();
  void anAnswerThatChangesNothingKeepsTheUndoneSteps();
  void sameAsOriginalCountsAsTranslated();
  void loadWithUnsavedChangesAsksFirst_data();
  void loadWithUnsavedChangesAsksFirst();
  void newLanguageFileQuestion_data();
  void newLanguageFileQuestion();
  void nextUntranslatedAndEnterTranslateInPlace();
  void findListsItemsAndOpensTheChosenOne();
  void findFollowsAPluginSwitch();
  void checksFollowAnAnswerThatFixesACollision();
  void languageFileChecksFollowAnswersNotPluginTicks();
  void windowCommandsWinOverPreviewShortcuts();
  void textFieldsKeepTheirKeys();
};

// Covers the three ways an answer can alter the table: a line appended at the end, a line changed
// in place and a line taken out. "Note" has no equals sign and must survive all three.
void WorkbenchTest::undoAndRedoEachKindOfAnswer_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("after");
  QTest::newRow("new") << "New"
                       << "Neu"
                       << "Open=Öffnen\nNote\nNew=Neu\n";
  QTest::newRow("changed") << "Öffnen"
                           << "Aufmachen"
                           << "Open=Aufmachen\nNote\n";
  // An empty answer removes the whole line, rather than leaving "Open=" behind.
  QTest::newRow("removed") << "Öffnen"
                           << ""
                           << "Note\n";
}

// Goes through answer, undo, redo, undo and redo, comparing the whole table so that line order and
// the untranslated "Note" line are checked too.
void WorkbenchTest::undoAndRedoEachKindOfAnswer() {
  QFETCH(QString, caption);
  QFETCH(QString, answer);
  QFETCH(QString, after);
  Loaded f("Open=Öffnen\r\nNote\r\n");
  const std::string before = f.Table();
  f.Answer(caption.toStdString(), answer.toStdString());
  QCOMPARE(QString::fromStdString(f.Table()), after);
  QVERIFY(f.Form.isWindowModified());

  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f.Table(), before);
  QVERIFY(f.Item("Öffnen") && f.Item("New"));  // every caption as it was
  // In the "new" row this shows that undo brought the mark back; in the other rows, that the
  // neighbouring item was left alone.
  QCOMPARE(f.Item("New")->StatusIcon(), TStatusIcon::Untranslated);
  QVERIFY(!f.Form.isWindowModified());

  QTest::keyClick(&f.Form, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(QString::fromStdString(f.Table()), after);
  // Undone once more so that Ctrl+Shift+Z, the second redo key, has a step to redo.
  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QString::fromStdString(f.Table()), after);
  QVERIFY(f.Form.isWindowModified());
}

// The clean state belongs to the point of the last save, not to the first load: undoing past a
// save makes the window modified again, and saving then writes the older table.
void WorkbenchTest::undoBackToTheSavedStateIsClean() {
  Loaded f;
  f.Answer("New", "Neu");
  QTest::keyClick(&f.Form, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!f.Form.isWindowModified());
  QCOMPARE(f.Read("language.cfg"), std::string("Open=Öffnen\r\nNew=Neu\r\n"));
  QVERIFY(f.Boxes.empty());  // saving says so in the status bar, not in a box
  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(f.Form.isWindowModified());
  QCOMPARE(f.Item("New")->StatusIcon(), TStatusIcon::Untranslated);  // red again
  QTest::keyClick(&f.Form, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(f.Read("language.cfg"), std::string("Open=Öffnen\r\n"));
  QVERIFY(f.Boxes.empty());
}

// Pushing a command on an undo stack discards the steps that could be redone. An answer without
// effect must therefore push nothing, or the undone "Neu" would be lost.
void WorkbenchTest::anAnswerThatChangesNothingKeepsTheUndoneSteps() {
  Loaded f;
  f.Answer("New", "Neu");
  QTest::keyClick(&f.Form, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier);
  f.Answer("Downloads", "");  // it has no translation to remove
  QVERIFY(Part<QAction>(f.Form, "RedoAction")->isEnabled());
  QTest::keyClick(&f.Form, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(f.Table(), std::string("Open=Öffnen\nNew=Neu\n"));
  QVERIFY(!f.Form.isWindowModified());  // back at the saved state
}

// Two ways to end up with the same text are kept apart: confirming the caption unchanged records
// nothing, while TAnswer::Same() writes "Downloads=Downloads" and clears the untranslated mark.
void WorkbenchTest::sameAsOriginalCountsAsTranslated() {
  Loaded f;
  QCOMPARE(f.Item("Downloads")->StatusIcon(), TStatusIcon::Untranslated);
  f.Answer("Downloads", f.Item("Downloads")->Caption());  // OK on the unchanged text marks nothing
  QVERIFY(!f.Form.isWindowModified());
  f.Answer("Downloads", TAnswer::Same());
  QCOMPARE(f.Table(), std::string("Open=Öffnen\nDownloads=Downloads\n"));
  QCOMPARE(f.Item("Downloads")->StatusIcon(), TStatusIcon::None);
  QCOMPARE(f.Item("Downloads")->Caption(), std::string("Downloads"));
  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f.Item("Downloads")->StatusIcon(), TStatusIcon::Untranslated);
}

// The button travels as an int column and is cast back in the test. "Zweite" as first item means
// the second language file was loaded, "Öffnen" that the load was given up.
void WorkbenchTest::loadWithUnsavedChangesAsksFirst_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<QString>("saved");      // the old language file afterwards
  QTest::addColumn<QString>("firstItem");  // what the bar's menu shows afterwards
  QTest::newRow("save") << int(QMessageBox::Save) << false << "Open=Öffnen\r\nNew=Neu\r\n"
                        << "Zweite";
  // A failed save must stop the load as Cancel does, since going on would throw away the unsaved
  // "Neu".
  QTest::newRow("save fails") << int(QMessageBox::Save) << true << "Open=Öffnen\r\n"
                              << "Öffnen";
  QTest::newRow("discard") << int(QMessageBox::Discard) << false << "Open=Öffnen\r\n"
                           << "Zweite";
  QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << "Open=Öffnen\r\n"
                          << "Öffnen";
}

void WorkbenchTest::loadWithUnsavedChangesAsksFirst() {
  QFETCH(int, choice);
  QFETCH(bool, readOnly);
  QFETCH(QString, saved);
  QFETCH(QString, firstItem);
  Loaded f;
  int asked = 0;
  f.Form.Questions().AskSaveBeforeLoad = [&] {
    ++asked;
    return static_cast<QMessageBox::StandardButton>(choice);
  };
  // Loading replaces the table without asking while there is nothing to lose; the same call after
  // an answer has to ask exactly once.
  f.Load("menus.cfg");  // nothing changed: no question
  QCOMPARE(asked, 0);
  f.Answer("New", "Neu");
  // Without write permission the save chosen in the question fails, and the file keeps its old
  // content.
  if (readOnly) chmod("language.cfg", 0444);
  f.Write("second.cfg", "Open=Zweite\r\n");
  f.Load("menus.cfg", "second.cfg");
  QCOMPARE(asked, 1);
  QCOMPARE(QString::fromStdString(f.Read("language.cfg")), saved);
  // Reached by position through the menu bar, because the caption of the first item is the very
  // thing that differs between rows.
  QCOMPARE(QString::fromStdString(
               PreviewItems(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"File"})->menu())[0]->Caption()),
           firstItem);
}

void WorkbenchTest::newLanguageFileQuestion_data() {
  QTest::addColumn<bool>("keep");
  QTest::addColumn<QString>("lines");
  QTest::newRow("start empty") << false << "";
  QTest::newRow("keep") << true << "Open=Öffnen\n";
}

// "new.cfg" is not written beforehand, so loading it raises the question whether the translations
// in memory carry over to the new file.
void WorkbenchTest::newLanguageFileQuestion() {
  QFETCH(bool, keep);
  QFETCH(QString, lines);
  Loaded f;
  std::vector<std::pair<QString, int>> asked;
  f.Form.Questions().AskKeepTranslations = [&](const QString& name, int count) {
    asked.emplace_back(name, count);
    return keep;
  };
  f.Load("menus.cfg", "new.cfg");
  QCOMPARE(asked.size(), size_t(1));
  QCOMPARE(asked[0].first, QStringLiteral("new.cfg"));
  // The count offered to the user: the table holds the single translation "Open=Öffnen".
  QCOMPARE(asked[0].second, 1);
  QCOMPARE(QString::fromStdString(f.Table()), lines);
  // The question takes the place of the warning box; showing both would tell the user twice.
  QVERIFY(f.Boxes.empty());

  // With nothing in memory the old warning says the file will be created.
  Loaded empty("");
  // QFAIL contains a plain return, which does not compile in a lambda that returns bool, so the
  // function behind it is called directly.
  empty.Form.Questions().AskKeepTranslations = [&](const QString&, int) {
    QTest::qFail("asked with an empty table", __FILE__, __LINE__);
    return true;
  };
  empty.Load("menus.cfg", "new.cfg");
  QCOMPARE(empty.Boxes.size(), size_t(1));
  QCOMPARE(empty.Boxes[0].Icon, QMessageBox::Warning);
}

// Steps through the untranslated texts with the key and the two actions, translating in the open
// menu. The order matters, as each answer decides which text is the next untranslated one.
void WorkbenchTest::nextUntranslatedAndEnterTranslateInPlace() {
  Loaded f;
  // The percentage is cut, not rounded: 1 of 6 is 16.67 and shows as 16%. QTRY_COMPARE waits
  // because the label need not be up to date at once.
  QTRY_COMPARE(Part<QLabel>(f.Form, "ProgressLabel")->text(), QStringLiteral("1 of 6 texts translated (16%)"));
  f.Answers = {"Datei", "Speichern unter"};
  // QVERIFY returns from the enclosing function, here just the lambda: if no menu is open the
  // failure is recorded, but the test itself runs on.
  const auto pressEnterInTheOpenMenu = [] {
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Return);
  };
  // The bar's title comes first: its menu opens, and Enter translates the title.
  QTest::keyClick(&f.Form, Qt::Key_J, Qt::ControlModifier);
  pressEnterInTheOpenMenu();
  QCOMPARE(f.Asked.back().first, std::string("File"));
  QTRY_COMPARE(Part<QLabel>(f.Form, "ProgressLabel")->text(), QStringLiteral("2 of 6 texts translated (33%)"));
  // Then the first red item inside, highlighted where it lives.
  Part<QAction>(f.Form, "NextUntranslatedAction")->trigger();
  // Fetched again after each step, since the popup open before the answer need not be the one open
  // now.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  // On failure the status bar message is printed, which may tell why no menu opened.
  QVERIFY2(menu, qPrintable(f.Form.statusBar()->currentMessage()));
  QCOMPARE(AsPreviewItem(menu->activeAction())->Caption(), std::string("Save as"));
  pressEnterInTheOpenMenu();
  QCOMPARE(f.Asked.back().first, std::string("Save as"));
  QTRY_COMPARE(Part<QLabel>(f.Form, "ProgressLabel")->text(), QStringLiteral("3 of 6 texts translated (50%)"));
  // Previous goes back over what is still untranslated, wrapping at the start.
  Part<QAction>(f.Form, "PreviousUntranslatedAction")->trigger();
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  // With "File", "Open" and "Save as" translated, nothing untranslated lies before "Save as", so
  // the search wraps to the last item, "New".
  QCOMPARE(AsPreviewItem(menu->activeAction())->Caption(), std::string("New"));
  QVERIFY(f.Form.statusBar()->currentMessage().contains(QStringLiteral("start")));
  // An open popup takes the keyboard, so it is closed before the next test sends keys.
  menu->close();
}

void WorkbenchTest::findListsItemsAndOpensTheChosenOne() {
  Loaded f;
  QTest::keyClick(&f.Form, Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget(), Part<QLineEdit>(f.Form, "FindEdit"));
  // "FFN" is found inside "Öffnen" and nowhere in an original text, so a hit proves that
  // translations are searched and that a match may start mid-word.
  QTest::keyClicks(Part<QLineEdit>(f.Form, "FindEdit"),
                   QStringLiteral("FFN"));  // letter case ignored, translations too
  const QAbstractItemModel* found = Part<QCompleter>(f.Form, "FindResults")->completionModel();
  QCOMPARE(found->rowCount(), 1);
  // A result line holds the shown caption, the original text and the path through the menus.
  QCOMPARE(found->index(0, 0).data().toString(),
           QStringLiteral("Öffnen \u2014 Open  \u00B7  Main \u203A File \u203A Öffnen"));
  // Down selects the first result in the popup, and Return then chooses it.
  QTest::keyClick(Part<QCompleter>(f.Form, "FindResults")->popup(), Qt::Key_Down);
  QTest::keyClick(Part<QCompleter>(f.Form, "FindResults")->popup(), Qt::Key_Return);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QCOMPARE(AsPreviewItem(menu->activeAction())->Caption(), std::string("Öffnen"));
  menu->close();
}

// The list of findable items must be rebuilt when a plugin is ticked or unticked, not just when
// files are loaded.
void WorkbenchTest::findFollowsAPluginSwitch() {
  WindowFixture f;
  f.Write("menus.cfg", "Main {\n:File\n}\nFile {\nOpen\n%ifplugin mailer\nOpen mail\n%endif\n}\n");
  f.Load("menus.cfg");
  f.Form.show();
  QVERIFY(QTest::qWaitForWindowActive(&f.Form));
  // The field is cleared first, or the second search would look for "openopen". "open" matches
  // "Open" and, while the plugin is ticked, "Open mail".
  const auto findOpen = [&f] {
    Part<QLineEdit>(f.Form, "FindEdit")->clear();
    QTest::keyClicks(Part<QLineEdit>(f.Form, "FindEdit"), QStringLiteral("open"));
    return Part<QCompleter>(f.Form, "FindResults")->completionModel()->rowCount();
  };
  QCOMPARE(findOpen(), 1);  // the plugin's item is hidden
  Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(Qt::Checked);
  QCOMPARE(findOpen(), 2);
  Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(Qt::Unchecked);
  QCOMPARE(findOpen(), 1);
}

// The language file's own checks are kept from tick to tick, and run again
// once an answer changed the table.
void WorkbenchTest::languageFileChecksFollowAnswersNotPluginTicks() {
  // "Open" and "&Open" differ just in the access key mark, so giving them different translations
  // is one new problem. The plugin block is there to have something to tick.
  LoadedWindow f("Main {\n:File\n}\nFile {\nOpen\n&Open\n%ifplugin mailer\nMail\n%endif\n}\n", "Open=Öffnen\r\n",
                 {kUtf8CodePage, true});
  TChecksPane* checks = Part<TChecksPane>(f.Form, "ChecksPane");
  QTest::qWait(0);  // the checks run once the window is idle
  // Later counts are compared with this baseline, so problems the menus already have do not
  // matter.
  const int before = checks->ProblemCount();
  f.Form.Questions().AskTranslation = [](const std::string&, const std::string&) { return "&Aufmachen"; };
  f.MenuItem({"File", "&Open"})->trigger();
  QTRY_COMPARE(checks->ProblemCount(), before + 1);  // "Open" and "&Open" translated differently
  auto& texts = *qobject_cast<TTextsModel*>(Part<QTableView>(f.Form, "TextsView")->model());
  QTRY_VERIFY(texts.HasProblemAt(texts.RowOf("Open")));
  Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(Qt::Checked);
  // Gives the checks started by the tick time to run. Without it the next comparison could pass at
  // once on the count from before the tick.
  QTest::qWait(0);
  QTRY_COMPARE(checks->ProblemCount(), before + 1);
  // The list was filled again for the tick; the same problems keep their marks.
  QVERIFY(texts.HasProblemAt(texts.RowOf("Open")));
  // Undo on the document, without a key press, has to bring the checks up to date as well.
  f.Form.Document().Undo();
  QTRY_COMPARE(checks->ProblemCount(), before);
}

// "&Öffnen" and "&Öffnen neu" sit in one menu and share the access key Ö, which makes one problem.
// Answering "&Neu" moves the second to N and removes it; undo brings it back.
void WorkbenchTest::checksFollowAnAnswerThatFixesACollision() {
  Loaded f("Open=&Öffnen\r\nNew=&Öffnen neu\r\n");
  TChecksPane* checks = Part<TChecksPane>(f.Form, "ChecksPane");
  QTRY_COMPARE(checks->ProblemCount(), 1);
  QCOMPARE(Part<QLabel>(f.Form, "ProblemsLabel")->text(), QStringLiteral("1 problem"));
  QVERIFY(ShownToolTip(f.Item("&Öffnen neu")).contains(QStringLiteral("access key")));
  f.Answer("&Öffnen neu", "&Neu");  // the checks follow once the window is idle
  QTRY_COMPARE(checks->ProblemCount(), 0);
  QCOMPARE(Part<QLabel>(f.Form, "ProblemsLabel")->text(), QStringLiteral("0 problems"));
  // The item's tool tip is emptied along with the problem, not left over from the earlier check.
  QCOMPARE(ShownToolTip(f.Item("&Neu")), QString());
  QTest::keyClick(&f.Form, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(checks->ProblemCount(), 1);

  // A refresh replaces the items the listed problems name: none of them may
  // be chosen until the checks have run on the new ones.
  f.Form.RefreshButtonClick();
  // Deliberately QCOMPARE: QTRY_COMPARE would process events while waiting and could let the new
  // checks run before the empty list is seen.
  QCOMPARE(checks->ProblemCount(), 0);
  QTRY_COMPARE(checks->ProblemCount(), 1);
}

// A shortcut used by both the window and the previewed menu must run the window's command, while
// one that just the preview has still triggers its item.
void WorkbenchTest::windowCommandsWinOverPreviewShortcuts() {
  Loaded f;
  f.Answer("New", "Neu");
  f.Asked.clear();
  // Answer() left its own question installed, so a recording one replaces it. Returning the
  // caption unchanged leaves the table as it is.
  f.Form.Questions().AskTranslation = [&f](const std::string& prompt, const std::string& caption) {
    f.Asked.emplace_back(prompt, caption);
    return TAnswer(caption);
  };
  // Focus goes to a widget that is not a text field, since those keep keys for themselves.
  Part<QListWidget>(f.Form, "PluginCheckList")->setFocus();
  QTest::keyClick(&f.Form, Qt::Key_S, Qt::ControlModifier);  // saves, not "Save as"
  QCOMPARE(f.Read("language.cfg"), std::string("Open=Öffnen\r\nNew=Neu\r\n"));
  QTest::keyClick(&f.Form, Qt::Key_Escape);                                      // never "Stop"
  QTest::keyClick(&f.Form, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);  // a preview key of its own
  // All three key presses are judged here: had Ctrl+S or Escape reached the preview, "Save as" or
  // "Stop" would have been recorded before "Downloads".
  QCOMPARE(f.Asked.size(), size_t(1));
  QCOMPARE(f.Asked[0].first, std::string("Downloads"));

  // The collisions are logged once per refresh.
  const auto notes = [&f] { return DebugLines(f.Form).filter(QStringLiteral("is not bound")).size(); };
  QCOMPARE(notes(), 2);  // Ctrl+O and Ctrl+S
  f.Form.RefreshButtonClick();
  QCOMPARE(notes(), 2);  // once per load, not again at every refresh
}

// The counterpart of the test above: the same Ctrl+Shift+D that opens "Downloads" there must do
// nothing while a text field has the focus.
void WorkbenchTest::textFieldsKeepTheirKeys() {
  Loaded f;
  int asked = 0;
  f.Form.Questions().AskTranslation = [&](const std::string&, const std::string& caption) {
    ++asked;
    return TAnswer(caption);
  };
  QApplication::clipboard()->setText(QStringLiteral("pasted.cfg"));
  Part<QLineEdit>(f.Form, "MenusFileEdit")->setFocus();
  // Selected so that the paste replaces the path already in the field instead of being inserted
  // into it.
  Part<QLineEdit>(f.Form, "MenusFileEdit")->selectAll();
  QTest::keyClick(Part<QLineEdit>(f.Form, "MenusFileEdit"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Part<QLineEdit>(f.Form, "MenusFileEdit")->text(), QStringLiteral("pasted.cfg"));
  QTest::keyClick(Part<QLineEdit>(f.Form, "MenusFileEdit"), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(asked, 0);  // no preview shortcut fires while typing
}

// Supplies main() with a QApplication, which widgets need. The class is declared in a .cpp file,
// so its moc output has to be included below it.
QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
