// Language files made to break the table: one huge line, bytes that are no
// text at all. Each loads, normalises, saves and loads again to the same
// table, in bounded time and memory.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/file_sandbox.h"
#include "translations/translation_table.h"

namespace glossmith {
namespace {

using test::ReadBytes;
using test::TFileSandbox;
using test::WriteBytes;

constexpr size_t kTenMegabytes = 10 << 20;

std::string Garbage(size_t size) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(20261217);
  std::string bytes(size, '\0');
  // The remainder 0 to 254 becomes 1 to 255. CR and LF are among them, so four megabytes hold
  // about 16,000 line feeds and the check for more than 1000 lines has ample room.
  for (char& c : bytes) c = static_cast<char>(random() % 255 + 1);  // no NUL: all of it is read
  return bytes;
}

// The bytes come from a function so that a huge text is built when its case runs, not while the
// table of cases is set up. The check sees the table after normalising.
struct HostileLanguage {
  const char* name;
  std::function<std::string()> bytes;
  std::function<void(const TTranslationTable&)> check;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const HostileLanguage& c, std::ostream* os) { *os << c.name; }

const HostileLanguage kHostileLanguages[] = {
    {"TenMegabyteNote", [] { return std::string(kTenMegabytes, 'n'); },
     [](const TTranslationTable& t) {
       // Stops the check here when there is no line, before the next statement indexes the first
       // one.
       ASSERT_EQ(t.Translations().Count(), 1);
       EXPECT_EQ(t.Translations()[0].size(), kTenMegabytes);
     }},
    {"TenMegabyteTranslation", [] { return " \tOpen =  " + std::string(kTenMegabytes, 'y') + " \t"; },
     [](const TTranslationTable& t) { EXPECT_TRUE(t.GetTranslation("open") == std::string(kTenMegabytes, 'y')); }},
    {"TenMegabyteOriginal", [] { return std::string(kTenMegabytes, 'o') + "=x"; },
     [](const TTranslationTable& t) { EXPECT_EQ(t.GetTranslation(std::string(kTenMegabytes, 'o')), "x"); }},
    {"TenMegabytesOfEquals", [] { return std::string(kTenMegabytes, '='); },
     [](const TTranslationTable& t) { EXPECT_TRUE(t.GetTranslation("") == std::string(kTenMegabytes - 1, '=')); }},
    {"OnlyNulBytes", [] { return std::string(1 << 20, '\0'); },
     [](const TTranslationTable& t) { EXPECT_EQ(t.Translations().Count(), 0); }},
    {"RandomBytes", [] { return Garbage(4 << 20); },
     [](const TTranslationTable& t) { EXPECT_GT(t.Translations().Count(), 1000); }},
};

class HostileLanguageFile : public ::testing::TestWithParam<HostileLanguage> {};

TEST_P(HostileLanguageFile, LoadsNormalisesAndSavesBackTheSameTable) {
  TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  WriteBytes(file, GetParam().bytes());
  TTranslationTable table;
  ASSERT_TRUE(table.LoadTranslations(file));
  table.NormalizeTranslations();
  GetParam().check(table);

  // Saved after normalising, so the file is compared with the normalised lines and not with the
  // bytes first written.
  table.SaveTranslations(file);
  TTranslationTable reloaded;
  ASSERT_TRUE(reloaded.LoadTranslations(file));
  // A plain comparison inside EXPECT_TRUE keeps a failure from printing megabytes of text, as
  // EXPECT_EQ would.
  EXPECT_TRUE(reloaded.Translations().Lines() == table.Translations().Lines());
  // The last line ends in CR LF too, and a table without lines, as from the NUL bytes, must save
  // as an empty file.
  std::string expected;
  for (const std::string& line : table.Translations().Lines()) expected.append(line).append("\r\n");
  EXPECT_TRUE(ReadBytes(file) == expected);
}

// The case names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, HostileLanguageFile, ::testing::ValuesIn(kHostileLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace glossmith
