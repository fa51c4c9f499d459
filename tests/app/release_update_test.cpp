// The release update in the window: the demo menus' next release (five
// captions reworded, five entries added, three removed) loaded with the old
// language file shows what changed, lists it, offers the previous
// translations and carries over what kept its wording.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "app/release_changes.h"
#include "app/texts_model.h"
#include "app/translate_box.h"
#include "document/document_journal.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// GLOSSMITH_SOURCE_DIR has to be a string literal defined by the build. The sample files are read
// from the source tree through it, so the test runs only where that tree is still in place.
const std::string kSource = GLOSSMITH_SOURCE_DIR;

// Copies the old menus, the next release and the old language file under short names but loads
// nothing. Each test can therefore still choose what to compare with before it calls Load.
struct Release : WindowFixture {
  Release() {
    Write("menus.cfg", Read(kSource + "/examples/menus.cfg"));
    Write("next.cfg", Read(kSource + "/tests/cli/data/next_release_menus.cfg"));
    Write("language.cfg", Read(kSource + "/examples/language.cfg"));
  }

  // Gives the text of the changes label, or an empty string when the label is hidden. isVisibleTo
  // asks whether it would show if the form did; isVisible would be false in the tests that never
  // show the form.
  QString Changes() {
    const QLabel* label = Part<QLabel>(Form, "ChangesLabel");
    return label->isVisibleTo(&Form) ? label->text() : QString();
  }
  // The cast holds only while the view uses TTextsModel directly. With a proxy model in between it
  // would give null, and this would dereference it.
  TTextsModel& Texts() { return *qobject_cast<TTextsModel*>(Part<QTableView>(Form, "TextsView")->model()); }
  void Choose(TTextsFilter filter) {
    auto* choice = Part<QComboBox>(Form, "TextsFilter");
    // The entry is found by its stored enum value, not by caption or position. A filter missing
    // from the box gives -1, which clears the selection.
    choice->setCurrentIndex(choice->findData(static_cast<int>(filter)));
  }
  // Collects the originals in row order, so comparing with a list checks the sorting as well as
  // the filtering.
  QStringList Shown() {
    QStringList shown;
    for (int row = 0; row < Texts().rowCount(); ++row) shown.append(QString::fromStdString(Texts().OriginalAt(row)));
    return shown;
  }
  QString StateAt(int row) { return Texts().index(row, TTextsModel::StateColumn).data().toString(); }
};

// Several labels in the box may carry the same object name; findChildren searches nested widgets
// too and the texts come back as one list.
QStringList LabelTexts(const QWidget* box, const char* name) {
  QStringList texts;
  for (const QLabel* label : box->findChildren<QLabel*>(QLatin1String(name))) texts.append(label->text());
  return texts;
}

}  // namespace

class ReleaseUpdateTest : public QObject {
  Q_OBJECT
 private slots:
  void aSaveKeepsTheMenuTextsForTheNextLoad();
  void theNewAndChangedTextsAtAGlance();
  void thePreviousTranslationIsTheFirstSuggestion();
  void carryOverIsOneUndoStep();
  void nextUntranslatedFollowsTheFilter();
};

void ReleaseUpdateTest::aSaveKeepsTheMenuTextsForTheNextLoad() {
  Release f;
  f.Load("menus.cfg");
  // Nothing has been saved yet, so there is no earlier state to compare with and the label stays
  // hidden.
  QCOMPARE(f.Changes(), QString());
  QVERIFY(f.Form.Document().ApplyChanges(QStringLiteral("fill"), {{"Page set&up...", "Seite ein&richten..."}}));
  f.Form.SaveButtonClick();
  QVERIFY(QFile::exists(QString::fromStdString(TReleaseChanges::SnapshotFile("language.cfg"))));
  // The new release takes the old one's file name, so the old texts can come only from the
  // snapshot written by the save above.
  f.Write("menus.cfg", f.Read("next.cfg"));
  f.Load("menus.cfg");
  QCOMPARE(f.Changes(), QStringLiteral("5 new, 5 changed since the last save"));
  // Loaded again, the same release still shows what changed since the one before.
  f.Load("menus.cfg");
  // No save lies between the two loads. If loading alone renewed the snapshot, the release would
  // be compared with itself here and the label would be gone.
  QCOMPARE(f.Changes(), QStringLiteral("5 new, 5 changed since the last save"));
}

