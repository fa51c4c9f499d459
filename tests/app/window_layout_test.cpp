// The window built around the work, with the demo files: the Texts list as
// the main area, the Details pane following the chosen text, F6 from pane to
// pane, Tab out of the table, every pane and its sizes remembered, and a
// name for a screen reader on every pane, list and field.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTableView>
#include <QtTest>

#include "app/details_pane.h"
#include "app/interface_language.h"
#include "app/texts_model.h"
#include "app/typed_answer.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// The demo files, carried in the test as resources (the Windows build reads
// no source folder).
std::string Demo(const char* name) {
  QFile file(QStringLiteral(":/demo/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("No demo file %s", name);
  return file.readAll().toStdString();
}

struct DemoWindow : WindowFixture {
  explicit DemoWindow(QSize size = {1600, 1000}) {
    Write("menus.cfg", Demo("menus.cfg"));
    Write("language.cfg", Demo("language.cfg"));
    Load("menus.cfg");
    Form.resize(size);
    Form.show();
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    QTest::qWait(50);  // the list and the checks fill once the window is idle
  }
  QTableView* List() const { return Part<QTableView>(Form, "TextsView"); }
  TDetailsPane* Details() const { return Part<TDetailsPane>(Form, "DetailsPane"); }
  void Choose(const std::string& original) {
    auto* model = Part<TTextsModel>(Form, "TextsModel");
    List()->setCurrentIndex(model->index(model->RowOf(original), TTextsModel::TranslationColumn));
  }
  int Width(const char* name) const { return Part<QWidget>(Form, name)->width(); }
};

QWidget* Focused() { return QApplication::focusWidget(); }

bool Within(const QWidget* widget, const char* name) {
  for (const QWidget* at = widget; at; at = at->parentWidget()) {
    if (at->objectName() == QLatin1String(name)) return true;
  }
  return false;
}

// Texts a cell needs more room for than it has, as "column: text".
QStringList CutCells(QTableView* view, int column) {
  QStringList cut;
  const QFontMetrics metrics(view->font());
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QModelIndex cell = view->model()->index(row, column);
    const QString text = cell.data().toString();
    // The cell's own margins and the focus frame: about two character widths.
    if (metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth() > view->columnWidth(column)) cut << text;
  }
  return cut;
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartTakesMostOfTheScreenWithoutTheDebugLog();
  void theListTakesTheWidthAndNothingIsCut_data();
  void theListTakesTheWidthAndNothingIsCut();
  void f6GoesFromPaneToPaneAndTabLeavesTheTable();
  void detailsFollowTheListMenusFindAndNextUntranslated();
  void detailsTranslateInPlaceAsTheTranslateBoxDoes();
  void everyPaneIsAsLeftAfterARestart();
  void theTextsSortingIsAsLeftAfterARestart();
  void everyPaneListAndFieldHasAName();
};

void WindowLayoutTest::firstStartTakesMostOfTheScreenWithoutTheDebugLog() {
  WindowFixture f;
  const QRect room = f.Form.screen()->availableGeometry();
  // Nine tenths of the screen, unless the window needs more than that.
  if (f.Form.minimumWidth() <= room.width() * 9 / 10) {
    QVERIFY2(qAbs(f.Form.width() - room.width() * 9 / 10) <= 2, qPrintable(QString::number(f.Form.width())));
  }
  QVERIFY(f.Form.width() <= room.width() && f.Form.height() <= room.height());
  f.Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.Form));
  QVERIFY(!Part<QWidget>(f.Form, "DebugPane")->isVisible());
  QVERIFY(Part<QWidget>(f.Form, "TextsPane")->isVisible());
  QVERIFY(Part<QWidget>(f.Form, "DetailsPane")->isVisible());
  // View › Debug log brings it.
  QMenu* view = Part<QMenu>(f.Form, "ViewMenu");
  emit view->aboutToShow();
  QAction* debug = Part<QAction>(*view, "DebugPaneViewAction");
  QCOMPARE(debug->text(), QStringLiteral("Debug log"));
  debug->setChecked(true);
  QVERIFY(Part<QWidget>(f.Form, "DebugPane")->isVisible());
}

