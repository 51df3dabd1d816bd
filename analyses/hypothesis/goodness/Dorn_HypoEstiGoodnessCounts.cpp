// Goodness of fit of counts to the Poisson and the binomial distribution: one class for
// each whole number 0 to K, K the largest value of the data. The Poisson mean is the data's
// average, and its last class takes the whole upper tail P(X >= K), so the expected counts
// add up to the count; the binomial takes the largest value as its number of trials and the
// mean proportion as its probability, and its classes 0 to K already cover its range. Each
// estimates one parameter, so the degrees of freedom are the merged classes less 2.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "analyses/hypothesis/goodness/goodness_frame.h"
#include "analyses/hypothesis/shared/graph_tables.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_run.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiGoodnessCounts_cpp {

using namespace Dorn_Func;

// From the "Statistics" title. {~Copy} is the data copy, relative. The fourth row is the
// test's own: the Poisson mean or the binomial probability.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({~Copy})"),
    LabelCell(2, 0, {"总和", "Sum"}),
    FormulaCell(2, 1, "Sum", "=Sum({~Copy})"),
    LabelCell(3, 0, {"最大值", "Maximum"}),
    FormulaCell(3, 1, "Max", "=Max({~Copy})"),
    GridFrame(1, 0, 4, 2),
};
constexpr ReportCell kPoissonMean[] = {
    LabelCell(4, 0, {"平均值", "Average"}),
    FormulaCell(4, 1, "Average", "=Average({~Copy})"),
};
constexpr ReportCell kBinomialProbability[] = {
    LabelCell(4, 0, {"平均概率", "Average Probability"}),
    FormulaCell(4, 1, "P", "={Sum}/({Count}*{Max})"),
};

// The table's header row; the probability's head is the test's.
constexpr ReportCell kHeads[] = {
    LabelCell(1, 0, {"数据", "Data"}, kCentre),
    LabelCell(1, 1, {"观测", "Observed"}, kCentre, "ObservedHead"),
    LabelCell(1, 2, "{ProbabilityHeadText}", kCentre),
    LabelCell(1, 3, {"期望", "Expected"}, kCentre, "ExpectedHead"),
};

// Class row 2, filled down, right of the class values ({~Class}, {~Probability} the row's own).
constexpr ReportCell kPoissonRow[] = {
    FormulaCell(0, 1, {}, "=CountIf({Copy},{~Class})"),
    FormulaCell(0, 2, {}, "=Poisson({~Class},{Average},False)"),
    FormulaCell(0, 3, {}, "={~Probability}*{Count}"),
};
// The last class holds P(X >= k) as the upper tail itself, the regularised gamma P(k, mean):
// 1 - P(X <= k - 1) would be 0 far out and leave the class no expected count.
constexpr ReportCell kPoissonUpperTail[] = {FormulaCell(0, 2, {}, "=GammaDist({Average},{~Class},1,True)")};
constexpr ReportCell kPoissonOnlyClass[] = {FormulaCell(0, 2, {}, "=1")};
constexpr ReportCell kBinomialRow[] = {
    FormulaCell(0, 1, {}, "=CountIf({Copy},{~Class})"),
    FormulaCell(0, 2, {}, "=BinomDist({~Class},{Max},{P},False)"),
    FormulaCell(0, 3, {}, "={~Probability}*{Count}"),
};
constexpr PlanName kClassNames[] = {{"Class"}, {.name = "Probability", .col = 2}};

struct CountsTest {
  const DataRule* rule;
  std::span<const ReportCell> parameter;  // the last row of the statistics
  Bilingual probabilityHead;
  Bilingual nullHypothesis;
  std::span<const ReportCell> classRow;
  bool poisson;
};

const CountsTest kPoisson = {&kGoodnessPoissonRule, kPoissonMean, {"泊松分布概率", "Poisson Probability"},
                             {"服从泊松分布", "Follow Poisson Distribution"}, kPoissonRow, true};
