// The texts list's model against the previews it lists: its rows are the
// reachable originals in menu order, and answers, undo, plugin ticks, a new
// code page and a refresh keep it in line with the document, touching only
// the rows concerned.
#include "app/texts_model.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "checks/language_file_checks.h"
#include "checks/menu_checks.h"
#include "definitions/reachable_texts.h"
#include "preview/navigation.h"
#include "tests/support/texts_fixture.h"

using namespace glossmith;

namespace {

using Texts = std::vector<std::string>;

// The rows a dataChanged spy saw, each signal's first and last row.
std::vector<std::pair<int, int>> ChangedRows(const QSignalSpy& spy) {
  std::vector<std::pair<int, int>> rows;
  for (const QList<QVariant>& signal : spy) {
    rows.emplace_back(signal[0].value<QModelIndex>().row(), signal[1].value<QModelIndex>().row());
  }
  return rows;
}

TSharedProblems Shown(std::vector<TMenuProblem> problems) {
  return std::make_shared<const std::vector<TMenuProblem>>(std::move(problems));
}

}  // namespace

class TextsModelTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsAreTheReachableTextsInMenuOrder();
  void pluginTicksAndIgnoredConditionsChooseTheRows();
  void answersAndUndoChangeOnlyTheirRows();
  void resetTrustsTheTableWhereItemsLagBehind();
  void filtersFollowAnswersRowByRow_data();
  void filtersFollowAnswersRowByRow();
  void problemsMarkTheirTextsAsTheTableMatchesThem();
  void unusedLinesAreRowsOfTheirOwn();
  void codePageAndRefreshShowTheTableAnew();
  void aNewMenuModelIsListedOnceItsPreviewsAreBuilt();
};

void TextsModelTest::rowsAreTheReachableTextsInMenuOrder() {
  TextsFixture f({"&File=&Datei",
                  "open=\xD6"
                  "ffnen"});
  QCOMPARE(f.Originals(), (Texts{"&File", "&Open...", "Open", "&Recent", "Open &link"}));
  QCOMPARE(f.Model.columnCount(), int{TTextsModel::ColumnCount});
  QCOMPARE(f.Cell("Open", TTextsModel::PlacesColumn), QStringLiteral("3"));
  QCOMPARE(f.Cell("&Open...", TTextsModel::ShortCutColumn), QStringLiteral("Ctrl+O"));
  QCOMPARE(f.Cell("Open", TTextsModel::ShortCutColumn), QString());
  // The table's rule: "open" translates "Open".
  QCOMPARE(f.Cell("Open", TTextsModel::TranslationColumn), QStringLiteral("\u00D6ffnen"));
  QCOMPARE(f.State("Open"), QStringLiteral("translated"));
  QCOMPARE(f.State("&Open..."), QStringLiteral("untranslated"));
  QCOMPARE(f.Cell("&Open...", TTextsModel::TranslationColumn), QString());
  // The editor starts from the caption the previews show.
  QCOMPARE(f.Cell("&Open...", TTextsModel::TranslationColumn, Qt::EditRole), QStringLiteral("&Open..."));
  QVERIFY(f.Model.flags(f.Model.index(0, TTextsModel::TranslationColumn)) & Qt::ItemIsEditable);
  QVERIFY(!(f.Model.flags(f.Model.index(0, TTextsModel::OriginalColumn)) & Qt::ItemIsEditable));

  const QString tip = f.Cell("Open", TTextsModel::PlacesColumn, Qt::ToolTipRole);
  QCOMPARE(tip.split(QLatin1Char('\n')),
           QStringList({QStringLiteral("Main \u203A Datei \u203A \u00D6ffnen"),
                        QStringLiteral("Main \u203A Datei \u203A Recent \u203A \u00D6ffnen"),
                        QStringLiteral("DocumentPopup \u203A \u00D6ffnen")}));
  const TPreviewItem* first = f.Model.FirstItemAt(f.Model.RowOf("Open"));
  QVERIFY(first);
  QCOMPARE(first->Tag->Text, std::string("Open"));
  QCOMPARE(f.Model.PathsAt(f.Model.RowOf("Open")).size(), size_t{3});
}

