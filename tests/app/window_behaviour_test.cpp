// The window as a translator meets it: sizes that fit the text at any font and
// scale (this program also runs with QT_SCALE_FACTOR=2), panes that follow,
// the context-menu panels from mouse and keyboard, F2 on submenus and bar
// titles, the bar's mark for untranslated titles, what lasts between runs and
// dropped file names.
#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QUrl>
#include <QtTest>
#include <numeric>

#include "app/box_placement.h"
#include "app/file_drop.h"
#include "preview/menu_bar_mark.h"
#include "tests/support/loaded_window.h"

using namespace glossmith;

namespace {

// Builds real windows on small menus and language files, drives them with simulated input and
// checks what a user would see: widget geometry, painted pixels, focus and the state of menus.
// Loaded carries the menus below into the window, and its Show must run before geometry, focus or
// popups are tested. Replies for the translate question are queued in Answers before the action
// that asks, and Asked then shows which text was asked about. Font and interface language belong
// to the whole application, so a test that changes them puts them back. The order of the menus
// matters: one test takes LinkPopup by its position.
const char* const kMenus =
    "Main {\n:Edit\n:View\n}\n"
    "Edit {\nCopy\n:More\n%ifplugin spell\nSpelling\n%endif\n}\n"
    "More {\nInner\n}\n"
    "View {\nZoom\n}\n"
    "LinkPopup {\nOpen link\n}\n";

// The default language file translates View and leaves Edit alone, so the bar starts with one
// translated title and one untranslated one. The mark test needs both.
struct Loaded : LoadedWindow {
  explicit Loaded(const std::string& language = "View=Ansicht\r\n") : LoadedWindow(kMenus, language) {}
  void Show() {
    Form.show();
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    // The count and the checks follow a load once the window is idle; their
    // labels then take their room in the status bar.
    QTest::qWait(50);
  }
};

// Texts that do not fit their widget, with the sizes.
QStringList CutTexts(const QWidget& window) {
  QStringList cut;
  // Hidden widgets and empty texts are skipped, because their size says nothing about a cut text.
  // Falling short in one direction is enough: a label of 80x16 whose hint is 92x16 is reported.
  const auto check = [&cut](const QWidget* widget, const QString& text) {
    if (!widget->isVisible() || text.isEmpty()) return;
    const QSize need = widget->sizeHint();
    if (widget->width() < need.width() || widget->height() < need.height()) {
      cut << QStringLiteral("%1 \"%2\": %3x%4 < %5x%6")
                 .arg(widget->objectName(), text)
                 .arg(widget->width())
                 .arg(widget->height())
                 .arg(need.width())
                 .arg(need.height());
    }
  };
  // findChildren goes down through the whole tree, so labels inside nested panes are measured too.
  for (const QLabel* label : window.findChildren<QLabel*>()) check(label, label->text());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) check(button, button->text());
  return cut;
}

// Paints just the title's rectangle into an image and counts the strongly red pixels. At a scale
// factor of 2 the image holds about four times as many pixels, so callers compare the count with
// zero and not with a fixed number.
int MarkedPixels(QMenuBar* bar, QAction* title) {
  const QImage image = bar->grab(bar->actionGeometry(title)).toImage();
  int marked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // All three channels are tested so that grey or white text does not count: (200, 30, 30) is
      // marked, (200, 200, 200) is not.
      if (c.red() > 140 && c.green() < 90 && c.blue() < 90) ++marked;
    }
  }
  return marked;
}

// Plays a drag and drop straight into the field, without a drag session of the platform. True
// means that both the enter and the drop were accepted. Both events point at the local data, which
// therefore has to live until the second one is handled.
bool SendDrop(QLineEdit* edit, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint at = edit->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &enter);
  // Sent even when the enter was refused, so the caller's check that the text stayed the same also
  // covers a drop that arrives regardless.
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &drop);
  return enter.isAccepted() && drop.isAccepted();
}

}  // namespace