const CountsTest kBinomial = {&kGoodnessBinomialRule, kBinomialProbability,
                              {"二项分布概率", "Binomial Probability"},
                              {"服从二项分布", "Follow Binomial Distribution"}, kBinomialRow, false};

// The largest number of the cells (counts, so 0 or more).
double LargestValue(const Range& data) {
  double largest = 0;
  const platform::formula::Array values = data.values();
  for (std::int32_t i = 0; i < values.rows(); ++i)
    for (std::int32_t j = 0; j < values.cols(); ++j)
      if (values.at(i, j).isNumber()) largest = std::max(largest, values.at(i, j).asNumber());
  return largest;
}

// The plan of a test of classes 0 to K: the classes in the table's first column.
std::vector<PlanEntry> CountsEntries(const CountsTest& test, std::int32_t K) {
  const PlanEntry statistics[] = {BandTable("Test", kStatistics), BandTable("Test", test.parameter)};
  std::vector<PlanEntry> columns = {
      BandTable("Table", kHeads),
      BandArea("Table", "Categories", 2, 0, {"k"}, 1),
      BandArea("Table", "Observed", 2, 1, {"k"}, 1),
      BandArea("Table", "Expected", 2, 3, {"k"}, 1),
      Named(BandCopies("Table", test.classRow, {.count = {"k"}, .filled = true}, 2), kClassNames),
  };
  // The Poisson's last class takes the whole upper tail.
  if (test.poisson)
    columns.push_back(Named(BandCopies("Table", K == 0 ? kPoissonOnlyClass : kPoissonUpperTail, {.count = 1}, {"k", 1}),
                            kClassNames));
  return GoodnessEntries(DataCopy::Shape, statistics, columns);
}

bool CountsGoodness(const Range& DataRange, const GoodnessOptions& o, const CountsTest& test) {
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, *test.rule);
    if (!data) return false;
    // The classes 0 to K follow from the largest value, known before anything is written.
    const double largest = LargestValue(*data);
    const std::int32_t n = data->rows().count(), c = data->columns().count();
    const Range& A = r.Anchor();
    const std::int64_t rowsLeft = A.worksheet().rows().count() - A.row() + 1;
    if (largest + 3 > static_cast<double>(rowsLeft))
      return r.Refuse({"数据的最大值过大，类别超出工作表！", "The largest value gives more classes than the sheet has rows!"});
    const std::int32_t K = WholeClassCount(largest);
    const std::vector<PlanEntry> entries = CountsEntries(test, K);
    ReportLayout lay(r, {kGoodnessBands, entries}, {{"n", n}, {"c", c}, {"k", K + 1}, {"leading", 4}});
    r.Names().Text("ProbabilityHeadText", std::string(test.probabilityHead.in(r.Language())));
    if (!BeginGoodness(r, lay, test.nullHypothesis, "-1-1")) return false;

    std::vector<PlanHook> hooks = GoodnessHooks(r, *data, DataCopy::Shape);
    hooks.push_back({"Categories", [K](const Range& at) {
                       for (std::int32_t i = 0; i <= K; ++i) at.cells(i + 1, 1).setValue(platform::formula::Value(double(i)));
                     }});
    lay.Write(hooks);
    r.Fill("Alpha", o.Alpha.value);
    r.Finish();

    const GoodnessChart charts[] = {{&kContributionChart, kFirstSeries}, {&kObservedExpectedChart, kBothSeries}};
    DrawGoodnessCharts(r, lay.Beside(), charts);
    return true;
  });
}

}  // namespace Dorn_HypoEstiGoodnessCounts_cpp

bool HypoEstiGoodnessPoisson(const Range& DataRange, const GoodnessOptions& o) {
  using namespace Dorn_HypoEstiGoodnessCounts_cpp;
  return CountsGoodness(DataRange, o, kPoisson);
}

bool HypoEstiGoodnessBino(const Range& DataRange, const GoodnessOptions& o) {
  using namespace Dorn_HypoEstiGoodnessCounts_cpp;
  return CountsGoodness(DataRange, o, kBinomial);
}

}  // namespace Dorn_HypoEsti
