// Goodness of fit to the normal distribution whose mean and standard deviation are those of
// the data: k classes of equal width span the data from half a unit of their last decimal
// below the smallest value to half a unit above the largest; each class's observed count is
// compared with the count the fitted normal expects. The outer classes take the normal
// probability out to minus and plus infinity, so the expected counts add up to the count.
// Two parameters are estimated, so the degrees of freedom are the merged classes less 3.

#include <algorithm>
#include <string>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "analyses/hypothesis/goodness/goodness_frame.h"
#include "analyses/hypothesis/shared/graph_tables.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/stat_helpers.h"
#include "platform/chart/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiGoodnessNormal_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// From the "Statistics" title at (0, c + 1). {Copy} is the data copy, relative.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({Copy})"),
    LabelCell(2, 0, {"平均值", "Average"}),
    FormulaCell(2, 1, "Average", "=Average({Copy})"),
    LabelCell(3, 0, {"标准偏差", "Std. Dev."}),
    FormulaCell(3, 1, "StDev", "=StDev({Copy})"),
    LabelCell(4, 0, {"最小值", "Minimum"}),
    FormulaCell(4, 1, "Min", "=Min({Copy})"),
    LabelCell(5, 0, {"最大值", "Maximum"}),
    FormulaCell(5, 1, "Max", "=Max({Copy})"),
    // The most characters after the first "." of any number's text (a text cell is no value).
    LabelCell(6, 0, {"小数位数", "Decimal"}),
    ArrayCell(6, 1, "Decimal",
              R"(=Max(If(IsNumber({Copy}),If(IsError(Find(".",{Copy})),0,Len({Copy})-Find(".",{Copy})),0)))"),
    LabelCell(7, 0, {"区间个数", "Intervals"}),
    InputCell(7, 1, "Intervals", kPlain, {sh::xlValidateList, 0, "{IntervalList}"}),
    LabelCell(8, 0, {"区间宽度", "Interval Width"}),
    FormulaCell(8, 1, "Width", "=({Max}-{Min}+1/10^{Decimal})/{Intervals}"),
    GridFrame(1, 0, 8, 2),
};

constexpr Bilingual kHeads[] = {
    {"组下限", "Group Lower"},     {"组上限", "Group Upper"}, {"组中值", "Group Center"},
    {"观测", "Observed"},          {"正态分布概率", "Normal Probability"}, {"期望", "Expected"},
};

// Class row 2 from column c + 4, filled down: each lower bound the one above plus the width
// (the first class's is written over it), the observed count of [lower, upper) (the numbers
// compared as numbers), the class's normal probability and expected count.
constexpr ReportCell kClassRow[] = {
    FormulaCell(0, 0, {}, "={LowerAbove}+{Width}"),
    FormulaCell(0, 1, {}, "={Lower}+{Width}"),
    FormulaCell(0, 2, {}, "=Average({Bounds})"),
    FormulaCell(0, 3, {}, "=SumProduct(IsNumber({CopyFixed})*({CopyFixed}>={Lower})*({CopyFixed}<{Upper}))"),
    FormulaCell(0, 4, {}, "=NormDist({Upper},{Average},{StDev},True)-NormDist({Lower},{Average},{StDev},True)"),
    FormulaCell(0, 5, {}, "={Probability}*{Count}"),
};
constexpr ReportCell kFirstLower[] = {FormulaCell(0, 0, {}, "={Min}-1/10^{Decimal}/2")};
// The outer classes reach to minus and plus infinity; a single class holds everything. The
// last class observes every number from its lower bound up: its upper bound, the minimum
// plus k widths, can fall short of the maximum by round-off.
constexpr ReportCell kLastObserved[] = {
    FormulaCell(0, 3, {}, "=SumProduct(IsNumber({CopyFixed})*({CopyFixed}>={Lower}))"),
};
constexpr ReportCell kFirstProbability[] = {FormulaCell(0, 4, {}, "=NormDist({Upper},{Average},{StDev},True)")};
constexpr ReportCell kLastProbability[] = {FormulaCell(0, 4, {}, "=1-NormDist({Lower},{Average},{StDev},True)")};
constexpr ReportCell kOnlyProbability[] = {FormulaCell(0, 4, {}, "=1")};

