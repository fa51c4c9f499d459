// The files a translation memory reads: TMX with several languages and
// inline codes, PO and XLIFF that name their language, other language files;
// a language that is not the translation's is said, and a changed file is
// read again.
#include "exchange/memory_sources.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "exchange/exchange_message.h"
#include "exchange/tmx_file.h"

namespace glossmith {
namespace {

// Three units: one in three languages, one with inline codes, and one that uses a plain lang
// attribute, upper-case tags and an entity. Literals break after \x96 because the "ff" of "ffnen"
// would otherwise be read as part of the escape.
const std::string kTmx =
    "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\">\n<header srclang=\"en-US\" datatype=\"plaintext\"/>\n<body>\n"
    "<tu><tuv xml:lang=\"en-US\"><seg>Open</seg></tuv><tuv xml:lang=\"uk-UA\"><seg>\xD0\x92\xD1\x96\xD0\xB4"
    "\xD0\xBA\xD1\x80\xD0\xB8\xD1\x82\xD0\xB8</seg></tuv><tuv xml:lang=\"de\"><seg>\xC3\x96"
    "ffnen</seg></tuv></tu>\n"
    "<tu><tuv xml:lang=\"en-US\"><seg>Save <ph x=\"1\">%s</ph></seg></tuv><tuv xml:lang=\"uk-UA\"><seg>"
    "\xD0\x97\xD0\xB1\xD0\xB5\xD1\x80\xD0\xB5\xD0\xB3\xD1\x82\xD0\xB8 <ph x=\"1\">%s</ph></seg></tuv></tu>\n"
    "<tu><tuv lang=\"EN-US\"><prop type=\"x\">p</prop><seg>Close &amp; quit</seg></tuv><tuv lang=\"de-DE\"><seg>"
    "Schlie\xC3\x9F"
    "en</seg></tuv></tu>\n"
    "</body></tmx>\n";

TEST(TmxFile, ReadsEveryLanguageAndCountsUnitsWithInlineCodes) {
  const TTmxFile file = ReadTmxFile(kTmx);
  EXPECT_EQ(file.SourceLanguage, "en-US");
  // The unit with ph elements is counted here and left out of Units, so Units[1] is the third unit
  // of the text.
  EXPECT_EQ(file.SkippedInline, 1);
  ASSERT_EQ(file.Units.size(), 2u);
  EXPECT_EQ(file.Units[0].Line, 5);
  EXPECT_EQ(file.Units[0].Variants.size(), 3u);
  // The language tag stays as the file spells it, while the entity &amp; is resolved.
  EXPECT_EQ(file.Units[1].Variants[0], (std::pair<std::string, std::string>{"EN-US", "Close & quit"}));
  // A foreign root element, a text that breaks off and an empty text must throw; none may pass as
  // a file without units.
  for (const std::string bad : {"<html/>", "<tmx><body><tu>", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReadTmxFile(bad), EExchangeFormatError);
  }
}

std::vector<std::string> Units(const TMemorySource& source) {
  std::vector<std::string> out;
  for (const TMemoryUnit& unit : source.Units) out.push_back(unit.Source + "=" + unit.Translation);
  return out;
}

TEST(MemorySources, TakeTheTranslationsLanguageOnly) {
  const std::string uk = "\xD0\x92\xD1\x96\xD0\xB4\xD0\xBA\xD1\x80\xD0\xB8\xD1\x82\xD0\xB8";
  // The upper-case extension is recognised, and "uk" accepts the variant "uk-UA"; Language then
  // reports the file's own tag.
  TMemorySource tmx = ReadMemorySource("team.TMX", kTmx, "uk", 1251);
  EXPECT_EQ(tmx.Problem, TMemoryProblem::None);
  EXPECT_EQ(tmx.Language, "uk-UA");
  EXPECT_EQ(tmx.SkippedInline, 1);
  EXPECT_EQ(Units(tmx), std::vector<std::string>{"Open=" + uk});
  // One wanted language can gather several tags: the first unit comes from "de", the second from
  // "de-DE".
  EXPECT_EQ(Units(ReadMemorySource("team.tmx", kTmx, "de", 1252)),
            (std::vector<std::string>{"Open=\xC3\x96"
                                      "ffnen",
                                      "Close & quit=Schlie\xC3\x9F"
                                      "en"}));
  tmx = ReadMemorySource("team.tmx", kTmx, "ru", 1251);
  EXPECT_EQ(tmx.Problem, TMemoryProblem::LanguageMismatch);
  // The detail lists the languages on offer in order of appearance, without the source language.
  EXPECT_EQ(tmx.Detail, "uk-UA, de, de-DE");
  EXPECT_EQ(ReadMemorySource("team.tmx", kTmx, "", 1251).Problem, TMemoryProblem::LanguageUnknown);

  const std::string po = "msgid \"\"\nmsgstr \"\"\n\"Language: uk\\n\"\n\nmsgid \"Open\"\nmsgstr \"" + uk +
                         "\"\n\n#, fuzzy\nmsgid \"Close\"\nmsgstr \"Z\"\n\nmsgid \"New\"\nmsgstr \"\"\n";
  // The match also works the other way round, a file in "uk" serving "uk-UA". The fuzzy entry and
  // the untranslated one give no unit.
  EXPECT_EQ(Units(ReadMemorySource("old.po", po, "uk-UA", 1251)), std::vector<std::string>{"Open=" + uk});
  const TMemorySource russian = ReadMemorySource("old.po", po, "ru", 1251);
  EXPECT_EQ(russian.Problem, TMemoryProblem::LanguageMismatch);
  EXPECT_EQ(russian.Detail, "uk");
  EXPECT_TRUE(russian.Units.empty());

  const std::string xliff =
      "<xliff version=\"1.2\"><file target-language=\"uk\"><body><trans-unit id=\"a\"><source>Open</source>"
      "<target>" +
      uk + "</target></trans-unit></body></file></xliff>";
  EXPECT_EQ(Units(ReadMemorySource("old.xlf", xliff, "uk", 1251)), std::vector<std::string>{"Open=" + uk});
  EXPECT_EQ(ReadMemorySource("old.xlf", xliff, "de", 1251).Problem, TMemoryProblem::LanguageMismatch);
  // Here malformed text is reported through Problem, where ReadTmxFile throws.
  EXPECT_EQ(ReadMemorySource("broken.xlf", "<xliff><file>", "uk", 1251).Problem, TMemoryProblem::Unreadable);

  // A language file in the translation's page; its language from its name.
  const std::string cfg = "# old\r\n&Open=&\xC2\xB3\xE4\xEA\xF0\xE8\xF2\xE8\r\nnone\r\n";
  EXPECT_EQ(Units(ReadMemorySource("uk-old.cfg", cfg, "uk", 1251)),
            std::vector<std::string>{"&Open=&\xD0\x92\xD1\x96\xD0\xB4\xD0\xBA\xD1\x80\xD0\xB8\xD1\x82\xD0\xB8"});
  EXPECT_EQ(ReadMemorySource("ru.cfg", cfg, "uk", 1251).Problem, TMemoryProblem::LanguageMismatch);
}

TEST(MemorySources, AChangedFileIsReadAgain) {
  QTemporaryDir dir;
  const std::string name = (dir.path() + QStringLiteral("/m.po")).toStdString();
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // the library reads it.
  const auto write = [&](const std::string& translation) {
    std::ofstream(name, std::ios::binary) << "msgid \"Open\"\nmsgstr \"" + translation + "\"\n";
  };
  write("Auf");
  // The file written above names no language and is still taken for "de".
  TMemoryLibrary library("de", 1252);
  library.SetFiles({name});
  ASSERT_EQ(library.Memory().Find("Open").size(), 1u);
  EXPECT_EQ(library.Memory().Find("Open")[0].Translation, "Auf");
  EXPECT_FALSE(library.RefreshChanged());
  write("Offnen");
  QFile file(QString::fromStdString(name));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Two writes can fall within one tick of the file clock, so the time is moved 60 seconds ahead
  // to make the change certain to show.
  file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  file.close();
  EXPECT_TRUE(library.RefreshChanged());
  EXPECT_EQ(library.Memory().Find("Open")[0].Translation, "Offnen");
  // Dropping a file from the list also drops its units from the memory.
  library.SetFiles({});
  EXPECT_TRUE(library.Memory().Find("Open").empty());
}

}  // namespace
}  // namespace glossmith