// QtTest runs the private slots as tests. A slot ending in _data is called first and fills the
// rows that its namesake fetches; the body then runs anew for each row, so rows do not share a
// window.
class WindowBehaviourTest : public QObject {
  Q_OBJECT
 private slots:
  void everyTextFitsAndTheWindowFitsTheScreen_data();
  void everyTextFitsAndTheWindowFitsTheScreen();
  void panesFollowTheWindowAndTheSplitter();
  void panelOpensItsMenu_data();
  void panelOpensItsMenu();
  void panelsAreInTheTabOrder();
  void f2OnASubmenuOpenedByTheMouse();
  void f2OnAMenuBarTitle();
  void untranslatedBarTitlesAreMarkedLive();
  void stateLastsBetweenRuns();
  void loadKeepsPluginTicks();
  void droppedConfigFileNamesTheFile_data();
  void droppedConfigFileNamesTheFile();
  void translateBoxOpensBesideItsItem_data();
  void translateBoxOpensBesideItsItem();
  void translateBoxFindsTheItemOnScreen();
};

void WindowBehaviourTest::everyTextFitsAndTheWindowFitsTheScreen_data() {
  QTest::addColumn<int>("pointSize");
  QTest::addColumn<QString>("language");
  // A point size of 0 keeps the desktop font; the test body skips setFont for it.
  QTest::newRow("desktop font") << 0 << QStringLiteral("en");
  QTest::newRow("14-point font") << 14 << QStringLiteral("en");
  // Each shipped language, whose words are often longer than the English.
  for (const char* language : {"de", "ru", "ja"}) {
    QTest::newRow(language) << 0 << QString::fromLatin1(language);
    QTest::newRow(qPrintable(QStringLiteral("%1, 14-point font").arg(QLatin1String(language))))
        << 14 << QString::fromLatin1(language);
  }
}