void WindowLayoutTest::theListTakesTheWidthAndNothingIsCut_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QString>("language");
  // The window as it first opens on a screen: nine tenths of it.
  QTest::newRow("1024x640") << QSize(1024, 640) << QStringLiteral("en");
  QTest::newRow("1280x800 screen") << QSize(1152, 720) << QStringLiteral("en");
  QTest::newRow("1280x800 screen, German") << QSize(1152, 720) << QStringLiteral("de");
  QTest::newRow("1280x800 screen, Russian") << QSize(1152, 720) << QStringLiteral("ru");
  QTest::newRow("1600x1000 screen") << QSize(1440, 900) << QStringLiteral("en");
  QTest::newRow("1600x1000 screen, German") << QSize(1440, 900) << QStringLiteral("de");
  QTest::newRow("1600x1000 screen, Russian") << QSize(1440, 900) << QStringLiteral("ru");
  QTest::newRow("1024x640 Russian") << QSize(1024, 640) << QStringLiteral("ru");
}

void WindowLayoutTest::theListTakesTheWidthAndNothingIsCut() {
  QFETCH(QSize, size);
  QFETCH(QString, language);
  DemoWindow f(size);
  ChooseInterfaceLanguage(language);
  QTest::qWait(50);
  f.Form.resize(size);
  QTRY_COMPARE(f.Form.size(), size.expandedTo(f.Form.minimumSize()));
  QTest::qWait(20);
  const int all = Part<QSplitter>(f.Form, "PaneSplitter")->width();
  // The list is the main area; the side panes keep to what they need.
  const QString widths = QStringLiteral("side %1, texts %2, details %3 of %4")
                             .arg(f.Width("SideSplitter"))
                             .arg(f.Width("TextsPane"))
                             .arg(f.Width("DetailsSplitter"))
                             .arg(all);
  QVERIFY2(f.Width("TextsPane") * 100 >= all * 35, qPrintable(widths));
  QVERIFY(f.Width("TextsPane") > f.Width("SideSplitter"));
  QVERIFY(f.Width("TextsPane") > f.Width("DetailsSplitter"));
  // Original and Translation share the spare width; State, Places and
  // Shortcut stay narrow.
  QTableView* list = f.List();
  // The sections follow the list's width once its resize is handled.
  QTRY_VERIFY(list->columnWidth(TTextsModel::OriginalColumn) > list->columnWidth(TTextsModel::ShortCutColumn));
  const int original = list->columnWidth(TTextsModel::OriginalColumn);
  QVERIFY(qAbs(original - list->columnWidth(TTextsModel::TranslationColumn)) <= 1);
  for (const int narrow : {TTextsModel::StateColumn, TTextsModel::PlacesColumn, TTextsModel::ShortCutColumn}) {
    QVERIFY2(list->columnWidth(narrow) < original, qPrintable(QStringLiteral("column %1: %2 px, Original %3 px; %4")
                                                                  .arg(narrow)
                                                                  .arg(list->columnWidth(narrow))
                                                                  .arg(original)
                                                                  .arg(widths)));
  }
  // Each check sentence whole: its row is as high as the wrapped sentence.
  auto* checks = Part<QListView>(f.Form, "ChecksList");
  QVERIFY(checks->model()->rowCount() > 0);
  const QFontMetrics metrics(checks->font());
  for (int row = 0; row < checks->model()->rowCount(); ++row) {
    const QModelIndex line = checks->model()->index(row, 0);
    const QRect rect = checks->visualRect(line);
    QVERIFY(rect.width() <= checks->viewport()->width());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, rect.width() - 6, 100000), Qt::TextWordWrap, line.data().toString());
    QVERIFY2(rect.height() >= needed.height(), qPrintable(line.data().toString()));
  }
  // Every original and translation of the demo files whole, from a 1280x800
  // screen on, in every interface language.
  if (size.width() < 1152) return ChooseInterfaceLanguage(QStringLiteral("en"));
  const QStringList cutOriginals = CutCells(list, TTextsModel::OriginalColumn);
  QVERIFY2(cutOriginals.isEmpty(), qPrintable(cutOriginals.join(QStringLiteral(" | "))));
  const QStringList cutTranslations = CutCells(list, TTextsModel::TranslationColumn);
  QVERIFY2(cutTranslations.isEmpty(), qPrintable(cutTranslations.join(QStringLiteral(" | "))));
  ChooseInterfaceLanguage(QStringLiteral("en"));
}

