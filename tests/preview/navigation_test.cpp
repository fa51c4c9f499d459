// Next/previous untranslated, find and reveal on the example files, with
// real key events on the menus they open.
#include "preview/navigation.h"

#include <QtTest>

#include "platform/code_page_display.h"
#include "platform/files.h"
#include "tests/support/preview_fixture.h"

using namespace glossmith;

namespace {

using Texts = std::vector<std::string>;

// The examples as shipped: every plugin off, the German language file.
struct ExampleFixture : PreviewFixture {
  ExampleFixture() : PreviewFixture(ReadFileBytes(GLOSSMITH_SOURCE_DIR "/examples/menus.cfg")) {
    Table.LoadTranslations(GLOSSMITH_SOURCE_DIR "/examples/language.cfg");
    Table.NormalizeTranslations();
    Refresh();
    QObject::connect(&Hooks, &TPreviewHooks::CommandClicked, [this](TPreviewItem* item) { Clicked.push_back(item); });
    Host.resize(700, 500);
    Host.show();
  }
  ~ExampleFixture() { CloseMenus(); }

  // The first reachable item built from `text`, found the way a user would.
  TPreviewItem* Item(const std::string& text) {
    for (const TFoundItem& found : FindItems(Roots(), Table, ToDisplay(text))) {
      if (found.Item->Tag->Text == text) return found.Item;
    }
    return nullptr;
  }

  static void CloseMenus() {
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
  }

  std::vector<TPreviewItem*> Clicked;
};

std::string TextOf(const TPreviewItem* item) { return item ? item->Tag->Text : std::string("(none)"); }

// The untranslated items from the start, as Ctrl+J would visit them, until
// the command wraps.
Texts WalkForward(ExampleFixture& f, size_t limit) {
  Texts texts;
  const TPreviewItem* current = nullptr;
  for (size_t i = 0; i < limit; ++i) {
    const TNavigationStep step = NextUntranslated(f.Roots(), f.Table, current);
    if (!step.Item || step.Wrapped) break;
    texts.push_back(TextOf(step.Item));
    current = step.Item;
  }
  return texts;
}

}  // namespace

class NavigationTest : public QObject {
  Q_OBJECT
 private slots:
  void nextGoesInMenuOrderSkippingWhatIsHidden();
  void pluginsSwitchedOnAreVisited();
  void bothDirectionsWrapAtTheEnds();
  void previousRetracesNext();
  void answeredItemsAreSkipped();
  void findMatchesOriginalsAndTranslationsWithPaths();
  void findIgnoresCaseAmpersandsAndHiddenItems_data();
  void findIgnoresCaseAmpersandsAndHiddenItems();
  void keptIndexFollowsAnswersAndOutlivesRefreshes();
  void revealThenEnterClicksTheItem_data();
  void revealThenEnterClicksTheItem();
  void revealHighlightsSubmenuItemsAndTitles();
  void revealRefusesUnreachableItems();
};

void NavigationTest::nextGoesInMenuOrderSkippingWhatIsHidden() {
  ExampleFixture f;
  // "&Zoom" and "&Navigation" are submenu items (the latter a menu-bar title);
  // the hidden plugin items "Show &blocked content" and "Check mail" and the
  // hidden submenu "&Macros" with its untranslated items are passed by.
  const Texts expected = {
      // The menu bar.
      "Page set&up...", "Print pre&view", "&Work offline", "Find pre&vious", "&Customize...", "&Zoom",
      "Zoom &text only", "&Automatic", "Western (Windows-1252)", "Central European (Windows-1250)",
      "Cyrillic (Windows-1251)", "Unicode (UTF-8)", "&Navigation", "&Favourites", "Vesprel home page", "Vesprel forums",
      "Open &all in windows", "Downloads", "&Cookies...", "&Cascade", "Tile &horizontally", "Tile &vertically",
      "&Keyboard shortcuts",
      // The context menus in panel order; a shared block is visited at every place it stands.
      "&Manage search engines...",                                                                 // TextPopup
      "Open link in &background window",                                                           // LinkPopup
      "Copy image add&ress",                                                                       // ImagePopup
      "Open link in &background window", "Copy image add&ress",                                    // ImageLinkPopup
      "&Frame", "Open frame in new &window", "&Reload frame", "&Print frame...", "Frame &source",  // FrameDocumentPopup
      "&Frame", "Open frame in new &window", "&Reload frame", "&Print frame...",
      "Frame &source",  // FrameDocumentImagePopup
      "Open link in &background window", "&Frame", "Open frame in new &window", "&Reload frame", "&Print frame...",
      "Frame &source",  // FrameLinkPopup
      "Copy image add&ress", "&Frame", "Open frame in new &window", "&Reload frame", "&Print frame...",
      "Frame &source",  // FrameImagePopup
      "Open link in &background window", "Copy image add&ress", "&Frame", "Open frame in new &window", "&Reload frame",
      "&Print frame...", "Frame &source",  // FrameImageLinkPopup
      "Mi&nimize", "Keep on &top"};        // LayerButtonPopup
  QCOMPARE(WalkForward(f, 1000), expected);
}

