// XLIFF as other tools write it: translate-toolkit's header unit, lconvert's
// trolltech: elements and translate="no" units, a CAT tool's segments and
// approval, inline codes refused by name; XLIFF 2.0 read and written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/xliff2_file.h"
#include "exchange/xliff_file.h"

namespace glossmith {
namespace {

std::string Xliff12(const std::string& units) {
  return "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" "
         "xmlns:trolltech=\"urn:trolltech:names:ts:document:1.0\">\n<file original=\"m\"><body>\n" +
         units + "</body></file></xliff>\n";
}

// Turns each message into one string, "10 Open=Auf" or "4 Open=Auf fuzzy", so that a whole result
// can be compared at once with its line numbers. Skipped units are passed on only if the caller
// gives a list.
std::vector<std::string> Read(const std::string& file, std::vector<TSkippedUnit>* skipped = nullptr) {
  std::vector<std::string> out;
  for (const TExchangeMessage& m : ReadXliffFile(file, skipped)) {
    out.push_back(std::to_string(m.Line) + " " + m.Original + "=" + m.Translation + (m.Fuzzy ? " fuzzy" : ""));
  }
  return out;
}

TEST(XliffTools, SkipsUnitsThatAreNoMessagesAndSaysWhere) {
  const std::string file = Xliff12(
      "<trans-unit id=\"1\" restype=\"x-gettext-domain-header\" approved=\"no\"><source>Project-Id-Version: m\n"
      "</source><target state=\"translated\">Project-Id-Version: m\n</target></trans-unit>\n"
      "<trans-unit id=\"2\" translate=\"no\"><source>Old</source><target>Alt</target></trans-unit>\n"
      "<trans-unit id=\"3\"><target>x</target></trans-unit>\n"
      "<trolltech:po-headers>Project-Id-Version</trolltech:po-headers>\n"
      "<trans-unit id=\"4\"><source>Open</source><target>Auf<trolltech:x>y</trolltech:x></target>"
      "<trolltech:comment>c</trolltech:comment><alt-trans><target>Z</target></alt-trans></trans-unit>\n");
  std::vector<TSkippedUnit> skipped;
  // Only "Auf" is left of the last target: the text of the foreign element inside it is dropped,
  // and the target within alt-trans does not replace the unit's own.
  EXPECT_EQ(Read(file, &skipped), std::vector<std::string>{"10 Open=Auf"});
  // The po-headers element is passed over without a report, since it is no trans-unit; the list
  // holds units only, in file order.
  ASSERT_EQ(skipped.size(), 3u);
  EXPECT_EQ(skipped[0].Line, 4);
  EXPECT_EQ(skipped[0].Reason, TSkipReason::Header);
  EXPECT_EQ(skipped[1].Line, 7);
  EXPECT_EQ(skipped[1].Reason, TSkipReason::NotTranslatable);
  EXPECT_EQ(skipped[2].Line, 8);
  EXPECT_EQ(skipped[2].Reason, TSkipReason::NoSource);
}

TEST(XliffTools, StatesAndApproval) {
  // Approval and state work together: approved="yes" makes even a needs-review-translation target
  // final, while approved="no" does not make a translated one fuzzy. Without approval, the needs-
  // states and "new" mean fuzzy.
  const struct {
    const char* unitAttributes;
    const char* state;
    bool fuzzy;
  } cases[] = {
      {"", "", false},
      {"", "translated", false},
      {"", "final", false},
      {"", "signed-off", false},
      {"", "needs-translation", true},  // translate-toolkit's fuzzy entry
      {"", "needs-review-translation", true},
      {"", "needs-l10n", true},
      {"", "new", true},
      {" approved=\"yes\"", "needs-review-translation", false},
      {" approved=\"no\"", "translated", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unitAttributes) + c.state);
    // An empty state leaves the attribute out altogether, which is the case of a target that says
    // nothing about its state.
    const std::string state = *c.state ? std::string(" state=\"") + c.state + "\"" : "";
    const std::string file = Xliff12(std::string("<trans-unit id=\"a\"") + c.unitAttributes +
                                     "><source>Open</source><target" + state + ">Auf</target></trans-unit>\n");
    EXPECT_EQ(Read(file), std::vector<std::string>{std::string("4 Open=Auf") + (c.fuzzy ? " fuzzy" : "")});
  }
}

TEST(XliffTools, JoinsTheSegmentsOfACatTool) {
  // The blank between two mrk elements belongs to neither segment but must stay, or the sentences
  // would run together. The second unit has no source, only a seg-source, and is read from that
  // instead of being skipped.
  const std::string file = Xliff12(
      "<trans-unit id=\"a\">\n<source>Open the file. Then save.</source>\n"
      "<seg-source><mrk mtype=\"seg\" mid=\"1\">Open the file.</mrk> <mrk mtype=\"seg\" mid=\"2\">Then save."
      "</mrk></seg-source>\n"
      "<target state=\"translated\"><mrk mtype=\"seg\" mid=\"1\">Datei \xC3\xB6"
      "ffnen.</mrk> "
      "<mrk mtype=\"seg\" mid=\"2\">Dann speichern.</mrk></target>\n</trans-unit>\n"
      "<trans-unit id=\"b\"><seg-source><mrk mtype=\"seg\" mid=\"1\">Close</mrk></seg-source>"
      "<target><mrk mtype=\"seg\" mid=\"1\">Zu</mrk></target></trans-unit>\n");
  EXPECT_EQ(Read(file), (std::vector<std::string>{"4 Open the file. Then save.=Datei \xC3\xB6"
                                                  "ffnen. Dann speichern.",
                                                  "9 Close=Zu"}));
}

TEST(XliffTools, InlineElementsAreRefusedByNameAndLine) {
  // The first inline element met is the one named, so "bx" and not "ex", "bpt" and not "ept". A
  // mrk is accepted only as a segment: type "term" is refused as "mrk", while inside a "seg" it is
  // the nested "g" that is reported.
  const struct {
    std::string text;
    std::string element;
  } cases[] = {
      {"<source>Op<g id=\"1\">en</g></source>", "g"},
      {"<source>Open</source>\n<target>A<x id=\"1\"/>uf</target>", "x"},
      {"<source>Open</source>\n<target><bx id=\"1\"/>Auf<ex id=\"1\"/></target>", "bx"},
      {"<source>Open</source>\n<target><ph id=\"1\">%s</ph></target>", "ph"},
      {"<source>Open</source>\n<target><bpt id=\"1\">&lt;b></bpt>Auf<ept id=\"1\">&lt;/b></ept></target>", "bpt"},
      {"<source>Open</source>\n<target><it id=\"1\" pos=\"open\">&lt;b></it></target>", "it"},
      {"<source>Open</source>\n<target><mrk mtype=\"term\">Auf</mrk></target>", "mrk"},
      {"<source>Open</source>\n<target><mrk mtype=\"seg\" mid=\"1\"><g id=\"1\">Auf</g></mrk></target>", "g"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = Xliff12("<trans-unit id=\"a\">" + c.text + "</trans-unit>\n");
    try {
      ReadXliffFile(file);
      ADD_FAILURE() << "read";
    } catch (const EExchangeFormatError& error) {
      EXPECT_EQ(error.Fault, TExchangeFault::InlineElement);
      EXPECT_EQ(error.Detail, c.element);
      EXPECT_EQ(error.Line, c.text.find('\n') == std::string::npos ? 4 : 5);
    }
  }
}

// Obsolete is not a parameter here; the one obsolete entry below is marked by hand.
TExchangeMessage Message(std::string original, std::string translation, bool fuzzy = false) {
  TExchangeMessage message;
  message.Original = std::move(original);
  message.Translation = std::move(translation);
  message.Fuzzy = fuzzy;
  return message;
}

TEST(Xliff2, WritesAndReadsBackEveryState) {
  TExchangeMessage withNotes = Message("&Open...", "\xC3\x96&ffnen...");
  withNotes.MenuPaths = {"Main \xE2\x80\xBA File \xE2\x80\xBA Open..."};
  withNotes.ShortCuts = {"Ctrl+O"};
  TExchangeMessage obsolete = Message("Old", "Alt");
  obsolete.Obsolete = true;
  // The obsolete entry comes last on purpose of the comparison below: it is not written, so four
  // messages come back and read[i] still belongs to messages[i]. Placed earlier, it would shift
  // every index after it.
  const std::vector<TExchangeMessage> messages = {withNotes,
                                                  Message("Close",
                                                          "Schlie\xC3\x9F"
                                                          "en",
                                                          true),
                                                  Message("E&xit", ""), Message("a\rb <&>", "c\rd"), obsolete};
  const std::string written = WriteXliff2File({"menus.cfg", "de", "1"}, messages);
  EXPECT_NE(written.find("<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" version=\"2.0\" srcLang=\"en\" "
                         "trgLang=\"de\">"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("<note category=\"shortcut\">Ctrl+O</note>"), std::string::npos);
  // A fuzzy message is written with the state "initial", from which the reader restores the flag.
  // The xml:space attribute on both texts asks XML tools to leave their blanks alone.
  EXPECT_NE(written.find("<segment state=\"initial\">\n        <source xml:space=\"preserve\">Close</source>\n"
                         "        <target xml:space=\"preserve\">"),
            std::string::npos)
      << written;
  // The unit id is made by XliffId from the source text, not from the position in the list.
  EXPECT_NE(written.find("<unit id=\"" + XliffId("E&xit") + "\">"), std::string::npos);
  // The same entry point serves both versions; the caller does not say that this is a 2.0 file.
  const std::vector<TExchangeMessage> read = ReadXliffFile(written);
  ASSERT_EQ(read.size(), 4u);
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i].Original, messages[i].Original);
    EXPECT_EQ(read[i].Translation, messages[i].Translation);
    EXPECT_EQ(read[i].Fuzzy, messages[i].Fuzzy);
  }
  // An empty target language leaves trgLang out instead of writing it empty.
  EXPECT_EQ(WriteXliff2File({"menus.cfg", "", "1"}, {}).find("trgLang"), std::string::npos);
}