void TextsModelTest::pluginTicksAndIgnoredConditionsChooseTheRows() {
  TextsFixture f;
  QCOMPARE(f.Model.RowOf("Write &mail"), -1);
  f.Tick("mailer", true);
  QCOMPARE(f.Originals(), (Texts{"&File", "&Open...", "Open", "Write &mail", "&Recent", "Open &link"}));
  f.Tick("mailer", false);
  QCOMPARE(f.Model.RowOf("Write &mail"), -1);
  // Answered while hidden: it comes back with the table's state, not the one it went with.
  QVERIFY(f.Document.Answer("Write &mail", TAnswer("&Post")));
  f.Tick("mailer", true);
  QCOMPARE(f.State("Write &mail"), QStringLiteral("translated"));
  f.Tick("mailer", false);

  // Conditions ignored: every entry, as glossmith-cli check counts them; the
  // hidden item is still a built place.
  f.Model.SetConditionsIgnored(true);
  QCOMPARE(f.Originals(), ReachableTexts(f.Previews.Menus));
  QCOMPARE(f.Cell("Write &mail", TTextsModel::PlacesColumn), QStringLiteral("1"));
  QCOMPARE(f.Cell("Write &mail", TTextsModel::PlacesColumn, Qt::ToolTipRole),
           QStringLiteral("+ 1 hidden under the plugin ticks"));
}

void TextsModelTest::answersAndUndoChangeOnlyTheirRows() {
  TextsFixture f;
  QSignalSpy changed(&f.Model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&f.Model, &QAbstractItemModel::modelReset);
  // Answered by another spelling of the original: the table takes it for "Open".
  QVERIFY(f.Document.Answer("OPEN", TAnswer("\xD6"
                                            "ffnen")));
  QCOMPARE(f.State("Open"), QStringLiteral("translated"));
  QCOMPARE(ChangedRows(changed), (std::vector<std::pair<int, int>>{{2, 2}}));

  changed.clear();
  QVERIFY(f.Document.Answer("Open &link", TAnswer::Same()));
  QCOMPARE(f.State("Open &link"), QStringLiteral("same as original"));
  QCOMPARE(f.Cell("Open &link", TTextsModel::TranslationColumn), QStringLiteral("Open &link"));
  QCOMPARE(ChangedRows(changed), (std::vector<std::pair<int, int>>{{4, 4}}));

  changed.clear();
  f.Document.History()->undo();
  f.Document.History()->undo();
  QCOMPARE(f.State("Open &link"), QStringLiteral("untranslated"));
  QCOMPARE(f.State("Open"), QStringLiteral("untranslated"));
  QCOMPARE(ChangedRows(changed), (std::vector<std::pair<int, int>>{{4, 4}, {2, 2}}));
  f.Document.History()->redo();
  QCOMPARE(f.Cell("Open", TTextsModel::TranslationColumn), QStringLiteral("\u00D6ffnen"));
  QCOMPARE(reset.count(), 0);

  // A bulk change may touch any row: the list starts again.
  QVERIFY(f.Document.ApplyChanges(QStringLiteral("bulk"), {{"&File", "&Datei"}}));
  QCOMPARE(reset.count(), 1);
  QCOMPARE(f.State("&File"), QStringLiteral("translated"));
}

// The items show an answer given to another spelling of their original, or
// a later line a removal uncovered, only from the next refresh on; the rows
// show the table's answer at once and keep it through a reset.
void TextsModelTest::resetTrustsTheTableWhereItemsLagBehind() {
  TextsFixture f(
      {"Open=\xD6"
       "ffnen",
       "Open &link=A", "open &link=B"});
  QVERIFY(f.Document.Answer("OPEN", TAnswer("")));
  QVERIFY(f.Document.Answer("Open &link", TAnswer("")));
  f.Model.Reset();
  QCOMPARE(f.State("Open"), QStringLiteral("untranslated"));
  QCOMPARE(f.Cell("Open &link", TTextsModel::TranslationColumn), QStringLiteral("B"));
  QCOMPARE(f.State("Open &link"), QStringLiteral("translated"));
}

void TextsModelTest::filtersFollowAnswersRowByRow_data() {
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("answer");  // to "Open"
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QStringList>("after");
  const int all = static_cast<int>(TTextsFilter::All);
  const int untranslated = static_cast<int>(TTextsFilter::Untranslated);
  QTest::newRow("untranslated: an answered text goes")
      << untranslated << QString() << QStringLiteral("\u00D6ffnen")
      << QStringList{"&Open...", "Open", "&Recent", "Open &link"} << QStringList{"&Open...", "&Recent", "Open &link"};
  QTest::newRow("untranslated: same as original goes too")
      << untranslated << QString() << QString() << QStringList{"&Open...", "Open", "&Recent", "Open &link"}
      << QStringList{"&Open...", "&Recent", "Open &link"};
  QTest::newRow("text in originals, '&' and case ignored") << all << QStringLiteral("N &LI") << QStringLiteral("x")
                                                           << QStringList{"Open &link"} << QStringList{"Open &link"};
  QTest::newRow("text found in a translation as answered")
      << all << QStringLiteral("\u00F6ff") << QStringLiteral("\u00D6ffnen") << QStringList{} << QStringList{"Open"};
  QTest::newRow("both filters") << untranslated << QStringLiteral("open") << QStringLiteral("\u00D6ffnen")
                                << QStringList{"&Open...", "Open", "Open &link"}
                                << QStringList{"&Open...", "Open &link"};
}

