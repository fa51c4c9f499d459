// The Texts pane with real keys: Enter edits and stores through the document
// and goes on to the next row of the filter, so Untranslated empties row by
// row; Ctrl+Enter keeps the original; Esc cancels; a refused text stays in
// the editor with its reason; rows hand out their places and items.
#include "app/texts_pane.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include "preview/preview_item.h"
#include "tests/support/texts_fixture.h"

using namespace glossmith;

namespace {

// As a member of the derived struct, Pane is built after the document and the model and destroyed
// before them. The window must be active and the list focused before a test sends keys, since the
// tests follow the focus between list and editor.
struct PaneFixture : TextsFixture {
  TTextsPane Pane{Document, Model};

  explicit PaneFixture(const std::vector<std::string>& lines = {}) : TextsFixture(lines) {
    Pane.resize(600, 300);
    Pane.show();
    Pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Pane));
    Pane.View()->setFocus();
  }

  // Looks the entry up by the filter value kept as its item data, so the order of the choices may
  // change without touching the tests.
  void Choose(TTextsFilter filter) {
    Pane.FilterChoice()->setCurrentIndex(Pane.FilterChoice()->findData(static_cast<int>(filter)));
  }
  void Select(int row) { Pane.View()->setCurrentIndex(Model.index(row, TTextsModel::OriginalColumn)); }
  // -1 when nothing is current, as when the filter has no rows left; CurrentOriginal() turns that
  // into an empty string instead of asking the model.
  int CurrentRow() const { return Pane.View()->currentIndex().row(); }
  std::string CurrentOriginal() const { return CurrentRow() < 0 ? std::string() : Model.OriginalAt(CurrentRow()); }

  // Enter on the current row, `typed` over the caption, then `finish` in the editor.
  bool Type(const QString& typed, Qt::KeyboardModifiers finish = Qt::NoModifier) {
    QTest::keyClick(Pane.View(), Qt::Key_Return);
    QLineEdit* editor = Pane.Editor();
    // Reported as false and not with QVERIFY, whose bare return does not fit a bool method;
    // callers wrap the call in QVERIFY.
    if (!editor) return false;
    // The first key replaces the selection; with an empty `typed` no key is sent and the caption
    // stays as it is.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return, finish);
    // A deleteLater() waits for an event loop, and none runs between the steps of a test.
    // Delivering the deferred deletes here makes an editor closed that way go before the caller
    // looks at Editor().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
  }
};

}  // namespace

class TextsPaneTest : public QObject {
  Q_OBJECT
 private slots:
  void enterStoresAndMovesOnUnderEachFilter_data();
  void enterStoresAndMovesOnUnderEachFilter();
  void untranslatedEmptiesRowByRow();
  void escCancelsAndARefusedTextStays();
  void rowsHandOutTheirPlacesAndItems();
  void theEditorOffersSuggestions();
};

// Under All the rows are &File, &Open..., Open, &Recent and Open &link; the unused lines are not
// among them, as row 4 is the last. Untranslated lacks the answered &File, so its row 1 is Open,
// and &Recent slides into row 1 once Open is answered. The text filter "open" leaves &Open...,
// Open and Open &link, so Open &link follows row 1.
void TextsPaneTest::enterStoresAndMovesOnUnderEachFilter_data() {
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("next");  // the original current after the answer
  const int all = static_cast<int>(TTextsFilter::All);
  const int untranslated = static_cast<int>(TTextsFilter::Untranslated);
  const int unused = static_cast<int>(TTextsFilter::Unused);
  QTest::newRow("all: the row stays, the next one is current") << all << QString() << 2 << "&Recent";
  QTest::newRow("untranslated: the row goes, the next one takes its place")
      << untranslated << QString() << 1 << "&Recent";
  QTest::newRow("a text filter the answer still matches") << all << QStringLiteral("open") << 1 << "Open &link";
  QTest::newRow("the last row stays current") << all << QString() << 4 << "Open &link";
  QTest::newRow("unused lines are answered too") << unused << QString() << 0 << "old text";
}

