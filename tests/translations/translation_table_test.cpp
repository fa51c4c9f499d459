/*
 * Pins how TTranslationTable looks up, edits, normalises, loads and saves translations. Lookups,
 * edits and files run from tables of cases, and the `what` text of a case goes into SCOPED_TRACE
 * so that a failure names its row. The other tests run short sequences in which a check depends on
 * the calls before it, as with the modified flag. Files live in a TFileSandbox and are written and
 * compared as raw bytes, so line breaks and bytes from 0x80 count exactly.
 */
#include "translations/translation_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

using Lines = std::vector<std::string>;
using test::ReadBytes;
using test::TFileSandbox;
using test::WriteBytes;

// Goes through LoadLines instead of SetTranslation, so a table can start with lines in any shape
// (notes, blank lines, duplicates, untidy blanks) and still count as unmodified.
TTranslationTable TableOf(Lines lines) {
  TTranslationTable table;
  table.LoadLines(std::move(lines));
  return table;
}

// --- Lookups -------------------------------------------------------------

struct LookupCase {
  const char* what;
  Lines lines;
  // Handed to GetTranslation exactly as written, with its blanks and letter case.
  std::string asked;
  std::string expected;
};

// An empty `expected` stands for two results that GetTranslation does not tell apart: no line
// matched, or the matching line has an empty translation. With "Open=" before "Open=later" the
// answer is "" because the first line matches and ends the search.
const LookupCase kLookups[] = {
    {"letter case is ignored", {"Open=Ouvrir"}, "oPEN", "Ouvrir"},
    {"the first of two matching lines wins", {"note", "open=Premier", "OPEN=Second"}, "Open", "Premier"},
    {"a line without '=' is never found", {"Open"}, "Open", ""},
    {"later '=' belong to the translation", {"a=b=c"}, "a", "b=c"},
    {"an original holding '=' is never found", {"a=b=c"}, "a=b", ""},
    {"the empty original finds the first line starting with '='", {"x", "=first", "=second"}, "", "first"},
    {"an empty translation shadows later lines", {"Open=", "Open=later"}, "Open", ""},
    {"blanks around the asked original are ignored", {"Open=Ouvrir"}, " Open\t", "Ouvrir"},
    {"blanks around the stored original are ignored", {" Open\t=Ouvrir"}, "Open", "Ouvrir"},
    {"control characters at the edges are ignored", {"\x01Open\x1f=x"}, "Open", "x"},
    {"bytes from 0x80 are no blanks", {"\xA0Open=x"}, "Open", ""},
    {"blanks inside the original count", {"Save as=x"}, "Saveas", ""},
    {"the translation keeps its blanks until normalised", {"Open= Ouvrir "}, "Open", " Ouvrir "},
    {"an empty table has no translations", {}, "Open", ""},
};

TEST(TranslationLookup, FindsTheFirstMatchingLine) {
  for (const LookupCase& c : kLookups) {
    SCOPED_TRACE(c.what);
    // A const table: lookups have to work without changing it.
    const TTranslationTable table = TableOf(c.lines);
    EXPECT_EQ(table.GetTranslation(c.asked), c.expected);
  }
}

// --- Edits ---------------------------------------------------------------

struct EditCase {
  const char* what;
  Lines before;
  // Gets the table built from `before`. A row may make several calls, since only the final lines
  // are compared.
  std::function<void(TTranslationTable&)> edit;
  Lines after;
};

