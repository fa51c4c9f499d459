/*
 * Drives the loaded main window as a user would, by triggering preview items, pressing F2, ticking
 * plugins and closing it, and then checks language lines, captions and icons. The fixture answers
 * in place of the Translate box: an answer queued in Answers is taken by the next question, and
 * what was asked is kept in Asked. ItemsWithText() gathers the items of one text from the bar and
 * the popups, which shows that a change reaches more than the clicked item. The last two tests
 * leave the window out and type into the box itself.
 */
#include <sys/stat.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "app/translate_box.h"
#include "tests/support/loaded_window.h"

using namespace glossmith;

namespace {

// "Copy" stands in the bar's submenu, in two popups (one inside a submenu
// nobody opened) and once more hidden behind a plugin that is off.
const char* const kMenus =
    "Main {\nCopy\n:Edit\n}\n"
    "Edit {\nCopy\\tCtrl+C\nCOPY\nplug(x, Copy)\n%ifplugin spell\nCopy\n%endif\n:More | tools $$$ x\n}\n"
    "More | tools $$$ x {\nInner\n}\n"
    "DocumentPopup {\nCopy\n}\n"
    "TextPopup {\n:Edit\n}\n";

// Goes by the original kept in Tag, letter case included, so a translated item is still found and
// COPY is not taken for Copy. Submenus are walked whether or not they were ever opened; an item
// without a Tag is not collected, though its submenu is still entered.
std::vector<TPreviewItem*> ItemsWithText(TMainForm& form, const std::string& text) {
  std::vector<TPreviewItem*> found;
  // A std::function because a lambda cannot call itself by name; it holds itself by reference, so
  // it must not outlive this call.
  std::function<void(const QWidget*)> walk = [&](const QWidget* menu) {
    for (TPreviewItem* item : PreviewItems(menu)) {
      if (item->Tag && item->Tag->Text == text) found.push_back(item);
      if (item->menu()) walk(item->menu());
    }
  };
  form.Roots().ForEach([&](QWidget* root) { walk(root); });
  return found;
}

struct Loaded : LoadedWindow {
  explicit Loaded(const std::string& language = "") : LoadedWindow(kMenus, language) {}
  TPreviewItem* Edit() { return MenuItem({"Edit"}); }
};

}  // namespace

class TranslatingTest : public QObject {
  Q_OBJECT
 private slots:
  void clickTranslatesEveryItemOfThatText();
  void clickInTheMenuBarAndInPopups();
  void answersThatChangeNothing_data();
  void answersThatChangeNothing();
  void emptyAnswerRemovesTheTranslation();
  void letterCaseMakesANewTranslationButUpdatesOnlyExactTexts();
  void f2TranslatesTheHighlightedSubmenuItem();
  void f2ElsewhereDoesNothing();
  void pluginSwitchesShowAndHideEverywhere();
  void laterListLineOfAPluginDecides();
  void closingAsksAboutUnsavedChanges_data();
  void closingAsksAboutUnsavedChanges();
  void translateBoxKeepsLongCaptionsAndLimitsTyping();
  void translateBoxAnswers_data();
  void translateBoxAnswers();
};

void TranslatingTest::clickTranslatesEveryItemOfThatText() {
  Loaded f;
  f.Answers.push_back("Kopieren");
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit", "Copy"})->trigger();
  QCOMPARE(f.Asked.size(), size_t(1));
  QCOMPARE(f.Asked[0], std::make_pair(std::string("Copy"), std::string("Copy")));
  const auto items = ItemsWithText(f.Form, "Copy");
  // One in Main, three in Edit, one in DocumentPopup and again three through TextPopup's Edit make
  // eight.
  QCOMPARE(items.size(), size_t(8));  // hidden one and unopened submenu included
  for (const TPreviewItem* item : items) {
    QCOMPARE(item->Caption(), std::string("Kopieren"));
    // Translated items lose the untranslated icon; plugin items show one of their own instead of
    // none.
    QCOMPARE(item->StatusIcon(), item->Tag->IsPlugin ? TStatusIcon::Plugin : TStatusIcon::None);
  }
  QCOMPARE(f.Form.Document().GetTranslation("Copy"), std::string("Kopieren"));
  QVERIFY(f.Form.isWindowModified());
  // The lookup path takes the caption alone; text() adds the shortcut after a tab, and a new
  // caption must not drop it.
  QCOMPARE(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit", "Kopieren"})->text(),
           QStringLiteral("Kopieren\tCtrl+C"));
}

