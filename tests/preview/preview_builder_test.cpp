/*
 * Builds menu previews from short menu-file texts and checks the Qt actions that come out:
 * captions, icons, hints, shortcuts, includes, separators, limits and rebuilding. Each test makes
 * its own PreviewFixture, calls Refresh to fill its bar and popups, and reads them back with
 * ItemsOf, CaptionsOf or Popup, so no state passes between tests. The fixture's Log is read where
 * a bound or a missing definition is tested, since hitting a limit must be reported once and an
 * absent menu not at all.
 */
#include <QtTest>

#include "tests/support/preview_fixture.h"

using namespace glossmith;

namespace {

using Captions = std::vector<std::string>;

// The captions a user sees in a menu level, separators shown as "-": Qt's own
// layout decides, so this checks what reaches the screen.
Captions ShownCaptions(QMenu* menu) {
  Captions shown;
  menu->adjustSize();
  for (QAction* action : menu->actions()) {
    // A separator that Qt collapses can still say it is visible, so the empty rectangle from the
    // layout is what tells it apart.
    if (!action->isVisible() || menu->actionGeometry(action).isEmpty()) continue;
    shown.push_back(action->isSeparator() ? "-" : AsPreviewItem(action)->Caption());
  }
  return shown;
}

// Definition names may hold letters only: n written in the letters a..z.
std::string Name(const char* prefix, int n) {
  std::string letters;
  // Base 26 with a as zero, lowest digit first, hence the insertion at the front: 0 gives "a", 26
  // gives "ba". The do loop makes sure that 0 still gets a letter.
  do {
    letters.insert(letters.begin(), static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n > 0);
  return prefix + letters;
}

}  // namespace

class PreviewBuilderTest : public QObject {
  Q_OBJECT
 private slots:
  void buildsCaptionsIconsHintsAndShortcuts();
  void includesFollowOnlyTheirOwnConditions();
  void sharedDefinitionsExpandAtEveryPlace();
  void missingDefinitionsBuildNothing();
  // Qt Test runs the slot ending in _data first, then the slot of the same name once for each row.
  void separatorsShowByTheDisplayRule_data();
  void separatorsShowByTheDisplayRule();
  void cyclesAndHugeExpansionsAreBounded();
  void deepNestingIsBounded();
  void refreshReplacesEveryItem();
};

void PreviewBuilderTest::buildsCaptionsIconsHintsAndShortcuts() {
  PreviewFixture f(
      "Main {\n:&File\n}\n"
      "&File {\n&Open\\tctrl+o\nSave\\tStrg+S\nplug(x, Run\\t^R)\nplug(Other)\n:Sub\n:Missing\n}\n"
      "Sub {\nInner\n}\n",
      {"&File=&Datei", "Run=Laufen", "Sub=Unter", "Empty="});
  f.Refresh();
  const auto bar = ItemsOf(&f.Bar);
  QCOMPARE(bar.size(), size_t(1));
  TPreviewItem* file = bar[0];
  QCOMPARE(file->Caption(), std::string("&Datei"));
  QCOMPARE(file->StatusIcon(), TStatusIcon::None);
  // A submenu's hint joins its name in the menu file and the caption shown; a plain command such
  // as items[0] has an empty hint.
  QCOMPARE(file->Hint, std::string("#menu#&File$$$&Datei"));
  QCOMPARE(file->Tag->Text, std::string("&File"));
  QVERIFY(file->icon().isNull());  // the bar row shows captions, never icons
  QCOMPARE(file->text(), QStringLiteral("&Datei"));

  const auto items = ItemsOf(file->menu());
  QCOMPARE(items.size(), size_t(6));
  QCOMPARE(items[0]->StatusIcon(), TStatusIcon::Untranslated);
  QCOMPARE(items[0]->text(), QStringLiteral("&Open\tCtrl+O"));
  QVERIFY(!items[0]->icon().isNull());
  QVERIFY(!items[1]->ShortCut().has_value());  // unknown modifier word
  // The last argument of a plugin call is the caption, so Run is looked up without the x before it
  // or the shortcut after it.
  QCOMPARE(items[2]->Caption(), std::string("Laufen"));
  QCOMPARE(items[2]->StatusIcon(), TStatusIcon::Plugin);
  QCOMPARE(ShortCutToText(*items[2]->ShortCut()), std::string("Ctrl+R"));
  QCOMPARE(items[3]->StatusIcon(), TStatusIcon::UntranslatedPlugin);
  QCOMPARE(items[4]->Caption(), std::string("Unter"));
  QCOMPARE(items[4]->StatusIcon(), TStatusIcon::None);
  QVERIFY(items[4]->menu() != nullptr);
  QCOMPARE(items[5]->Caption(), std::string("Missing"));
  QCOMPARE(items[5]->StatusIcon(), TStatusIcon::Untranslated);
  QCOMPARE(items[5]->Hint, std::string("#menu#Missing$$$Missing"));
  QVERIFY(items[5]->menu() == nullptr);  // no definition: a plain item
  QVERIFY(items[0]->Hint.empty());
}

void PreviewBuilderTest::includesFollowOnlyTheirOwnConditions() {
  PreviewFixture f(
      "Main {\n%ifplugin off1\n!Common\n%endif\nTail\n}\n"
      "Common {\nAlways\n%ifplugin on1\nWhenOn\n%endif\n:Tools\n}\n"
      "Tools {\nTool\n}\n");
  // off1 stays unset, yet the entries that Common brings must show: the condition around an
  // include does not pass to them, while the one inside Common still applies.
  f.Engine.Plugins.SetValue("on1", "on");
  f.Refresh();
  const auto items = ItemsOf(&f.Bar);
  QCOMPARE(CaptionsOf(&f.Bar), (Captions{"Always", "WhenOn", "Tools", "Tail"}));
  for (const TPreviewItem* item : items) QVERIFY(item->Visible());
  QCOMPARE(CaptionsOf(items[2]->menu()), (Captions{"Tool"}));  // submenu expanded at the include's place
}

void PreviewBuilderTest::sharedDefinitionsExpandAtEveryPlace() {
  PreviewFixture f("Main {\n:Sub\n:Sub\n}\nSub {\nA\n}\nDocumentPopup {\n!Sub\n:Sub\n}\n");
  f.Refresh();
  const auto bar = ItemsOf(&f.Bar);
  QCOMPARE(bar.size(), size_t(2));
  QVERIFY(bar[0]->menu() != bar[1]->menu());
  // Each place has its own QMenu, but the items in both carry an equal Tag, as they come from the
  // same entry A.
  QCOMPARE(ItemsOf(bar[0]->menu())[0]->Tag, ItemsOf(bar[1]->menu())[0]->Tag);
  QCOMPARE(CaptionsOf(f.Popup("DocumentPopup")), (Captions{"A", "Sub"}));
}

void PreviewBuilderTest::missingDefinitionsBuildNothing() {
  PreviewFixture f("Other {\nA\n}\n");
  // An action the builder did not make must go too, even with no Main to put in its place.
  auto* placeholder = new QAction(QStringLiteral("<placeholder>"), &f.Bar);
  f.Bar.addAction(placeholder);
  QVERIFY(f.Refresh() == 0);
  QVERIFY(f.Bar.actions().isEmpty());
  QVERIFY(f.Popup("TextPopup")->actions().isEmpty());
  QVERIFY(f.Log.empty());
}

void PreviewBuilderTest::separatorsShowByTheDisplayRule_data() {
  QTest::addColumn<QString>("entries");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("run of separators") << "A\n-\n-\nB\n" << QStringList{"A", "-", "B"};
  QTest::newRow("separator whose plugin is off") << "A\n%ifplugin off\n-\n%endif\nB\n" << QStringList{"A", "-", "B"};
  QTest::newRow("leading and trailing") << "-\nA\nB\n-\n" << QStringList{"A", "B"};
  // Hiding H leaves two separators side by side, which must show as one.
  QTest::newRow("around a hidden item") << "A\n-\n%ifplugin off\nH\n%endif\n-\nB\n" << QStringList{"A", "-", "B"};
  QTest::newRow("only hidden between") << "A\n%ifplugin off\nH\n%endif\nB\n" << QStringList{"A", "B"};
  QTest::newRow("translated to a dash") << "A\nDash\nB\n" << QStringList{"A", "-", "B"};
}

void PreviewBuilderTest::separatorsShowByTheDisplayRule() {
  QFETCH(QString, entries);
  QFETCH(QStringList, shown);
  PreviewFixture f("DocumentPopup {\n" + entries.toStdString() + "}\n", {"Dash=-"});
  f.Refresh();
  Captions expected;
  for (const QString& caption : shown) expected.push_back(caption.toStdString());
  QCOMPARE(ShownCaptions(static_cast<QMenu*>(f.Popup("DocumentPopup"))), expected);
}

void PreviewBuilderTest::cyclesAndHugeExpansionsAreBounded() {
  PreviewFixture loop("Main {\n:Main\n!Main\nA\n}\n");
  loop.Refresh();
  // Inside Main, :Main still gives an item and !Main gives nothing; both cycles together leave one
  // log line.
  QCOMPARE(CaptionsOf(&loop.Bar), (Captions{"Main", "A"}));
  QCOMPARE(loop.Log.size(), size_t(1));

  // Each level includes the next twice: 2^40 items if expanded naively.
  std::string text = "Main {\n!" + Name("L", 0) + "\n}\n";
  // The last name, for level 40, has no definition and ends the tree.
  for (int level = 0; level < 40; ++level) {
    const std::string next = Name("L", level + 1);
    text += Name("L", level) + " {\n!" + next + "\n!" + next + "\nItem\n}\n";
  }
  PreviewFixture tree(text);
  // The item limit is reached exactly, not passed, and the log line names it.
  QCOMPARE(tree.Refresh(1000), 1000);
  QCOMPARE(tree.Log.size(), size_t(1));
  QVERIFY(QString::fromStdString(tree.Log[0]).contains(QStringLiteral("1000")));
}

void PreviewBuilderTest::deepNestingIsBounded() {
  std::string text = "Main {\n:" + Name("D", 0) + "\n}\n";
  for (int level = 0; level < 5000; ++level) {
    text += Name("D", level) + " {\n:" + Name("D", level + 1) + "\n}\n";
  }
  PreviewFixture f(text);
  // The chain has one item per level, so the returned count is also the depth reached.
  QVERIFY(f.Refresh() <= TPreviewBuilder::kMaxNesting + 1);
  QCOMPARE(f.Log.size(), size_t(1));
}

void PreviewBuilderTest::refreshReplacesEveryItem() {
  PreviewFixture f("Main {\n:Sub\n}\nSub {\nA\n}\n");
  f.Refresh();
  // A QPointer turns null when its object is deleted, so these show that Refresh has deleted the
  // old items by the time it returns, not left them to an event loop.
  QPointer<QAction> old = ItemsOf(&f.Bar)[0];
  QPointer<QMenu> oldMenu = old->menu();
  f.Refresh();
  QVERIFY(old.isNull());
  QVERIFY(oldMenu.isNull());
  QCOMPARE(ItemsOf(&f.Bar).size(), size_t(1));
}

// Makes the QApplication that the widgets need before any slot runs.
QTEST_MAIN(PreviewBuilderTest)
#include "preview_builder_test.moc"
