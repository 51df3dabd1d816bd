// Goodness of fit of counts to the Poisson and the binomial distribution: one class for
// each whole number 0 to K, K the largest value of the data. The Poisson mean is the data's
// average, and its last class takes the whole upper tail P(X >= K), so the expected counts
// add up to the count; the binomial takes the largest value as its number of trials and the
// mean proportion as its probability, and its classes 0 to K already cover its range. Each
// estimates one parameter, so the degrees of freedom are the merged classes less 2.

#include <algorithm>
#include <optional>
#include <string>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "analyses/hypothesis/goodness/goodness_frame.h"
#include "analyses/hypothesis/shared/graph_tables.h"
#include "core/references.h"
#include "core/report_run.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiGoodnessCounts_cpp {

using namespace Dorn_Func;

// From the "Statistics" title at (0, c + 1). {Copy} is the data copy, relative. The fourth row
// is the test's own: the Poisson mean or the binomial probability.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({Copy})"),
    LabelCell(2, 0, {"总和", "Sum"}),
    FormulaCell(2, 1, "Sum", "=Sum({Copy})"),
    LabelCell(3, 0, {"最大值", "Maximum"}),
    FormulaCell(3, 1, "Max", "=Max({Copy})"),
    GridFrame(1, 0, 4, 2),
};
constexpr ReportCell kPoissonMean[] = {
    LabelCell(4, 0, {"平均值", "Average"}),
    FormulaCell(4, 1, "Average", "=Average({Copy})"),
};
constexpr ReportCell kBinomialProbability[] = {
    LabelCell(4, 0, {"平均概率", "Average Probability"}),
    FormulaCell(4, 1, "P", "={Sum}/({Count}*{Max})"),
};

// Class row 2 from column c + 4, filled down; the class values are written over column c + 4.
constexpr ReportCell kPoissonRow[] = {
    FormulaCell(0, 1, {}, "=CountIf({CopyFixed},{Class})"),
    FormulaCell(0, 2, {}, "=Poisson({Class},{Average},False)"),
    FormulaCell(0, 3, {}, "={Probability}*{Count}"),
};
constexpr ReportCell kPoissonUpperTail[] = {FormulaCell(0, 2, {}, "=1-Poisson({Class}-1,{Average},True)")};
constexpr ReportCell kPoissonOnlyClass[] = {FormulaCell(0, 2, {}, "=1")};
constexpr ReportCell kBinomialRow[] = {
    FormulaCell(0, 1, {}, "=CountIf({CopyFixed},{Class})"),
    FormulaCell(0, 2, {}, "=BinomDist({Class},{Max},{P},False)"),
    FormulaCell(0, 3, {}, "={Probability}*{Count}"),
};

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

std::string Relative(const Range& cells) { return LocalRef(cells, RefForm::A1Relative); }

// The largest number of the cells (counts, so 0 or more).
double LargestValue(const Range& data) {
  double largest = 0;
  const platform::formula::Array values = data.values();
  for (std::int32_t i = 0; i < values.rows(); ++i)
    for (std::int32_t j = 0; j < values.cols(); ++j)
      if (values.at(i, j).isNumber()) largest = std::max(largest, values.at(i, j).asNumber());
  return largest;
}

void WriteRow(Report& r, std::span<const ReportCell> cells, const Range& at, std::int32_t count, bool filled) {
  r.Write(cells, at, {.count = count, .bind = [&](std::int32_t, ReportNames& row) {
                        row.Text("Class", Relative(at));
                        row.Text("Probability", Relative(at.offset(0, 2)));
                      },
                      .filled = filled});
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
    const GoodnessLayout L{.statsCol = c + 1, .testRow = 6, .tableCol = c + 4, .leading = 4,
                           .observedCol = c + 5, .expectedCol = c + 7, .classes = K + 1};
    ReportNames& names = r.Names();
    const Range copy = A.offset(2, 0).resize(n, c);
    names.Text("Copy", Relative(copy));
    names.Text("CopyFixed", LocalRef(copy));
    r.Place(kStatistics, A.offset(0, c + 1));
    r.Place(test.parameter, A.offset(0, c + 1));
    PlaceGoodnessFrame(r, L, test.nullHypothesis, "-1-1");
    const Range first = A.offset(2, L.tableCol);
    names.Cell("Categories", first.resize(K + 1, 1));
    if (!r.Begin(std::max({n + 2, 13, K + 3}), c + 11)) return false;

    WriteOriginalData(r, *data);
    r.Write(kStatistics, A.offset(0, c + 1));
    r.Write(test.parameter, A.offset(0, c + 1));
    WriteHypothesisTest(r, L, o.Alpha);
    SpacerColumn(A, c + 3);
    const Bilingual heads[] = {{"数据", "Data"}, {"观测", "Observed"}, test.probabilityHead, {"期望", "Expected"}};
    WriteTableHead(r, L, heads);
    for (std::int32_t i = 0; i <= K; ++i) first.offset(i, 0).setValue(platform::formula::Value(double(i)));
    WriteRow(r, test.classRow, first, K + 1, true);
    if (test.poisson) WriteRow(r, K == 0 ? kPoissonOnlyClass : kPoissonUpperTail, first.offset(K, 0), 1, false);
    WriteMergedColumns(r, L);
    r.Finish();

    const GoodnessChart charts[] = {{&kContributionChart, kFirstSeries}, {&kObservedExpectedChart, kBothSeries}};
    DrawGoodnessCharts(r, A.offset(0, c + 11), charts);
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
