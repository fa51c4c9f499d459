// glossmith-cli update and export --previous on the demo menus and their
// next release (five captions reworded, five entries added, three removed),
// with gettext's msgmerge as a second opinion on what pairs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"
#include "exchange/po_file.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using test::ReadBytes;
using test::RunCli;
using test::TFileSandbox;
using test::WriteBytes;

const std::string kSource = GLOSSMITH_SOURCE_DIR;

bool HaveGettext() { return std::system("msgmerge --version >/dev/null 2>&1") == 0; }

// Each fuzzy message's original with its previous one, read back from a PO file.
std::map<std::string, std::string> PreviousOfFuzzy(const std::string& po) {
  std::map<std::string, std::string> previous;
  const std::string marker = "#| msgid \"";
  for (size_t at = po.find(marker); at != std::string::npos; at = po.find(marker, at + 1)) {
    const size_t start = at + marker.size();
    const std::string before = po.substr(start, po.find("\"\n", start) - start);
    const size_t id = po.find("msgid \"", start) + 7;
    previous[po.substr(id, po.find("\"\n", id) - id)] = before;
  }
  return previous;
}

// The files are copied into the sandbox: its names are the system's own
// (a path of the source folder is no Windows path).
class UpdateCommand : public ::testing::Test {
 protected:
  UpdateCommand() {
    WriteBytes(oldMenus_, ReadBytes(kSource + "/examples/menus.cfg"));
    WriteBytes(newMenus_, ReadBytes(kSource + "/tests/cli/data/next_release_menus.cfg"));
    WriteBytes(language_, ReadBytes(kSource + "/examples/language.cfg"));
  }

  std::string Path(const char* name) const { return sandbox_.Path(name); }

  std::string Export(const std::string& menus, const std::string& language, const std::string& format,
                     const std::vector<std::string>& more = {}) const {
    const std::string out = Path(format == "po" ? "exported.po" : "exported.xlf");
    std::vector<std::string> words = {"export", menus, language, "--format", format, "-o", out};
    words.insert(words.end(), more.begin(), more.end());
    const test::CliRun run = RunCli(words);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadBytes(out);
  }

  TFileSandbox sandbox_;
  const std::string oldMenus_ = sandbox_.Path("menus.cfg");
  const std::string newMenus_ = sandbox_.Path("next.cfg");
  const std::string language_ = sandbox_.Path("examples-language.cfg");
};

