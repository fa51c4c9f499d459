// The "Checks" pane alone: readable lines with their menu paths, and the
// problem handed over when a line is chosen by double click or Enter.
#include "app/checks_pane.h"

#include <QListView>
#include <QtTest>
#include <memory>

#include "list_lines.h"

using namespace glossmith;

namespace {

// The texts are views, of literals here.
TMenuProblem Problem(std::string_view check, TMenuPath menu, std::string key, TProblemTexts texts) {
  return TMenuProblem{check, std::move(menu), std::move(key), std::move(texts), std::string(kAllPluginsOff), {}};
}

TSharedProblems Shown(std::vector<TMenuProblem> problems) {
  return std::make_shared<const std::vector<TMenuProblem>>(std::move(problems));
}

// The first text of each line's problem, in the list's order.
std::vector<std::string> FirstTexts(const TChecksPane& pane, std::vector<TMenuProblem> problems) {
  std::vector<std::string> texts;
  for (int row = 0; row < pane.ProblemCount(); ++row) {
    const QString line = pane.List()->model()->index(row, 0).data().toString();
    for (const TMenuProblem& problem : problems) {
      if (line.contains(QString::fromStdString(std::string(problem.Texts[0])))) texts.emplace_back(problem.Texts[0]);
    }
  }
  return texts;
}

}  // namespace

class ChecksPaneTest : public QObject {
  Q_OBJECT
 private slots:
  void showsOneReadableLinePerProblem();
  void choosingALineHandsOverItsProblem();
  void theChosenProblemStaysChosenAcrossUpdates();
  void nextAndPreviousProblemGoRoundTheList();
  void groupsTheSentencesUnderTheirMenusHeadings();
  void groupsByTheWholePathAndKeepsTheChosenProblemAcrossRegrouping();
};

void ChecksPaneTest::showsOneReadableLinePerProblem() {
  QWidget window;
  TChecksPane pane(&window);
  auto* list = window.findChild<QListView*>(QStringLiteral("ChecksList"));
  QVERIFY(list);
  pane.ShowProblems(Shown({Problem("duplicate-access-key", {"Main", "&Bearbeiten"}, "e", {"&Paste", "&Redo"}),
                           Problem("ellipsis", {"DocumentPopup"}, "",
                                   {"\xD6"
                                    "ffnen..."})}));
  QCOMPARE(LinesOf(list),
           QStringList({QString::fromUtf8("\u201C"
                                          "Bearbeiten\u201D menu: \u201C&Paste\u201D and \u201C&Redo\u201D both use "
                                          "the access key E (&Paste, &Redo). Give one of them another key."),
                        QString::fromUtf8("\u201C"
                                          "DocumentPopup\u201D context menu: \u201C\xC3\x96"
                                          "ffnen...\u201D "
                                          "lacks the ellipsis (...) its original \u201C\xC3\x96"
                                          "ffnen...\u201D ends with. "
                                          "Add it: the command opens a dialog.")}));
  // The whole sentence is the line's tooltip too, for a narrow pane.
  QCOMPARE(list->model()->index(0, 0).data(Qt::ToolTipRole), list->model()->index(0, 0).data());
  QCOMPARE(pane.ProblemCount(), 2);

  // Each call replaces the list: fixed problems go at once.
  pane.ShowProblems({});
  QCOMPARE(list->model()->rowCount(), 0);
  QCOMPARE(pane.ProblemCount(), 0);
}

void ChecksPaneTest::choosingALineHandsOverItsProblem() {
  TChecksPane pane(nullptr);
  pane.resize(400, 200);
  pane.show();
  QVERIFY(QTest::qWaitForWindowExposed(&pane));
  std::vector<TMenuProblem> chosen;
  connect(&pane, &TChecksPane::ProblemChosen, this, [&](const TMenuProblem& problem) {
    chosen.push_back(problem);
    pane.ShowProblems(Shown({}));  // the window may refresh the list while handling the choice
  });
  const std::vector<TMenuProblem> problems = {Problem("too-long", {"Main", "&File"}, "", {"Long"}),
                                              Problem("undefined-menu", {"Main"}, "", {"Missing"})};
  pane.ShowProblems(Shown(problems));
  QListView* list = pane.List();
  const QRect second = list->visualRect(list->model()->index(1, 0));
  // A double click is a press and release, then the double-click press.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QCOMPARE(chosen.size(), size_t{1});
  QCOMPARE(chosen[0].Texts, TProblemTexts{"Missing"});

  pane.ShowProblems(Shown(problems));
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(chosen.size(), size_t{2});
  QCOMPARE(std::string(chosen[1].Check), std::string("too-long"));
}

void ChecksPaneTest::theChosenProblemStaysChosenAcrossUpdates() {
  TChecksPane pane(nullptr);
  const TMenuProblem first = Problem("ellipsis", {"Main"}, "", {"Open..."});
  const TMenuProblem second = Problem("ellipsis", {"Main"}, "", {"Save..."});
  pane.ShowProblems(Shown({first, second}));
  pane.List()->setCurrentIndex(pane.List()->model()->index(1, 0));
  // The first is fixed: the chosen one moves up a line and stays chosen.
  pane.ShowProblems(Shown({second}));
  QCOMPARE(pane.List()->currentIndex().row(), 0);
  pane.ShowProblems(Shown({first}));
  QVERIFY(!pane.List()->currentIndex().isValid());
}