void TextsModelTest::filtersFollowAnswersRowByRow() {
  QFETCH(int, filter);
  QFETCH(QString, text);
  QFETCH(QString, answer);
  QFETCH(QStringList, before);
  QFETCH(QStringList, after);
  const auto shown = [](const TextsFixture& f) {
    QStringList rows;
    for (const std::string& original : f.Originals()) rows.append(QString::fromLatin1(original));
    return rows;
  };
  TextsFixture f({"&File=&Datei"});
  f.Model.SetFilter(static_cast<TTextsFilter>(filter));
  f.Model.SetTextFilter(text);
  QCOMPARE(shown(f), before);
  QSignalSpy reset(&f.Model, &QAbstractItemModel::modelReset);
  f.Document.Answer("Open", answer.isEmpty() ? TAnswer::Same() : TAnswer(TypedToBytes(answer, 1252).Bytes));
  QCOMPARE(shown(f), after);
  // Undo brings the row back where it stood.
  f.Document.History()->undo();
  QCOMPARE(shown(f), before);
  QCOMPARE(reset.count(), 0);
}

void TextsModelTest::problemsMarkTheirTextsAsTheTableMatchesThem() {
  TextsFixture f({"&File=&Datei",
                  "open &LINK=Link \xF6"
                  "ffnen"});
  f.Model.SetFilter(TTextsFilter::WithProblems);
  QCOMPARE(f.Model.rowCount(), 0);
  const std::vector<std::string> lineOriginal = {"open &LINK"};  // a file-level problem names the line's spelling
  TMenuProblem menuProblem{kDuplicateAccessKey,  TMenuPath{"Main", "&Datei"}, "o",
                           {"&Open...", "Open"}, std::string(kGivenPlugins),  {}};
  TMenuProblem fileProblem{kInconsistentTranslation,   TMenuPath{}, "", {lineOriginal[0]},
                           std::string(kGivenPlugins), {}};
  f.Model.SetProblems(Shown({menuProblem, fileProblem}));
  QCOMPARE(f.Originals(), (Texts{"&Open...", "Open", "Open &link"}));
  QCOMPARE(f.State("Open"), QStringLiteral("has problems"));
  QVERIFY(!f.Model.data(f.Model.index(0, TTextsModel::StateColumn), Qt::DecorationRole).value<QIcon>().isNull());
  // Fixed: the rows leave the filter one by one.
  f.Model.SetProblems(Shown({fileProblem}));
  QCOMPARE(f.Originals(), (Texts{"Open &link"}));
  f.Model.SetFilter(TTextsFilter::All);
  QCOMPARE(f.State("Open"), QStringLiteral("untranslated"));
}

void TextsModelTest::unusedLinesAreRowsOfTheirOwn() {
  // "Write &mail" is used, if only under a plugin; "Old text" is not, and
  // its later spelling is hidden by it.
  TextsFixture f({"Write &mail=E-&Mail schreiben", "Old text=Alter Text", "old TEXT=hidden", "a remark"});
  f.Model.SetFilter(TTextsFilter::Unused);
  QCOMPARE(f.Originals(), (Texts{"Old text", "old TEXT"}));
  QCOMPARE(f.Cell("Old text", TTextsModel::PlacesColumn), QStringLiteral("0"));
  QCOMPARE(f.Cell("Old text", TTextsModel::TranslationColumn), QStringLiteral("Alter Text"));
  QCOMPARE(f.Cell("Old text", TTextsModel::PlacesColumn, Qt::ToolTipRole),
           QStringLiteral("No menu text uses this translation."));
  // Removing the first line uncovers the second: the table's answer shows.
  QSignalSpy changed(&f.Model, &QAbstractItemModel::dataChanged);
  f.Document.Answer("Old text", TAnswer(""));
  QCOMPARE(f.Cell("old TEXT", TTextsModel::TranslationColumn), QStringLiteral("hidden"));
  QCOMPARE(changed.count(), 2);
  f.Document.History()->undo();
  // Removed as Remove unused translations removes it: the later line is unused still.
  QVERIFY(f.Document.RemoveLines(QStringLiteral("remove"), {1}));
  QCOMPARE(f.Originals(), (Texts{"old TEXT"}));
  f.Model.SetFilter(TTextsFilter::All);
  QCOMPARE(f.Model.RowOf("Old text"), -1);
}