// Measures one combination of font and language. The font is set before the window is built, and
// the inner block destroys the window before the font goes back.
void WindowBehaviourTest::everyTextFitsAndTheWindowFitsTheScreen() {
  QFETCH(int, pointSize);
  QFETCH(QString, language);
  const QFont desktop = QApplication::font();
  if (pointSize) {
    QFont big = desktop;
    big.setPointSize(pointSize);
    QApplication::setFont(big);
  }
  {
    Loaded f;
    // Chosen after the window exists, so the test covers widgets that are reworded in place and
    // must then grow.
    ChooseInterfaceLanguage(language);
    f.Show();
    // The labels worded anew ask for room through posted layout requests;
    // measure once the window has laid itself out, as the user sees it. On a
    // busy machine (the Windows tests run side by side under Wine) the idle
    // work that fills the status bar can come later still: texts must fit
    // once it has.
    QCoreApplication::processEvents();
    QStringList cut = CutTexts(f.Form);
    // Waits up to 40 times 50 ms, about two seconds, and stops at the first measurement without a
    // cut text. A text that stays cut is still in the list afterwards and fails the test.
    for (int waited = 0; !cut.isEmpty() && waited < 40; ++waited) {
      QTest::qWait(50);
      cut = CutTexts(f.Form);
    }
    // Reset before the checks, since a failing QVERIFY leaves the function at once and the next
    // row would start in the wrong language.
    ChooseInterfaceLanguage(QStringLiteral("en"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(f.Form.width() >= 620 && f.Form.height() >= 330);
    // The minimum is checked as well as the present size, so the user cannot shrink the window
    // below this floor either.
    QVERIFY(f.Form.minimumWidth() >= 620 && f.Form.minimumHeight() >= 330);
    const QRect screen = f.Form.screen()->availableGeometry();
    // The window can be held to the screen only where its minimum fits. With a minimum width of
    // 900 the check needs a screen at least 940 wide.
    if (screen.width() >= f.Form.minimumWidth() + 40 && screen.height() >= f.Form.minimumHeight() + 40) {
      QVERIFY(f.Form.width() <= screen.width() && f.Form.height() <= screen.height());
    }
    for (int i = 0; i < f.Form.Popups().Count(); ++i) {
      const QLabel* panel = f.Form.Popups()[i]->Panel;
      QVERIFY(panel->isVisible());
      QVERIFY(panel->width() >= 160 && panel->height() >= 30);
      // the text keeps clear of the bevel drawn around it
      const int room = panel->contentsRect().width() - panel->fontMetrics().horizontalAdvance(panel->text());
      QVERIFY2(room >= 8, qPrintable(QStringLiteral("%1: %2 px").arg(panel->text()).arg(room)));
    }
  }
  QApplication::setFont(desktop);
}

// Works by differences: it records the sizes, grows the window by 200x100, moves 80 pixels between
// two panes and finally shrinks to the minimum, checking after each step who gained or lost.
void WindowBehaviourTest::panesFollowTheWindowAndTheSplitter() {
  Loaded f;
  f.Show();
  // Every pane with the room it asks for: growing then only hands out room.
  const QSize roomy = f.Form.minimumSize().expandedTo(f.Form.sizeHint()).expandedTo(QSize(900, 600));
  f.Form.resize(roomy);
  // The starting sizes below are worth recording only once this resize has taken effect.
  QTRY_COMPARE(f.Form.width(), roomy.width());
  const QSize memo = Part<TDebugMemo>(f.Form, "DebugMemo")->size();
  const QSize plugins = Part<QListWidget>(f.Form, "PluginCheckList")->size();
  const QSize panel = f.Form.Popups()[0]->Panel->size();
  const QList<int> start = Part<QSplitter>(f.Form, "PaneSplitter")->sizes();
  f.Form.resize(f.Form.size() + QSize(200, 100));
  // The width goes to the log and any pane added after it, the height to all.
  QTRY_VERIFY(Part<TDebugMemo>(f.Form, "DebugMemo")->width() > memo.width());
  const QList<int> grown = Part<QSplitter>(f.Form, "PaneSplitter")->sizes();
  // The first two panes keep their widths exactly. Together with the next check, that the sum grew
  // by the full 200, this puts all the new width in the panes from the third on.
  QCOMPARE(grown.mid(0, 2), start.mid(0, 2));
  QCOMPARE(std::accumulate(grown.begin(), grown.end(), 0), std::accumulate(start.begin(), start.end(), 0) + 200);
  QCOMPARE(Part<TDebugMemo>(f.Form, "DebugMemo")->height(), memo.height() + 100);
  QCOMPARE(Part<QListWidget>(f.Form, "PluginCheckList")->size(), plugins + QSize(0, 100));
  QCOMPARE(f.Form.Popups()[0]->Panel->size(), panel);
  QList<int> sizes = Part<QSplitter>(f.Form, "PaneSplitter")->sizes();
  // Guards the indexes 1 and 2 used below.
  QVERIFY(sizes.size() >= 3);
  // What one pane gains the other gives up, so the sum stays the same. With a different sum
  // QSplitter would spread the difference over the panes and the 80 pixels would not come out
  // exactly.
  sizes[1] += 80;
  sizes[2] -= 80;
  Part<QSplitter>(f.Form, "PaneSplitter")->setSizes(sizes);
  QTRY_COMPARE(Part<QListWidget>(f.Form, "PluginCheckList")->width(), plugins.width() + 80);
  // The tightest size the window allows: even here no text may be cut.
  f.Form.resize(f.Form.minimumSize());
  QTRY_VERIFY(CutTexts(f.Form).isEmpty());
}

void WindowBehaviourTest::panelOpensItsMenu_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("opens");
  // Each string is both the row's name and, for the keys, the text that QKeySequence parses in the
  // test. Enter (on the keypad) and Return are different keys in Qt and need a row each.
  for (const char* how : {"left click", "right click", "Space", "Enter", "Return", "Menu", "Shift+F10"}) {
    QTest::newRow(how) << QString::fromLatin1(how) << true;
  }
  // The counterpart of Shift+F10 above: the same key without its modifier must do nothing.
  QTest::newRow("F10 alone") << QStringLiteral("F10") << false;
  QTest::newRow("a letter") << QStringLiteral("A") << false;
}

void WindowBehaviourTest::panelOpensItsMenu() {
  QFETCH(QString, how);
  QFETCH(bool, opens);
  Loaded f;
  f.Show();
  // The menus other than Main follow the order of the file: Edit 0, More 1, View 2, LinkPopup 3.
  // The name check catches a change in that order.
  TVPPopup* link = f.Form.Popups()[3];
  QCOMPARE(link->Name, std::string("LinkPopup"));
  QCOMPARE(link->Panel->toolTip(), QString::fromLatin1(TPopupPanel::kToolTip));
  link->Panel->setFocus();
  QTRY_VERIFY(link->Panel->hasFocus());
  const QPoint inside = link->Panel->rect().center();
  if (how == QLatin1String("left click")) {
    QTest::mouseClick(link->Panel, Qt::LeftButton, {}, inside);
  } else if (how == QLatin1String("right click")) {
    // A simulated right click would send the widget only button events, so the context-menu event
    // is made by hand.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, link->Panel->mapToGlobal(inside));
    QCoreApplication::sendEvent(link->Panel, &event);
  } else {
    // "Shift+F10" splits into the key F10 and the Shift modifier, which keyClick takes separately.
    const QKeySequence keys(how);
    QTest::keyClick(link->Panel, keys[0].key(), keys[0].keyboardModifiers());
  }
  if (opens) {
    QTRY_VERIFY(link->PopupMenu->isVisible());
    QCOMPARE(PreviewItems(link->PopupMenu)[0]->Caption(), std::string("Open link"));
    link->PopupMenu->close();
  } else {
    // That something does not happen cannot be polled for: the check would pass before a late menu
    // appeared. Hence a fixed wait first.
    QTest::qWait(50);
    QVERIFY(!link->PopupMenu->isVisible());
  }
}

void WindowBehaviourTest::panelsAreInTheTabOrder() {
  WindowFixture f;
  std::set<QWidget*> chain;
  // The focus chain is a ring, so the walk ends when it is back at the form.
  for (QWidget* w = f.Form.nextInFocusChain(); w != &f.Form; w = w->nextInFocusChain()) chain.insert(w);
  for (int i = 0; i < f.Form.Popups().Count(); ++i) {
    TPopupPanel* panel = f.Form.Popups()[i]->Panel;
    // The chain also holds widgets that Tab passes over, so being in it is not enough; the focus
    // policy must allow Tab as well.
    QVERIFY(panel->focusPolicy() & Qt::TabFocus);
    QVERIFY(chain.count(panel));
  }
}

// With no item highlighted in the open submenu, F2 has to fall back to the item that opened it.
// The keys go to the active popup, as a real keyboard's would.
void WindowBehaviourTest::f2OnASubmenuOpenedByTheMouse() {
  Loaded f;
  f.Show();
  TPreviewItem* edit = ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit"});
  TPreviewItem* more = ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit", "More"});
  Part<QMenuBar>(f.Form, "TestMainMenu")->setActiveAction(edit);
  QTRY_VERIFY(edit->menu()->isVisible());
  QTest::mouseMove(edit->menu(), edit->menu()->actionGeometry(more).center());
  QTRY_VERIFY(more->menu()->isVisible());  // opened by resting on it
  QTest::qWait(300);                       // long after: nothing in it is highlighted yet
  QCOMPARE(QApplication::activePopupWidget(), more->menu());
  QVERIFY(!more->menu()->activeAction());
  // Queued before the key press, because the question is asked and answered while keyClick runs;
  // the checks after it do not wait.
  f.Answers.push_back("Weitere");
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F2);
  QCOMPARE(f.Asked.size(), size_t(1));
  QCOMPARE(f.Asked[0].first, std::string("More"));
  QCOMPARE(more->Caption(), std::string("Weitere"));

  // Highlighted inside the submenu, the highlighted item counts.
  f.Answers.push_back("Innen");
  more->menu()->setActiveAction(more->menu()->actions().first());
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F2);
  QCOMPARE(f.Asked.size(), size_t(1));  // a command item: F2 leaves it to the click
  QApplication::activePopupWidget()->close();
}

