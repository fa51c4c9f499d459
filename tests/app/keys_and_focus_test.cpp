// The window as a keyboard user meets it: where the focus is, which keys run
// which commands (also while a preview menu is open), staying in a menu, the
// find list, the title, and what the window says back.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include "app/translate_box.h"
#include "platform/code_pages.h"
#include "preview/menu_bar_mark.h"
#include "tests/support/loaded_window.h"

using namespace glossmith;

namespace {

// Sends real key presses and menu triggers to a loaded window and checks the focus, the
// highlighted menu item, the document and the status bar. Window loads these menus with a German
// translation of File and Open, so the untranslated items are, in order, Save as, Stop, Downloads
// and New, and several tests step through them in that order. Replies to the translate box are
// queued in Answers before the key that opens it. Menus may reopen only once events have run, so
// such results are polled with QTRY macros.
const char* const kMenus =
    "Main {\n:File\n}\n"
    "File {\nOpen\nSave as\nStop\nDownloads\nNew\n}\n";

struct Window : LoadedWindow {
  // The literal is split after \x96 because a hex escape takes in every hex digit that follows,
  // and the f of "ffnen" is one.
  explicit Window(const std::string& language =
                      "File=Datei\r\nOpen=\xC3\x96"
                      "ffnen\r\n")
      : LoadedWindow(kMenus, language, {kUtf8CodePage, true}) {}
  // Null when no popup is open, and also when the popup is something other than a menu, such as
  // the list under the find field.
  QMenu* OpenMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  // Gives an empty string when no menu is open or the active entry is not a preview item, so a
  // comparison fails instead of crashing.
  std::string Highlighted() const {
    QMenu* menu = OpenMenu();
    TPreviewItem* item = menu ? AsPreviewItem(menu->activeAction()) : nullptr;
    return item ? item->Caption() : std::string();
  }
  // Open submenus are a stack of popups. Closing the active one may bring up the one below, so
  // this goes on until none is left.
  void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
};

// The widgets the focus visits from `first` on, in order.
QList<QWidget*> FocusChain(QWidget* first) {
  QList<QWidget*> chain;
  // Qt links the focus chain into a ring, so the walk stops at the first widget it has already
  // seen. The ring also holds widgets that Tab skips.
  for (QWidget* at = first; at && !chain.contains(at); at = at->nextInFocusChain()) chain.push_back(at);
  return chain;
}

}  // namespace

class KeysAndFocusTest : public QObject {
  Q_OBJECT
 private slots:
  void strayKeysNeverRunAButtonOrAsk();
  void debugPaneIsReadOnlyAndTabLeavesIt();
  void tabOrderFollowsTheLayout();
  void windowKeysWorkWhileAPreviewMenuIsOpen();
  void answersInAMenuStayInIt();
  void findListsBothTextsWholeAndWide();
  void findFieldUndoesItsTypingThenTheAnswers();
  void titleNamesTheFileAndMarksUnsavedWork();
  void aNewFileGetsItsCodePageFromItsBytes();
  void anUnchangedAnswerSaysSo();
  void windowMenuOpensFromTheKeyboard();
  void aTitlesHintGoesWithTheMouse();
  void aTextChosenInTheListMarksWhereItLives();
  void lineBreaksShowAndTheRefusalFollowsTheText();
};

void KeysAndFocusTest::strayKeysNeverRunAButtonOrAsk() {
  Window f;
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QCOMPARE(focus->objectName(), QStringLiteral("TextsView"));  // where the work is
  // An auto-default button can be pressed by Enter without being aimed at, which could start a
  // load or save by accident.
  for (QPushButton* button : f.Form.findChildren<QPushButton*>()) {
    if (button->window() != &f.Form) continue;  // a dialog's own buttons
    QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
  }
  int asked = 0;
  // Counts instead of opening a box. There is unsaved work by the time the keys are sent, so a
  // stray Load would have to ask and be noticed.
  f.Form.Questions().AskSaveBeforeLoad = [&asked] { return ++asked, QMessageBox::Save; };
  f.Answers = {"Neu"};
  // The path is made of the captions as shown: File appears as Datei, while New has no translation
  // yet.
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Datei", "New"})->trigger();
  f.CloseMenus();
  const std::string saved = f.Read("language.cfg");
  // A fast typist's next keys land wherever the focus is now.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    // The form stands in when nothing has the focus, since keyClick() needs a widget.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.Form, key);
    f.CloseMenus();
  }
  QCOMPARE(asked, 0);
  // A stray Save would have written Neu to the file and cleared the modified mark; a stray answer
  // would have changed the translation of New.
  QCOMPARE(f.Read("language.cfg"), saved);
  QVERIFY(f.Form.isWindowModified());
  QCOMPARE(f.Form.Document().GetTranslation("New"), std::string("Neu"));
}

