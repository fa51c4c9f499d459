// Translating in flow: the Translate box suggests from the file's own
// translations and tells where the text stands; the window's bulk commands
// (remove unused lines, fill same-text matches) are one undo step each.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "app/checks_pane.h"
#include "app/texts_model.h"
#include "app/translate_box.h"
#include "list_lines.h"
#include "tests/support/loaded_window.h"

using namespace glossmith;

namespace {

// The doubled backslash puts a backslash and a t into the menu file, where they part caption and
// shortcut. Open stands in File and in DocumentPopup, which gives it two places.
const char* const kMenus =
    "Main {\n:File\n}\n"
    "File {\n&Open...\\tCtrl+O\nOpen &link\nOpen\\tCtrl+Shift+O\nOpen link...\nOpen link in new &window\nSave...\n}\n"
    "DocumentPopup {\nOpen\n}\n";

const char* const kLanguage = "&Open...=Ö&ffnen...\r\nOpen &link=&Link öffnen\r\n";

// Item() finds an entry of the File menu by the caption it shows now, not by its original:
// &Open... is Item("Ö&ffnen...") as long as that translation stands, and a changed caption needs a
// new lookup.
struct Loaded : LoadedWindow {
  explicit Loaded(const std::string& language = kLanguage) : LoadedWindow(kMenus, language) {}
  TPreviewItem* Item(const std::string& caption) { return MenuItem({"File", caption}); }
};

// Several labels share one object name, one label per suggestion, so the size of the list tells
// how many the box shows; no match gives an empty list.
QStringList LabelTexts(const QWidget* box, const char* name) {
  QStringList texts;
  for (const QLabel* label : box->findChildren<QLabel*>(QLatin1String(name))) texts.append(label->text());
  return texts;
}

}  // namespace

class TranslateInFlowTest : public QObject {
  Q_OBJECT
 private slots:
  void suggestsSameTextFirstThenSimilar();
  void suggestionsFollowTheAnswers();
  void altNumberPutsASuggestionIntoTheEdit();
  void boxFromTheWindowShowsPlacesShortcutAndSuggestions();
  void checksPaneShowsTheLanguageFileChecks();
  void removeUnusedIsOneUndoStep();
  void removeUnusedAsksFirst();
  void translateAllSameTextIsOneUndoStep();
  void textsListFollowsAPluginTickWithItsProblems();
};

void TranslateInFlowTest::suggestsSameTextFirstThenSimilar() {
  Loaded f;
  const std::vector<TSuggestion> open = f.Form.SuggestionsFor("Open");
  QVERIFY(!open.empty());
  QCOMPARE(open[0].Translation, std::string("Öffnen"));  // access key and ellipsis fitted to "Open"
  QCOMPARE(open[0].From, std::string("&Open..."));
  QCOMPARE(open[0].Kind, TSuggestionKind::SameText);

  // Only Open &link is near enough to be offered here; &Open... shares a word with the text and is
  // still left out.
  const std::vector<TSuggestion> inNewWindow = f.Form.SuggestionsFor("Open link in new &window");
  QCOMPARE(inNewWindow.size(), size_t(1));
  QCOMPARE(inNewWindow[0].Translation, std::string("&Link öffnen"));
  QCOMPARE(inNewWindow[0].Kind, TSuggestionKind::Similar);
}

// Answers is the queue the fixture's question draws from, so each push comes before the trigger()
// that asks. Suggestions follow the current translations: Aufmachen... gives Aufmachen for Open,
// the undo brings Öffnen back, and once the line is removed the similar Open &link comes first.
void TranslateInFlowTest::suggestionsFollowTheAnswers() {
  Loaded f;
  QCOMPARE(f.Form.SuggestionsFor("Open")[0].Translation, std::string("Öffnen"));
  f.Answers.push_back("Aufmachen...");
  f.Item("Ö&ffnen...")->trigger();
  QCOMPARE(f.Form.SuggestionsFor("Open")[0].Translation, std::string("Aufmachen"));
  Part<QAction>(f.Form, "UndoAction")->trigger();
  QCOMPARE(f.Form.SuggestionsFor("Open")[0].Translation, std::string("Öffnen"));
  f.Answers.push_back("");  // removed: nothing of its own to suggest any more
  f.Item("Ö&ffnen...")->trigger();
  QCOMPARE(f.Form.SuggestionsFor("Open")[0].From, std::string("Open &link"));
}

