// Glossaries and the terminology check: the rules as a table, the CSV and TBX
// readers with their faults, the problems over a language file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/glossary_tbx.h"
#include "checks/terminology_check.h"
#include "platform/code_pages.h"

namespace glossmith {
namespace {

// The literals in this file hold umlauts and Cyrillic as typed, so it has to be saved and compiled
// as UTF-8; otherwise DecodeText would be given other bytes than the ones meant.
std::u16string U16(std::string_view utf8) { return DecodeText(kUtf8CodePage, utf8); }
std::string Utf8(std::u16string_view text) { return EncodeText(kUtf8CodePage, text).Bytes; }

// Each row is a term and one approved translation, and both must be there, as they are read
// without a check. A term may have several rows, such as "window" with "Fenster" and "окн*", and
// then any one of its translations will do.
TGlossary GlossaryOf(const std::vector<std::vector<std::string>>& rows) {
  TGlossary glossary;
  for (const std::vector<std::string>& row : rows) AddApproved(glossary, U16(row[0]), U16(row[1]), u"");
  return glossary;
}

TEST(TerminologyRules, AsATable) {
  // The star in "окн*" stands for any ending, so both "окно" and "окна" pass. "Vesprel" is
  // approved as itself, which makes it a name that the translation has to keep.
  const TGlossary glossary = GlossaryOf({{"link", "Verknüpfung"},
                                         {"window", "Fenster"},
                                         {"window", "окн*"},
                                         {"tab", "Tab"},
                                         {"tab", "Registerkarte"},
                                         {"Vesprel", "Vesprel"},
                                         {"address bar", "Adressleiste"},
                                         {"page source", "Quelltext der Seite"}});
  struct TCase {
    const char* Original;
    const char* Translation;
    std::vector<std::string> Problems;  // the terms not translated as approved
  };
  // The two sides are matched differently. A term must be a whole word of the original, so "Links"
  // does not contain "link". An approved word need only begin a word of the translation, so
  // "Fenster" is found in "Fensters". "Seitenquelltext" fails because no word in it starts with
  // "Quelltext". Letter case is ignored for ordinary terms, but a name kept as it is must match
  // exactly: "vesprel" is a problem.
  const TCase cases[] = {
      {"Open &link", "&Verknüpfung öffnen", {}},
      {"Open link", "Link öffnen", {"link"}},
      {"Copy link address", "Verknüpfungsadresse kopieren", {}},               // each word starts a word
      {"Open LINK in new &window", "Link in neuem Fenster öffnen", {"link"}},  // letter case aside
      {"Links", "Links", {}},                                                  // whole words only
      {"Unlinked", "Nicht verknüpft", {}},
      {"Close window", "Fenster schlie&ßen", {}},
      {"Size of window", "Größe des Fensters", {}},  // inflected
      {"Close window", "Закрыть окно", {}},          // a stem
      {"Move window", "Переместить окна", {}},
      {"Close window", "Закрыть вкладку", {"window"}},
      {"Close tab", "Tab schließen", {}},  // either approved translation
      {"Close tab", "&Registerkarte schließen", {}},
      {"Close tab", "Reiter schließen", {"tab"}},
      {"About Vesprel", "Über Vesprel", {}},  // kept as the original writes it
      {"About Vesprel", "Über Vesprels", {}},
      {"About Vesprel", "Über vesprel", {"Vesprel"}},
      {"About Vesprel", "Über den Browser", {"Vesprel"}},
      {"Show address bar", "Adressleiste anzeigen", {}},
      {"Show address bar", "Adresszeile anzeigen", {"address bar"}},
      {"Show address", "Adresse anzeigen", {}},  // a term of two words needs both
      {"View page source", "Quelltext der Seite anzeigen", {}},
      {"View page source", "Seitenquelltext anzeigen", {"page source"}},  // each word of the approved one
      {"Close window", "", {}},                                           // untranslated: nothing to check
  };
  for (const TCase& c : cases) {
    // A fresh table for each case, so that it holds only the one line under test.
    TTranslationTable table;
    table.SetCodePage(kUtf8CodePage);
    table.LoadLines({std::string(c.Original) + "=" + c.Translation});
    std::vector<std::string> found;
    for (const TMenuProblem& problem : CheckTerminology({c.Original}, table, kUtf8CodePage, glossary, "all off")) {
      EXPECT_EQ(problem.Check, kTerminology);
      // The problem names just the original text, and the term that was missed is its key.
      EXPECT_EQ(std::vector<std::string>(problem.Texts.begin(), problem.Texts.end()),
                std::vector<std::string>{c.Original});
      found.push_back(problem.Key);
    }
    // The whole list is compared, so a term reported without need fails as well: "Open LINK in new
    // &window" contains two terms, but "Fenster" is there and only "link" may be reported.
    EXPECT_EQ(found, c.Problems) << c.Original << " = " << c.Translation;
  }
}

TEST(TerminologyRules, TermsFoundInTheOriginalForTheTranslateBox) {
  const TGlossary glossary = GlossaryOf({{"link", "Verknüpfung"}, {"window", "Fenster"}, {"new", "neu"}});
  std::vector<std::string> terms;
  for (const TGlossaryEntry* entry : TermsIn(u"Open &Link in New Window", glossary)) terms.push_back(Utf8(entry->Term));
  // The terms come in the order of the glossary, not of the text: "New" stands before "Window" in
  // the caption, yet "window" is listed first because its row is.
  EXPECT_EQ(terms, (std::vector<std::string>{"link", "window", "new"}));
}

TEST(TerminologyCheck, TermInTheLanguageFilesPage) {
  TTranslationTable table;
  // These are Windows-1252 bytes, unlike the UTF-8 of the table above, and 1252 is passed to the
  // check so that they can be compared with the UTF-16 glossary.
  table.LoadLines(
      {"Close window=Fenster schlie\xDF"
       "en",
       "Open link=Link \xF6"
       "ffnen"});
  const TGlossary glossary = GlossaryOf({{"link", "Verknüpfung"}, {"window", "Fenster"}});
  // "Unused" has no line in the table. Like an empty translation, that gives nothing to check.
  const std::vector<TMenuProblem> problems =
      CheckTerminology({"Close window", "Open link", "Unused"}, table, 1252, glossary, "all off");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Key, "link");
  EXPECT_EQ(problems[0].Texts[0], "Open link");
}

// One input for a glossary reader and what it should make of it. Line counts from 1 and is 0 where
// there is no fault, or where the fault belongs to the file as a whole, as with NotUtf8 and
// NoTerms.
struct TReadCase {
  const char* Name;
  std::string Bytes;
  TGlossaryFault Fault;
  int Line;
  std::vector<std::string> Entries;  // "term=translation|translation#note"
};

// Writes each entry as one line of text, so that a whole glossary compares as a list of strings
// and a failure shows it readably. The note and its "#" appear only when there is a note.
std::vector<std::string> Described(const TGlossary& glossary) {
  std::vector<std::string> entries;
  for (const TGlossaryEntry& entry : glossary.Entries) {
    std::string text = Utf8(entry.Term) + "=";
    for (size_t i = 0; i < entry.Translations.size(); ++i) text += (i ? "|" : "") + Utf8(entry.Translations[i]);
    if (!entry.Note.empty()) text += "#" + Utf8(entry.Note);
    entries.push_back(text);
  }
  return entries;
}

// The entries are compared for faulty input too: a read that fails must give an empty glossary,
// even if good rows came before the fault, as "a,b" does in the unclosed quote case.
void ExpectRead(const TReadCase& c, const TGlossaryRead& read) {
  EXPECT_EQ(read.Fault, c.Fault) << c.Name;
  EXPECT_EQ(read.Line, c.Line) << c.Name;
  EXPECT_EQ(Described(read.Glossary), c.Entries) << c.Name;
}

TEST(CsvGlossary, RowsQuotingAndFaults) {
  using F = TGlossaryFault;
  const TReadCase cases[] = {
      {"header, note, CRLF",
       "term,translation,note\r\nlink,Verkn\xC3\xBCpfung,not Link\r\nwindow,Fenster\r\n",
       F::None,
       0,
       {"link=Verknüpfung#not Link", "window=Fenster"}},
      {"no header, BOM, several rows of one term",
       "\xEF\xBB\xBFtab,Tab\nTab,Registerkarte\n\n",
       F::None,
       0,
       {"tab=Tab|Registerkarte"}},
      {"quoted commas, quotes and line breaks",
       "\"a, b\",\"say \"\"hi\"\"\",\"two\nlines\"\nc,d",
       F::None,
       0,
       {"a, b=say \"hi\"#two\nlines", "c=d"}},
      {"unclosed quote", "a,b\nc,\"d\n\ne,f\n", F::UnclosedQuote, 2, {}},
      {"stray quote", "a,b\nc,d\"e\n", F::StrayQuote, 2, {}},
      {"text after a closing quote", "a,\"b\"c\n", F::StrayQuote, 1, {}},
      {"no translation", "a,b\nc\n", F::MissingColumn, 2, {}},
      {"empty translation", "a,b\n\nc, \n", F::MissingColumn, 3, {}},
      {"not UTF-8", "Fenster,Fen\xFCster\n", F::NotUtf8, 0, {}},
      {"header alone", "term,translation\n", F::NoTerms, 0, {}},
      {"empty", "", F::NoTerms, 0, {}},
  };
  for (const TReadCase& c : cases) ExpectRead(c, ReadCsvGlossary(c.Bytes));
}

// The raw string starts right at the XML declaration, since nothing may come before it in a
// document. The second entry lists German before English, so the source language has to come from
// xml:lang on martif and not from the order. The third has no translation but a translationNote of
// "no", and the last has neither.
const char* const kWeblateTbx = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE martif PUBLIC "ISO 12200:1999A//DTD MARTIF core (DXFcdV04)//EN" "TBXcdv04.dtd">
<martif type="TBX" xml:lang="en">
  <martifHeader><fileDesc><sourceDesc><p>Translate Toolkit</p></sourceDesc></fileDesc></martifHeader>
  <text>
    <body>
      <termEntry id="link">
        <langSet xml:lang="en"><tig><term>link</term></tig><descrip>a hyperlink</descrip></langSet>
        <langSet xml:lang="de"><tig><term>Verknüpfung</term><note from="translator">not Link</note></tig></langSet>
      </termEntry>
      <termEntry>
        <langSet xml:lang="de"><tig><term>Fenster</term></tig></langSet>
        <langSet xml:lang="en"><ntig><termGrp><term>window</term></termGrp></ntig></langSet>
      </termEntry>
      <termEntry>
        <langSet xml:lang="en">
          <tig><term>Vesprel</term><termNote type="translationNote">no</termNote></tig>
        </langSet>
      </termEntry>
      <termEntry><langSet xml:lang="en"><tig><term>orphan</term></tig></langSet></termEntry>
    </body>
  </text>
</martif>
)";