TEST_F(UpdateCommand, TellsWhatTheNextReleaseChanged) {
  const test::CliRun run = RunCli({"update", oldMenus_, newMenus_, language_, "--json"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(
      run.out,
      "{\"new\": [\"Open &recent file...\", \"&Import settings...\", \"&Replace...\", \"&Reading mode\", "
      "\"Show &tabs bar\"], "
      "\"changed\": ["
      "{\"text\": \"&New browser window\", \"previous\": \"&New window\", \"translation\": \"&Neues Fenster\"}, "
      "{\"text\": \"&Open file...\", \"previous\": \"&Open...\", \"translation\": \"\\u00d6&ffnen...\"}, "
      "{\"text\": \"Save page &as...\", \"previous\": \"Save &as...\", \"translation\": \"Speichern &unter...\"}, "
      "{\"text\": \"&Find in page...\", \"previous\": \"&Find...\", \"translation\": \"&Suchen...\"}, "
      "{\"text\": \"Page so&urce\", \"previous\": \"Page &source\", \"translation\": \"Seiten&quelltext\"}], "
      "\"gone\": [\"&New window\", \"&Open...\", \"Save &as...\", \"Print pre&view\", \"&Work offline\", "
      "\"&Find...\", \"Page &source\", \"Full screen\"], "
      "\"unchanged\": 129}\n");
  const test::CliRun text = RunCli({"update", oldMenus_, newMenus_, language_});
  EXPECT_NE(text.out.find("changed: &Open... \u2192 &Open file...  (\xC3\x96&ffnen...)\n"), std::string::npos);
  EXPECT_NE(text.out.find("\n5 new, 5 changed, 8 gone, 129 unchanged\n"), std::string::npos) << text.out;
}

// unchanged counts as check counts texts; nothing new or changed is nothing
// to report.
TEST_F(UpdateCommand, ExitCodesAsCheckHasThem) {
  const test::CliRun same = RunCli({"update", oldMenus_, oldMenus_, Path("missing.cfg"), "--json"});
  EXPECT_EQ(same.exitCode, 0);
  const test::CliRun check = RunCli({"check", oldMenus_, Path("missing.cfg"), "--json"});
  const std::string texts = check.out.substr(10, check.out.find(',') - 10);
  EXPECT_EQ(same.out, "{\"new\": [], \"changed\": [], \"gone\": [], \"unchanged\": " + texts + "}\n");
  // Without a language file every changed text stays changed, with nothing to carry.
  const test::CliRun empty = RunCli({"update", oldMenus_, newMenus_, Path("missing.cfg"), "--json"});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.out.find("{\"text\": \"&Open file...\", \"previous\": \"&Open...\", \"translation\": \"\"}"),
            std::string::npos);
  EXPECT_EQ(RunCli({"update", Path("missing.cfg"), newMenus_, language_}).exitCode, 2);
  EXPECT_EQ(RunCli({"update", oldMenus_, newMenus_}).exitCode, 2);
  EXPECT_EQ(RunCli({"update", oldMenus_, newMenus_, language_, "--encoding", "nonsense"}).exitCode, 2);
  EXPECT_EQ(RunCli({"export", newMenus_, language_, "--format", "po", "--previous", Path("missing.cfg")}).exitCode, 2);
}

// export --previous says what update says: each changed text fuzzy, with its
// previous original and translation; gettext accepts the file, and import
// takes those translations only with --fuzzy.
TEST_F(UpdateCommand, ExportWritesChangedTextsAsMsgmergeDoes) {
  const std::string po = Export(newMenus_, language_, "po", {"--previous", oldMenus_});
  EXPECT_EQ(PreviousOfFuzzy(po), (std::map<std::string, std::string>{{"&New browser window", "&New window"},
                                                                     {"&Open file...", "&Open..."},
                                                                     {"Save page &as...", "Save &as..."},
                                                                     {"&Find in page...", "&Find..."},
                                                                     {"Page so&urce", "Page &source"}}));
  EXPECT_NE(po.find("#, fuzzy\n#| msgid \"&Open...\"\nmsgid \"&Open file...\"\nmsgstr \"\xC3\x96&ffnen...\"\n"),
            std::string::npos);
  EXPECT_NE(po.find("msgid \"&Replace...\"\nmsgstr \"\"\n"), std::string::npos);
  if (HaveGettext()) {
    EXPECT_EQ(std::system(("msgfmt --check -o /dev/null " + Path("exported.po") + " 2>/dev/null").c_str()), 0);
  }
  const std::string language = Path("language.cfg");
  WriteBytes(language, ReadBytes(language_));
  const test::CliRun plain = RunCli({"import", newMenus_, language, Path("exported.po"), "--dry-run"});
  EXPECT_EQ(plain.out.find("&Open file..."), std::string::npos) << plain.out;
  const test::CliRun fuzzy = RunCli({"import", newMenus_, language, Path("exported.po"), "--fuzzy"});
  EXPECT_EQ(fuzzy.exitCode, 0) << fuzzy.err;
  EXPECT_NE(RunCli({"update", oldMenus_, newMenus_, language, "--json"}).out.find("\"changed\": [], "),
            std::string::npos);
}

#ifdef GLOSSMITH_XLIFF
TEST_F(UpdateCommand, XliffMarksChangedTextsForReview) {
  const std::string xliff = Export(newMenus_, language_, "xliff", {"--previous", oldMenus_});
  const size_t unit = xliff.find("<source>&amp;Open file...</source>");
  ASSERT_NE(unit, std::string::npos);
  const std::string rest = xliff.substr(unit, xliff.find("</trans-unit>", unit) - unit);
  EXPECT_NE(rest.find("<target state=\"needs-review-translation\">\xC3\x96&amp;ffnen...</target>"), std::string::npos)
      << rest;
  EXPECT_NE(rest.find("<note from=\"previous\">&amp;Open...</note>"), std::string::npos) << rest;
}
#endif

// msgmerge pairs by likeness of strings alone; where it pairs a text we
// changed, it names the same predecessor, but for the one it takes from
// another command's caption.
TEST_F(UpdateCommand, MsgmergeAgreesWhereItPairsTheSameCommand) {
  if (!HaveGettext()) GTEST_SKIP() << "gettext's msgmerge is not installed";
  const std::string empty = Path("empty.cfg");
  WriteBytes(empty, "");
  WriteBytes(Path("old.po"), Export(oldMenus_, language_, "po"));
  WriteBytes(Path("new.pot"), Export(newMenus_, empty, "po"));
  ASSERT_EQ(
      std::system(
          ("msgmerge -q --previous -o " + Path("merged.po") + " " + Path("old.po") + " " + Path("new.pot")).c_str()),
      0);
  const std::map<std::string, std::string> theirs = PreviousOfFuzzy(ReadBytes(Path("merged.po")));
  const std::map<std::string, std::string> ours =
      PreviousOfFuzzy(Export(newMenus_, language_, "po", {"--previous", oldMenus_}));
  int agreed = 0;
  for (const auto& [text, previous] : ours) {
    const auto their = theirs.find(text);
    if (their == theirs.end()) continue;
    if (text == "Save page &as...") {
      EXPECT_EQ(their->second, "Sa&ve image as...");  // the image's command, not the page's
      continue;
    }
    EXPECT_EQ(their->second, previous) << text;
    ++agreed;
  }
  EXPECT_EQ(agreed, 4);
}

}  // namespace
}  // namespace glossmith