void KeysAndFocusTest::debugPaneIsReadOnlyAndTabLeavesIt() {
  Window f;
  TDebugMemo* memo = Part<TDebugMemo>(f.Form, "DebugMemo");
  QVERIFY(memo->isReadOnly());
  const QString before = memo->toPlainText();
  memo->setFocus();
  QTest::keyClicks(memo, QStringLiteral("typed"));
  QCOMPARE(memo->toPlainText(), before);
  // An editable text pane keeps Tab as input, which would trap a keyboard user. The focus is set
  // again before the Backtab because this key has just moved it away.
  QTest::keyClick(memo, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != memo);
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Backtab);
  QVERIFY(QApplication::focusWidget() != memo);
}

void KeysAndFocusTest::tabOrderFollowsTheLayout() {
  Window f;
  const QList<QWidget*> chain = FocusChain(Part<QLineEdit>(f.Form, "FindEdit"));
  const QList<QWidget*> expected = {
      Part<QLineEdit>(f.Form, "FindEdit"),      f.Form.findChild<QWidget*>(QStringLiteral("PluginCheckList")),
      Part<TDebugMemo>(f.Form, "DebugMemo"),    f.Form.findChild<QWidget*>(QStringLiteral("ChecksList")),
      Part<QLineEdit>(f.Form, "MenusFileEdit"), Part<QLineEdit>(f.Form, "LanguageFileEdit"),
      Part<QPushButton>(f.Form, "LoadButton"),  Part<QPushButton>(f.Form, "SaveButton"),
      Part<QPushButton>(f.Form, "AboutButton")};
  // Starting at -1 makes one comparison do two jobs: indexOf() gives -1 for a widget outside the
  // chain, which is not greater than last, and a widget out of order fails too. Other widgets may
  // stand in between.
  qsizetype last = -1;
  for (QWidget* widget : expected) {
    QVERIFY(widget);
    const qsizetype at = chain.indexOf(widget);
    QVERIFY2(at > last, qPrintable(widget->objectName()));
    last = at;
  }
}