void WindowLayoutTest::f6GoesFromPaneToPaneAndTabLeavesTheTable() {
  DemoWindow f;
  f.Form.Popups()[0]->Panel->setFocus();
  // From the previews the Texts list first, then the panes beside it.
  QTest::keyClick(Focused(), Qt::Key_F6);
  QCOMPARE(Focused(), f.List());
  QTest::keyClick(Focused(), Qt::Key_F6);
  QVERIFY2(Within(Focused(), "DetailsPane"), qPrintable(Focused()->objectName()));
  QTest::keyClick(Focused(), Qt::Key_F6);
  QCOMPARE(Focused()->objectName(), QStringLiteral("ChecksList"));
  QTest::keyClick(Focused(), Qt::Key_F6);  // the Debug log is hidden
  QCOMPARE(Focused()->objectName(), QStringLiteral("PluginCheckList"));
  QTest::keyClick(Focused(), Qt::Key_F6);
  QVERIFY2(Within(Focused(), "Panel1"), qPrintable(Focused()->objectName()));
  QTest::keyClick(Focused(), Qt::Key_F6);
  QVERIFY(Within(Focused(), "PreviewPane"));
  QTest::keyClick(Focused(), Qt::Key_F6, Qt::ShiftModifier);
  QVERIFY(Within(Focused(), "Panel1"));
  QTest::keyClick(Focused(), Qt::Key_F6, Qt::ShiftModifier);
  QCOMPARE(Focused()->objectName(), QStringLiteral("PluginCheckList"));
  // The Debug log, once shown, is a stop too.
  QMenu* view = Part<QMenu>(f.Form, "ViewMenu");
  emit view->aboutToShow();
  Part<QAction>(*view, "DebugPaneViewAction")->setChecked(true);
  Part<QWidget>(f.Form, "ChecksList")->setFocus();
  QTest::keyClick(Focused(), Qt::Key_F6);
  QCOMPARE(Focused()->objectName(), QStringLiteral("DebugMemo"));

  // Tab and Shift+Tab leave the table; the row stays.
  f.Choose("&New window");
  f.List()->setFocus();
  const int row = f.List()->currentIndex().row();
  QTest::keyClick(f.List(), Qt::Key_Tab);
  QVERIFY(Focused() != f.List());
  f.List()->setFocus();
  QTest::keyClick(f.List(), Qt::Key_Backtab);
  QVERIFY(Focused() != f.List());
  QCOMPARE(f.List()->currentIndex().row(), row);
}