void NavigationTest::pluginsSwitchedOnAreVisited() {
  ExampleFixture f;
  SwitchPlugins(f.Engine, {{"mailer", true}, {"macros", true}}, f.Roots());
  const TPreviewItem* downloads = f.Item("Downloads");
  QVERIFY(downloads);
  TNavigationStep step = NextUntranslated(f.Roots(), f.Table, downloads);
  QCOMPARE(TextOf(step.Item), std::string("Check mail"));
  step = NextUntranslated(f.Roots(), f.Table, step.Item);  // "&Macros" is translated, its items are not
  QCOMPARE(TextOf(step.Item), std::string("Stop recording"));
}

void NavigationTest::bothDirectionsWrapAtTheEnds() {
  ExampleFixture f;
  const TNavigationStep first = NextUntranslated(f.Roots(), f.Table, nullptr);
  QCOMPARE(TextOf(first.Item), std::string("Page set&up..."));
  QVERIFY(!first.Wrapped);
  const TNavigationStep last = PreviousUntranslated(f.Roots(), f.Table, nullptr);
  QCOMPARE(TextOf(last.Item), std::string("Keep on &top"));
  QVERIFY(!last.Wrapped);

  const TNavigationStep pastTheEnd = NextUntranslated(f.Roots(), f.Table, last.Item);
  QCOMPARE(pastTheEnd.Item, first.Item);
  QVERIFY(pastTheEnd.Wrapped);
  const TNavigationStep beforeTheStart = PreviousUntranslated(f.Roots(), f.Table, first.Item);
  QCOMPARE(beforeTheStart.Item, last.Item);
  QVERIFY(beforeTheStart.Wrapped);
}

void NavigationTest::previousRetracesNext() {
  ExampleFixture f;
  std::vector<TPreviewItem*> forward;
  for (TNavigationStep step = NextUntranslated(f.Roots(), f.Table, nullptr); step.Item && !step.Wrapped;
       step = NextUntranslated(f.Roots(), f.Table, step.Item)) {
    forward.push_back(step.Item);
  }
  QVERIFY(forward.size() > 20);
  for (size_t i = forward.size() - 1; i > 0; --i) {
    const TNavigationStep back = PreviousUntranslated(f.Roots(), f.Table, forward[i]);
    QCOMPARE(TextOf(back.Item), TextOf(forward[i - 1]));
    QCOMPARE(back.Item, forward[i - 1]);
    QVERIFY(!back.Wrapped);
  }
}

