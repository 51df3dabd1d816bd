#include "platform/io/chart_file_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform::io::detail {
namespace io_chart_file_text_test {

// The writer's word for each constant reads back as that constant, and no word of a table
// means two constants.
TEST(ChartFileText, EveryWrittenWordReadsBackAsItsConstant) {
  const std::span<const FileText> tables[] = {kDashTexts,      kMarkerTexts,      kLabelPositionTexts, kTrendlineTexts,
                                              kLegendTexts,    kErrorIncludeTexts, kErrorTypeTexts, kBlanksTexts};
  for (auto table : tables) {
    std::set<std::string_view> words;
    for (const FileText& t : table) {
      EXPECT_TRUE(words.insert(t.text).second) << t.text;
      auto written = fileText(table, t.value);
      ASSERT_TRUE(written.has_value());
      EXPECT_EQ(fileValue(table, *written), t.value) << *written;
    }
  }
  EXPECT_EQ(fileText(kDashTexts, ch::xlDot), "sysDot");
  EXPECT_EQ(fileValue(kDashTexts, "lgDash"), ch::xlDash);
  EXPECT_FALSE(fileValue(kTrendlineTexts, "spline").has_value());
}

}  // namespace io_chart_file_text_test
}  // namespace platform::io::detail
