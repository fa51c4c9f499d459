/*
 * Checks the conversion between text and code-page bytes in both directions, TypedToBytes for
 * storing and ToDisplay for showing, mostly through tables of cases run in a loop. TypedToBytes
 * answers with either the bytes or a Refusal sentence. ToDisplay refuses nothing and marks what it
 * cannot decode. Called without a page, ToDisplay uses the one DisplayCodePage gets from the
 * living TDisplayPageOwner objects, a state all callers share, so the test of it must leave no
 * owner behind.
 */
#include "platform/code_page_display.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/code_pages.h"

namespace glossmith {
namespace {

// A short real word of each page's script, typed, and the bytes a language
// file in that page holds for it.
struct TypedCase {
  int page;
  const char* typed;  // UTF-8
  std::string bytes;
};

// The 1252 literal is split after \xD6 because a hex escape takes every hex digit that follows,
// and the f's of "ffnen" are hex digits.
const TypedCase kTypedWords[] = {
    {1252, "Öffnen",
     "\xD6"
     "ffnen"},
    {1251, "&Файл", "&\xD4\xE0\xE9\xEB"},
    {1250, "Otevřít", "Otev\xF8\xEDt"},
    {1253, "Αρχείο", "\xC1\xF1\xF7\xE5\xDF\xEF"},
    {1254, "Çıkış", "\xC7\xFDk\xFD\xFE"},
    {1255, "קובץ", "\xF7\xE5\xE1\xF5"},
    {1256, "ملف", "\xE3\xE1\xDD"},
    {1257, "Įrankiai", "\xC1rankiai"},
    {1258, "Đóng", "\xD0\xF3ng"},
    {874, "ไฟล์", "\xE4\xBF\xC5\xEC"},
    {932, "ファイル", "\x83\x74\x83\x40\x83\x43\x83\x8B"},
    {936, "文件", "\xCE\xC4\xBC\xFE"},
    {949, "파일", "\xC6\xC4\xC0\xCF"},
    {950, "檔案", "\xC0\xC9\xAE\xD7"},
    {kUtf8CodePage, "&Файл", "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB"},
};

// The way back starts from the expected bytes, not from stored.Bytes, so an error made alike in
// both directions cannot cancel out.
TEST(CodePage, TypedWordsAreStoredAsThePagesBytesAndShowAsTyped) {
  for (const TypedCase& c : kTypedWords) {
    SCOPED_TRACE(c.typed);
    const TTypedBytes stored = TypedToBytes(QString::fromUtf8(c.typed), c.page);
    EXPECT_EQ(stored.Refusal, QString());
    EXPECT_EQ(stored.Bytes, c.bytes);
    EXPECT_EQ(ToDisplay(c.bytes, c.page), QString::fromUtf8(c.typed));
  }
}

// typed is a QString because some cases, such as a lone surrogate or a NUL inside the text, cannot
// come from a plain UTF-8 literal.
struct RefusalCase {
  const char* what;
  int page;
  QString typed;
  QString refusal;
};

// A line break is reported ahead of an unwritable character, even one that stands before it:
// "Ж\r\n" in 1252 gives the line break message.
TEST(CodePage, TextThatWouldNotReadBackIsRefusedWithTheReason) {
  const QString lineBreak = QStringLiteral("A translation cannot contain a line break.");
  const QString control = QStringLiteral("A translation cannot contain control characters.");
  const QString blank =
      QStringLiteral("A translation cannot begin or end with a blank; the language file would lose it.");
  // The emoji is two UTF-16 units in a QString, and the refusal must name the pair, not half of
  // it.
  const RefusalCase cases[] = {
      {"a letter the page lacks", 1252, QString::fromUtf8("&Жить"),
       QString::fromUtf8("Ж cannot be written in Western (Windows-1252).")},
      {"the first one is named", 1251, QString::fromUtf8("Файл 日本"),
       QString::fromUtf8("日 cannot be written in Cyrillic (Windows-1251).")},
      {"a character beyond 16 bits, whole", 932, QString::fromUtf8("ファイル😀"),
       QString::fromUtf8("😀 cannot be written in Japanese (Shift_JIS, 932).")},
      {"the replacement mark itself", 1252, QString::fromUtf8("a\uFFFD"),
       QString::fromUtf8("\uFFFD cannot be written in Western (Windows-1252).")},
      {"a lone surrogate, not even in UTF-8", kUtf8CodePage, QString(QChar(0xD800)),
       QString(QChar(0xD800)) + QStringLiteral(" cannot be written in Unicode (UTF-8).")},
      // The page holds it only as a letter and a combining mark, which would
      // read back as two characters.
      {"a precomposed letter in 1258", 1258, QString::fromUtf8("Mở"),
       QString::fromUtf8("ở cannot be written in Vietnamese (Windows-1258).")},
      {"LF", 1252, QStringLiteral("a\nb"), lineBreak},
      {"CR", kUtf8CodePage, QStringLiteral("a\rb"), lineBreak},
      {"a line break before a bad character", 1252, QString::fromUtf8("Ж\r\n"), lineBreak},
      {"tab", 1252, QStringLiteral("a\tb"), control},
      {"NUL", 1252, QString(QChar(u'a')) + QChar(0) + QChar(u'b'), control},
      {"DEL", 1252, QStringLiteral("a\x7f"), control},
      {"a C1 control", kUtf8CodePage, QString(QChar(0x85)), control},
      {"a blank at the start", 1252, QStringLiteral(" Open"), blank},
      {"a blank at the end", 1251, QString::fromUtf8("Файл "), blank},
      {"only blanks", 1252, QStringLiteral("   "), blank},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TTypedBytes stored = TypedToBytes(c.typed, c.page);
    EXPECT_EQ(stored.Refusal, c.refusal);
    // Empty text also gives empty Bytes, so only Refusal tells a refused text from an empty one.
    EXPECT_EQ(stored.Bytes, "");
  }
}

// Vietnamese ở is refused above as one character, but typed as ơ plus U+0309 it is stored as F5 D2
// and reads back as the same two characters.
TEST(CodePage, StorableTextsAtTheEdges) {
  const struct {
    const char* what;
    int page;
    QString typed;
    std::string bytes;
  } cases[] = {
      {"empty: no translation", 1252, QString(), ""},
      {"inner blanks stay", 1252, QStringLiteral("Save  as"), "Save  as"},
      {"a no-break space is no blank to the file", 1252, QString::fromUtf8("a\u00A0"), "a\xA0"},
      {"the ideographic space is two bytes above blank", 932, QString::fromUtf8("\u3000ア"), "\x81\x40\x83\x41"},
      {"the euro sign", 1252, QString::fromUtf8("€"), "\x80"},
      {"beyond 16 bits in UTF-8", kUtf8CodePage, QString::fromUtf8("😀"), "\xF0\x9F\x98\x80"},
      {"a letter and a combining mark in 1258", 1258, QString::fromUtf8("Mơ\u0309"), "M\xF5\xD2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TTypedBytes stored = TypedToBytes(c.typed, c.page);
    EXPECT_EQ(stored.Refusal, QString());
    EXPECT_EQ(stored.Bytes, c.bytes);
  }
}

// Each undefined byte gets its own mark: 8D 8F 90 9D gives four.
TEST(CodePage, UndefinedBytesShowAsReplacementMarksAndTheTextGoesOn) {
  // Windows-1252 leaves five bytes undefined.
  EXPECT_EQ(ToDisplay("a\x81"
                      "b\x8D\x8F\x90\x9D"
                      "c\x80",
                      1252),
            QString::fromUtf8("a\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFDc€"));
  EXPECT_EQ(ToDisplay("\x83", 932), QString::fromUtf8("\uFFFD"));      // half a character
  // The line feed cannot complete the character, so it must survive and not be swallowed with the
  // lead byte.
  EXPECT_EQ(ToDisplay("\x83\n", 932), QString::fromUtf8("\uFFFD\n"));  // a lead byte before a control
  EXPECT_EQ(ToDisplay("a\xC3(", kUtf8CodePage), QString::fromUtf8("a\uFFFD("));
  // After ED, UTF-8 allows only 80 to 9F, so A0 does not continue it and the three bytes are
  // marked one by one.
  EXPECT_EQ(ToDisplay("\xED\xA0\x80", kUtf8CodePage), QString::fromUtf8("\uFFFD\uFFFD\uFFFD"));  // a surrogate
}

TEST(CodePage, DisplayPageIsReadFromItsOwner) {
  // Read before any owner exists here, to compare with at the end. On Windows its value is not
  // pinned.
  const int fallback = DisplayCodePage();
#ifndef _WIN32
  EXPECT_EQ(fallback, kWesternCodePage);
#endif
  {
    // Declared before the owner, whose callback holds a reference to it, so it is destroyed after
    // the owner.
    int page = 1251;
    const TDisplayPageOwner owner([&page] { return page; });
    EXPECT_EQ(ToDisplay("&\xD4\xE0\xE9\xEB"), QString::fromUtf8("&Файл"));
    page = kWesternCodePage;  // the owner changed its page: nothing to push
    EXPECT_EQ(ToDisplay("&\xD4\xE0\xE9\xEB"), QString::fromUtf8("&Ôàéë"));
    // The latest owner is asked; one going leaves the others, in any order.
    auto later = std::make_unique<TDisplayPageOwner>([] { return 1251; });
    // Held by pointers so that the older of the two can go first, which plain locals would not
    // allow.
    auto latest = std::make_unique<TDisplayPageOwner>([] { return 1250; });
    EXPECT_EQ(DisplayCodePage(), 1250);
    later.reset();
    EXPECT_EQ(DisplayCodePage(), 1250);
    latest.reset();
    // Only the first owner is left, and its page was changed to Western above.
    EXPECT_EQ(DisplayCodePage(), kWesternCodePage);
  }
  EXPECT_EQ(DisplayCodePage(), fallback);
}

// ToDisplay is what the platform decodes, for every page and every byte.
TEST(CodePage, ShowsWhatThePlatformDecodes) {
  std::string all;
  // The counter is an int because an unsigned char would wrap before reaching 256. In double-byte
  // pages a lead byte meets the next higher byte, so not every pair is tried.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (const TCodePageInfo& page : KnownCodePages()) {
    SCOPED_TRACE(page.Label);
    EXPECT_EQ(ToDisplay(all, page.Number), QString::fromStdU16String(DecodeText(page.Number, all)));
  }
}

}  // namespace
}  // namespace glossmith
