// The menu checks over built previews: the fixture files hold one case of
// every check, including a collision that only the spliced-in include shows
// and one that only a plugin shows.
#include "preview/menu_check_levels.h"

#include <QtTest>
#include <algorithm>
#include <memory>

#include "platform/files.h"
#include "preview/problem_tips.h"
#include "tests/support/preview_fixture.h"
#include "tests/support/shown_tool_tip.h"

using namespace glossmith;

namespace {

using Texts = std::vector<std::string>;

std::string DataFile(const char* name) { return std::string(GLOSSMITH_SOURCE_DIR) + "/tests/preview/data/" + name; }

struct CheckedFixture : PreviewFixture {
  CheckedFixture() : PreviewFixture(ReadFileBytes(DataFile("checks-menus.cfg"))) {
    Table.LoadTranslations(DataFile("checks-language.cfg"));
    Table.NormalizeTranslations();
    Refresh();
  }
};

// "check | menu path | key | texts | plugins", one line per problem.
Texts Lines(const TCheckReport& report) {
  Texts lines;
  for (const TMenuProblem& problem : report.Problems) {
    std::string line = std::string(problem.Check) + " |";
    for (const std::string& caption : problem.Menu) line += " " + caption;
    line += " | " + problem.Key + " |";
    for (const std::string_view text : problem.Texts) line.append(" ").append(text).append(";");
    lines.push_back(line + " | " + problem.Plugins);
  }
  return lines;
}

// One text, so that a failure prints both sides whole.
QString Joined(const Texts& lines) {
  QString joined;
  for (const std::string& line : lines) joined += QString::fromLatin1(line) + QLatin1Char('\n');
  return joined;
}

const TMenuProblem* Find(const TCheckReport& report, std::string_view check, const std::string& text) {
  for (const TMenuProblem& problem : report.Problems) {
    if (problem.Check == check && std::count(problem.Texts.begin(), problem.Texts.end(), text)) return &problem;
  }
  return nullptr;
}

}  // namespace

class MenuCheckLevelsTest : public QObject {
  Q_OBJECT
 private slots:
  void findsOneCaseOfEveryCheck();
  void levelsHoldOnlyWhatIsDisplayed();
  void givenPluginsAreCheckedAsTheyStand();
  void anAnswerThatFixesACollisionRemovesIt();
  void problemsShowInTooltips();
  void treesCheckedApartGiveTheReportOfOneWalk();
};

void MenuCheckLevelsTest::findsOneCaseOfEveryCheck() {
  CheckedFixture f;
  f.Engine.Plugins.SetValue("clipper", "on");  // restored after the two runs
  const TCheckReport report = CheckAllOffAndAllOn(f.Roots(), f.Menus, f.Engine, 1252);
  const Texts expected = {
      "duplicate-access-key | Main &File | p | &Print; &Print setup; | all off",
      "duplicate-shortcut | Main | Ctrl+O | &Open...; Open &recent; | all off",
      "lost-access-key | Main |  | &Help; | all off",
      "ellipsis | Main &Edit |  | &Find...; | all off",
      "extra-access-key | Main &Edit |  | &View; | all off",
      "bad-access-key | Main Hilfe |  | Close; | all off",
      "bad-access-key | Main Hilfe |  | &Window; | all off",
      "ellipsis | Main Hilfe |  | Reload; | all off",
      "too-long | Main Hilfe |  | Long text; | all off",
      "undefined-menu | Main |  | Missing menu; | all off",
      "undefined-menu | &File |  | Nowhere; | all off",
      "duplicate-access-key | Main &Edit | c | &Clip; &Copy; | all on",
  };

  QCOMPARE(Joined(Lines(report)), Joined(expected));
  QCOMPARE(f.Engine.Plugins.Value("clipper"), std::string("on"));
  for (TPreviewItem* item : ItemsOf(f.Bar.actions()[1]->menu())) {
    if (item->Tag->Text == "&Copy") QVERIFY(item->Visible());
    if (item->Tag->Text.find("&Clip") != std::string::npos) QVERIFY(item->Visible());
  }
  // Each text once, naming every item that shows it: Reload stands in a
  // submenu of the menu bar and in a context menu.
  QCOMPARE(Find(report, kEllipsis, "Reload")->Refs.size(), size_t{2});
  QCOMPARE(report.Levels, 2 * 5);
}