void WindowLayoutTest::detailsFollowTheListMenusFindAndNextUntranslated() {
  DemoWindow f;
  f.Choose("New &private window");
  QCOMPARE(f.Details()->Original(), std::string("New &private window"));
  // The access key shows as such, the paths without "&", and the shortcut.
  QVERIFY(Part<QLabel>(f.Form, "DetailsOriginal")->text().contains(QStringLiteral("<u>p</u>")));
  QTest::qWait(20);
  const QString places = Part<QLabel>(f.Form, "DetailsPlaces")->text();
  QVERIFY2(places.contains(QStringLiteral("Main \u203A Datei \u203A Neues privates Fenster")), qPrintable(places));
  QVERIFY2(places.contains(QStringLiteral("Shortcut: Shift+Ctrl+N")), qPrintable(places));
  QCOMPARE(f.Details()->Edit()->text(), QStringLiteral("Neues &privates Fenster"));

  // A Find result.
  Part<QAction>(f.Form, "FindAction")->trigger();
  QTest::keyClicks(Part<QLineEdit>(f.Form, "FindEdit"), QStringLiteral("Lesezeichen"));
  QAbstractItemView* found = Part<QCompleter>(f.Form, "FindResults")->popup();
  QTRY_VERIFY(found->isVisible());
  QTest::keyClick(found, Qt::Key_Down);
  QTest::keyClick(found, Qt::Key_Return);
  QVERIFY2(f.Details()->Edit()->text().contains(QStringLiteral("Lesezeichen")),
           qPrintable(f.Details()->Edit()->text()));
  QVERIFY(f.Details()->Original() != "New &private window");
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();

  // The item highlighted in a menu, once the highlight rests.
  QMenu* file = ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"&Datei"})->menu();
  file->popup(QPoint(100, 100));
  QTRY_VERIFY(file->isVisible());
  file->setActiveAction(PreviewItems(file)[2]);
  const std::string highlighted = AsPreviewItem(file->activeAction())->Tag->Text;
  QTRY_COMPARE(f.Details()->Original(), highlighted);
  file->close();

  // Next untranslated opens an item in its menu: the Details show it too.
  Part<QAction>(f.Form, "NextUntranslatedAction")->trigger();
  const auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(opened && AsPreviewItem(opened->activeAction()));
  QCOMPARE(f.Details()->Original(), AsPreviewItem(opened->activeAction())->Tag->Text);
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void WindowLayoutTest::detailsTranslateInPlaceAsTheTranslateBoxDoes() {
  DemoWindow f;
  auto* model = Part<TTextsModel>(f.Form, "TextsModel");
  f.Choose("&New window");
  QLineEdit* edit = f.Details()->Edit();
  edit->setFocus();
  // A line break is refused, with the reason; nothing is stored.
  edit->setText(QStringLiteral("Neues") + kLineBreakMark + QStringLiteral("Fenster"));
  QTest::keyClick(edit, Qt::Key_Return);
  QVERIFY(f.Details()->Refusal()->isVisible());
  QCOMPARE(f.Form.Document().GetTranslation("&New window"), std::string("&Neues Fenster"));
  // Typed and stored; the list goes on to the next text and the Details follow.
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("Neues &Fenster"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(f.Form.Document().GetTranslation("&New window"), std::string("Neues &Fenster"));
  QCOMPARE(f.List()->currentIndex().row(), model->RowOf("&New window") + 1);
  QCOMPARE(f.Details()->Original(), model->OriginalAt(f.List()->currentIndex().row()));
  // Ctrl+Enter: the same as the original, one undoable answer.
  const std::string next = f.Details()->Original();
  QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(f.Form.Document().GetTranslation(next), next);
  Part<QAction>(f.Form, "UndoAction")->trigger();
  QVERIFY(f.Form.Document().GetTranslation(next) != next);
  // Under "Untranslated" an answered text leaves the list; the Details go on
  // to the text after it, skipping none.
  Part<QComboBox>(f.Form, "TextsFilter")->setCurrentIndex(1);
  QTest::qWait(20);
  f.List()->setCurrentIndex(model->index(0, TTextsModel::TranslationColumn));
  const std::string first = model->OriginalAt(0), second = model->OriginalAt(1), third = model->OriginalAt(2);
  QCOMPARE(f.Details()->Original(), first);
  edit->setText(QStringLiteral("Eins"));
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::qWait(20);
  QCOMPARE(f.Details()->Original(), second);
  edit->setText(QStringLiteral("Zwei"));
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::qWait(20);
  QCOMPARE(f.Details()->Original(), third);
  QCOMPARE(model->OriginalAt(f.List()->currentIndex().row()), third);
  Part<QComboBox>(f.Form, "TextsFilter")->setCurrentIndex(0);
  // At most 255 characters can be typed.
  f.Choose("&New window");
  edit->clear();
  QTest::keyClicks(edit, QString(300, QLatin1Char('a')));
  QCOMPARE(edit->text().size(), 255);
}

void WindowLayoutTest::everyPaneIsAsLeftAfterARestart() {
  DemoWindow f;
  QMenu* view = Part<QMenu>(f.Form, "ViewMenu");
  emit view->aboutToShow();
  Part<QAction>(*view, "PluginPaneViewAction")->setChecked(false);
  Part<QAction>(*view, "DebugPaneViewAction")->setChecked(true);
  auto* splitter = Part<QSplitter>(f.Form, "PaneSplitter");
  QList<int> sizes = splitter->sizes();
  sizes[1] -= 60;
  sizes[2] += 60;
  splitter->setSizes(sizes);
  emit splitter->splitterMoved(sizes[0], 1);
  const QList<int> panes = splitter->sizes();
  auto* right = Part<QSplitter>(f.Form, "DetailsSplitter");
  QList<int> rightSizes = right->sizes();
  rightSizes[0] += 40;
  rightSizes[1] -= 40;
  right->setSizes(rightSizes);
  emit right->splitterMoved(rightSizes[0], 1);
  rightSizes = right->sizes();
  f.List()->horizontalHeader()->resizeSection(TTextsModel::PlacesColumn, 90);
  Part<QComboBox>(f.Form, "TextsFilter")->setCurrentIndex(1);
  Part<QLineEdit>(f.Form, "TextsTextFilter")->setText(QStringLiteral("window"));

  // Stored as they changed: the next window finds them while this one is still open.
  TMainForm next;
  next.resize(f.Form.size());
  next.show();
  QVERIFY(QTest::qWaitForWindowExposed(&next));
  QVERIFY(Part<QWidget>(next, "PluginPane")->isHidden());
  QVERIFY(Part<QWidget>(next, "DebugPane")->isVisible());
  // As left, to a few pixels the splitters' rounding may move.
  const auto near = [](const QList<int>& a, const QList<int>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
      if (qAbs(a[i] - b[i]) > 6) return false;
    }
    return true;
  };
  QVERIFY(near(Part<QSplitter>(next, "PaneSplitter")->sizes(), panes));
  QVERIFY(near(Part<QSplitter>(next, "DetailsSplitter")->sizes(), rightSizes));
  QCOMPARE(Part<QTableView>(next, "TextsView")->columnWidth(TTextsModel::PlacesColumn), 90);
  QCOMPARE(Part<QComboBox>(next, "TextsFilter")->currentIndex(), 1);
  QCOMPARE(Part<QLineEdit>(next, "TextsTextFilter")->text(), QStringLiteral("window"));
  next.Document().Close();
}