void ChecksPaneTest::nextAndPreviousProblemGoRoundTheList() {
  TChecksPane pane(nullptr);
  pane.ShowProblems(Shown({Problem("ellipsis", {"Main"}, "", {"A..."}), Problem("ellipsis", {"Main"}, "", {"B..."})}));
  std::vector<std::string> chosen;
  QObject::connect(&pane, &TChecksPane::ProblemChosen,
                   [&chosen](const TMenuProblem& problem) { chosen.emplace_back(problem.Texts[0]); });
  for (const bool forward : {true, true, true, false}) pane.ChooseNext(forward);
  QCOMPARE(chosen, (std::vector<std::string>{"A...", "B...", "A...", "B..."}));
}

// Each menu's sentences together, in the order the menus first come, under a
// heading that is no line: the keys and Enter reach sentences only.
void ChecksPaneTest::groupsTheSentencesUnderTheirMenusHeadings() {
  TChecksPane pane(nullptr);
  pane.resize(300, 400);
  pane.show();
  QVERIFY(QTest::qWaitForWindowExposed(&pane));
  pane.ShowProblems(
      Shown({Problem("ellipsis", {"Main", "&Datei"}, "", {"Open..."}),
             Problem("ellipsis", {"DocumentPopup"}, "", {"Copy..."}),
             Problem("too-long", {"Main", "&Datei"}, "", {"Print"}), Problem("ellipsis", {"Main"}, "", {"Help..."})}));
  QListView* list = pane.List();
  QCOMPARE(list->model()->rowCount(), 4);
  const auto textOf = [&](int row) { return list->model()->index(row, 0).data().toString(); };
  QVERIFY(textOf(0).contains(QStringLiteral("Open...")));
  QVERIFY(textOf(1).contains(QStringLiteral("Print")));
  QVERIFY(textOf(2).contains(QStringLiteral("Copy...")));
  QVERIFY(textOf(3).contains(QStringLiteral("Help...")));
  const auto headingOf = [&](int row) { return list->model()->index(row, 0).data(Qt::UserRole + 1).toString(); };
  QCOMPARE(headingOf(0), QString::fromUtf8("\u201C"
                                           "Datei\u201D menu"));
  QCOMPARE(headingOf(1), QString());
  QCOMPARE(headingOf(2), QString::fromUtf8("\u201C"
                                           "DocumentPopup\u201D context menu"));
  QCOMPARE(headingOf(3), QStringLiteral("Menu bar"));
  // The heading takes room of its own above the sentence, which stays whole.
  QVERIFY(list->visualRect(list->model()->index(0, 0)).height() >
          list->visualRect(list->model()->index(1, 0)).height());

  std::vector<std::string> chosen;
  connect(&pane, &TChecksPane::ProblemChosen, this,
          [&](const TMenuProblem& problem) { chosen.emplace_back(problem.Texts[0]); });
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  // A click on a heading chooses the sentence under it.
  const QRect third = list->visualRect(list->model()->index(2, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.topLeft() + QPoint(8, 4));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.topLeft() + QPoint(8, 4));
  QCOMPARE(chosen, (std::vector<std::string>{"Print", "Copy...", "Copy..."}));
  pane.ChooseNext(true);
  QCOMPARE(chosen.back(), std::string("Help..."));
}

// Menus are the same by their captions, whether their problems share one
// path or not; menus ending in the same caption under other roots are others.
void ChecksPaneTest::groupsByTheWholePathAndKeepsTheChosenProblemAcrossRegrouping() {
  TChecksPane pane(nullptr);
  const TMenuPath file{"Main", "&Datei"};
  const TMenuProblem a = Problem("ellipsis", file, "", {"A..."});
  const TMenuProblem b = Problem("ellipsis", {"DocumentPopup", "&Datei"}, "", {"B..."});
  const TMenuProblem c = Problem("ellipsis", {"Main", "&Datei"}, "", {"C..."});
  const TMenuProblem d = Problem("ellipsis", {"DocumentPopup", "&Datei"}, "", {"D..."});
  const TMenuProblem e = Problem("ellipsis", {"Main"}, "", {"E..."});
  const TMenuProblem f = Problem("ellipsis", file, "", {"F..."});
  const TMenuProblem g = Problem("ellipsis", {"Other"}, "", {"G..."});
  pane.ShowProblems(Shown({a, b, c, d, e, f}));
  QCOMPARE(FirstTexts(pane, {a, b, c, d, e, f, g}),
           (std::vector<std::string>{"A...", "C...", "F...", "B...", "D...", "E..."}));
  pane.List()->setCurrentIndex(pane.List()->model()->index(4, 0));  // D...
  // Another first menu and fewer problems: "D..." is chosen on its new line.
  pane.ShowProblems(Shown({b, g, c, d}));
  QCOMPARE(FirstTexts(pane, {a, b, c, d, e, f, g}), (std::vector<std::string>{"B...", "D...", "G...", "C..."}));
  QCOMPARE(pane.List()->currentIndex().row(), 1);
}

QTEST_MAIN(ChecksPaneTest)
#include "checks_pane_test.moc"