void KeysAndFocusTest::windowKeysWorkWhileAPreviewMenuIsOpen() {
  Window f;
  f.Answers = {"Speichern unter"};
  // File and Open are translated, so the first untranslated item is Save as.
  QTest::keyClick(&f.Form, Qt::Key_J, Qt::ControlModifier);
  QCOMPARE(f.Highlighted(), std::string("Save as"));
  QTest::keyClick(f.OpenMenu(), Qt::Key_Return);
  QTRY_COMPARE(f.Highlighted(), std::string("Speichern unter"));  // stays in the menu
  // Ctrl+J in the open menu goes on to the next untranslated item.
  QTest::keyClick(f.OpenMenu(), Qt::Key_J, Qt::ControlModifier);
  QTRY_COMPARE(f.Highlighted(), std::string("Stop"));
  // Ctrl+S in the open menu saves.
  QTest::keyClick(f.OpenMenu(), Qt::Key_S, Qt::ControlModifier);
  QTRY_VERIFY(!f.Form.isWindowModified());
  QVERIFY(f.Read("language.cfg").find("Save as=Speichern unter") != std::string::npos);
  // Ctrl+Z from the menu undoes the answer.
  QTest::keyClick(&f.Form, Qt::Key_J, Qt::ControlModifier);
  QVERIFY(f.OpenMenu());
  QTest::keyClick(f.OpenMenu(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f.Form.Document().GetTranslation("Save as"), std::string());
  f.CloseMenus();
}

void KeysAndFocusTest::answersInAMenuStayInIt() {
  Window f;
  f.Answers = {"Speichern unter", "Halt", "Herunterladen"};
  QTest::keyClick(&f.Form, Qt::Key_J, Qt::ControlModifier);
  // After each answer the same item stays highlighted under its new caption, and Down moves on:
  // Save as becomes Speichern unter, then Stop becomes Halt, then Downloads becomes Herunterladen.
  // That leaves New as the only untranslated item for the part below.
  for (const char* next : {"Speichern unter", "Halt", "Herunterladen"}) {
    QVERIFY(f.OpenMenu());
    QTest::keyClick(f.OpenMenu(), Qt::Key_Return);
    QTRY_COMPARE(f.Highlighted(), std::string(next));
    QTest::keyClick(f.OpenMenu(), Qt::Key_Down);
  }
  QCOMPARE(f.Asked.size(), size_t(3));
  QCOMPARE(f.Form.Document().GetTranslation("Downloads"), std::string("Herunterladen"));
  // Turned off, the menu closes after the answer.
  f.CloseMenus();
  Part<QAction>(f.Form, "StayInMenuAction")->setChecked(false);
  f.Answers = {"Neu"};
  QTest::keyClick(&f.Form, Qt::Key_J, Qt::ControlModifier);
  QCOMPARE(f.Highlighted(), std::string("New"));
  QTest::keyClick(f.OpenMenu(), Qt::Key_Return);
  // A fixed wait, because the check is that nothing happens. Polling would pass at once, before a
  // menu that reopens late had its chance.
  QTest::qWait(50);
  QVERIFY(!f.OpenMenu());
}

void KeysAndFocusTest::findListsBothTextsWholeAndWide() {
  Window f(
      "File=\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\r\nOpen=\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C\r\n");
  Part<QAction>(f.Form, "FindAction")->trigger();
  // The typed text matches the original, in another case, although the preview shows only the
  // Russian captions. The entry must therefore carry both texts and the path to the item.
  QTest::keyClicks(Part<QLineEdit>(f.Form, "FindEdit"), QStringLiteral("open"));
  const QAbstractItemModel* found = Part<QCompleter>(f.Form, "FindResults")->completionModel();
  QCOMPARE(found->rowCount(), 1);
  const QString entry = found->index(0, 0).data().toString();
  QCOMPARE(entry, QStringLiteral("Открыть \u2014 Open  \u00B7  Main \u203A Файл \u203A Открыть"));
  QAbstractItemView* list = Part<QCompleter>(f.Form, "FindResults")->popup();
  QTRY_VERIFY(list->isVisible());
  // The list must be at least as wide as its entry, not just as wide as the field, or the path at
  // the end would be cut off.
  QVERIFY(list->width() >= list->fontMetrics().horizontalAdvance(entry));
  // Choosing a result leaves the field: the answer that follows is the menu's.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(f.Highlighted(), std::string("\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C"));
  f.CloseMenus();
  QVERIFY(QApplication::focusWidget() != Part<QLineEdit>(f.Form, "FindEdit"));
}

void KeysAndFocusTest::findFieldUndoesItsTypingThenTheAnswers() {
  Window f;
  // With staying turned off, no menu reopens after the answer to catch the keys meant for the find
  // field.
  Part<QAction>(f.Form, "StayInMenuAction")->setChecked(false);
  f.Answers = {"Neu"};
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Datei", "New"})->trigger();
  Part<QAction>(f.Form, "FindAction")->trigger();
  QLineEdit* find = Part<QLineEdit>(f.Form, "FindEdit");
  QTest::keyClicks(find, QStringLiteral("x"));
  f.CloseMenus();
  find->setFocus();
  // The first Ctrl+Z takes back the typed x and leaves Neu alone. The field then has nothing of
  // its own left to undo, so the second one goes to the document.
  QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(find->text(), QString());
  QCOMPARE(f.Form.Document().GetTranslation("New"), std::string("Neu"));
  QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f.Form.Document().GetTranslation("New"), std::string());
}

void KeysAndFocusTest::titleNamesTheFileAndMarksUnsavedWork() {
  Window f;
  // windowTitle() returns the text with the [*] placeholder still in it; Qt draws the mark there
  // only while isWindowModified() is true. The mark is therefore checked separately.
  QCOMPARE(f.Form.windowTitle(), QStringLiteral("language.cfg[*] \u2014 Glossmith"));
  QVERIFY(!f.Form.isWindowModified());
  f.Answers = {"Neu"};
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Datei", "New"})->trigger();
  QVERIFY(f.Form.isWindowModified());
  f.CloseMenus();
  f.SaveNames = {QStringLiteral("other.cfg")};
  f.Form.SaveAsClick();
  QCOMPARE(f.Form.windowTitle(), QStringLiteral("other.cfg[*] \u2014 Glossmith"));
  QVERIFY(!f.Form.isWindowModified());
}

void KeysAndFocusTest::aNewFileGetsItsCodePageFromItsBytes() {
  WindowFixture f;
  f.Write("menus.cfg", kMenus);
  // Not valid UTF-8: \xD4 announces a two-byte character, but \xE0 cannot continue one. The same
  // goes for \xE4 followed by t in plain.cfg, while de.cfg decodes cleanly.
  f.Write("ru.cfg", "File=\xD4\xE0\xE9\xEB\r\n");  // Windows-1251
  f.Write("de.cfg", "File=D\xC3\xA4tei\r\n");      // UTF-8
  f.Write("plain.cfg", "File=D\xE4tei\r\n");       // Windows-1252
  f.Form.OpenAtStart({QStringLiteral("menus.cfg"), QStringLiteral("ru.cfg")}, 1251);
  QCOMPARE(f.Form.CodePage(), 1251);
  f.Load("menus.cfg", "de.cfg");
  QCOMPARE(f.Form.CodePage(), kUtf8CodePage);
#ifndef _WIN32  // elsewhere the system's own page
  f.Load("menus.cfg", "plain.cfg");
  QCOMPARE(f.Form.CodePage(), kWesternCodePage);
#endif
  // The bytes do not say which single-byte page they are in, so getting 1251 back after two other
  // files shows that the page is kept per file.
  f.Load("menus.cfg", "ru.cfg");
  QCOMPARE(f.Form.CodePage(), 1251);  // the page it was opened in, remembered
}

