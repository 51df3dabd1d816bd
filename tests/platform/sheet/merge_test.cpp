#include <gtest/gtest.h>

#include "platform/sheet/merge.h"

namespace platform::sheet {
namespace sheet_merge_test {

Area area(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
  return Area{0, r1, c1, r2, c2};
}
Area cell(std::int32_t r, std::int32_t c) { return area(r, c, r, c); }

TEST(Merge, MergeAreaAndMergeCells) {
  MergeStore m;
  m.merge(area(0, 0, 1, 2));  // A1:C2
  EXPECT_EQ(m.mergeArea(cell(1, 1)), area(0, 0, 1, 2));
  EXPECT_EQ(m.mergeArea(cell(2, 1)), cell(2, 1));
  EXPECT_EQ(m.mergeCells({area(0, 0, 1, 2)}), true);
  EXPECT_EQ(m.mergeCells({cell(0, 0)}), true);
  EXPECT_EQ(m.mergeCells({area(0, 0, 2, 2)}), std::nullopt);  // partly merged: Null
  EXPECT_EQ(m.mergeCells({cell(5, 5)}), false);

  m.merge(cell(7, 7));  // one cell merges nothing
  EXPECT_EQ(m.all().size(), 1u);

  m.unmerge(cell(1, 2));  // any cell of a merged area unmerges all of it
  EXPECT_TRUE(m.all().empty());
}

TEST(Merge, OverlapsGrowAndAcrossMergesRows) {
  MergeStore m;
  m.merge(area(0, 1, 0, 2));  // B1:C1
  m.merge(area(2, 0, 3, 0));  // A3:A4
  m.merge(area(0, 0, 2, 1));  // A1:B3 touches both: A1:C4
  ASSERT_EQ(m.all().size(), 1u);
  EXPECT_EQ(m.all()[0], area(0, 0, 3, 2));

  m.unmerge(area(0, 0, 3, 2));
  m.merge(area(5, 0, 7, 3), /*across=*/true);
  ASSERT_EQ(m.all().size(), 3u);
  EXPECT_EQ(m.mergeArea(cell(6, 2)), area(6, 0, 6, 3));

  m.shift(true, 6, -1);  // a merged row deleted
  EXPECT_EQ(m.all().size(), 2u);
  EXPECT_EQ(m.mergeArea(cell(6, 2)), area(6, 0, 6, 3));  // the row below moved up
}

}  // namespace sheet_merge_test
}  // namespace platform::sheet
