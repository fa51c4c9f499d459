// The language file's checks as problems beside the menu checks: no menu, no
// item, texts that outlive the table's lines.
#include "checks/language_file_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/problem_sentences.h"
#include "definitions/menu_reader.h"
#include "definitions/plugin_engine.h"

namespace glossmith {
namespace {

struct TLoaded {
  TVPMenu Menus;
  TPluginEngine Engine;
  TTranslationTable Table;
};

void Load(TLoaded& loaded, std::string_view menuText, std::vector<std::string> lines) {
  LoadMenuText(menuText, loaded.Menus, loaded.Engine);
  loaded.Table.LoadLines(std::move(lines));
}

std::vector<std::string> TextsOf(const TMenuProblem& problem) { return {problem.Texts.begin(), problem.Texts.end()}; }

TEST(LanguageFileChecks, ReportBothChecksWithoutMenuOrItems) {
  TLoaded f;
  Load(f,
       "Main {\n:&File\n}\n"
       "&File {\n&Close tab = a\n%ifplugin mailer\nWrite &mail = b\n%endif\n}\n"
       "DocumentPopup {\nClose &tab = c\n!Nowhere\n}\n",
       {"&File=&Datei",
        "Close &tab=Reiter &schlie\xDF"
        "en",
        "&Close tab=Tab &schlie\xDF"
        "en",
        "Write &mail=E-&Mail schreiben",  // shown only with the plugin on: used all the same
        "Old text=Alter Text", "old TEXT=hidden by the line before", "a remark"});
  std::vector<TMenuProblem> problems = CheckLanguageFile(f.Menus, f.Table, kWesternCodePage, kAllPluginsOff);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].Check, kInconsistentTranslation);
  EXPECT_EQ(TextsOf(problems[0]), (std::vector<std::string>{"&Close tab", "Close &tab"}));
  EXPECT_EQ(problems[1].Check, kUnusedTranslation);
  EXPECT_EQ(TextsOf(problems[1]), (std::vector<std::string>{"Old text"}));
  EXPECT_EQ(TextsOf(problems[2]), (std::vector<std::string>{"old TEXT"}));
  for (const TMenuProblem& problem : problems) {
    EXPECT_TRUE(problem.Menu.empty());
    EXPECT_TRUE(problem.Refs.empty());
    EXPECT_EQ(problem.Plugins, kAllPluginsOff);
  }

  // A copy keeps its texts after the problems and the table it came from change.
  const TMenuProblem kept = problems[0];
  problems.clear();
  f.Table.ClearTranslations();
  EXPECT_EQ(TextsOf(kept), (std::vector<std::string>{"&Close tab", "Close &tab"}));
  EXPECT_EQ(EnglishText(ProblemSentence(kept, {}, kWesternCodePage)),
            "Language file: The same text is translated differently: \xE2\x80\x9C&Close tab\xE2\x80\x9D and "
            "\xE2\x80\x9C"
            "Close &tab\xE2\x80\x9D (&Close tab, Close &tab). Give them one translation.");
}

}  // namespace
}  // namespace glossmith
