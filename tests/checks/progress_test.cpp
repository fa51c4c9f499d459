// The translation progress: the count glossmith-cli check prints and the
// window's running count with its per-context-menu figures.
#include "checks/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/menu_reader.h"
#include "definitions/reachable_texts.h"

namespace glossmith {
namespace {

using Texts = std::vector<std::string>;

TTranslationTable TableOf(const Texts& lines) {
  TTranslationTable table;
  table.LoadLines(lines);
  return table;
}

TEST(CountProgress, CountsAsCheckDoes) {
  struct Case {
    const char* what;
    Texts texts;
    Texts lines;
    size_t translated;
    Texts untranslated;
    size_t percent;
  };
  const Case cases[] = {
      {"nothing to translate is all done", {}, {"A=a"}, 0, {}, 100},
      {"two of three rounds down", {"A", "B", "C"}, {"A=a", "C=c"}, 2, {"B"}, 66},
      {"letter case and outer blanks ignored, an empty translation is none",
       {"Open", "Tools", "Close"},
       {" open = Ouvrir", "Tools=", "CLOSE=Fermer"},
       2,
       {"Tools"},
       66},
      {"untranslated texts keep their order", {"Z", "A", "M"}, {}, 0, {"Z", "A", "M"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TProgress progress = CountProgress(c.texts, TableOf(c.lines));
    EXPECT_EQ(progress.Texts, c.texts.size());
    EXPECT_EQ(progress.Translated, c.translated);
    EXPECT_EQ(progress.Untranslated, c.untranslated);
    EXPECT_EQ(progress.Percent, c.percent);
  }
}

TEST(CountProgress, PercentIsRoundedDown) {
  EXPECT_EQ(PercentTranslated(0, 0), 100u);
  EXPECT_EQ(PercentTranslated(199, 200), 99u);
  EXPECT_EQ(PercentTranslated(200, 200), 100u);
  EXPECT_EQ(PercentTranslated(1, 3), 33u);
}

// Main reaches File (a submenu), Open, Close and a plugin item only one
// plugin shows; LinkPopup and ImageLinkPopup share an include; TextPopup
// shows Open twice; FrameLinkPopup includes LinkPopup whole.
const char* const kMenus =
    "Main {\n:File\n%ifplugin notes\nnotes(add, Add note)\n%endif\n}\n"
    "File {\nOpen\nClose\n}\n"
    "Shared {\nCopy link\nOpen\n}\n"
    "LinkPopup {\n!Shared\nSave link\n}\n"
    "ImageLinkPopup {\n!Shared\n:Image\n}\n"
    "Image {\nCopy image\n}\n"
    "TextPopup {\nOpen\n-\nOpen\n}\n"
    "FrameLinkPopup {\n!LinkPopup\n}\n"
    "Unlisted {\nNever shown\n}\n";

struct Counts {
  size_t translated;
  size_t link, imageLink, text, frameLink;
};

void ExpectCounts(const TProgressCounter& counter, const Counts& expected) {
  EXPECT_EQ(counter.Translated(), expected.translated);
  EXPECT_EQ(counter.LeftIn("LinkPopup"), expected.link);
  EXPECT_EQ(counter.LeftIn("ImageLinkPopup"), expected.imageLink);
  EXPECT_EQ(counter.LeftIn("TextPopup"), expected.text);
  EXPECT_EQ(counter.LeftIn("FrameLinkPopup"), expected.frameLink);
  EXPECT_EQ(counter.LeftIn("DocumentPopup"), 0u);  // not in the file
  EXPECT_EQ(counter.LeftIn("Main"), 0u);           // not a context menu
}

// Each kind of change, applied one after the other, recounted as the window
// does after every answer; check's count must agree at every step.
TEST(ProgressCounter, FollowsEveryKindOfChange) {
  TVPMenu menus;
  TPluginEngine engine;
  LoadMenuText(kMenus, menus, engine);
  TTranslationTable table;
  TProgressCounter counter;
  counter.SetMenus(menus, table);
  // File, Add note, Open, Close, Copy link, Save link, Image, Copy image.
  ASSERT_EQ(counter.Texts(), 8u);
  ExpectCounts(counter, {0, 3, 4, 1, 3});

  struct Step {
    const char* what;
    void (*change)(TTranslationTable&);
    Counts expected;
  };
  const Step steps[] = {
      {"set", [](TTranslationTable& t) { t.SetTranslation("Open", "\326ffnen"); }, {1, 2, 3, 0, 2}},
      {"change", [](TTranslationTable& t) { t.SetTranslation("Open", "Auf"); }, {1, 2, 3, 0, 2}},
      {"set through another letter case",
       [](TTranslationTable& t) { t.SetTranslation("COPY LINK", "Kopieren"); },
       {2, 1, 2, 0, 1}},
      {"a hidden plugin item counts",
       [](TTranslationTable& t) { t.SetTranslation("Add note", "Notiz"); },
       {3, 1, 2, 0, 1}},
      {"remove", [](TTranslationTable& t) { t.DeleteTranslation("Open"); }, {2, 2, 3, 1, 2}},
      {"an empty answer removes", [](TTranslationTable& t) { t.SetTranslation("Copy link", ""); }, {1, 3, 4, 1, 3}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(table);
    counter.Recount(table);
    ExpectCounts(counter, step.expected);
    const TProgress check = CountProgress(ReachableTexts(menus), table);
    EXPECT_EQ(check.Texts, counter.Texts());
    EXPECT_EQ(check.Translated, counter.Translated());
    EXPECT_EQ(check.Percent, counter.Percent());
  }
}

// Loading another menu file replaces the texts and counts them at once.
TEST(ProgressCounter, NewMenusAreCountedAtOnce) {
  TVPMenu menus;
  TPluginEngine engine;
  LoadMenuText(kMenus, menus, engine);
  const TTranslationTable table = TableOf({"Open=Auf", "Other=Anders"});
  TProgressCounter counter;
  counter.SetMenus(menus, table);
  ExpectCounts(counter, {1, 2, 3, 0, 2});
  EXPECT_EQ(counter.Percent(), 12u);

  TVPMenu other;
  LoadMenuText("Main {\nOther\n}\nLinkPopup {\nMore\n}\n", other, engine);
  counter.SetMenus(other, table);
  EXPECT_EQ(counter.Texts(), 2u);
  EXPECT_EQ(counter.Translated(), 1u);
  EXPECT_EQ(counter.LeftIn("LinkPopup"), 1u);
  EXPECT_EQ(counter.LeftIn("TextPopup"), 0u);
}

}  // namespace
}  // namespace glossmith