// Item 0 is Copy in both places, so the second answer replaces the first for the same text and the
// bar shows Zwei although the popup was clicked.
void TranslatingTest::clickInTheMenuBarAndInPopups() {
  Loaded f;
  f.Answers = {"Eins", "Zwei"};
  PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->trigger();  // on the bar row
  PreviewItems(f.Form.Popups()[0]->PopupMenu)[0]->trigger();           // in a popup
  QCOMPARE(f.Asked[1].second, std::string("Eins"));                    // filled with the current caption
  QCOMPARE(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Caption(), std::string("Zwei"));
  QVERIFY(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->icon().isNull());
}

void TranslatingTest::answersThatChangeNothing_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("answer");  // "<cancel>": the box returns the caption
  QTest::addColumn<QString>("shown");
  QTest::newRow("cancel untranslated") << ""
                                       << "<cancel>"
                                       << "Copy";
  QTest::newRow("confirm untranslated caption") << ""
                                                << "Copy"
                                                << "Copy";
  QTest::newRow("cancel translated") << "Copy=Kopie\r\n"
                                     << "<cancel>"
                                     << "Kopie";
  // Typing the original over a translation does not remove it: Copy given for Copy=Kopie still
  // leaves Kopie. Removal takes an empty answer, as the next test shows.
  QTest::newRow("original while translated") << "Copy=Kopie\r\n"
                                             << "Copy"
                                             << "Kopie";
}

void TranslatingTest::answersThatChangeNothing() {
  QFETCH(QString, language);
  QFETCH(QString, answer);
  QFETCH(QString, shown);
  Loaded f(language.toStdString());
  if (answer != QStringLiteral("<cancel>")) f.Answers.push_back(answer.toStdString());
  const auto before = f.Form.Document().Table().Translations().Lines();
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit"})->menu()->actions().first()->trigger();
  QCOMPARE(f.Form.Document().Table().Translations().Lines(), before);
  QVERIFY(!f.Form.isWindowModified());
  for (const TPreviewItem* item : ItemsWithText(f.Form, "Copy")) QCOMPARE(item->Caption(), shown.toStdString());
}

// The lookup in the table ignores letter case, so with Copy gone copy=Zweite serves the text. The
// answer itself only puts the original caption back on the items; the refresh looks the texts up
// again, which brings Zweite.
void TranslatingTest::emptyAnswerRemovesTheTranslation() {
  Loaded f("Copy=Kopie\r\ncopy=Zweite\r\n");
  f.Answers.push_back("");
  PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->trigger();
  for (const TPreviewItem* item : ItemsWithText(f.Form, "Copy")) {
    QCOMPARE(item->Caption(), std::string("Copy"));
    QCOMPARE(item->StatusIcon(), item->Tag->IsPlugin ? TStatusIcon::UntranslatedPlugin : TStatusIcon::Untranslated);
  }
  // Only the first line went; the second shows from the next refresh on.
  QCOMPARE(f.Form.Document().Table().Translations().Lines(), std::vector<std::string>{"copy=Zweite"});
  f.Form.RefreshButtonClick();
  QCOMPARE(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Caption(), std::string("Zweite"));
}

// An answer differing from the original in case only is a real translation, so the icon goes. The
// direct update reaches items whose text is exactly Copy; COPY waits for the refresh, whose lookup
// ignores case.
void TranslatingTest::letterCaseMakesANewTranslationButUpdatesOnlyExactTexts() {
  Loaded f;
  f.Answers.push_back("copy");
  PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->trigger();
  QCOMPARE(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Caption(), std::string("copy"));
  QCOMPARE(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->StatusIcon(), TStatusIcon::None);
  QCOMPARE(ItemsWithText(f.Form, "COPY")[0]->Caption(), std::string("COPY"));  // until the next refresh
  f.Form.RefreshButtonClick();
  QCOMPARE(ItemsWithText(f.Form, "COPY")[0]->Caption(), std::string("copy"));
}

