// What the XLIFF writer writes reads back exactly: XML readers turn a raw CR
// into LF and blanks in attribute values into spaces, and XML 1.0 has no
// place at all for most control characters.
#include "exchange/xliff_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace glossmith {
namespace {

// Fills in the two texts only; tests set MenuPaths themselves where they need a path.
TExchangeMessage Message(std::string original, std::string translation) {
  TExchangeMessage message;
  message.Original = std::move(original);
  message.Translation = std::move(translation);
  return message;
}

TEST(XliffFile, EveryTextReadsBackAsWritten) {
  // The bare and doubled CRs and the CR LF pair tell a writer that escapes each CR from one that
  // leaves line ends to the XML reader, which would return "a\rb" as "a\nb".
  const std::vector<std::string> texts = {
      "a\rb", "\r\n", "\r", "a\r\r\nb", "tab\there", "line\nbreak", " outer blanks ", "<&>\"'", "\xC3\x96\xE2\x80\xA6",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TExchangeMessage message = Message("O" + text, "T" + text);
    // The path carries the same text, so whatever the writer makes of it must not upset the
    // reading of source and target. The path itself is not compared.
    message.MenuPaths = {"Main \xE2\x80\xBA P" + text};
    const std::vector<TExchangeMessage> read = ReadXliffFile(WriteXliffFile({"menus.cfg", "de", "1"}, {message}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Original, message.Original);
    EXPECT_EQ(read[0].Translation, message.Translation);
  }
}

// The fuzzer's finding: a target holding a CR as a character reference.
TEST(XliffFile, ACarriageReturnReferenceSurvivesARoundTrip) {
  const std::string file =
      "<xliff version=\"1.2\"><file><body><trans-unit id=\"a\"><source>Open</source>"
      "<target>A&#xD;B</target></trans-unit></body></file></xliff>";
  const std::vector<TExchangeMessage> read = ReadXliffFile(file);
  ASSERT_EQ(read.size(), 1u);
  ASSERT_EQ(read[0].Translation, "A\rB");
  const std::string written = WriteXliffFile({"menus.cfg", "", "1"}, read);
  // The reference has to be written again: a raw CR here would come back as LF in the next read.
  EXPECT_NE(written.find("A&#xD;B"), std::string::npos) << written;
  EXPECT_EQ(ReadXliffFile(written)[0].Translation, "A\rB");
}

TEST(XliffFile, AttributeValuesKeepTheirBlanks) {
  const std::string name = "menus\tof\nthe\rday.cfg";
  const std::string written = WriteXliffFile({name, "", "1"}, {Message("Open", "")});
  QXmlStreamReader xml(QByteArray::fromStdString(written));
  // Goes down from the root to the first file element and stops with the reader still on its start
  // tag, the only place where its attributes can be read.
  while (xml.readNextStartElement() && xml.name() != u"file") {
  }
  // Raw tabs and line ends in an attribute would arrive as spaces, so equality holds only if they
  // were written as character references.
  EXPECT_EQ(xml.attributes().value(QStringLiteral("original")).toString().toStdString(), name);
}

TEST(XliffFile, RefusesATextXmlCannotHoldNamingIt) {
  // The error carries the whole text and the offending code point, not a byte: EF BF BE is
  // reported as U+FFFE. The cases cover the original as well as the translation.
  const struct {
    TExchangeMessage message;
    std::string text;
    char32_t character;
  } cases[] = {
      {Message("Op\x01"
               "en",
               ""),
       "Op\x01"
       "en",
       0x01},
      {Message("Open", "\xC3\x96\x1B"), "\xC3\x96\x1B", 0x1B},
      {Message("Open", "A\xEF\xBF\xBE"), "A\xEF\xBF\xBE", 0xFFFE},
  };
  for (const auto& c : cases) {
    try {
      WriteXliffFile({"menus.cfg", "", "1"}, {c.message});
      ADD_FAILURE() << "written: " << c.text;
    } catch (const EUnwritableTextError& error) {
      EXPECT_EQ(error.Text, c.text);
      EXPECT_EQ(error.Character, c.character);
    }
  }
  // Menu paths go into the file too, so a bad character there is refused even if both texts are
  // fine.
  TExchangeMessage pathOnly = Message("Open", "");
  pathOnly.MenuPaths = {"Main \xE2\x80\xBA \x02"};
  EXPECT_THROW(WriteXliffFile({"menus.cfg", "", "1"}, {pathOnly}), EUnwritableTextError);
}

}  // namespace
}  // namespace glossmith