void TextsPaneTest::enterStoresAndMovesOnUnderEachFilter() {
  QFETCH(int, filter);
  QFETCH(QString, text);
  QFETCH(int, start);
  QFETCH(QString, next);
  PaneFixture f({"&File=&Datei", "Old line=Alte Zeile", "old text=Alter Text"});
  f.Choose(static_cast<TTextsFilter>(filter));
  f.Pane.TextFilter()->setText(text);
  f.Select(start);
  const std::string answered = f.CurrentOriginal();
  QVERIFY(f.Type(QStringLiteral("\u00DCbersetzt")));
  // The letter typed as U+00DC is stored as one Windows-1252 byte. The literal is split because b
  // and e are hex digits too and would be read into the escape.
  QCOMPARE(f.Document.GetTranslation(answered), std::string("\xDC"
                                                            "bersetzt"));
  QCOMPARE(f.Document.History()->count(), 2);  // the lines given, then one answer
  QCOMPARE(QString::fromStdString(f.CurrentOriginal()), next);
  QVERIFY(!f.Pane.Editor());
  QVERIFY(f.Pane.View()->hasFocus());
}

// Relies on the answered row leaving the filter at once and the next one sliding into row 0, so
// the loop need not select again: after its four answers the model has 4, 3, 2 and 1 rows.
void TextsPaneTest::untranslatedEmptiesRowByRow() {
  PaneFixture f;
  f.Choose(TTextsFilter::Untranslated);
  f.Select(0);
  const int rows = f.Model.rowCount();
  QCOMPARE(rows, 5);
  for (int i = 0; i < rows - 1; ++i) {
    QVERIFY(f.Type(QStringLiteral("x%1").arg(i)));
    QCOMPARE(f.Model.rowCount(), rows - 1 - i);
    QCOMPARE(f.CurrentRow(), 0);
  }
  // The last one kept as it is, with Ctrl+Enter.
  QVERIFY(f.Type(QString(), Qt::ControlModifier));
  QCOMPARE(f.Model.rowCount(), 0);
  // Keeping the original stores it as its own translation, which is why the row leaves
  // Untranslated although its caption looks the same.
  QCOMPARE(f.Document.GetTranslation("Open &link"), std::string("Open &link"));
  QCOMPARE(f.Document.GetTranslation("&File"), std::string("x0"));
  // Every answer is a step of its own.
  f.Document.History()->undo();
  // Only the last answer is taken back: Open &link is untranslated again, x0 to x3 stay.
  QCOMPARE(f.Model.rowCount(), 1);
}

void TextsPaneTest::escCancelsAndARefusedTextStays() {
  PaneFixture f;
  f.Select(1);
  QTest::keyClick(f.Pane.View(), Qt::Key_F2);
  QLineEdit* editor = f.Pane.Editor();
  QVERIFY(editor);
  QCOMPARE(editor->text(), QStringLiteral("&Open..."));  // the caption, as the Translate box starts
  QVERIFY(editor->hasSelectedText());
  editor->setText(QStringLiteral("\u0416"));  // no such letter in Windows-1252
  QTest::keyClick(editor, Qt::Key_Return);
  // The same editor object must survive the refusal, with the typed text still in it.
  QCOMPARE(f.Pane.Editor(), editor);
  QCOMPARE(editor->text(), QStringLiteral("\u0416"));
  QVERIFY(f.Pane.Refusal()->isVisible());
  QVERIFY(f.Pane.Refusal()->text().contains(QStringLiteral("\u0416")));
  QCOMPARE(f.Document.History()->count(), 0);

  QTest::keyClick(editor, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!f.Pane.Editor());
  QVERIFY(!f.Pane.Refusal()->isVisible());
  QCOMPARE(f.Document.History()->count(), 0);
  QCOMPARE(f.CurrentRow(), 1);

  // The caption stored as it stands changes nothing, yet moves on.
  QVERIFY(f.Type(QStringLiteral("&Open...")));
  QCOMPARE(f.Document.History()->count(), 0);
  QCOMPARE(f.CurrentRow(), 2);
  // Typing stops at the Translate box's limit.
  QVERIFY(f.Type(QString(300, QLatin1Char('a'))));
  QCOMPARE(f.Document.GetTranslation("Open"), std::string(255, 'a'));
}