TEST(Xliff2, ReadsAsOtherToolsWriteIt) {
  const std::string file =
      "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" version=\"2.0\" srcLang=\"en\" trgLang=\"uk\"\n"
      " xmlns:my=\"urn:example:tool\">\n"
      "<file id=\"f\"><my:data/><group id=\"g\">\n"
      "<unit id=\"1\"><notes><note>n</note></notes><segment state=\"final\"><source>Open</source>"
      "<target>\xD0\x92\xD1\x96\xD0\xB4\xD0\xBA\xD1\x80\xD0\xB8\xD1\x82\xD0\xB8</target></segment></unit>\n"
      "<unit id=\"2\"><segment><source>A.</source><target>B.</target></segment><ignorable><source> </source>"
      "<target> </target></ignorable><segment state=\"reviewed\"><source>C.</source><target>D.</target></segment>"
      "</unit>\n"
      "<unit id=\"3\" translate=\"no\"><segment><source>No</source></segment></unit>\n"
      "<unit id=\"4\"><notes/></unit>\n"
      "</group></file></xliff>\n";
  std::vector<TSkippedUnit> skipped;
  // Unit 2 is one message: its segments and the ignorable blank between them are joined in order,
  // "A." + " " + "C.". Its first segment has no state at all and the result is still not fuzzy.
  EXPECT_EQ(Read(file, &skipped), (std::vector<std::string>{"4 Open=\xD0\x92\xD1\x96\xD0\xB4\xD0\xBA\xD1\x80\xD0\xB8"
                                                            "\xD1\x82\xD0\xB8",
                                                            "5 A. C.=B. D."}));
  ASSERT_EQ(skipped.size(), 2u);
  // Unit 3 is refused for translate="no", unit 4 for having notes but no segment to take a source
  // from.
  EXPECT_EQ(skipped[0].Reason, TSkipReason::NotTranslatable);
  EXPECT_EQ(skipped[1].Reason, TSkipReason::NoSource);
  EXPECT_EQ(skipped[1].Line, 7);
  for (const char* inline2 : {"<ph id=\"1\"/>", "<pc id=\"1\">x</pc>", "<mrk id=\"m\">x</mrk>", "<cp hex=\"0001\"/>"}) {
    SCOPED_TRACE(inline2);
    const std::string withCode =
        "<xliff version=\"2.0\" xmlns=\"urn:oasis:names:tc:xliff:document:2.0\"><file>"
        "<unit id=\"1\"><segment><source>Open</source>\n<target>A" +
        std::string(inline2) + "</target></segment></unit></file></xliff>";
    try {
      ReadXliffFile(withCode);
      ADD_FAILURE() << "read";
    } catch (const EExchangeFormatError& error) {
      EXPECT_EQ(error.Fault, TExchangeFault::InlineElement);
      EXPECT_EQ(error.Line, 2);
      // Compares the reported name with the start of the tag: for "ph" the first three characters
      // of the tag are "<ph". This checks the name without listing it a second time.
      EXPECT_EQ("<" + error.Detail, std::string(inline2).substr(0, error.Detail.size() + 1));
    }
  }
}

}  // namespace
}  // namespace glossmith