namespace {

QStringList Originals(const QTableView* view) {
  QStringList originals;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    originals << view->model()->index(row, TTextsModel::OriginalColumn).data().toString();
  }
  return originals;
}

bool SortedBy(const QStringList& texts, Qt::SortOrder order) {
  for (qsizetype i = 1; i < texts.size(); ++i) {
    const int compared =
        QString::localeAwareCompare(QString(texts[i - 1]).remove(u'&'), QString(texts[i]).remove(u'&'));
    if (order == Qt::AscendingOrder ? compared > 0 : compared < 0) return false;
  }
  return true;
}

void ClickTitle(QTableView* view, int column) {
  QHeaderView* header = view->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// Menu order at first; a click on a title sorts by it, the next the other way
// round, the third goes back to menu order; the next start finds the list so.
void WindowLayoutTest::theTextsSortingIsAsLeftAfterARestart() {
  DemoWindow f;
  const QStringList menuOrder = Originals(f.List());
  QVERIFY(menuOrder.size() > 3);
  QVERIFY(!SortedBy(menuOrder, Qt::AscendingOrder));
  ClickTitle(f.List(), TTextsModel::OriginalColumn);
  QVERIFY(SortedBy(Originals(f.List()), Qt::AscendingOrder));
  ClickTitle(f.List(), TTextsModel::OriginalColumn);
  const QStringList descending = Originals(f.List());
  QVERIFY(SortedBy(descending, Qt::DescendingOrder));
  QCOMPARE(QSet<QString>(descending.begin(), descending.end()), QSet<QString>(menuOrder.begin(), menuOrder.end()));
  f.Choose(descending.front().toStdString());
  QCOMPARE(f.List()->currentIndex().row(), 0);

  f.Form.Document().Close();
  {
    TMainForm next;
    next.resize(f.Form.size());
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    auto* view = Part<QTableView>(next, "TextsView");
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(TTextsModel::OriginalColumn));
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    Part<QLineEdit>(next, "MenusFileEdit")->setText(QStringLiteral("menus.cfg"));
    Part<QLineEdit>(next, "LanguageFileEdit")->setText(QStringLiteral("language.cfg"));
    next.LoadButtonClick();
    QTest::qWait(50);  // the list fills once the window is idle
    QCOMPARE(Originals(view), descending);
    // Back to menu order, remembered too.
    ClickTitle(view, TTextsModel::OriginalColumn);
    QCOMPARE(Originals(view), menuOrder);
    next.Document().Close();
  }
  TMainForm last;
  QCOMPARE(Part<QTableView>(last, "TextsView")->horizontalHeader()->sortIndicatorSection(), -1);
  last.Document().Close();
}

