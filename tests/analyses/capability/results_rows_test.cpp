// The results column as a table of rows: a statistic added under "Basic Statistics" is one
// line, and every name below it moves with it, the rows the copies fill included.

#include <string>
#include <utility>
#include <vector>

#include "analyses/capability/capability_results.h"
#include "capability_fixture.h"
#include "core/report_run.h"

namespace capability_testing {
namespace capability_results_rows_test {

using namespace Dorn_Func;
using namespace Dorn_QTools::results;

class CapabilityResultsRows : public CapabilityTest {
 protected:
  // The address of every named cell of `output` laid out from the plan's entries at A1 of the
  // data sheet, and the first cell under the band.
  std::vector<std::pair<std::string, std::string>> layOut(std::span<const ReportCell> output) {
    static constexpr ReportBand kBands[] = {{"Results"}};
    const auto entries = ResultsEntries("Results", output);
    std::vector<std::pair<std::string, std::string>> named;
    OutputOptions out;
    out.target = data->range("A1");
    RunReport(out, [&](Report& r) {
      ReportLayout lay(r, {kBands, entries});
      for (const ReportCell& c : output)
        if (!c.name.empty()) named.emplace_back(std::string(c.name), r.Names().Cells(c.name).address());
      named.emplace_back("under the band", lay.Under("Results").address());
      return false;
    });
    return named;
  }
};

TEST_F(CapabilityResultsRows, AStatisticAddedUnderBasicStatisticsMovesEveryNameBelowIt) {
  static constexpr auto kMore =
      OutputRows(Row(LabelCell({"中位数", "Median"}, kCentre), FormulaCell("Median", "=Median({DSpan})")));
  const auto before = layOut(kOutput);
  const auto after = layOut(kMore);
  ASSERT_EQ(after.size(), before.size() + 1);
  // The names down to the range keep their cells; the new one stands under the range, and every
  // name after it, with the band's end, is one row lower.
  const std::vector<std::string> above = {"L", "T", "U", "HM", "HS", "G", "NC", "AV", "SD", "Min", "Max", "Range"};
  std::size_t i = 0;
  for (; i < above.size(); ++i) {
    EXPECT_EQ(before[i].first, above[i]);
    EXPECT_EQ(after[i], before[i]);
  }
  EXPECT_EQ(after[i].first, "Median");
  EXPECT_EQ(after[i].second, data->range(before[i - 1].second).offset(1, 0).address());
  for (; i < before.size(); ++i) {
    const Range was = data->range(before[i].second);
    EXPECT_EQ(after[i + 1].first, before[i].first);
    EXPECT_EQ(after[i + 1].second, was.offset(1, 0).resize(was.rows().count(), was.columns().count()).address())
        << before[i].first;
  }
  EXPECT_EQ(before[before.size() - 2].first, "LCLO");  // down to the capability chart's limits
}

}  // namespace capability_results_rows_test
}  // namespace capability_testing