void KeysAndFocusTest::anUnchangedAnswerSaysSo() {
  Window f;
  // The reply equals the translation the item already has, so the document must not count as
  // changed.
  f.Answers = {
      "\xC3\x96"
      "ffnen"};
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Datei",
                                                  "\xC3\x96"
                                                  "ffnen"})
      ->trigger();
  f.CloseMenus();
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("No change."));
  QVERIFY(!f.Form.isWindowModified());
}

void KeysAndFocusTest::windowMenuOpensFromTheKeyboard() {
  Window f;
  // The tool button's menu runs its own loop: looked at from inside it.
  QString opened;
  QList<QAction*> commands;
  // Set up before the key press, because the menu's own loop may hold keyClick() until the menu
  // closes. The callback has to close it, or the test would hang there. If no menu came up, opened
  // stays empty and the comparison below fails.
  QTimer::singleShot(100, [&] {
    QMenu* menu = f.OpenMenu();
    if (!menu) return;
    opened = menu->objectName();
    for (QAction* entry : menu->actions()) {
      // Collects the commands one level down, so an action placed directly in the window menu
      // would not be found by the checks below.
      if (entry->menu()) commands += entry->menu()->actions();
    }
    f.CloseMenus();
  });
  QTest::keyClick(&f.Form, Qt::Key_F10, Qt::AltModifier);
  QTRY_COMPARE(opened, QStringLiteral("WindowMenu"));
  QVERIFY(commands.contains(f.Form.findChild<QAction*>(QStringLiteral("SaveAsAction"))));
  QVERIFY(commands.contains(f.Form.findChild<QAction*>(QStringLiteral("AboutAction"))));
}

void KeysAndFocusTest::aTitlesHintGoesWithTheMouse() {
  Window f;
  QStatusTipEvent hint(QStringLiteral("F2 translates this title"));
  // sendEvent() delivers at once and does not take ownership, so an event on the stack is fine.
  QApplication::sendEvent(Part<QMenuBar>(f.Form, "TestMainMenu"), &hint);
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("F2 translates this title"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(Part<QMenuBar>(f.Form, "TestMainMenu"), &leave);
  QCOMPARE(f.Form.statusBar()->currentMessage(), QString());
}

void KeysAndFocusTest::aTextChosenInTheListMarksWhereItLives() {
  Window f;
  auto* view = f.Form.findChild<QAbstractItemView*>(QStringLiteral("TextsView"));
  QVERIFY(view);
  // Picks the row by its exact original text in the first column, so the test does not depend on
  // how the list is sorted.
  const auto select = [view](const QString& original) {
    const QModelIndexList rows =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, original, 1, Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    view->setCurrentIndex(rows.first());
  };
  select(QStringLiteral("Save as"));
  // Save as sits in the File menu, so the title to be marked is the first one in the bar.
  QCOMPARE(LocatedTitle(Part<QMenuBar>(f.Form, "TestMainMenu")),
           Part<QMenuBar>(f.Form, "TestMainMenu")->actions().first());
  QVERIFY(f.Form.statusBar()->currentMessage().contains(QStringLiteral("Save as")));
  QVERIFY(!QApplication::activePopupWidget());  // the list keeps the keyboard
}

void KeysAndFocusTest::lineBreaksShowAndTheRefusalFollowsTheText() {
  TTranslateBox box(nullptr, "New", "New");
  // insert() replaces the selection, so the field holds just the new text, whatever the box
  // started with.
  box.Edit()->selectAll();
  box.Edit()->insert(QStringLiteral("Neu\nes"));
  QCOMPARE(box.Edit()->text(), QStringLiteral("Neu\u23CEes"));
  // The box is never shown, so isVisible() would be false either way; isHidden() reflects what the
  // box itself decided. The line break brings the refusal up, and Neues without one takes it away.
  QVERIFY(!box.Refusal()->isHidden());
  box.Edit()->setText(QStringLiteral("Neues"));
  QVERIFY(box.Refusal()->isHidden());
}

QTEST_MAIN(KeysAndFocusTest)
#include "keys_and_focus_test.moc"