void WindowBehaviourTest::f2OnAMenuBarTitle() {
  Loaded f;
  f.Show();
  TPreviewItem* edit = ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit"});
  QCOMPARE(edit->statusTip(), QString::fromLatin1(kBarTitleTip));
  Part<QMenuBar>(f.Form, "TestMainMenu")->setActiveAction(edit);  // its menu open, nothing in it highlighted
  QTRY_VERIFY(edit->menu()->isVisible());
  f.Answers.push_back("Bearbeiten");
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F2);
  QCOMPARE(f.Asked.size(), size_t(1));
  QCOMPARE(f.Asked[0].first, std::string("Edit"));
  QCOMPARE(edit->Caption(), std::string("Bearbeiten"));
  // The menu may or may not still be open after the answer, so the pointer is tested before use.
  if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();

  // A menu opened elsewhere than from its title leaves the title alone.
  edit->menu()->popup(f.Form.mapToGlobal(QPoint(40, 40)));
  QVERIFY(QTest::qWaitForWindowExposed(edit->menu()));
  // No reply is queued for this press. The count staying at 1 shows that nothing was asked.
  QTest::keyClick(edit->menu(), Qt::Key_F2);
  QCOMPARE(f.Asked.size(), size_t(1));
  edit->menu()->close();
}