void MenuCheckLevelsTest::levelsHoldOnlyWhatIsDisplayed() {
  CheckedFixture f;
  const std::vector<TMenuLevel> levels = CollectLevels(f.Roots());
  Texts paths;
  for (const TMenuLevel& level : levels) {
    std::string path;
    for (const std::string& caption : level.Path) path += "/" + caption;
    paths.push_back(path + " " + std::to_string(level.Tree) + " " + std::to_string(level.Items.size()));
  }
  // "Missing menu" has no items, so it opens no level, nor do the context
  // menus without a definition; the separator and the plugin's hidden item
  // are left out.
  QCOMPARE(paths.front(), std::string("/Main 0 4"));
  QCOMPARE(paths[1], std::string("/Main/&File 0 5"));
  QCOMPARE(paths[2], std::string("/Main/&Edit 0 5"));
  QCOMPARE(paths[3], std::string("/Main/Hilfe 0 6"));  // the path shows captions
  QCOMPARE(paths[4], std::string("/DocumentPopup 1 2"));
  QCOMPARE(levels.size(), size_t{5});
  const TCheckedItem& open = levels[1].Items[0];
  QCOMPARE(open.Caption, std::string("\xD6&ffnen\x85"));
  QVERIFY(open.Translated);
  QCOMPARE(open.ShortCut, std::string("Ctrl+O"));
  QCOMPARE(static_cast<const TPreviewItem*>(open.Ref)->Tag->Text, std::string("&Open..."));
}

void MenuCheckLevelsTest::givenPluginsAreCheckedAsTheyStand() {
  CheckedFixture f;
  f.Engine.Plugins.SetValue("clipper", "on");
  UpdateVisibility(f.Engine, &f.Bar);
  const TCheckReport report = CheckPreviews(f.Roots(), f.Menus, 1252);
  const TMenuProblem* clip = Find(report, kDuplicateAccessKey, "&Clip");
  QVERIFY(clip);
  QCOMPARE(clip->Plugins, std::string(kGivenPlugins));
  QVERIFY(Find(report, kDuplicateAccessKey, "&Print setup"));
}

void MenuCheckLevelsTest::anAnswerThatFixesACollisionRemovesIt() {
  CheckedFixture f;
  QVERIFY(Find(CheckPreviews(f.Roots(), f.Menus, 1252), kDuplicateAccessKey, "&Print"));
  f.Answer("&Print setup", "Seite ein&richten");
  QVERIFY(!Find(CheckPreviews(f.Roots(), f.Menus, 1252), kDuplicateAccessKey, "&Print"));
}

void MenuCheckLevelsTest::problemsShowInTooltips() {
  CheckedFixture f;
  TProblemTips tips;
  f.Hooks.ShowTipsFrom(&tips);
  const TCheckReport report = CheckPreviews(f.Roots(), f.Menus, 1252);
  tips.Show(std::make_shared<const std::vector<TMenuProblem>>(report.Problems), 1252);
  QMenu* file = f.Bar.actions()[0]->menu();
  const std::vector<TPreviewItem*> items = ItemsOf(file);
  const QString collision(
      "\u201CFile\u201D menu: \u201C&Print\u201D and \u201C&Print setup\u201D both use the access key P (&Print, "
      "&Print setup). Give one of them another key.");
  QCOMPARE(ShownToolTip(items[1]), collision);
  QCOMPARE(FirstItemOf(*Find(report, kDuplicateAccessKey, "&Print")), items[1]);

  // An item named by two problems shows both, in the problems' order.
  TMenuProblem other = *Find(report, kDuplicateAccessKey, "&Print");
  other.Check = kEllipsis;
  tips.Show(std::make_shared<const std::vector<TMenuProblem>>(
                std::vector<TMenuProblem>{*Find(report, kDuplicateAccessKey, "&Print"), other}),
            1252);
  const QString both = ShownToolTip(items[1]);
  QVERIFY2(both.startsWith(collision + "\n\u201CFile\u201D menu: \u201C&Print\u201D ends with an ellipsis"),
           qPrintable(both));

  // Fixed problems leave no tooltip behind.
  tips.Show({}, 1252);
  QCOMPARE(ShownToolTip(items[1]), QString());
}

// The examples: thirteen trees, texts shown in several of them, faults seen
// first in a later tree, under both plugin states.
void MenuCheckLevelsTest::treesCheckedApartGiveTheReportOfOneWalk() {
  const std::string examples = std::string(GLOSSMITH_SOURCE_DIR) + "/examples/";
  PreviewFixture f(ReadFileBytes(examples + "menus.cfg"));
  f.Table.LoadTranslations(examples + "language.cfg");
  f.Table.NormalizeTranslations();
  for (const bool on : {false, true}) {
    for (int i = 0; i < f.Engine.Plugins.Count(); ++i) f.Engine.SetPluginEnabled(f.Engine.Plugins.Names(i), on);
    f.Refresh();
    const TCheckReport apart = CheckPreviews(f.Roots(), f.Menus, 1252);
    const TCheckReport whole = CheckMenus(CollectLevels(f.Roots()), f.Menus, 1252, kGivenPlugins);
    QVERIFY(apart.Problems.size() > 10);
    QCOMPARE(Joined(Lines(apart)), Joined(Lines(whole)));
    for (size_t i = 0; i < whole.Problems.size(); ++i) QVERIFY(apart.Problems[i].Refs == whole.Problems[i].Refs);
    QCOMPARE(apart.Levels, whole.Levels);
    QCOMPARE(apart.Items, whole.Items);
  }
}

QTEST_MAIN(MenuCheckLevelsTest)
#include "menu_check_levels_test.moc"