void NavigationTest::answeredItemsAreSkipped() {
  ExampleFixture f;
  const TNavigationStep first = NextUntranslated(f.Roots(), f.Table, nullptr);
  f.Answer(first.Item->Tag->Text, "Seite einrichten...");
  // Going on from the item just answered, and starting over, both skip it.
  QCOMPARE(TextOf(NextUntranslated(f.Roots(), f.Table, first.Item).Item), std::string("Print pre&view"));
  QCOMPARE(TextOf(NextUntranslated(f.Roots(), f.Table, nullptr).Item), std::string("Print pre&view"));

  // Once everything is translated there is nowhere to go.
  for (const TPreviewItem* item = first.Item; (item = NextUntranslated(f.Roots(), f.Table, item).Item);) {
    f.Answer(item->Tag->Text, "x");
  }
  const TNavigationStep none = NextUntranslated(f.Roots(), f.Table, first.Item);
  QVERIFY(!none.Item);
  QVERIFY(!PreviousUntranslated(f.Roots(), f.Table, nullptr).Item);
  // The only one left is found from itself, wrapped.
  f.Answer("Downloads", "");
  const TPreviewItem* downloads = f.Item("Downloads");
  const TNavigationStep self = NextUntranslated(f.Roots(), f.Table, downloads);
  QCOMPARE(self.Item, downloads);
  QVERIFY(self.Wrapped);
}

void NavigationTest::findMatchesOriginalsAndTranslationsWithPaths() {
  ExampleFixture f;
  struct Expected {
    const char* original;
    QString path;
  };
  // "hintergrund" is only in the translations; the shared block is found in
  // both context menus that include it, in panel order.
  const std::vector<Expected> expected = {
      {"View &background image", QStringLiteral("DocumentImagePopup \u203A &Hintergrundbild anzeigen")},
      {"Save background &image as...", QStringLiteral("DocumentImagePopup \u203A Hintergrundbild &speichern unter...")},
      {"View &background image", QStringLiteral("FrameDocumentImagePopup \u203A &Hintergrundbild anzeigen")},
      {"Save background &image as...",
       QStringLiteral("FrameDocumentImagePopup \u203A Hintergrundbild &speichern unter...")},
  };
  const std::vector<TFoundItem> found = FindItems(f.Roots(), f.Table, QStringLiteral("hintergrund"));
  QCOMPARE(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    QCOMPARE(found[i].Item->Tag->Text, std::string(expected[i].original));
    QCOMPARE(found[i].Path, expected[i].path);
  }

  // Originals match too, and submenus show in the path with their captions.
  const std::vector<TFoundItem> zoom = FindItems(f.Roots(), f.Table, QStringLiteral("zoom"));
  QStringList paths;
  for (const TFoundItem& item : zoom) paths << item.Path;
  QCOMPARE(paths, QStringList({QStringLiteral("Main \u203A &Ansicht \u203A &Zoom"),
                               QStringLiteral("Main \u203A &Ansicht \u203A &Zoom \u203A Vergr\u00F6\u00DFern"),
                               QStringLiteral("Main \u203A &Ansicht \u203A &Zoom \u203A Verkleinern"),
                               QStringLiteral("Main \u203A &Ansicht \u203A &Zoom \u203A Zoom &text only")}));
}

void NavigationTest::findIgnoresCaseAmpersandsAndHiddenItems_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("originals");
  QTest::newRow("letter case of a non-ASCII letter")
      << QStringLiteral("\u00D6FFNEN...")
      << QStringList({QStringLiteral("&Open..."), QStringLiteral("Open a&ddress...")});
  QTest::newRow("an ampersand typed is ignored as well") << QStringLiteral("D&ate&i") << QStringList({"&File"});
  QTest::newRow("across the access key") << QStringLiteral("Datei") << QStringList({"&File"});
  QTest::newRow("hidden plugin items are not found") << QStringLiteral("check mail") << QStringList();
  QTest::newRow("nothing for an empty text") << QString() << QStringList();
  QTest::newRow("nothing for ampersands alone") << QStringLiteral("&&") << QStringList();
}

void NavigationTest::findIgnoresCaseAmpersandsAndHiddenItems() {
  QFETCH(QString, text);
  QFETCH(QStringList, originals);
  ExampleFixture f;
  QStringList found;
  for (const TFoundItem& item : FindItems(f.Roots(), f.Table, text)) found << ToDisplay(item.Item->Tag->Text);
  QCOMPARE(found, originals);
}