void WindowLayoutTest::everyPaneListAndFieldHasAName() {
  DemoWindow f;
  QStringList nameless;
  for (QWidget* widget : f.Form.findChildren<QWidget*>()) {
    const bool field = qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                       qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    const bool pane = widget->parentWidget() && qobject_cast<QSplitter*>(widget->parentWidget()) &&
                      !qobject_cast<QSplitter*>(widget) && !qobject_cast<QSplitterHandle*>(widget);
    if ((!field && !pane) || qobject_cast<QHeaderView*>(widget)) continue;
    // Qt's own file dialog names its parts itself.
    bool inDialog = false;
    for (QWidget* at = widget; at && at != &f.Form; at = at->parentWidget()) inDialog |= at->isWindow();
    if (inDialog) continue;
    // A combo box's own list and a table's header are parts of their field.
    if (qobject_cast<QComboBox*>(widget->parentWidget()) || widget->inherits("QComboBoxListView")) continue;
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(readable);
    if (readable->text(QAccessible::Name).trimmed().isEmpty()) {
      nameless << QStringLiteral("%1 (%2 in %3)")
                      .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
                           widget->parentWidget()->objectName());
    }
  }
  QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
  // A screen reader on Linux names a combo box by its current item and
  // takes what it chooses from the label it is labelled by.
  for (QComboBox* box : f.Form.findChildren<QComboBox*>()) {
    if (box->window() != &f.Form) continue;
    const auto labels = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
    QVERIFY2(!labels.isEmpty(), qPrintable(box->objectName()));
  }
  // No label takes an Alt mnemonic: Alt+letter opens the previewed menu bar.
  for (const QLabel* label : f.Form.findChildren<QLabel*>()) {
    if (label->window() == &f.Form && label->buddy())
      QVERIFY2(QKeySequence::mnemonic(label->text()).isEmpty(), qPrintable(label->text()));
  }
  // The State column's icon has its words.
  auto* model = Part<TTextsModel>(f.Form, "TextsModel");
  const QModelIndex state = model->index(model->RowOf("&New window"), TTextsModel::StateColumn);
  QCOMPARE(state.data(Qt::AccessibleTextRole).toString(), QStringLiteral("translated"));
  QVERIFY(state.data(Qt::DisplayRole).toString().isEmpty());
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