void WindowBehaviourTest::untranslatedBarTitlesAreMarkedLive() {
  Loaded f;
  f.Show();
  QMenuBar* bar = Part<QMenuBar>(f.Form, "TestMainMenu");
  TPreviewItem* edit = ItemAt(bar, {"Edit"});
  TPreviewItem* view = ItemAt(bar, {"Ansicht"});
  QVERIFY(IsUntranslated(*edit));
  QVERIFY(MarkedPixels(bar, edit) > 0);
  QCOMPARE(MarkedPixels(bar, view), 0);
  f.Answers.push_back("Bearbeiten");
  // No file is loaded again between the answer and the check, so the mark has to follow the
  // translation itself.
  f.Form.TranslateSubmenu(edit);
  QTRY_COMPARE(MarkedPixels(bar, edit), 0);
  f.Answers.push_back("");  // removes the translation again
  f.Form.TranslateSubmenu(view);
  QTRY_VERIFY(MarkedPixels(bar, view) > 0);
}

// A second form in the same process plays the next run. It is built after the first has closed, so
// it can find only what was stored by then.
void WindowBehaviourTest::stateLastsBetweenRuns() {
  Loaded f;
  f.Show();
  // Item 0 is spell, the one plugin the menus name; the Spelling item depends on it.
  Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(Qt::Checked);
  f.Form.resize(f.Form.size() + QSize(60, 40));
  QList<int> sizes = Part<QSplitter>(f.Form, "PaneSplitter")->sizes();
  sizes[1] += 50;
  sizes[2] -= 50;
  Part<QSplitter>(f.Form, "PaneSplitter")->setSizes(sizes);
  // Read back, because the splitter may adjust the requested sizes to what its panes allow. The
  // sizes it really took are what must return.
  sizes = Part<QSplitter>(f.Form, "PaneSplitter")->sizes();
  const QSize size = f.Form.size();
  // A name typed but never loaded is not what the next run opens.
  Part<QLineEdit>(f.Form, "LanguageFileEdit")->setText(QStringLiteral("other.cfg"));
  QVERIFY(f.Form.close());

  TMainForm next;
  QCOMPARE(Part<QLineEdit>(next, "MenusFileEdit")->text(), QFileInfo(QStringLiteral("menus.cfg")).absoluteFilePath());
  QCOMPARE(Part<QLineEdit>(next, "LanguageFileEdit")->text(),
           QFileInfo(QStringLiteral("language.cfg")).canonicalFilePath());
  // The window size is already right before show, while the pane sizes are compared only once the
  // window is on screen and laid out.
  QCOMPARE(next.size(), size);
  next.show();
  QVERIFY(QTest::qWaitForWindowExposed(&next));
  QCOMPARE(Part<QSplitter>(next, "PaneSplitter")->sizes(), sizes);
  Part<QLineEdit>(next, "LanguageFileEdit")->setText(QStringLiteral("language.cfg"));
  next.LoadButtonClick();
  // Two separate things must follow the load: the tick in the list, and its effect on the preview,
  // where Spelling is visible only with the plugin on.
  QCOMPARE(Part<QListWidget>(next, "PluginCheckList")->item(0)->checkState(), Qt::Checked);
  QVERIFY(ItemAt(Part<QMenuBar>(next, "TestMainMenu"), {"Edit", "Spelling"})->Visible());
}

