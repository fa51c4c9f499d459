// Menu files made to break the reader: huge lines, absurd nesting, bytes that
// are no text at all. Each must read in bounded time and memory, keep the
// reader's rules and leave at most one line in the debug log.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "logged_reading.h"
#include "platform/errors.h"
#include "tests/support/file_sandbox.h"

namespace glossmith {
namespace {

constexpr size_t kTenMegabytes = 10 << 20;

// Appends whole copies until totalSize is reached, so the result can run a little past it: "Main
// Menu {" has 11 bytes, and 953251 copies give 10485761 bytes for the 10485760 asked. A multiple
// of the piece's size gives an exact count, which the nested-block case relies on. The piece must
// not be empty, or the loop would not end.
std::string Repeated(std::string_view piece, size_t totalSize) {
  std::string text;
  text.reserve(totalSize + piece.size());
  while (text.size() < totalSize) text.append(piece);
  return text;
}

// The seed is fixed and the C++ standard sets the generator's sequence, so each run reads the same
// bytes and a failure can be repeated. Where NUL bytes are unwanted they become '{', which keeps
// the size.
std::string Garbage(size_t size, bool withNul) {
  std::mt19937 random(20261217);
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    c = static_cast<char>(random());
    if (!withNul && c == '\0') c = '{';
  }
  return bytes;
}

// As a limit for maxLogLines this holds for any log, since no size_t exceeds it.
constexpr size_t kAnyNumber = SIZE_MAX;

struct HostileMenu {
  const char* name;
  std::function<std::string()> bytes;
  std::function<void(const ReadResult&)> check;
  size_t maxLogLines = 1;
};

void PrintTo(const HostileMenu& c, std::ostream* os) { *os << c.name; }

const HostileMenu kHostileMenus[] = {
    {"TenMegabyteHeaderLine", [] { return Repeated("Main Menu {", kTenMegabytes); },
     [](const ReadResult& r) {
       ASSERT_EQ(r.menus.Items.Count(), 1);
       EXPECT_EQ(r.menus.Items[0]->Text, "Main Menu");
       EXPECT_EQ(r.menus.Items[0]->Items.Count(), 0);
     }},
    {"TenMegabyteDefinitionName", [] { return Repeated("Ab &", kTenMegabytes) + "Z{\n-\n"; },
     [](const ReadResult& r) {
       ASSERT_EQ(r.menus.Items.Count(), 1);
       EXPECT_EQ(r.menus.Items[0]->Text.size(), Repeated("Ab &", kTenMegabytes).size() + 1);
       EXPECT_EQ(r.menus.Items[0]->Items.Count(), 1);
     }},
    {"TenMegabyteCaption", [] { return "Main {\n" + std::string(kTenMegabytes, 'x') + "\\tCtrl+S = x.y"; },
     [](const ReadResult& r) {
       ASSERT_EQ(r.menus.Items.Count(), 1);
       ASSERT_EQ(r.menus.Items[0]->Items.Count(), 1);
       EXPECT_EQ(r.Entry(0, 0).Text, std::string(kTenMegabytes, 'x'));
       EXPECT_EQ(r.Entry(0, 0).ShortCutText, "Ctrl+S");
     }},
    {"TenMegabytePluginCall", [] { return "Main {\nplug(" + Repeated("a, (", kTenMegabytes) + "Go\\tF5);;\n}"; },
     [](const ReadResult& r) {
       ASSERT_EQ(r.menus.Items[0]->Items.Count(), 1);
       // The caption starts after the last ", " of the call, here inside the final "a, (" piece,
       // so just one of the many brackets stays in the text.
       EXPECT_EQ(r.Entry(0, 0).Text, "(Go");
       EXPECT_EQ(r.Entry(0, 0).ShortCutText, "F5");
       EXPECT_TRUE(r.Entry(0, 0).IsPlugin);
     }},
    {"TenMegabyteIncludeName", [] { return "Main {\n!" + std::string(kTenMegabytes, 'N') + " = x\n}"; },
     [](const ReadResult& r) {
       ASSERT_EQ(r.menus.Items[0]->Items.Count(), 1);
       EXPECT_EQ(r.Entry(0, 0).Text, std::string(kTenMegabytes, 'N'));
     }},
    {"HundredThousandNestedBlocksAndSurplusEndifs",
     [] {
       return "Main {\n" + Repeated("%ifplugin p\n", 100000 * 12) + "Deep\n" + Repeated("%endif\n", 200000 * 7) +
              "After\n}\n";
     },
     [](const ReadResult& r) {
       // 100000 openings and 200000 closings leave Depth at -100000, so it is not stopped at zero.
       // The condition of "Deep" names ten levels, and the 99990 deeper openings add one log line
       // between them. "After" stands outside the blocks and gets the bare "#".
       ASSERT_EQ(r.menus.Items[0]->Items.Count(), 2);
       EXPECT_EQ(r.Entry(0, 0).Condition.str(), "#p#p#p#p#p#p#p#p#p#p#");
       EXPECT_EQ(r.Entry(0, 1).Condition.str(), "#");
       EXPECT_EQ(r.engine.Depth, -100000);
       EXPECT_EQ(r.engine.Plugins.Lines(), Strings{"p=off"});
       EXPECT_EQ(r.log, Strings{"ERROR: Command(): ifplugin p"});
     }},
    {"OnlyNulBytes", [] { return std::string(1 << 20, '\0'); },
     [](const ReadResult& r) { EXPECT_EQ(r.menus.Items.Count(), 0); }},
    {"RandomBytes", [] { return Garbage(4 << 20, true); },
     [](const ReadResult& r) { EXPECT_EQ(r.menus.Items.Count(), 0) << "the first NUL byte ends the text"; }},
    {"RandomBytesWithoutNul", [] { return Garbage(4 << 20, false); },
     [](const ReadResult& r) {
       for (const auto& definition : r.menus.Items) {
         for (const auto& entry : definition->Items) {
           const std::string& condition = entry->Condition.str();
           // The size test comes first because front() and back() need a non-empty string. A lone
           // "#" passes as its own first and last character.
           ASSERT_TRUE(condition.size() >= 1 && condition.front() == '#' && condition.back() == '#') << condition;
           // The length 3 keeps the NUL in the searched set; built from the literal alone, the
           // string would end before it.
           ASSERT_EQ(entry->Text.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
         }
       }
       // Lines starting with '%' are directives, each unknown one is logged.
       for (const std::string& line : r.log) ASSERT_EQ(line.rfind("ERROR: Command(): ", 0), 0u) << line;
     },
     kAnyNumber},
};

class HostileMenuFile : public ::testing::TestWithParam<HostileMenu> {};

TEST_P(HostileMenuFile, ReadsWithinBoundsAndKeepsTheRules) {
  const std::string bytes = GetParam().bytes();
  const ReadResult read(bytes);
  // An ASSERT that fails inside check leaves that lambda and not this test, so the log limit is
  // still checked.
  GetParam().check(read);
  EXPECT_LE(read.log.size(), GetParam().maxLogLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMenuFile, ::testing::ValuesIn(kHostileMenus),
                         [](const auto& test) { return std::string(test.param.name); });

// Names that exist but give no bytes: a folder and a socket (which even root
// cannot open).
TEST(UnreadableMenuFile, AddsNothing) {
  test::TFileSandbox sandbox;
  const std::string socket = sandbox.Path("menus.cfg");
  test::MakeSocket(socket);
  for (const std::string& name : {sandbox.Folder(), socket}) {
    SCOPED_TRACE(name);
    ReadResult read("Old {\nx\n}\n");
    // The throw must come before the model is touched: the one definition counted below is "Old",
    // read from memory beforehand.
    EXPECT_THROW(LoadMenuFile(name, read.menus, read.engine), EFOpenError);
    EXPECT_EQ(read.menus.Items.Count(), 1);
    EXPECT_TRUE(read.log.empty());
  }
}

}  // namespace
}  // namespace glossmith