void TranslatingTest::f2TranslatesTheHighlightedSubmenuItem() {
  Loaded f;
  f.Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.Form));
  QMenu* edit = f.Edit()->menu();
  edit->popup(f.Form.mapToGlobal(QPoint(20, 20)));
  QVERIFY(QTest::qWaitForWindowExposed(edit));
  TPreviewItem* more = ItemAt(edit, {"More | tools $$$ x"});
  // Walks down with the keyboard so that the menu itself sets the active item. The bound of ten
  // keeps an item that is never reached from looping forever, and the comparison after it reports
  // that.
  for (int i = 0; i < 10 && edit->activeAction() != more; ++i) QTest::keyClick(edit, Qt::Key_Down);
  QCOMPARE(edit->activeAction(), more);  // highlighted with the keyboard
  // The status bar shows the hint after its first '|'.
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral(" tools $$$ x$$$More | tools $$$ x"));
  f.Answers.push_back("Mehr");
  QTest::keyClick(edit, Qt::Key_F2);
  QCOMPARE(f.Asked.size(), size_t(1));
  // The text has its own '|' and $$$, the same marks that part the hint, and must still come back
  // whole.
  QCOMPARE(f.Asked[0].first, std::string("More | tools $$$ x"));
  QCOMPARE(more->Caption(), std::string("Mehr"));
  QCOMPARE(more->Hint, std::string("#menu#More | tools $$$ x$$$Mehr"));
  QCOMPARE(f.Form.Document().GetTranslation("More | tools $$$ x"), std::string("Mehr"));
  QCOMPARE(ItemsWithText(f.Form, "More | tools $$$ x").size(), size_t(2));
  for (const TPreviewItem* item : ItemsWithText(f.Form, "More | tools $$$ x")) {
    QCOMPARE(item->Caption(), std::string("Mehr"));
  }
  edit->close();
  QCOMPARE(f.Form.statusBar()->currentMessage(), QString());
}

void TranslatingTest::f2ElsewhereDoesNothing() {
  Loaded f;
  f.Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.Form));
  QTest::keyClick(&f.Form, Qt::Key_F2);  // no menu open
  QMenu* edit = f.Edit()->menu();
  edit->popup(f.Form.mapToGlobal(QPoint(20, 20)));
  QVERIFY(QTest::qWaitForWindowExposed(edit));
  edit->setActiveAction(edit->actions().first());  // a command item
  QTest::keyClick(edit, Qt::Key_F2);
  edit->setActiveAction(nullptr);
  QTest::keyClick(edit, Qt::Key_F2);
  edit->close();
  QVERIFY(f.Asked.empty());
}

void TranslatingTest::pluginSwitchesShowAndHideEverywhere() {
  Loaded f;
  const auto hiddenCopies = [&f] {
    int hidden = 0;
    for (const TPreviewItem* item : ItemsWithText(f.Form, "Copy")) hidden += item->Visible() ? 0 : 1;
    return hidden;
  };
  QCOMPARE(hiddenCopies(), 2);  // in the bar's submenu and in TextPopup's
  QListWidgetItem* spell = Part<QListWidget>(f.Form, "PluginCheckList")->item(0);
  QCOMPARE(spell->text(), QStringLiteral("spell"));
  spell->setCheckState(Qt::Checked);
  QCOMPARE(hiddenCopies(), 0);
  QCOMPARE(f.Form.PluginEngine().Plugins.Lines(), std::vector<std::string>{"spell=on"});
  spell->setCheckState(Qt::Unchecked);
  QCOMPARE(hiddenCopies(), 2);
}

void TranslatingTest::laterListLineOfAPluginDecides() {
  Loaded f;
  // Set up completely before addItem(), as a change to an item already in the list would emit
  // itemChanged.
  auto* twice = new QListWidgetItem(QStringLiteral("SPELL"));
  twice->setData(Qt::UserRole, QByteArray("SPELL"));
  twice->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  twice->setCheckState(Qt::Unchecked);
  Part<QListWidget>(f.Form, "PluginCheckList")->addItem(twice);
  // Ticking spell makes the window read the whole list again: spell=on comes first, SPELL=off
  // after it, and as the names match without regard to case the later one replaces it. So the
  // ticked line loses.
  Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(Qt::Checked);
  QCOMPARE(f.Form.PluginEngine().Plugins.Lines(), std::vector<std::string>{"SPELL=off"});
  // Index 3 is a Copy inside %ifplugin spell: one outside Edit and Edit's two plain ones come
  // before it.
  QVERIFY(!ItemsWithText(f.Form, "Copy")[3]->Visible());
}

// A failed save must act like Cancel: the window stays open and the changes stay unsaved. Discard
// closes and leaves the file empty.
void TranslatingTest::closingAsksAboutUnsavedChanges_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<QString>("file");
  QTest::newRow("save") << int(QMessageBox::Save) << false << true << "Copy=Kopie\r\n";
  QTest::newRow("save fails") << int(QMessageBox::Save) << true << false << "";
  QTest::newRow("discard") << int(QMessageBox::Discard) << false << true << "";
  QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false << "";
}