// In the first row "open" matches the second line, "Open=Ouvrir", which is replaced whole, so the
// original takes the caller's spelling as well. "OPEN=x" matches too but stays, still shadowed by
// the line before it.
const EditCase kEdits[] = {
    {"set replaces the first match in place, in the caller's letter case",
     {"a=1", "Open=Ouvrir", "b=2", "OPEN=x"},
     [](TTranslationTable& t) { t.SetTranslation("open", "ouvrir"); },
     {"a=1", "open=ouvrir", "b=2", "OPEN=x"}},
    {"set appends a new original after trailing blanks and notes",
     {"a=1", "", "note"},
     [](TTranslationTable& t) { t.SetTranslation("New", "Neu"); },
     {"a=1", "", "note", "New=Neu"}},
    {"set with an empty translation deletes the first match",
     {"Open=x", "open=y"},
     [](TTranslationTable& t) { t.SetTranslation("OPEN", ""); },
     {"open=y"}},
    {"an original holding '=' is appended every time",
     {},
     [](TTranslationTable& t) {
       // A line splits at its first '=', so "a=b=1" reads as the original "a" with the translation
       // "b=1". The second call finds no original "a=b" and appends again.
       t.SetTranslation("a=b", "1");
       t.SetTranslation("a=b", "2");
     },
     {"a=b=1", "a=b=2"}},
    {"delete removes only the first match",
     {"x", "Open=1", "y", "OPEN=2"},
     [](TTranslationTable& t) { t.DeleteTranslation("open"); },
     {"x", "y", "OPEN=2"}},
    {"delete never removes a line without '='",
     {"Open", "a=b=c"},
     [](TTranslationTable& t) {
       // Two different misses: the line "Open" has no '=' and so no original, and "a=b=c" has the
       // original "a", not "a=b".
       t.DeleteTranslation("Open");
       t.DeleteTranslation("a=b");
     },
     {"Open", "a=b=c"}},
    {"set keeps a blank-edged original as given",
     {"Go=Va"},
     [](TTranslationTable& t) { t.SetTranslation(" Go ", "Aller"); },
     {" Go =Aller"}},
};

TEST(TranslationEdits, ChangeOnlyTheFirstMatchingLine) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.what);
    TTranslationTable table = TableOf(c.before);
    c.edit(table);
    // Compares the whole list in order, so a moved neighbour or a lost note fails as well.
    EXPECT_EQ(table.Translations().Lines(), c.after);
  }
}

// Lookups must follow the lines as they are after the delete: once "Open=1" is gone, "open=2" is
// the first match.
TEST(TranslationEdits, DeletingUncoversTheShadowedLine) {
  TTranslationTable table = TableOf({"Open=1", "open=2"});
  table.DeleteTranslation("OPEN");
  EXPECT_EQ(table.GetTranslation("Open"), "2");
}

TEST(TranslationEdits, BlankEdgedOriginalIsFoundBeforeAndAfterNormalising) {
  TTranslationTable table;
  // Stored with its blank, as "Find =Chercher". Lookups ignore edge blanks on both sides, so the
  // same question finds this line now and "Find=Chercher" after normalising.
  table.SetTranslation("Find ", "Chercher");
  EXPECT_EQ(table.GetTranslation("Find "), "Chercher");
  table.NormalizeTranslations();
  EXPECT_EQ(table.Translations().Lines(), Lines{"Find=Chercher"});
  EXPECT_EQ(table.GetTranslation("Find "), "Chercher");
}

// One table goes through all the changes of the flag, so the order of the calls is part of the
// test.
TEST(TranslationEdits, ModifiedUntilSavedOrLoadedOver) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  TTranslationTable table;
  EXPECT_FALSE(table.Modified());
  table.DeleteTranslation("nothing there");
  EXPECT_FALSE(table.Modified()) << "a delete that removes nothing is no edit";
  table.SetTranslation("Open", "Ouvrir");
  EXPECT_TRUE(table.Modified());
  table.SaveTranslations(file);
  EXPECT_FALSE(table.Modified());
  // Removes the line in memory only. The file still holds it for the load at the end.
  table.DeleteTranslation("open");
  EXPECT_TRUE(table.Modified());
  // No lines are left to tidy here; normalising must not clear the flag that the delete set.
  table.NormalizeTranslations();
  EXPECT_TRUE(table.Modified());
  EXPECT_FALSE(table.LoadTranslations(sandbox.Path("missing.cfg")));
  EXPECT_TRUE(table.Modified()) << "nothing was loaded over the edit";
  EXPECT_TRUE(table.LoadTranslations(file));
  EXPECT_FALSE(table.Modified());
}

TEST(TranslationEdits, ClearingLinesIsAnEdit) {
  // The note is there because clearing drops lines without '=' too.
  TTranslationTable table = TableOf({"Open=Ouvrir", "note"});
  EXPECT_FALSE(table.Modified()) << "lines loaded are no edit";
  table.ClearTranslations();
  EXPECT_TRUE(table.Modified());
  EXPECT_EQ(table.Translations().Count(), 0);
  EXPECT_EQ(table.GetTranslation("Open"), "") << "no lookup finds a cleared line";
  TTranslationTable empty;
  empty.ClearTranslations();
  EXPECT_FALSE(empty.Modified()) << "clearing nothing is no edit";
}

// --- Normalising ---------------------------------------------------------