constexpr SeriesSpec kHistogramSeries[] = {
    {"={ObservedHead}", "={Observed}", "={Categories}"},
    {"={ProbabilityHead}", "={Probabilities}", "={Categories}"},
};
const ChartSpec kHistogramChart = {.name = "TavoxStat_Histogram", .type = platform::chart::xlColumnClustered,
                                   .series = kHistogramSeries, .legend = platform::chart::xlLegendPositionTop,
                                   .axes = kUpwardCategoryLabels};

std::string Relative(const Range& cells) { return LocalRef(cells, RefForm::A1Relative); }

// The names of class row `at` (its first column) that the row's formulas read.
void BindClassRow(ReportNames& row, const Range& at) {
  row.Text("LowerAbove", Relative(at.offset(-1, 0)));
  row.Text("Lower", Relative(at));
  row.Text("Upper", Relative(at.offset(0, 1)));
  row.Text("Bounds", Relative(at.resize(1, 2)));
  row.Text("Probability", Relative(at.offset(0, 4)));
}

void WriteOneRow(Report& r, std::span<const ReportCell> cells, const Range& at) {
  r.Write(cells, at, {.count = 1, .bind = [&](std::int32_t, ReportNames& row) { BindClassRow(row, at); }});
}

}  // namespace Dorn_HypoEstiGoodnessNormal_cpp

bool HypoEstiGoodnessNormal(const Range& DataRange, const GoodnessOptions& o) {
  using namespace Dorn_HypoEstiGoodnessNormal_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kGoodnessNormalRule);
    if (!data) return false;
    const std::int32_t k = o.Intervals;
    if (k < 1) return r.Refuse({"区间个数必须至少为1！", "The number of intervals must be at least 1!"});
    const std::int32_t n = data->rows().count(), c = data->columns().count();
    const Range& A = r.Anchor();
    const GoodnessLayout L{.statsCol = c + 1, .testRow = 10, .tableCol = c + 4, .leading = 6,
                           .observedCol = c + 7, .expectedCol = c + 9, .classes = k};
    ReportNames& names = r.Names();
    const Range copy = A.offset(2, 0).resize(n, c);
    names.Text("Copy", Relative(copy));
    names.Text("CopyFixed", LocalRef(copy));
    names.Text("IntervalList", MakeNumberList(4, 50));
    r.Place(kStatistics, A.offset(0, c + 1));
    PlaceGoodnessFrame(r, L, {"服从正态分布", "Follow Normal Distribution"}, "-1-2");
    const Range first = A.offset(2, L.tableCol);
    names.Cell("Categories", first.offset(0, 2).resize(k, 1));
    names.Cell("ProbabilityHead", first.offset(-1, 4));
    names.Cell("Probabilities", first.offset(0, 4).resize(k, 1));
    // The whole extent written: the copy, the statistics and test down to row 16, the classes.
    if (!r.Begin(std::max({n + 2, 17, k + 2}), c + 13)) return false;

    WriteOriginalData(r, *data);
    r.Write(kStatistics, A.offset(0, c + 1));
    r.Fill("Intervals", static_cast<double>(k));
    SpacerColumn(A, c + 3);
    WriteTableHead(r, L, kHeads);
    r.Write(kClassRow, first, {.count = k, .bind = [&](std::int32_t, ReportNames& row) { BindClassRow(row, first); },
                               .filled = true});
    WriteOneRow(r, kFirstLower, first);
    const Range last = first.offset(k - 1, 0);
    WriteOneRow(r, kLastObserved, last);
    if (k == 1) {
      WriteOneRow(r, kOnlyProbability, first);
    } else {
      WriteOneRow(r, kFirstProbability, first);
      WriteOneRow(r, kLastProbability, last);
    }
    WriteMergedColumns(r, L);
    WriteHypothesisTest(r, L, o.Alpha);
    r.Finish();

    const GoodnessChart charts[] = {{&kHistogramChart, kFirstSeries, true},
                                    {&kContributionChart, kFirstSeries},
                                    {&kObservedExpectedChart, kBothSeries}};
    DrawGoodnessCharts(r, A.offset(k + 3, c + 4), charts);
    return true;
  });
}

}  // namespace Dorn_HypoEsti
