#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace glossmith {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

TStringList ListOf(Lines lines) {
  TStringList list;
  list.Assign(std::move(lines));
  return list;
}

TEST(PlatformStringList, NameLookupFindsTheFirstLineWithEqualsIgnoringCase) {
  const TStringList list = ListOf({"plain", "A=1", "a=2", "=empty", "b==x", "B c=3", "Plain=4"});
  struct Case {
    std::string name;
    int index;
    std::string value;
  } cases[] = {
      {"a", 1, "1"},     {"A", 1, "1"},   // first of two, letter case ignored
      {"plain", 6, "4"},                  // the line without '=' is never found
      {"", 3, "empty"},  {"b", 4, "=x"},  // the value keeps further '='
      {"b=", -1, ""},    {"B C", 5, "3"}, {"c", -1, ""}, {" a", -1, ""}, {"missing", -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.IndexOfName(c.name), c.index) << c.name;
    EXPECT_EQ(list.Value(c.name), c.value) << c.name;
  }
  EXPECT_EQ(ListOf({"x", "y"}).IndexOfName(""), -1);  // lines without '=' have no name at all
}

TEST(PlatformStringList, NamesOfLines) {
  const TStringList list = ListOf({"a=b=c", "noeq", "=x", ""});
  EXPECT_EQ(list.Names(0), "a");
  EXPECT_EQ(list.Names(1), "");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.Names(3), "");
}

TEST(PlatformStringList, SetValueReplacesInPlaceAppendsOrDeletesOnlyTheFirstMatch) {
  TStringList list = ListOf({"a=1", "b=2", "A=3"});
  list.SetValue("A", "x");  // takes the caller's letter case, keeps its place
  EXPECT_EQ(list.Lines(), (Lines{"A=x", "b=2", "A=3"}));
  list.SetValue("new", "v");
  EXPECT_EQ(list.Lines(), (Lines{"A=x", "b=2", "A=3", "new=v"}));
  list.SetValue("a", "");  // deletes the first match; the second becomes the first
  EXPECT_EQ(list.Lines(), (Lines{"b=2", "A=3", "new=v"}));
  EXPECT_EQ(list.Value("a"), "3");
  list.SetValue("missing", "");
  EXPECT_EQ(list.Lines(), (Lines{"b=2", "A=3", "new=v"}));
  list.SetValue("", "e");  // the empty name is a name like any other
  EXPECT_EQ(list.Lines(), (Lines{"b=2", "A=3", "new=v", "=e"}));
  EXPECT_EQ(list.IndexOfName(""), 3);
}

TEST(PlatformStringList, LookupsFollowEditsByIndex) {
  TStringList list = ListOf({"a=1", "b=2"});
  ASSERT_EQ(list.IndexOfName("b"), 1);  // builds the name index
  list.Add("B=late");
  EXPECT_EQ(list.Value("b"), "2");  // an appended duplicate does not hide the first
  list.Delete(0);
  EXPECT_EQ(list.IndexOfName("b"), 0);  // positions moved up
  list.Put(0, "c=3");
  EXPECT_EQ(list.Value("b"), "late");
  EXPECT_EQ(list.Value("c"), "3");
  list.Add("no equals");
  EXPECT_EQ(list.IndexOfName("no equals"), -1);
  list.Clear();
  EXPECT_EQ(list.IndexOfName("c"), -1);
  EXPECT_EQ(list.Count(), 0);
}

TEST(PlatformSplitLines, LineBreaksNulAndTheLastLine) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},  // a break at the very end adds no line
      {"\n", {""}},
      {"a\n\n", {"a", ""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
      {"a\r\r\n", {"a", ""}},
      {"a\rb\rc\nd\r\ne\n\rf\r", {"a", "b", "c", "d", "e", "", "f"}},  // kinds mixed along the text
      {"a\0b\nc"s, {"a"}},                                             // a NUL ends the text
      {"\0abc"s, {}},
      {"x\xff\x80\n", {"x\xff\x80"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

class PlatformStringListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("glossmith-platform-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(PlatformStringListFile, LoadReplacesTheLines) {
  std::ofstream(PathOf("menus.cfg"), std::ios::binary) << "one\r\ntwo\rthree\n";
  TStringList list = ListOf({"old"});
  list.LoadFromFile(PathOf("menus.cfg"));
  EXPECT_EQ(list.Lines(), (Lines{"one", "two", "three"}));
}

TEST_F(PlatformStringListFile, UnreadableFileRaisesAnErrorWithTheNameAsGiven) {
  // A '%' in the name must come out as is, not be read as a format.
  const std::string missing = PathOf("missing%s%d.cfg");
  const std::string folder = PathOf("folder%s.cfg");
  std::filesystem::create_directory(folder);
  const std::pair<std::string, std::string> cases[] = {
      {missing, "Cannot open file " + missing},
      {folder, folder + " is not a regular file."},
  };
  for (const auto& [name, message] : cases) {
    TStringList list = ListOf({"kept"});
    try {
      list.LoadFromFile(name);
      ADD_FAILURE() << "no error for " << name;
    } catch (const EFileError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
    EXPECT_EQ(list.Lines(), (Lines{"kept"}));
  }
}

}  // namespace
}  // namespace glossmith