void ReleaseUpdateTest::theNewAndChangedTextsAtAGlance() {
  Release f;
  // Named before the load, so the comparison runs against this file without any save; the label
  // then ends in "since menus.cfg" instead of "since the last save".
  f.Form.SetPreviousMenuFile("menus.cfg");
  f.Load("next.cfg");
  QCOMPARE(f.Changes(), QStringLiteral("5 new, 5 changed since menus.cfg"));
  f.Choose(TTextsFilter::NewAndChanged);
  // Ten rows, matching the 5 new and 5 changed of the label, with both kinds mixed in one
  // sequence.
  QCOMPARE(f.Shown(), QStringList({"&New browser window", "&Open file...", "Save page &as...", "Open &recent file...",
                                   "&Import settings...", "&Find in page...", "&Replace...", "&Reading mode",
                                   "Show &tabs bar", "Page so&urce"}));
  QCOMPARE(f.StateAt(0), QStringLiteral("changed"));
  QCOMPARE(f.StateAt(3), QStringLiteral("new"));
  // QIcon has no equality operator, so the cache keys are compared: a changed and a new text must
  // not share one icon.
  QVERIFY(f.Texts().index(0, TTextsModel::StateColumn).data(Qt::DecorationRole).value<QIcon>().cacheKey() !=
          f.Texts().index(3, TTextsModel::StateColumn).data(Qt::DecorationRole).value<QIcon>().cacheKey());
  f.Choose(TTextsFilter::Unused);
  // The row is looked up by its text, and indexOf gives -1 when it is absent, so the check below
  // must come before StateAt uses it.
  const int open = static_cast<int>(f.Shown().indexOf(QStringLiteral("&Open...")));
  QVERIFY(open >= 0);
  QCOMPARE(f.StateAt(open), QString::fromUtf8("replaced by \u201C&Open file...\u201D"));
}

void ReleaseUpdateTest::thePreviousTranslationIsTheFirstSuggestion() {
  Release f;
  f.Form.SetPreviousMenuFile("menus.cfg");
  f.Load("next.cfg");
  f.Form.Questions().AskTranslation = nullptr;  // the real box
  QStringList previous, marked, suggestions;
  // Triggering the menu item does not return until the modal box closes. The timer must be queued
  // first, so that its function runs inside the box's own event loop; the captured locals are
  // still alive then.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TTranslateBox*>(QApplication::activeModalWidget());
    // A failed check leaves only this function, not the test.
    QVERIFY(box);
    // The labels are read before the keys are sent, because Return closes the box.
    previous = LabelTexts(box, "PreviousEnglishLabel");
    marked = LabelTexts(box, "ChangedWordsLabel");
    suggestions = LabelTexts(box, "SuggestionLabel");
    // Alt+1 takes the first suggestion into the edit and Return accepts it.
    QTest::keyClick(box->Edit(), Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(box->Edit(), Qt::Key_Return);
  });
  // The path mixes languages: the menu has its translation, while the reworded item has none yet
  // and still shows its English text.
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&Datei", "&Open file..."})->trigger();
  QCOMPARE(previous, QStringList{QStringLiteral("Previously: Open...")});
  // Both labels drop the access key mark, and only the added word is set in bold.
  QCOMPARE(marked, QStringList{QStringLiteral("Now: Open <b>file...</b>")});
  QVERIFY(!suggestions.isEmpty());
  QVERIFY(suggestions[0].contains(QString::fromUtf8("\u00D6&ffnen...   (previous: &Open...)")));
  // The document holds single-byte text, so the capital O umlaut is the one byte D6 here, while
  // the window shows it as Unicode.
  QCOMPARE(f.Form.Document().GetTranslation("&Open file..."), std::string("\xD6&ffnen..."));
}

void ReleaseUpdateTest::carryOverIsOneUndoStep() {
  Release f;
  f.Form.SetPreviousMenuFile("menus.cfg");
  f.Load("next.cfg");
  // Counted relative to the state after loading, so the test does not depend on the stack being
  // empty.
  const int steps = f.Form.Document().History()->count();
  Part<QAction>(f.Form, "CarryOverAction")->trigger();
  // Must be checked before the undo below: QUndoStack::count includes undone commands and would
  // not drop again.
  QCOMPARE(f.Form.Document().History()->count(), steps + 1);
  // Only the moved access key kept its wording; real rewordings stay for the translator.
  QCOMPARE(f.Form.Document().GetTranslation("Page so&urce"), std::string("Seiten&quelltext"));
  // An empty string stands for no translation.
  QCOMPARE(f.Form.Document().GetTranslation("&Open file..."), std::string());
  Part<QAction>(f.Form, "UndoAction")->trigger();
  QCOMPARE(f.Form.Document().GetTranslation("Page so&urce"), std::string());
}

// Under the New and changed filter, Ctrl+J skips the old backlog ("Page
// set&up..." comes before "Open &recent file..." in the File menu).
void ReleaseUpdateTest::nextUntranslatedFollowsTheFilter() {
  Release f;
  f.Form.SetPreviousMenuFile("menus.cfg");
  f.Load("next.cfg");
  f.Form.show();
  // Triggers the action and reads the text from the active item of the menu it pops up. Without a
  // popup or an active item it returns an empty string, so the comparison fails instead of
  // crashing.
  const auto next = [&f] {
    Part<QAction>(f.Form, "NextUntranslatedAction")->trigger();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const TPreviewItem* item = menu ? AsPreviewItem(menu->activeAction()) : nullptr;
    return item ? item->Tag->Text : std::string();
  };
  f.Choose(TTextsFilter::NewAndChanged);
  QStringList visited;
  // Five steps must give the first five of the ten texts that the filter lists.
  for (int i = 0; i < 5; ++i) visited.append(QString::fromStdString(next()));
  QCOMPARE(visited, QStringList({"&New browser window", "&Open file...", "Save page &as...", "Open &recent file...",
                                 "&Import settings..."}));
}

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is declared in this source file, not in a header.
QTEST_MAIN(ReleaseUpdateTest)
#include "release_update_test.moc"