// A find field keeps one index between keystrokes.
void NavigationTest::keptIndexFollowsAnswersAndOutlivesRefreshes() {
  ExampleFixture f;
  TFindIndex index;
  const auto originals = [&](const QString& text) {
    Texts found;
    for (const TFoundItem& item : index.Find(f.Roots(), f.Table, text)) found.push_back(TextOf(item.Item));
    return found;
  };
  QCOMPARE(originals(QStringLiteral("winzling")), Texts());
  f.Answer("Mi&nimize", "Win&zling machen");
  index.Invalidate();
  QCOMPARE(originals(QStringLiteral("winzling")), Texts({"Mi&nimize"}));

  // A refresh replaces every item. Even when nobody told the index, it never
  // hands out an item that is gone.
  f.Answer("Keep on &top", "Winzling oben");
  f.Refresh();
  const std::vector<TFoundItem> found = index.Find(f.Roots(), f.Table, QStringLiteral("winzling"));
  QCOMPARE(found.size(), size_t{2});
  QCOMPARE(found[0].Item, f.Item("Mi&nimize"));
  QCOMPARE(found[1].Item, f.Item("Keep on &top"));
  QCOMPARE(found[1].Path, QStringLiteral("LayerButtonPopup \u203A Winzling oben"));
}

void NavigationTest::revealThenEnterClicksTheItem_data() {
  QTest::addColumn<QByteArray>("original");
  QTest::addColumn<int>("openMenus");
  QTest::newRow("two submenus deep on the menu bar") << QByteArray("Reopen &closed page") << 2;
  QTest::newRow("in a context menu") << QByteArray("Mi&nimize") << 1;
  QTest::newRow("in a context menu's submenu") << QByteArray("&Web search") << 2;
}

void NavigationTest::revealThenEnterClicksTheItem() {
  QFETCH(QByteArray, original);
  QFETCH(int, openMenus);
  ExampleFixture f;
  TPreviewItem* item = f.Item(original.toStdString());
  QVERIFY(item);
  // Something else open first: it is closed.
  QVERIFY(RevealItem(f.Roots(), f.Item("Downloads")));
  QVERIFY(RevealItem(f.Roots(), item));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QCOMPARE(menu->activeAction(), item);
  QVERIFY(menu->actions().contains(item));
  int open = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) open += qobject_cast<QMenu*>(widget) && widget->isVisible();
  QCOMPARE(open, openMenus);

  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(f.Clicked.size(), size_t(1));
  QCOMPARE(f.Clicked[0], item);
}

void NavigationTest::revealHighlightsSubmenuItemsAndTitles() {
  ExampleFixture f;
  // A submenu item: highlighted in its menu, its submenu open with nothing
  // highlighted, so the item that opened it is the one to translate.
  TPreviewItem* recent = f.Item("&Recent pages");
  QVERIFY(RevealItem(f.Roots(), recent));
  QVERIFY(recent->menu()->isVisible());
  QCOMPARE(recent->menu()->activeAction(), nullptr);
  auto* file = qobject_cast<QMenu*>(recent->menu()->parentWidget());
  QVERIFY(file && file->isVisible());
  QCOMPARE(file->activeAction(), recent);

  // A menu-bar title: highlighted on the bar, its menu open.
  TPreviewItem* navigation = f.Item("&Navigation");
  QVERIFY(RevealItem(f.Roots(), navigation));
  QCOMPARE(f.Bar.activeAction(), navigation);
  QVERIFY(navigation->menu()->isVisible());
  QCOMPARE(navigation->menu()->activeAction(), nullptr);
  QVERIFY(!recent->menu()->isVisible());
  QVERIFY(!file->isVisible());
}

void NavigationTest::revealRefusesUnreachableItems() {
  ExampleFixture f;
  TPreviewItem* hidden = nullptr;
  std::vector<TPreviewItem*> items;
  AllItems(&f.Bar, items);
  for (TPreviewItem* item : items) {
    if (item->Tag && item->Tag->Text == "Check mail") hidden = item;
  }
  QVERIFY(hidden && !hidden->Visible());
  QVERIFY(!RevealItem(f.Roots(), hidden));
  QVERIFY(!RevealItem(f.Roots(), nullptr));
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
