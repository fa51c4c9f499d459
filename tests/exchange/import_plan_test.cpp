// Planning an import: which messages change which lines, which are refused,
// and applying the plan as table edits that can be taken back.
#include "exchange/import_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glossmith {
namespace {

// The line number is what refusals report as Line and OtherLine, so tests pick distinct values to
// tell which message was blamed. Obsolete is not set here and keeps its default.
TExchangeMessage Message(std::string original, std::string translation, int line, bool fuzzy = false) {
  TExchangeMessage message;
  message.Original = std::move(original);
  message.Translation = std::move(translation);
  message.Line = line;
  message.Fuzzy = fuzzy;
  return message;
}

// Lines are raw bytes in the given code page, not UTF-8, so the page is set before they are
// loaded.
TTranslationTable TableOf(std::vector<std::string> lines, int codePage) {
  TTranslationTable table;
  table.SetCodePage(codePage);
  table.LoadLines(std::move(lines));
  return table;
}

TImportOptions RemovingEmpty() {
  TImportOptions options;
  options.RemoveEmpty = true;
  return options;
}

TImportOptions TakingFuzzy() {
  TImportOptions options;
  options.Fuzzy = true;
  return options;
}

// The known originals are spelled in the bytes of the page, like table lines; they let a message
// name a text that has no line in the table yet.
TImportOptions InPage(int codePage, std::vector<std::string> knownOriginals) {
  TImportOptions options;
  options.CodePage = codePage;
  options.KnownOriginals = std::move(knownOriginals);
  return options;
}

// "original=translation", "-original" for a removal.
std::vector<std::string> Described(const TImportPlan& plan) {
  std::vector<std::string> changes;
  for (const TImportChange& change : plan.Changes) {
    // An absent translation means removal and prints as "-Close". A translation that is present
    // but empty would print as "Close=", so the two cannot be confused.
    changes.push_back(change.Translation ? change.Original + "=" + *change.Translation : "-" + change.Original);
  }
  return changes;
}

// "open" repeats "Open" in another letter case, and the earlier line is the one that counts.
// "Same" is translated as itself, and "New" is left out so that tests can add it.
const std::vector<std::string> kLines = {"# a note", "Open=Ouvrir", "open=shadowed", "Same=Same", "Close=Fermer"};

// A message is compared with the first line matching its original. "open" with "shadowed" equals
// the third line word for word, yet it is a change, since "Open=Ouvrir" is the line in force.
TEST(ImportPlan, ChangesOnlyWhatDiffers) {
  const struct {
    const char* what;
    std::vector<TExchangeMessage> messages;
    TImportOptions options;
    // Expected changes carry the message's spelling: "OPEN" for the line "Open" gives
    // "OPEN=Ouvre". When "New" and " new" agree, the first spelling is used and a single change
    // results.
    std::vector<std::string> changes;
  } cases[] = {
      {"as exported", {Message("Open", "Ouvrir", 1), Message("Same", "Same", 2), Message("New", "", 3)}, {}, {}},
      {"filled", {Message("New", "Neu", 1)}, {}, {"New=Neu"}},
      {"changed, named in other letter case", {Message("OPEN", "Ouvre", 1)}, {}, {"OPEN=Ouvre"}},
      {"same as original", {Message("Close", "Close", 1)}, {}, {"Close=Close"}},
      {"empty leaves the line", {Message("Close", "", 1)}, {}, {}},
      {"empty removes with --remove-empty",
       {Message("Close", "", 1), Message("New", "", 2)},
       RemovingEmpty(),
       {"-Close"}},
      {"fuzzy skipped", {Message("New", "Neu", 1, true)}, {}, {}},
      {"fuzzy taken with --fuzzy", {Message("New", "Neu", 1, true)}, TakingFuzzy(), {"New=Neu"}},
      {"obsolete ignored",
       {[] {
         // Obsolete has to be set by hand, as Message has no parameter for it. If the flag were
         // overlooked, the plan would hold "Gone=Weg".
         TExchangeMessage old = Message("Gone", "Weg", 1);
         old.Obsolete = true;
         return old;
       }()},
       {},
       {}},
      {"two spellings agreeing make one change",
       {Message("New", "Neu", 1), Message(" new", "Neu", 2)},
       {},
       {"New=Neu"}},
      {"the shadowed line is not the one compared", {Message("open", "shadowed", 1)}, {}, {"open=shadowed"}},
      {"exactly 255 characters", {Message("New", std::string(255, 'x'), 1)}, {}, {"New=" + std::string(255, 'x')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is a temporary that is gone after this statement, so a plan must own its texts and
    // not refer into the table.
    const TImportPlan plan = PlanImport(TableOf(kLines, kWesternCodePage), c.messages, c.options);
    EXPECT_TRUE(plan.Refusals.empty());
    EXPECT_EQ(Described(plan), c.changes);
  }
}

// The length limit is tested from both sides: 255 characters pass in the test above, 256 are
// refused here. An original holding '=' is refused because a line "a=b=x" would not show where the
// original ends.
TEST(ImportPlan, RefusesWhatTheTranslateBoxRefuses) {
  const struct {
    const char* what;
    TExchangeMessage message;
    TImportFault fault;
    // Names the first character the page lacks, for the two unwritable faults; the other faults
    // leave it 0. In the rows below, literals are split after an escape such as \x01 because a
    // following "b" would be read as another hex digit.
    char32_t character;
  } cases[] = {
      {"Cyrillic in windows-1252", Message("New", "\xD0\x9D\xD0\xBE\xD0\xB2", 7), TImportFault::Unwritable, U'\u041D'},
      {"line break", Message("New", "a\nb", 7), TImportFault::LineBreak, 0},
      {"control character",
       Message("New",
               "a\x01"
               "b",
               7),
       TImportFault::ControlCharacter, 0},
      {"C1 control",
       Message("New",
               "a\xC2\x85"
               "b",
               7),
       TImportFault::ControlCharacter, 0},
      {"leading blank", Message("New", " Neu", 7), TImportFault::OuterBlank, 0},
      {"trailing blank", Message("New", "Neu ", 7), TImportFault::OuterBlank, 0},
      {"256 characters", Message("New", std::string(256, 'x'), 7), TImportFault::TooLong, 0},
      {"original the page lacks", Message("\xD0\x9D", "x", 7), TImportFault::OriginalUnwritable, U'\u041D'},
      {"original holding '='", Message("a=b", "x", 7), TImportFault::OriginalNotStorable, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TImportPlan plan =
        PlanImport(TableOf(kLines, kWesternCodePage), {Message("Open", "Ouvre", 3), c.message}, {});
    // Stops the test here if the count is wrong, since the checks below index the first refusal.
    ASSERT_EQ(plan.Refusals.size(), 1u);
    EXPECT_EQ(plan.Refusals[0].Fault, c.fault);
    EXPECT_EQ(plan.Refusals[0].Character, c.character);
    EXPECT_EQ(plan.Refusals[0].Line, 7);
    EXPECT_EQ(plan.Refusals[0].Original, c.message.Original);
  }
}

// Both spellings name one line, so differing translations cannot both apply. The later message is
// refused, and OtherLine points back to the earlier one.
TEST(ImportPlan, TwoMessagesForOneOriginalMustAgree) {
  const std::vector<TExchangeMessage> messages = {Message("Open", "Ouvrir", 4), Message("OPEN", "Ouvre", 9)};
  const TImportPlan plan = PlanImport(TableOf(kLines, kWesternCodePage), messages, {});
  ASSERT_EQ(plan.Refusals.size(), 1u);
  EXPECT_EQ(plan.Refusals[0].Fault, TImportFault::Conflict);
  EXPECT_EQ(plan.Refusals[0].Line, 9);
  EXPECT_EQ(plan.Refusals[0].OtherLine, 4);
}

// Converted to the language file's page; an original is found by the way it
// shows, so bytes the page leaves undefined still name their line.
TEST(ImportPlan, ConvertsToTheCodePage) {
  // Messages are UTF-8, while lines, known originals and changes are bytes of the page: in the
  // windows-1251 row, \xD0\xAF in the message becomes \xDF in the change.
  const struct {
    const char* what;
    int codePage;
    std::vector<std::string> lines;
    TExchangeMessage message;
    // Byte \x81 is undefined in windows-1252 and shows as U+FFFD, which is \xEF\xBF\xBD in the
    // message. Only a match against a known original or a table line can lead back to "A\x81".
    std::vector<std::string> known;
    // Empty in the last row: "x\x81" shows just as the message has it, so the line counts as
    // unchanged and keeps its byte.
    std::vector<std::string> changes;
  } cases[] = {
      {"windows-1251",
       1251,
       {"\xD4\xE0\xE9\xEB=x"},
       Message("\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", "\xD0\xAF", 1),
       {},
       {"\xD4\xE0\xE9\xEB=\xDF"}},
      {"shift_jis",
       932,
       {},
       Message("File", "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB", 1),
       {},
       {"File=\x83t\x83@\x83"
        "C\x83\x8B"}},
      {"utf-8", kUtf8CodePage, {}, Message("File", "\xD0\xA4", 1), {}, {"File=\xD0\xA4"}},
      {"an undefined byte in the menus", 1252, {}, Message("A\xEF\xBF\xBD", "B", 1), {"A\x81"}, {"A\x81=B"}},
      {"an undefined byte in the table", 1252, {"A\x81=x"}, Message("A\xEF\xBF\xBD", "B", 1), {}, {"A\x81=B"}},
      {"a translation unchanged as shown keeps its bytes", 1252, {"A=x\x81"}, Message("A", "x\xEF\xBF\xBD", 1), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TImportPlan plan = PlanImport(TableOf(c.lines, c.codePage), {c.message}, InPage(c.codePage, c.known));
    EXPECT_TRUE(plan.Refusals.empty());
    EXPECT_EQ(Described(plan), c.changes);
  }
}

TEST(ImportPlan, AppliedAsEditsThatTakeBack) {
  TTranslationTable table = TableOf(kLines, kWesternCodePage);
  const std::vector<TExchangeMessage> messages = {Message("New", "Neu", 1), Message("Close", "Schliessen", 2),
                                                  Message("Same", "", 3)};
  // Needs RemoveEmpty, otherwise the empty message for "Same" would leave its line alone and yield
  // no edit.
  const TImportPlan plan = PlanImport(table, messages, RemovingEmpty());
  const std::vector<TTableEdit> edits = ApplyImport(table, plan);
  EXPECT_EQ(table.Translations().Lines(),
            (std::vector<std::string>{"# a note", "Open=Ouvrir", "open=shadowed", "Close=Schliessen", "New=Neu"}));
  ASSERT_EQ(edits.size(), 3u);
  // Each index holds for the moment of its edit: "New" is appended at 5, "Close" is replaced at 4,
  // "Same" is removed from 3. After that removal, "Close" and "New" stand at 3 and 4.
  EXPECT_EQ(edits[0].Index, 5);
  EXPECT_EQ(edits[1].Index, 4);
  EXPECT_EQ(edits[2].Index, 3);
  EXPECT_TRUE(table.Modified());
  // Edits must be taken back last to first. Putting "Same" back at 3 moves the others to 4 and 5,
  // where the earlier edits expect them; in forward order, index 5 would lie beyond the five
  // remaining lines.
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) table.RevertEdit(*edit);
  EXPECT_EQ(table.Translations().Lines(), kLines);
}

}  // namespace
}  // namespace glossmith