void TextsModelTest::codePageAndRefreshShowTheTableAnew() {
  TextsFixture f({"Open=\xC4\xE0\xF1"});  // bytes that differ between Windows-1252 and -1251
  QCOMPARE(f.Cell("Open", TTextsModel::TranslationColumn), QStringLiteral("\u00C4\u00E0\u00F1"));
  f.Document.SetCodePage(1251);
  f.Model.Reset();
  QCOMPARE(f.Cell("Open", TTextsModel::TranslationColumn), QStringLiteral("\u0414\u0430\u0441"));
  f.Document.SetCodePage(1252);

  // A refresh builds new items: the rows stay, their places are the new items'.
  f.Refresh();
  QCOMPARE(f.Originals(), (Texts{"&File", "&Open...", "Open", "&Recent", "Open &link"}));
  QCOMPARE(f.Model.FirstItemAt(f.Model.RowOf("Open")), ItemsInOrder(f.Previews.Roots())[2]);
  QCOMPARE(f.Cell("Open", TTextsModel::PlacesColumn), QStringLiteral("3"));
}

// As a load does it: the new model first, the previews of the old one until
// the refresh. The texts are numbered per model; the old items are listed by
// their texts meanwhile, and the new ones once built.
void TextsModelTest::aNewMenuModelIsListedOnceItsPreviewsAreBuilt() {
  PreviewFixture previews{kTextsMenus};
  TTranslationDocument document;
  document.StartNameless();
  auto menus = std::make_unique<TVPMenu>();
  LoadMenuText(kTextsMenus, *menus, previews.Engine);
  TTextsModel model{document, [&] { return TTextSources{menus.get(), previews.Roots()}; }};
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
  const auto refresh = [&] {
    RefreshPreviews(TPreviewContext{*menus, document.Table(), previews.Engine, previews.Images, previews.Hooks, {}},
                    &previews.Bar, previews.Popups);
    model.Reset();
  };
  refresh();
  const auto originals = [&model] {
    std::vector<std::string> texts;
    for (int row = 0; row < model.rowCount(); ++row) texts.push_back(model.OriginalAt(row));
    return texts;
  };
  QCOMPARE(originals(), (Texts{"&File", "&Open...", "Open", "&Recent", "Open &link"}));
  // The language file's problems name lines' originals, matched by the
  // table's rule against the model's texts.
  const std::vector<std::string> lineOriginals = {"open &LINK", "cu&T"};
  const auto fileProblem = [&](size_t line) {
    return TMenuProblem{kInconsistentTranslation, TMenuPath{}, "", {lineOriginals[line]}, "", {}};
  };
  const TSharedProblems shown =
      Shown({TMenuProblem{kTooLong, TMenuPath{"Main"}, "", {"Open"}, "", {}}, fileProblem(0)});
  model.SetProblems(shown);
  QVERIFY(model.HasProblemAt(model.RowOf("Open &link")));
  QVERIFY(model.HasProblemAt(model.RowOf("Open")));

  auto replaced = std::make_unique<TVPMenu>();
  LoadMenuText("Main {\n:&Edit\n}\n&Edit {\nOpen\nCu&t\n}\n", *replaced, previews.Engine);
  std::swap(menus, replaced);  // the old model stays alive while its items are shown
  model.MenusReplaced();
  model.Reset();
  QCOMPARE(originals(), (Texts{"&File", "&Open...", "Open", "&Recent", "Open &link"}));
  QCOMPARE(model.data(model.index(2, TTextsModel::PlacesColumn), Qt::DisplayRole).toString(), QStringLiteral("3"));

  refresh();
  replaced.reset();
  QCOMPARE(originals(), (Texts{"&Edit", "Open", "Cu&t"}));
  QCOMPARE(model.RowOf("Cu&t"), 2);
  QCOMPARE(model.RowOf("Open &link"), -1);
  // The same problems again: the texts are numbered anew for this model.
  model.SetProblems(shown);
  QCOMPARE(model.HasProblemAt(model.RowOf("Open")), true);
  QCOMPARE(model.HasProblemAt(model.RowOf("Cu&t")), false);
  QCOMPARE(model.HasProblemAt(model.RowOf("&Edit")), false);
  model.SetProblems(Shown({fileProblem(1)}));
  QVERIFY(model.HasProblemAt(model.RowOf("Cu&t")));
  QVERIFY(!model.HasProblemAt(model.RowOf("Open")));
}

QTEST_MAIN(TextsModelTest)
#include "texts_model_test.moc"
