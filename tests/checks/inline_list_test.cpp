// The short list the checks keep their problems' texts and items in: the
// same values in the same order whether they stay in place or spill over.
#include "checks/inline_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace glossmith {
namespace {

using TList = TInlineList<int, 3>;

TEST(InlineList, KeepsEveryValueInOrderAcrossTheInPlaceRoom) {
  for (const int count : {0, 1, 3, 4, 10}) {
    std::vector<int> expected;
    TList list;
    if (count > 5) list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      expected.push_back(i * 7);
      list.push_back(i * 7);
    }
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), expected) << count << " values";
    EXPECT_EQ(list.size(), expected.size());
    EXPECT_EQ(list.empty(), count == 0);
    EXPECT_EQ(list, TList(expected.begin(), expected.end()));

    // A copy stands on its own: growing it leaves the original as it was.
    TList copy = list;
    copy.push_back(99);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), expected);
    EXPECT_FALSE(copy == list);
    // A moved list brings its values along, in place or spilled.
    const TList moved = std::move(copy);
    EXPECT_EQ(moved.size(), expected.size() + 1);
    EXPECT_EQ(moved[moved.size() - 1], 99);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): what a move leaves
    copy.push_back(5);
    EXPECT_EQ(copy, TList{5});
  }
}

TEST(InlineList, ListsDifferInLengthOrInAValue) {
  EXPECT_EQ((TList{1, 2}), (TList{1, 2}));
  EXPECT_FALSE((TList{1, 2}) == (TList{1, 2, 3}));
  EXPECT_FALSE((TList{1, 2, 3, 4}) == (TList{1, 2, 3, 5}));
  EXPECT_EQ((TList{1, 2, 3, 4}).front(), 1);
}

}  // namespace
}  // namespace glossmith
