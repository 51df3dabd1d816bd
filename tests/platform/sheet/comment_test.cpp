/*
 * Checks a store of cell comments that takes one per cell and refuses a second, and follows them
 * through removing, clearing, copying and shifting.
 */
#include <gtest/gtest.h>

#include "platform/sheet/comment.h"

namespace platform::sheet {
namespace sheet_comment_test {

Area area(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
  return Area{0, r1, c1, r2, c2};
}

TEST(Comment, OnePerCell) {
  CommentStore s;
  s.add(2, 17, "Out-of-control Signals", "Tavo");
  EXPECT_EQ(s.find(2, 17)->text, "Out-of-control Signals");
  EXPECT_EQ(s.find(2, 17)->author, "Tavo");
  EXPECT_FALSE(s.find(2, 17)->visible);
  EXPECT_EQ(s.find(2, 16), nullptr);
  EXPECT_THROW(s.add(2, 17, "again", ""), FormatError);
  EXPECT_THROW(s.add(area(0, 0, 0, 1), "two cells", ""), FormatError);
  // A refused add leaves the earlier comment as it was.
  EXPECT_EQ(s.find(2, 17)->text, "Out-of-control Signals");

  EXPECT_TRUE(s.remove(2, 17));
  EXPECT_FALSE(s.remove(2, 17));
  s.add(area(2, 17, 2, 17), "again", "");
  EXPECT_EQ(s.count(), 1u);
}

TEST(Comment, ClearCopyAndShift) {
  CommentStore s;
  s.add(0, 0, "a", "");
  s.add(1, 1, "b", "");
  s.add(5, 0, "c", "");
  s.clear(area(0, 0, 1, 0));
  EXPECT_EQ(s.find(0, 0), nullptr);
  EXPECT_NE(s.find(1, 1), nullptr);

  // Transposed, B2:C2 lands on A11:A12, so B2's comment is copied to A11.
  s.copyFrom(s, area(1, 1, 1, 2), 10, 0, /*transpose=*/true);
  EXPECT_EQ(s.find(10, 0)->text, "b");
  EXPECT_NE(s.find(1, 1), nullptr);

  s.shift(true, 2, 3);  // rows inserted above row 3
  EXPECT_EQ(s.find(8, 0)->text, "c");
  EXPECT_EQ(s.find(1, 1)->text, "b");
  // The comments now in A9 and A14 go with the column; B2's moves to A2 and is the one left.
  s.shift(false, 0, -1);  // column A deleted
  EXPECT_EQ(s.find(1, 0)->text, "b");
  EXPECT_EQ(s.count(), 1u);
}

}  // namespace sheet_comment_test
}  // namespace platform::sheet
