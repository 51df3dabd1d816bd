// Goodness of fit of counts per category to equal probabilities: each cell of the data is
// the observed count of one category, row by row; each of the k categories expects the
// total over k. Nothing is estimated, so the degrees of freedom are the merged classes less 1.

#include <algorithm>
#include <string>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "analyses/hypothesis/goodness/goodness_frame.h"
#include "core/references.h"
#include "core/report_run.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiGoodnessUniform_cpp {

using namespace Dorn_Func;

// From the "Statistics" title at (0, 2). {Counts} is the data column, relative.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({Counts})"),
    LabelCell(2, 0, {"总和", "Sum"}),
    FormulaCell(2, 1, "Sum", "=Sum({Counts})"),
    GridFrame(1, 0, 2, 2),
};

// Class row 2 from column 5, filled down.
constexpr ReportCell kCategoryRow[] = {
    FormulaCell(0, 0, {}, "=1/{Count}"),
    FormulaCell(0, 1, {}, "={Probability}*{Sum}"),
};

constexpr Bilingual kHeads[] = {{"均匀分布概率", "Uniform Probability"}, {"期望", "Expected"}};

}  // namespace Dorn_HypoEstiGoodnessUniform_cpp

bool HypoEstiGoodnessUniform(const Range& DataRange, const GoodnessOptions& o) {
  using namespace Dorn_HypoEstiGoodnessUniform_cpp;
  return RunReport(o.output, [&](Report& r) {
    // Every cell is a category's count: a blank or a text would stand for a category whose
    // count the table reads as 0 while the expected counts leave it out.
    std::optional<Range> data = r.Data(DataRange, kGoodnessUniformRule);
    if (!data) return false;
    const std::int32_t k = data->rows().count() * data->columns().count();
    const Range& A = r.Anchor();
    const GoodnessLayout L{.statsCol = 2, .testRow = 4, .tableCol = 5, .leading = 2,
                           .observedCol = 0, .expectedCol = 6, .classes = k};
    ReportNames& names = r.Names();
    names.Text("Counts", LocalRef(A.offset(2, 0).resize(k, 1), RefForm::A1Relative));
    r.Place(kStatistics, A.offset(0, 2));
    PlaceGoodnessFrame(r, L, {"服从均匀分布", "Follow Uniform Distribution"}, "-1");
    if (!r.Begin(std::max(k + 2, 11), 10)) return false;

    WriteDataColumn(r, *data);
    r.Write(kStatistics, A.offset(0, 2));
    WriteHypothesisTest(r, L, o.Alpha);
    A.offset(0, 4).entireColumn().setColumnWidth(1);
    WriteTableHead(r, L, kHeads);
    const Range first = A.offset(2, 5);
    r.Write(kCategoryRow, first,
            {.count = k,
             .bind = [&](std::int32_t, ReportNames& row) {
               row.Text("Probability", LocalRef(first, RefForm::A1Relative));
             },
             .filled = true});
    WriteMergedColumns(r, L);
    r.Finish();

    const GoodnessChart charts[] = {{&kContributionChartNumbered, kFirstSeries},
                                    {&kObservedExpectedChartNumbered, kBothSeries}};
    DrawGoodnessCharts(r, A.offset(0, 10), charts);
    return true;
  });
}

}  // namespace Dorn_HypoEsti