TEST(TbxGlossary, MartifAsWeblateAndTranslateToolkitWriteIt) {
  using F = TGlossaryFault;
  const TReadCase cases[] = {
      {"Weblate's form",
       kWeblateTbx,
       F::None,
       0,
       {"link=Verknüpfung#a hyperlink", "window=Fenster", "Vesprel=Vesprel"}},
      {"no xml:lang on martif: the first langSet's",
       "<martif type=\"TBX\"><text><body><termEntry><langSet xml:lang=\"en\"><tig><term>tab</term></tig></langSet>"
       "<langSet xml:lang=\"ru\"><tig><term>\xD0\xB2\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xB4\xD0\xBA\xD0\xB0</term></tig>"
       "</langSet></termEntry></body></text></martif>",
       F::None,
       0,
       {"tab=вкладка"}},
      {"broken XML", "<martif>\n<text><body><termEntry>\n</body>", F::NotXml, 3, {}},
      {"not martif", "<xliff version=\"1.2\"/>", F::NotTbx, 1, {}},
      {"no terms", "<martif type=\"TBX\"><text><body/></text></martif>", F::NoTerms, 0, {}},
  };
  // These go through ReadGlossary and not through a TBX reader directly, so the choice of format
  // is tested along with them.
  for (const TReadCase& c : cases) ExpectRead(c, ReadGlossary(c.Bytes));
}

TEST(Glossary, ReadAsTbxOrCsvByItsFirstCharacter) {
  // A byte order mark and white space are skipped first; then a "<" decides for XML. One further
  // on in the text, as in the next check, does not count.
  EXPECT_TRUE(LooksLikeXml("\xEF\xBB\xBF \r\n<?xml?>"));
  EXPECT_FALSE(LooksLikeXml("term,translation\n<b>,<b>\n"));
  // The price of deciding by one character: a CSV file whose first term begins with "<" cannot be
  // read.
  EXPECT_EQ(Described(ReadGlossary("<b>,fett\n").Glossary), std::vector<std::string>{});  // read as XML, broken
  EXPECT_EQ(Described(ReadGlossary("b,fett\n").Glossary), std::vector<std::string>{"b=fett"});
}

}  // namespace
}  // namespace glossmith