TEST(TranslationNormalising, TrimsBothPartsOfTranslationLinesOnly) {
  // Only the first '=' splits, so "a = b = c " becomes "a=b = c" and the blanks around the second
  // '=' stay. Tabs, CR, 0x01 and 0x1f are trimmed like spaces, while 0x7f, 0xA0 and 0xFF are text.
  // A line without '=' keeps even its edge blanks.
  const struct {
    std::string line, expected;
  } cases[] = {
      {"  Open  =  Ouvrir  ", "Open=Ouvrir"},
      {"\tSave as\t=\tEnregistrer sous\r", "Save as=Enregistrer sous"},
      {"a = b = c ", "a=b = c"},
      {"Open =Ouvrir", "Open=Ouvrir"},  // one untidy end is enough
      {"Open=Ouvrir\t", "Open=Ouvrir"},
      {" Open=Ouvrir", "Open=Ouvrir"},
      {"Open=\tOuvrir", "Open=Ouvrir"},
      {"\x01Open\x1f=\x7fOuvrir", "Open=\x7fOuvrir"},
      {"\xA0Open=Ouvrir\xFF", "\xA0Open=Ouvrir\xFF"},
      {"Open=", "Open="},
      {" = ", "="},
      {"=", "="},
      {"   ", "   "},
      {"  a note  ", "  a note  "},
      {"", ""},
  };
  // All cases share one table, which also shows that tidying a line neither drops nor moves
  // another, even where several end up equal.
  Lines before, expected;
  for (const auto& c : cases) {
    before.push_back(c.line);
    expected.push_back(c.expected);
  }
  TTranslationTable table = TableOf(before);
  table.NormalizeTranslations();
  EXPECT_EQ(table.Translations().Lines(), expected);
}

// Normalising does not merge duplicates. Both lines match "OPEN" before and after it, and the
// first keeps winning, so the answer stays "1".
TEST(TranslationNormalising, LinesTrimmedToTheSameOriginalKeepTheFirst) {
  TTranslationTable table = TableOf({"open=1", " Open =2"});
  EXPECT_EQ(table.GetTranslation("OPEN"), "1");
  table.NormalizeTranslations();
  EXPECT_EQ(table.Translations().Lines(), (Lines{"open=1", "Open=2"}));
  EXPECT_EQ(table.GetTranslation("OPEN"), "1");
}

// --- Language file -------------------------------------------------------

struct FileCase {
  const char* what;
  std::string fileBytes;
  // The lines right after loading, before saving trims them.
  Lines loaded;
  std::string saved;
};