void TranslateInFlowTest::altNumberPutsASuggestionIntoTheEdit() {
  TTextFacts facts;
  facts.Suggestions = {{"Eins", "One", TSuggestionKind::SameText, 100}, {"Zwei", "Two", TSuggestionKind::Similar, 60}};
  TTranslateBox box(nullptr, "One", "One", facts);
  QCOMPARE(LabelTexts(&box, "SuggestionLabel").size(), 2);
  QTest::keyClick(box.Edit(), Qt::Key_2, Qt::AltModifier);
  QCOMPARE(box.Edit()->text(), QStringLiteral("Zwei"));
  QTest::keyClick(box.Edit(), Qt::Key_1, Qt::AltModifier);
  QCOMPARE(box.Edit()->text(), QStringLiteral("Eins"));
  QTest::keyClick(box.Edit(), Qt::Key_3, Qt::AltModifier);  // no third: the edit stays, nothing typed
  QCOMPARE(box.Edit()->text(), QStringLiteral("Eins"));
  QVERIFY(box.Answer().Text.empty());  // chosen, not given yet
}

void TranslateInFlowTest::boxFromTheWindowShowsPlacesShortcutAndSuggestions() {
  Loaded f;
  f.Form.Questions().AskTranslation = nullptr;  // the real box
  QStringList places, shortCut, suggestions;
  // trigger() does not return while the modal box is open, so the reading and the keys are queued
  // first and run inside the box's own event loop. A failed QVERIFY leaves only the lambda; the
  // lists stay empty then and the comparisons below fail. The closing Return ends the box and lets
  // trigger() go on.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TTranslateBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    places = LabelTexts(box, "PlacesLabel");
    shortCut = LabelTexts(box, "ShortCutLabel");
    suggestions = LabelTexts(box, "SuggestionLabel");
    QTest::keyClick(box->Edit(), Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(box->Edit(), Qt::Key_Return);
  });
  f.Item("Open")->trigger();
  QCOMPARE(places, QStringList{QString::fromUtf8("Main \u203A File \u203A Open  + 1 more place")});
  // The menu file says Ctrl+Shift+O; the box shows the modifiers in its own order, not the text of
  // the file.
  QCOMPARE(shortCut, QStringList{QStringLiteral("Shortcut: Shift+Ctrl+O")});
  QVERIFY(!suggestions.isEmpty());
  QVERIFY(suggestions[0].contains(QString::fromUtf8("Öffnen")));
  QVERIFY(suggestions[0].contains(QStringLiteral("same text: &Open...")));
  QCOMPARE(f.Form.Document().GetTranslation("Open"), std::string("Öffnen"));
  QCOMPARE(f.Item("Öffnen")->Caption(), std::string("Öffnen"));
}

// "Save" and "&Save" are the same text translated two ways; "Gone" is in no menu.
const char* const kDisagreeing = "Save=Speichern\r\n&Save=&Sichern\r\n";

void TranslateInFlowTest::checksPaneShowsTheLanguageFileChecks() {
  Loaded f(std::string(kLanguage) + kDisagreeing + "Gone=Weg\r\n");
  // Reads the list anew at each call, as QTRY_VERIFY repeats the call until the checks, which run
  // later, have filled it. After the first wait the other texts must be there without waiting.
  const auto lines = [&f] { return LinesOf(Part<TChecksPane>(f.Form, "ChecksPane")->List()).join(QLatin1Char('\n')); };
  QTRY_VERIFY(lines().contains(QStringLiteral("The same text is translated differently")));
  QVERIFY(lines().contains(QStringLiteral("(&Save, Save)")));
  QVERIFY(lines().contains(QStringLiteral("No menu shows")));
  QVERIFY(lines().contains(QStringLiteral("Gone")));
  // Removed, the unused line's problem goes with the next check.
  f.Form.Questions().AskRemoveLines = [](const QStringList&) { return true; };
  Part<QAction>(f.Form, "RemoveUnusedAction")->trigger();
  QTRY_VERIFY(!lines().contains(QStringLiteral("No menu shows")));
}

void TranslateInFlowTest::removeUnusedIsOneUndoStep() {
  // The unused original's second line is the one a removal by original would miss;
  // the note has no '=' and is never touched.
  Loaded f("# note\r\nGone=1\r\n&Open...=Ö&ffnen...\r\nGone=2\r\nOld=Alt\r\nOpen &link=&Link öffnen\r\n");
  const std::vector<std::string> before = f.Form.Document().Table().Translations().Lines();
  QStringList asked;
  // The comma keeps the lines for the check below and then answers yes.
  f.Form.Questions().AskRemoveLines = [&asked](const QStringList& lines) { return asked = lines, true; };
  // Counted from here, so steps made by loading do not matter.
  const int steps = f.Form.Document().History()->count();
  Part<QAction>(f.Form, "RemoveUnusedAction")->trigger();
  // Whole lines are offered in file order, the doubled Gone with both its lines.
  QCOMPARE(asked, QStringList({"Gone=1", "Gone=2", "Old=Alt"}));
  QCOMPARE(f.Form.Document().Table().Translations().Lines(),
           std::vector<std::string>({"# note", "&Open...=Ö&ffnen...", "Open &link=&Link öffnen"}));
  QCOMPARE(f.Form.Document().History()->count(), steps + 1);
  QVERIFY(f.Form.isWindowModified());
  Part<QAction>(f.Form, "UndoAction")->trigger();
  QCOMPARE(f.Form.Document().Table().Translations().Lines(), before);
  Part<QAction>(f.Form, "RedoAction")->trigger();
  QCOMPARE(f.Form.Document().Table().Translations().Lines().size(), size_t(3));
}