void WindowBehaviourTest::loadKeepsPluginTicks() {
  WindowFixture f;
  f.Write("one.cfg", "Main {\n%ifplugin spell | notes\nA\n%endif\n}\n");
  // Shares spell with the first file, drops notes and adds tabs. After this load the list reads
  // spell, tabs, with only spell ticked, so B shows and C does not.
  f.Write("two.cfg", "Main {\n%ifplugin spell\nB\n%endif\n%ifplugin tabs\nC\n%endif\n}\n");
  f.Load("one.cfg");
  QListWidget* plugins = Part<QListWidget>(f.Form, "PluginCheckList");
  for (int i = 0; i < 2; ++i) plugins->item(i)->setCheckState(Qt::Checked);
  f.Load("two.cfg");
  QCOMPARE(plugins->count(), 2);
  QCOMPARE(plugins->item(0)->text(), QStringLiteral("spell"));
  QCOMPARE(plugins->item(0)->checkState(), Qt::Checked);
  QCOMPARE(plugins->item(1)->checkState(), Qt::Unchecked);
  QVERIFY(ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"B"})->Visible());
  QVERIFY(!ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"C"})->Visible());
  f.Load("one.cfg");  // "notes" was not in two.cfg, but one.cfg had it ticked
  QCOMPARE(plugins->item(1)->text(), QStringLiteral("notes"));
  QCOMPARE(plugins->item(1)->checkState(), Qt::Checked);
}

// Taken is a single local file ending in .cfg, in either case. The paths are not created by the
// test; the name alone decides.
void WindowBehaviourTest::droppedConfigFileNamesTheFile_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<bool>("taken");
  QTest::newRow(".cfg") << QStringList{"/data/de/language.cfg"} << true;
  QTest::newRow(".CFG") << QStringList{"/data/MENUS.CFG"} << true;
  QTest::newRow("other suffix") << QStringList{"/data/notes.txt"} << false;
  QTest::newRow("two files") << QStringList{"/data/a.cfg", "/data/b.cfg"} << false;
  QTest::newRow("a web address") << QStringList{"https://example.org/a.cfg"} << false;
}

void WindowBehaviourTest::droppedConfigFileNamesTheFile() {
  QFETCH(QStringList, files);
  QFETCH(bool, taken);
  WindowFixture f;
  QList<QUrl> urls;
  // A leading slash marks a local path, which becomes a file URL. The other row is parsed as the
  // web address it is.
  for (const QString& file : files) urls << (file.startsWith('/') ? QUrl::fromLocalFile(file) : QUrl(file));
  for (QLineEdit* edit : {Part<QLineEdit>(f.Form, "MenusFileEdit"), Part<QLineEdit>(f.Form, "LanguageFileEdit")}) {
    const QString before = edit->text();
    QCOMPARE(SendDrop(edit, urls), taken);
    // An accepted drop replaces the whole text with the plain path, not with the file URL; a
    // refused one leaves the field untouched.
    QCOMPARE(edit->text(), taken ? files.first() : before);
  }
}