void TranslatingTest::closingAsksAboutUnsavedChanges() {
  QFETCH(int, choice);
  QFETCH(bool, readOnly);
  QFETCH(bool, closes);
  QFETCH(QString, file);
  int asked = 0;
  const auto ask = [&] {
    ++asked;
    return static_cast<QMessageBox::StandardButton>(choice);
  };
  {
    Loaded unchanged;
    unchanged.Form.Questions().AskSaveOnClose = ask;
    unchanged.Form.show();
    QVERIFY(unchanged.Form.close());  // nothing changed: closes without a question
    QCOMPARE(asked, 0);
  }
  Loaded f;
  f.Form.Questions().AskSaveOnClose = ask;
  f.Form.show();
  f.Answers.push_back("Kopie");
  PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->trigger();
  QVERIFY(f.Form.isWindowModified());
  if (readOnly) chmod("language.cfg", 0444);
  QCOMPARE(f.Form.close(), closes);
  QCOMPARE(asked, 1);
  QCOMPARE(f.Read("language.cfg"), file.toStdString());
  // Closed, the window lets go of the work; kept open, the work stays unsaved.
  QCOMPARE(f.Form.isWindowModified(), !closes);
}

// The typing limit does not cut a caption handed in: 300 characters are shown and selected, though
// no more can be typed. From an empty start 260 keys leave kMaxTyped characters.
void TranslatingTest::translateBoxKeepsLongCaptionsAndLimitsTyping() {
  const std::string longCaption(300, 'x');
  TTranslateBox box(nullptr, "Original & more", longCaption);
  QCOMPARE(box.windowTitle(), QStringLiteral("Translate"));
  QCOMPARE(box.Edit()->text().size(), 300);
  QCOMPARE(box.Edit()->selectedText().size(), 300);
  // Drops the selection; otherwise the first key would replace all 300 characters and the text
  // would shrink.
  box.Edit()->setCursorPosition(300);
  QTest::keyClicks(box.Edit(), QStringLiteral("abc"));
  QCOMPARE(box.Edit()->text().size(), 300);  // no more typing past the limit

  TTranslateBox shortBox(nullptr, "Original", "");
  QTest::keyClicks(shortBox.Edit(), QString(260, QLatin1Char('y')));
  QCOMPARE(shortBox.Edit()->text().size(), TTranslateBox::kMaxTyped);
}

void TranslatingTest::translateBoxAnswers_data() {
  QTest::addColumn<QString>("keys");  // typed before the closing key
  QTest::addColumn<int>("closingKey");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("same");  // "Same as original"
  const QString caption(300, QLatin1Char('x'));
  QTest::newRow("OK unchanged") << "" << int(Qt::Key_Return) << caption << false;
  QTest::newRow("typed and OK") << "Neu" << int(Qt::Key_Return) << "Neu" << false;
  QTest::newRow("typed and Esc") << "Neu" << int(Qt::Key_Escape) << caption << false;
  // Ctrl+Enter gives an empty Text with SameAsOriginal set, so a caller has to look at the flag
  // before it takes an empty Text for a removal. Key and modifier travel in one int and are split
  // again in the test.
  QTest::newRow("typed and Ctrl+Enter") << "Neu" << (Qt::CTRL | Qt::Key_Return).toCombined() << "" << true;
}

void TranslatingTest::translateBoxAnswers() {
  QFETCH(QString, keys);
  QFETCH(int, closingKey);
  QFETCH(QString, answer);
  QFETCH(bool, same);
  // Queued before the call, because AskTranslationBox() returns only once the box is closed; the
  // closing key sent here is what ends it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TTranslateBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    if (!keys.isEmpty()) QTest::keyClicks(box->Edit(), keys);  // replaces the selected caption
    const auto closing = QKeyCombination::fromCombined(closingKey);
    QTest::keyClick(box->Edit(), closing.key(), closing.keyboardModifiers());
  });
  const TAnswer given = AskTranslationBox(nullptr, "Prompt", std::string(300, 'x'));
  QCOMPARE(given.Text, answer.toStdString());
  QCOMPARE(given.SameAsOriginal, same);
}

QTEST_MAIN(TranslatingTest)
#include "translating_test.moc"
