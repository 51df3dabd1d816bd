// Nair's test with a known standard deviation, repeated: each test takes the observation
// farther from the mean of the observations left, Rn = max(|smallest − mean|, |largest −
// mean|)/σ, against the critical values of the two levels; the tested observation is left
// out of the next test.

#include <algorithm>

#include "analyses/hypothesis/outliers/Dorn_Outlying.h"
#include "analyses/hypothesis/outliers/Dorn_OutlyingCoef.h"
#include "analyses/hypothesis/outliers/outliers_shared.h"
#include "core/Dorn_Func.h"

namespace Dorn_Outlying {

namespace Dorn_OutlyingNair_cpp {

using namespace Dorn_Func;

constexpr std::int32_t kFewest = kNairRule.leastCount;  // the table's first row

constexpr ReportCell kNairKnown[] = {
    LabelCell(6, 2, {"已知的标准偏差", "Known Standard Deviation"}),
    ValueCell(6, 3, "S"),
};

// Test k, ten rows from (8, 2) of its place; {Dk} its observations, {Fk} and {Lk} the smallest
// and the largest of them, {V0} to {V4} the critical values of their count at 0.1, 0.05,
// 0.025, 0.01 and any other level (0.005).
constexpr ReportCell kNairTest[] = {
    LabelCell(8, 2, {"第{k}次检验的中间计算", "Test {k}: Intermediate Calculations"}, kBold),
    LabelCell(9, 2, {"数据个数", "Count"}),
    FormulaCell(9, 3, "", "=Count({Dk})"),
    LabelCell(10, 2, {"平均值", "Average"}),
    FormulaCell(10, 3, "A", "=Average({Dk})"),
    LabelCell(11, 2, {"最大Rn值", "Max Rn"}),
    FormulaCell(11, 3, "X", "=Max(Abs({Fk}-{A})/{S}, Abs({Lk}-{A})/{S})"),
    LabelCell(12, 2, R"(="R " &{LVD})"),
    FormulaCell(12, 3, "Kd", "=If({LVD}=0.1,{V0},If({LVD}=0.05,{V1},If({LVD}=0.025,{V2},If({LVD}=0.01,{V3},{V4}))))"),
    LabelCell(13, 2, R"(="R " &{LVR})"),
    FormulaCell(13, 3, "Kr", "=If({LVR}=0.1,{V0},If({LVR}=0.05,{V1},If({LVR}=0.025,{V2},If({LVR}=0.01,{V3},{V4}))))"),
    LabelCell(14, 2, {"检验结果", "Test Result"}, kBold),
    LabelCell(15, 2, {"检验目标数据", "Target Testing Data"}),
    FormulaCell(15, 3, "Target", "=If(Abs({Fk}-{A})>Abs({Lk}-{A}),{Fk},{Lk})"),
    LabelCell(16, 2, {"结果", "Result"}),
};

}  // namespace Dorn_OutlyingNair_cpp

bool OutlyingNair(const Range& DataRange, const OutlyingOptions& Options) {
  using namespace Dorn_OutlyingNair_cpp;
  return RunReport(Options.output, [&](Report& r) {
    const std::int32_t maxTests = MaxTestsOf(Options);
    const OutlierReport spec{{"正态异常值奈尔检验法", "Nair Test for Outlying Detection"},
                             "0.1,0.05,0.025,0.01,0.005", kNairRule, 100, true};
    std::optional<Range> values =
        BeginOutlierReport(r, DataRange, spec, 10 * maxTests + 7, Options.RemoveLevel, Options.DetectionLevel);
    if (!values) return false;
    const Range& Anchor = r.Anchor();
    r.Write(kNairKnown, Anchor);
    r.Fill("S", Options.StDev);

    std::int32_t first = 0, count = values->rows().count(), tests = 0;
    for (std::int32_t k = 1; k <= maxTests; ++k) {
      const Range place = Anchor.offset(10 * (k - 1), 0);
      const Range sample = values->offset(first, 0).resize(count, 1);
      const std::string coef = GetNairCoef(count);
      r.Write(kNairTest, place, {.count = 1, .bind = [&](std::int32_t, ReportNames& test) {
                                   test.Text("k", std::to_string(k));
                                   test.Cell("Dk", sample);
                                   test.Cell("Fk", sample.cells(1, 1));
                                   test.Cell("Lk", sample.cells(count, 1));
                                   for (int i = 0; i < 5; ++i)
                                     test.Text("V" + std::to_string(i), GetSplitItem(",", coef, i));
                                 }});
      WriteVerdict(r, place.offset(16, 3), kVerdict, LocalRef(place.offset(11, 3)), place.offset(13, 3),
                   place.offset(12, 3));
      tests = k;
      // The tested observation, the largest when both lie equally far, leaves the sample.
      const bool dropFirst = ReadStatistic(place.offset(15, 3), k, r.Language()) == sample.cells(1, 1).value().asNumber();
      if (ReadVerdict(place.offset(16, 3), k, r.Language()).accepts || count - 1 < kFewest) break;
      if (dropFirst) ++first;
      --count;
    }
    DrawTableGrid(Anchor.offset(0, 2).resize(10 * tests + 7, 2), true, true);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Outlying