void TranslateInFlowTest::removeUnusedAsksFirst() {
  Loaded f(std::string(kLanguage) + "Gone=1\r\n");
  const std::vector<std::string> before = f.Form.Document().Table().Translations().Lines();
  int asked = 0;
  // Refuses the removal, but counts that it was asked.
  f.Form.Questions().AskRemoveLines = [&asked](const QStringList&) { return ++asked, false; };
  Part<QAction>(f.Form, "RemoveUnusedAction")->trigger();
  QCOMPARE(asked, 1);
  QCOMPARE(f.Form.Document().Table().Translations().Lines(), before);
  QVERIFY(!f.Form.isWindowModified());

  Loaded used;  // every line used: nothing to ask
  // Shares the counter with the first window; it would say yes, so a count still at 1 proves that
  // no question was put.
  used.Form.Questions().AskRemoveLines = [&asked](const QStringList&) { return ++asked, true; };
  Part<QAction>(used.Form, "RemoveUnusedAction")->trigger();
  QCOMPARE(asked, 1);
  QVERIFY(!used.Form.isWindowModified());
}

// Texts count as the same when they differ only in access key and ellipsis: Open link... matches
// Open &link and gets Link öffnen..., with the ellipsis put back. Save... matches both Save and
// &Save, whose translations differ, and stays empty.
void TranslateInFlowTest::translateAllSameTextIsOneUndoStep() {
  Loaded f(std::string(kLanguage) + kDisagreeing);
  const std::vector<std::string> before = f.Form.Document().Table().Translations().Lines();
  const int steps = f.Form.Document().History()->count();
  Part<QAction>(f.Form, "TranslateSameTextAction")->trigger();
  QCOMPARE(f.Form.Document().GetTranslation("Open"), std::string("Öffnen"));
  QCOMPARE(f.Form.Document().GetTranslation("Open link..."), std::string("Link öffnen..."));
  QCOMPARE(f.Form.Document().GetTranslation("Save..."), std::string());                   // its sources disagree
  QCOMPARE(f.Form.Document().GetTranslation("Open link in new &window"), std::string());  // only similar
  QCOMPARE(f.Form.Document().History()->count(), steps + 1);
  QVERIFY(f.Form.statusBar()->currentMessage().startsWith(QStringLiteral("2 texts translated")));
  // Just Save... is counted as left: File and Open link in new &window stay untranslated too, but
  // no same text exists for them.
  QVERIFY(f.Form.statusBar()->currentMessage().contains(QStringLiteral("1 left")));
  QCOMPARE(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"File", "Öffnen"})->Caption(), std::string("Öffnen"));
  Part<QAction>(f.Form, "UndoAction")->trigger();
  QCOMPARE(f.Form.Document().Table().Translations().Lines(), before);
  QVERIFY(f.Item("Open"));
}

// A tick fills the list anew once the window is idle, before the checks mark
// its problems: "&Outbox" comes with the plugin and takes "&Open"'s key.
void TranslateInFlowTest::textsListFollowsAPluginTickWithItsProblems() {
  WindowFixture f;
  // With the plugin off the list has File and &Open; ticking it adds &Outbox, which makes three.
  f.Write("menus.cfg", "Main {\n:File\n}\nFile {\n&Open\n%ifplugin mailer\n&Outbox\n%endif\n}\n");
  f.Write("language.cfg", "");
  f.Load("menus.cfg");
  // The view holds the texts model itself, with no proxy between, so RowOf() gives rows of the
  // view as well.
  const auto* model = qobject_cast<const TTextsModel*>(Part<QTableView>(f.Form, "TextsView")->model());
  QVERIFY(model);
  QTRY_COMPARE(model->rowCount(), 2);
  QVERIFY(!model->HasProblemAt(model->RowOf("&Open")));

  Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(Qt::Checked);
  QTRY_COMPARE(model->rowCount(), 3);
  // The problem mark comes after the rows, so it needs a wait of its own; &Outbox must be marked
  // by the same check and is tested at once.
  QTRY_VERIFY(model->HasProblemAt(model->RowOf("&Open")));
  QVERIFY(model->HasProblemAt(model->RowOf("&Outbox")));
}

QTEST_MAIN(TranslateInFlowTest)
#include "translate_in_flow_test.moc"
