
#include <gtest/gtest.h>

#include "core/renamed_table.h"

namespace core_renamed_table_test {

using namespace Dorn_Func;

// Only a name's leading "$" and the "{$" of templates take the quantity's name; other dollars
// (an absolute reference, a currency) and names without the mark stay as they are.
TEST(RenamedTable, PutsTheNameForEachMarkOfNamesAndTemplates) {
  static constexpr ReportCell kTable[] = {
      LabelCell(0, 0, {"{$Title}", "{$Title}"}, kBold),
      FormulaCell(1, 1, "$Z", R"(=If({$Z}="","",{$Z}+{Level}))"),
      FormulaCell(2, 1, "Total", {"=Sum($A$1:A2)&\"¥\"", "=Sum($A$1:A2)&\"US$\""}),
  };
  const RenamedTable rate(kTable, "Rate");
  const RenamedTable mean(kTable, "PooledMean");
  ASSERT_EQ(rate.cells().size(), 3u);
  EXPECT_EQ(rate.cells()[0].text.en, "{RateTitle}");
  EXPECT_EQ(rate.cells()[1].name, "RateZ");
  EXPECT_EQ(rate.cells()[1].text.en, R"(=If({RateZ}="","",{RateZ}+{Level}))");
  EXPECT_EQ(mean.cells()[1].name, "PooledMeanZ");
  EXPECT_EQ(mean.cells()[1].text.en, R"(=If({PooledMeanZ}="","",{PooledMeanZ}+{Level}))");
  EXPECT_EQ(rate.cells()[2].name, "Total");
  EXPECT_EQ(rate.cells()[2].text.en, "=Sum($A$1:A2)&\"US$\"");
  EXPECT_TRUE(rate.cells()[1].text.zh.empty());
  EXPECT_EQ(rate.cells()[0].style, kBold);
  EXPECT_EQ(kTable[1].name, "$Z");  // the declaration is left as it was
}

}  // namespace core_renamed_table_test