// The expected points follow from a box of 300x120 on a screen of 1280x900, the sizes used in the
// test body.
void WindowBehaviourTest::translateBoxOpensBesideItsItem_data() {
  QTest::addColumn<QRect>("item");
  QTest::addColumn<QRect>("menu");
  QTest::addColumn<bool>("onBar");
  QTest::addColumn<QPoint>("at");
  const QSize box(300, 120);
  Q_UNUSED(box);
  // The menu spans 100 to 270, so the box starts at 270, level with the item at 200.
  QTest::newRow("room at the right") << QRect(110, 200, 150, 20) << QRect(100, 150, 170, 300) << false
                                     << QPoint(270, 200);
  // To the right the box would reach 1270 + 300 = 1570, past 1280, so it goes to the left of the
  // menu: 1000 - 300 = 700.
  QTest::newRow("menu at the right edge")
      << QRect(1010, 200, 150, 20) << QRect(1000, 150, 270, 300) << false << QPoint(700, 200);
  // From 860 the box would end at 980, so it moves up to 900 - 120 = 780.
  QTest::newRow("item near the bottom") << QRect(110, 860, 150, 20) << QRect(100, 500, 170, 390) << false
                                        << QPoint(270, 780);
  // Under a bar title the box starts at the title's lower edge, 20 + 22 = 42.
  QTest::newRow("bar title") << QRect(60, 20, 50, 22) << QRect(60, 20, 50, 22) << true << QPoint(60, 42);
  // From 1240 the box would end at 1540, so it is pushed back to 1280 - 300 = 980 and stays below
  // the title.
  QTest::newRow("bar title at the right edge")
      << QRect(1240, 20, 40, 22) << QRect(1240, 20, 40, 22) << true << QPoint(980, 42);
  // With no place known the box is centred. QRect's centre of the screen is (639, 449), and half
  // the box off that gives (489, 389).
  QTest::newRow("never shown") << QRect() << QRect() << false << QPoint(489, 389);
}

void WindowBehaviourTest::translateBoxOpensBesideItsItem() {
  QFETCH(QRect, item);
  QFETCH(QRect, menu);
  QFETCH(bool, onBar);
  QFETCH(QPoint, at);
  const QRect screen(0, 0, 1280, 900);
  const QSize box(300, 120);
  const TItemPlace place{item, menu, onBar};
  const QPoint placed = BoxPosition(box, place, screen);
  QCOMPARE(placed, at);
  QVERIFY(screen.contains(QRect(placed, box)));
  // Touching is allowed: a menu whose last column is 269 and a box starting at 270 do not
  // intersect. An empty menu leaves nothing to keep clear of.
  if (!menu.isEmpty()) QVERIFY(!QRect(placed, box).intersects(menu));
}

// Follows one item through three states: before its menu has opened, while it is open, and after
// it has closed.
void WindowBehaviourTest::translateBoxFindsTheItemOnScreen() {
  Loaded f;
  f.Show();
  QMenuBar* bar = Part<QMenuBar>(f.Form, "TestMainMenu");
  TPreviewItem* edit = ItemAt(bar, {"Edit"});
  TPreviewItem* copy = ItemAt(bar, {"Edit", "Copy"});
  QVERIFY(PlaceOfItem(copy).Item.isEmpty());  // its menu never opened
  const TItemPlace title = PlaceOfItem(edit);
  QVERIFY(title.OnMenuBar);
  // Places are in screen coordinates, so the bar's own geometry has to be mapped before comparing.
  QCOMPARE(title.Item.topLeft(), bar->mapToGlobal(bar->actionGeometry(edit).topLeft()));
  bar->setActiveAction(edit);
  QTRY_VERIFY(edit->menu()->isVisible());
  const TItemPlace inMenu = PlaceOfItem(copy);
  // An open menu is a window of its own, so its geometry is already in screen coordinates. The
  // whole menu is to be avoided, not just the item.
  QCOMPARE(inMenu.Avoid, edit->menu()->geometry());
  QVERIFY(inMenu.Avoid.contains(inMenu.Item));
  edit->menu()->close();
  QCOMPARE(PlaceOfItem(copy).Item, inMenu.Item);  // still known when the click has closed the menu
}

QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