void TextsPaneTest::rowsHandOutTheirPlacesAndItems() {
  PaneFixture f;
  QSignalSpy places(&f.Pane, &TTextsPane::PlaceChosen);
  QSignalSpy opened(&f.Pane, &TTextsPane::OpenRequested);
  QSignalSpy sameText(&f.Pane, &TTextsPane::TranslateAllSameTextRequested);
  // Making a row current is enough to announce its place, once, with the path as text and the item
  // it belongs to.
  f.Select(f.Model.RowOf("Open"));
  QCOMPARE(places.count(), 1);
  QCOMPARE(places[0][0].toString(), QStringLiteral("Main \u203A &File \u203A Open"));
  auto* item = places[0][1].value<TPreviewItem*>();
  QVERIFY(item);
  QCOMPARE(item->Tag->Text, std::string("Open"));

  // In the list Ctrl+Enter asks to open the item; inside the editor the same keys keep the
  // original, hence the check that no editor came up.
  QTest::keyClick(f.Pane.View(), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(opened.count(), 1);
  QCOMPARE(opened[0][0].value<TPreviewItem*>(), item);
  QVERIFY(!f.Pane.Editor());
  // visualRect() answers in viewport coordinates, so the clicks go to the viewport and not to the
  // view.
  const QRect cell = f.Pane.View()->visualRect(f.Model.index(f.Model.RowOf("Open &link"), 0));
  // A double click is a press and release, then the double-click press.
  QTest::mouseClick(f.Pane.View()->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(f.Pane.View()->viewport(), Qt::LeftButton, {}, cell.center());
  QCOMPARE(opened.count(), 2);
  QCOMPARE(opened[1][0].value<TPreviewItem*>()->Tag->Text, std::string("Open &link"));

  f.Pane.findChild<QAction*>(QStringLiteral("TextsTranslateSameTextAction"))->trigger();
  QCOMPARE(sameText.count(), 1);
}

void TextsPaneTest::theEditorOffersSuggestions() {
  PaneFixture f;
  f.Pane.SetSuggestionSource([](const std::string& original) {
    TSuggestion guess;
    guess.Translation = original == "&Recent" ? "&Zuletzt" : "";
    guess.From = "&Recent pages";
    guess.Kind = TSuggestionKind::Similar;
    return guess.Translation.empty() ? std::vector<TSuggestion>() : std::vector<TSuggestion>{guess};
  });
  f.Select(f.Model.RowOf("&Recent"));
  QTest::keyClick(f.Pane.View(), Qt::Key_Return);
  QVERIFY(f.Pane.Editor());
  QVERIFY(!f.Pane.Suggestions()->isHidden());
  QVERIFY(f.Pane.Suggestions()->text().contains(QStringLiteral("&Zuletzt")));
  QTest::keyClick(f.Pane.Editor(), Qt::Key_2, Qt::AltModifier);  // there is no second: nothing typed
  QTest::keyClick(f.Pane.Editor(), Qt::Key_1, Qt::AltModifier);
  QCOMPARE(f.Pane.Editor()->text(), QStringLiteral("&Zuletzt"));
  QTest::keyClick(f.Pane.Editor(), Qt::Key_Return);
  QCOMPARE(f.Document.GetTranslation("&Recent"), std::string("&Zuletzt"));
  QVERIFY(f.Pane.Suggestions()->isHidden());
}

QTEST_MAIN(TextsPaneTest)
#include "texts_pane_test.moc"
