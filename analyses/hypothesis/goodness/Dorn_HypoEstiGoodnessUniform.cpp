// Goodness of fit of counts per category to equal probabilities: each cell of the data is
// the observed count of one category, row by row; each of the k categories expects the
// total over k. Nothing is estimated, so the degrees of freedom are the merged classes less 1.

#include <string>
#include <vector>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "analyses/hypothesis/goodness/goodness_frame.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_run.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiGoodnessUniform_cpp {

using namespace Dorn_Func;

// From the "Statistics" title. {~Observed} is the data column, relative.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({~Observed})"),
    LabelCell(2, 0, {"总和", "Sum"}),
    FormulaCell(2, 1, "Sum", "=Sum({~Observed})"),
    GridFrame(1, 0, 2, 2),
};

// The table's header row.
constexpr ReportCell kHeads[] = {
    LabelCell(1, 0, {"均匀分布概率", "Uniform Probability"}, kCentre),
    LabelCell(1, 1, {"期望", "Expected"}, kCentre, "ExpectedHead"),
};

// Class row 2, filled down ({~Probability} the row's own).
constexpr ReportCell kCategoryRow[] = {
    FormulaCell(0, 0, {}, "=1/{Count}"),
    FormulaCell(0, 1, {}, "={~Probability}*{Sum}"),
};
constexpr PlanName kCategoryNames[] = {{"Probability"}};

constexpr PlanEntry kStatisticsEntries[] = {BandTable("Test", kStatistics)};
constexpr PlanEntry kColumns[] = {
    BandTable("Table", kHeads),
    BandArea("Table", "Expected", 2, 1, {"k"}, 1),
    Named(BandCopies("Table", kCategoryRow, {.count = {"k"}, .filled = true}, 2), kCategoryNames),
};

}  // namespace Dorn_HypoEstiGoodnessUniform_cpp

bool HypoEstiGoodnessUniform(const Range& DataRange, const GoodnessOptions& o) {
  using namespace Dorn_HypoEstiGoodnessUniform_cpp;
  return RunReport(o.output, [&](Report& r) {
    // Every cell is a category's count: a blank or a text would stand for a category whose
    // count the table reads as 0 while the expected counts leave it out.
    std::optional<Range> data = r.Data(DataRange, kGoodnessUniformRule);
    if (!data) return false;
    const std::int32_t k = data->rows().count() * data->columns().count();
    const std::vector<PlanEntry> entries = GoodnessEntries(DataCopy::Column, kStatisticsEntries, kColumns);
    ReportLayout lay(r, {kGoodnessBands, entries}, {{"k", k}, {"leading", 2}});
    if (!BeginGoodness(r, lay, {"服从均匀分布", "Follow Uniform Distribution"}, "-1")) return false;

    lay.Write(GoodnessHooks(r, *data, DataCopy::Column));
    r.Fill("Alpha", o.Alpha.value);
    r.Finish();

    const GoodnessChart charts[] = {{&kContributionChartNumbered, kFirstSeries},
                                    {&kObservedExpectedChartNumbered, kBothSeries}};
    DrawGoodnessCharts(r, lay.Beside(), charts);
    return true;
  });
}

}  // namespace Dorn_HypoEsti
