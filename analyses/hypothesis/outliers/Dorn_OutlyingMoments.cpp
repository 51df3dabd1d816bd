// The kurtosis and skewness outlier tests, twins, repeated: each test takes the observation
// farther from the average of those left (the smallest on a tie), the sample's b2 or √b1
// against the critical values of the two levels, and leaves that observation out of the next
// test. The skewness test compares |√b1| with the points its table holds.

#include <algorithm>

#include "analyses/hypothesis/outliers/Dorn_Outlying.h"
#include "analyses/hypothesis/outliers/Dorn_OutlyingCoef.h"
#include "analyses/hypothesis/outliers/outliers_shared.h"
#include "core/Dorn_Func.h"

namespace Dorn_Outlying {

namespace Dorn_OutlyingMoments_cpp {

using namespace Dorn_Func;

constexpr std::int32_t kFewest = kMomentOutlierRule.leastCount;  // the tables' first row

// Test k, eight rows from its first; {DATA} its observations, {FIRST} and {LAST} the smallest
// and the largest, {C05} and {C01} the critical values of their count.
constexpr ReportCell kMomentTest[] = {
    LabelCell(0, 2, {"第{k}次检验", "Test {k}"}, kBold),
    LabelCell(1, 2, {"数据个数", "Count"}),
    FormulaCell(1, 3, "CNT", "=Count({DATA})"),
    LabelCell(2, 2, {"平均值", "Average"}),
    FormulaCell(2, 3, "MEAN", "=Average({DATA})"),
    LabelCell(3, 2, {"检验目标数据", "Target Testing Data"}),
    FormulaCell(3, 3, "", "=If(Abs({FIRST}-{MEAN})>=Abs({LAST}-{MEAN}),{FIRST},{LAST})"),
    LabelCell(4, 2, {"{StatisticZh}", "{StatisticEn}"}),
    ArrayCell(4, 3, "STAT", "{Statistic}"),
    LabelCell(5, 2, {"检出临界值", "Critical Value for Detection"}),
    FormulaCell(5, 3, "", R"(=If({LVD}=0.05,{C05},If({LVD}=0.01,{C01},"")))"),
    LabelCell(6, 2, {"剔除临界值", "Critical Value for Remove"}),
    FormulaCell(6, 3, "", R"(=If({LVR}=0.05,{C05},If({LVR}=0.01,{C01},"")))"),
};

struct MomentOutlierTest {
  OutlierReport report;
  Bilingual tails;          // the line under the levels
  Bilingual statistic;      // its label
  std::string_view formula; // over {DATA}, {MEAN} and {CNT}
  bool absolute;            // the verdict compares |statistic|
  std::string (*coefficients)(std::int32_t N);
};

constexpr MomentOutlierTest kKurt{
    {{"正态异常值峰度检验法", "Kurtosis Test for Outlying Detection"}, "0.05,0.01", kMomentOutlierRule, 100, false},
    {"双侧检验", "Two-Tailed Test"},
    {"峰度统计量", "Kurtosis Statistic"},
    "=({CNT}*Sum(({DATA}-{MEAN})^4))/Sum(({DATA}-{MEAN})^2)^2",
    false,
    GetOutlyingKurtCoef};
constexpr MomentOutlierTest kSkew{
    {{"正态异常值偏度检验法", "Skewness Test for Outlying Detection"}, "0.05,0.01", kMomentOutlierRule, 100, true},
    {"单侧检验", "One-Tailed Test"},
    {"偏度统计量", "Skewness Statistic"},
    "=(Sum(({DATA}-{MEAN})^3)/{CNT})/(Sum(({DATA}-{MEAN})^2)/{CNT})^1.5",
    true,
    GetOutlyingSkewCoef};

bool MomentOutlierReport(const MomentOutlierTest& t, const Range& DataRange, const OutlyingOptions& Options) {
  return RunReport(Options.output, [&](Report& r) {
    const std::int32_t maxTests = MaxTestsOf(Options);
    std::optional<Range> values =
        BeginOutlierReport(r, DataRange, t.report, 9 * maxTests + 7, Options.RemoveLevel, Options.DetectionLevel);
    if (!values) return false;
    const Range& Anchor = r.Anchor();
    const std::int32_t lang = r.Language();
    const ReportCell tails[] = {LabelCell(6, 2, t.tails)};
    r.Write(tails, Anchor);

    std::int32_t first = 0, count = values->rows().count(), tests = 0;
    for (std::int32_t k = 1; k <= maxTests; ++k) {
      const Range place = Anchor.offset(9 * k - 1, 0);
      const Range sample = values->offset(first, 0).resize(count, 1);
      if (WithoutSpread(sample)) break;
      const std::string coef = t.coefficients(count);
      r.Write(kMomentTest, place, {.count = 1, .bind = [&](std::int32_t, ReportNames& test) {
                                     test.Text("k", std::to_string(k));
                                     test.Cell("DATA", sample);
                                     test.Cell("FIRST", sample.cells(1, 1));
                                     test.Cell("LAST", sample.cells(count, 1));
                                     test.Text("C05", GetSplitItem(",", coef, 0));
                                     test.Text("C01", GetSplitItem(",", coef, 1));
                                     test.Text("StatisticZh", std::string(t.statistic.zh));
                                     test.Text("StatisticEn", std::string(t.statistic.en));
                                     // The statistic's own names are this test's cells.
                                     test.Cell("CNT", place.offset(1, 3));
                                     test.Cell("MEAN", place.offset(2, 3));
                                     test.Text("Statistic", test.Fill(t.formula));
                                   }});
      const std::string stat = LocalRef(place.offset(4, 3));
      WriteVerdict(r, place.offset(7, 2), kVerdict, t.absolute ? "Abs(" + stat + ")" : stat, place.offset(6, 3),
                   place.offset(5, 3));
      tests = k;
      ReadStatistic(place.offset(4, 3), k, lang);
      const bool dropFirst = ReadStatistic(place.offset(3, 3), k, lang) == sample.cells(1, 1).value().asNumber();
      if (ReadVerdict(place.offset(7, 2), k, lang).accepts || count - 1 < kFewest) break;
      if (dropFirst) ++first;
      --count;
    }
    DrawTableGrid(Anchor.offset(0, 2).resize(9 * tests + 7, 2), true, true);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_OutlyingMoments_cpp

bool OutlyingKurt(const Range& DataRange, const OutlyingOptions& Options) {
  using namespace Dorn_OutlyingMoments_cpp;
  return MomentOutlierReport(kKurt, DataRange, Options);
}

bool OutlyingSkew(const Range& DataRange, const OutlyingOptions& Options) {
  using namespace Dorn_OutlyingMoments_cpp;
  return MomentOutlierReport(kSkew, DataRange, Options);
}

}  // namespace Dorn_Outlying