// The first break in the file decides for all lines on saving: LF stays LF, while CR LF, a lone CR
// or no break at all give CR LF. So "a=1\nb=2\r\nc=3\r" is saved with three LFs. Each saved line
// ends with a break, which is why no lines give an empty file and one empty line gives a single
// break. Texts holding a NUL are built with an explicit length, because a std::string made from a
// plain literal would stop at the NUL.
const FileCase kFiles[] = {
    {"CR LF", "a=1\r\nb=2\r\n", {"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
    {"LF only stays LF", "a=1\nnote\n\nb=2\n", {"a=1", "note", "", "b=2"}, "a=1\nnote\n\nb=2\n"},
    {"CR only", "a=1\rb=2\r", {"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
    {"no final line break", "a=1\r\nb=2", {"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
    {"no final line break after LF", "a=1\nb=2", {"a=1", "b=2"}, "a=1\nb=2\n"},
    {"the first break decides: CR LF", "a=1\r\nb=2\nc=3\n", {"a=1", "b=2", "c=3"}, "a=1\r\nb=2\r\nc=3\r\n"},
    {"the first break decides: LF", "a=1\nb=2\r\nc=3\r", {"a=1", "b=2", "c=3"}, "a=1\nb=2\nc=3\n"},
    {"one line without a break", "a=1", {"a=1"}, "a=1\r\n"},
    {"a break after a NUL byte is not read", std::string("a=1\0\n", 5), {"a=1"}, "a=1\r\n"},
    {"LF CR ends two lines", "a\n\rb", {"a", "", "b"}, "a\n\nb\n"},
    {"a NUL byte ends the text", std::string("a=1\r\nb=2\0c=3\r\n", 15), {"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
    {"a NUL byte first", std::string("\0a=1", 4), {}, ""},
    {"empty file", "", {}, ""},
    {"one empty line", "\r\n", {""}, "\r\n"},
    {"notes and blank lines pass, translations are tidied",
     "\r\n  note  \r\n x = y \r\n",
     {"", "  note  ", " x = y "},
     "\r\n  note  \r\nx=y\r\n"},
    {"bytes pass unchanged", "\xE9t\xE9=\xC9T\xC9\r\n", {"\xE9t\xE9=\xC9T\xC9"}, "\xE9t\xE9=\xC9T\xC9\r\n"},
};

TEST(LanguageFile, LoadsLineByLineAndSavesWithTheFilesLineBreaks) {
  TFileSandbox sandbox;
  for (const FileCase& c : kFiles) {
    SCOPED_TRACE(c.what);
    const std::string file = sandbox.Path("language.cfg");
    WriteBytes(file, c.fileBytes);
    // Starts with a line of its own, to show that loading replaces lines and does not add to them.
    TTranslationTable table = TableOf({"unsaved=edit"});
    ASSERT_TRUE(table.LoadTranslations(file));
    EXPECT_EQ(table.Translations().Lines(), c.loaded) << "loading does not normalise";
    // Saved to the path it was loaded from. Trimming happens here, so " x = y " in `loaded`
    // becomes "x=y" in `saved`.
    table.SaveTranslations(file);
    EXPECT_EQ(ReadBytes(file), c.saved);
  }
}

TEST(LanguageFile, SavingNormalisesTheTableToo) {
  TFileSandbox sandbox;
  TTranslationTable table = TableOf({" Open = Ouvrir "});
  table.SaveTranslations(sandbox.Path("language.cfg"));
  // The lines in memory change along with the file, so a line text taken before a save may no
  // longer match afterwards.
  EXPECT_EQ(table.Translations().Lines(), Lines{"Open=Ouvrir"});
}

TEST(LanguageFile, NewFileGetsCrLfEvenAfterAnLfFile) {
  TFileSandbox sandbox;
  WriteBytes(sandbox.Path("lf.cfg"), "a=1\n");
  TTranslationTable table;
  ASSERT_TRUE(table.LoadTranslations(sandbox.Path("lf.cfg")));
  // The failed load keeps the line "a=1" but must not keep the LF remembered from lf.cfg: the save
  // below writes CR LF.
  EXPECT_FALSE(table.LoadTranslations(sandbox.Path("new.cfg")));  // the lines in memory go to a new file
  table.SaveTranslations(sandbox.Path("new.cfg"));
  EXPECT_EQ(ReadBytes(sandbox.Path("new.cfg")), "a=1\r\n");
  TTranslationTable fresh = TableOf({"b=2"});
  fresh.SaveTranslations(sandbox.Path("fresh.cfg"));
  EXPECT_EQ(ReadBytes(sandbox.Path("fresh.cfg")), "b=2\r\n");
}

TEST(LanguageFile, MissingFileLeavesTheTableAlone) {
  TFileSandbox sandbox;
  // Neither name leads to a file. Both must give false and no exception.
  for (const std::string& name : {sandbox.Path("missing.cfg"), std::string()}) {
    SCOPED_TRACE(name);
    TTranslationTable table = TableOf({"Open=Ouvrir"});
    table.SetTranslation("Close", "Fermer");
    EXPECT_FALSE(table.LoadTranslations(name));
    EXPECT_EQ(table.Translations().Lines(), (Lines{"Open=Ouvrir", "Close=Fermer"}));
    // Asks a lookup besides comparing the lines, so a load that kept the lines but upset the
    // lookups would fail too.
    EXPECT_EQ(table.GetTranslation("close"), "Fermer");
  }
}

// A missing file gives false, but one that exists and cannot be opened gives an EFileError, so a
// caller can tell a new file from an unreadable one.
TEST(LanguageFile, UnreadableFileThrowsAndLeavesTheTableAlone) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  test::MakeSocket(file);  // exists and cannot be opened, even by root
#ifdef _WIN32
  const std::string message = "Cannot open file " + file;
#else
  const std::string message = file + " is not a regular file.";
#endif
  TTranslationTable table = TableOf({"Open=Ouvrir"});
  table.SetTranslation("Close", "Fermer");
  try {
    table.LoadTranslations(file);
    // FAIL leaves the test at once, so the checks after the catch run only when the error was
    // thrown.
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()), message);
  }
  EXPECT_EQ(table.Translations().Lines(), (Lines{"Open=Ouvrir", "Close=Fermer"}));
  EXPECT_TRUE(table.Modified());
}

}  // namespace
}  // namespace glossmith
