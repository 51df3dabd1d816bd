// The Kruskal-Wallis rank test: the observations of every column of the data range (one sample
// per column) copied with their sample's name, sorted by the host and ranked, each sample's
// size and rank sum, the statistic W (no correction for ties) against the chi-square
// distribution with k - 1 degrees of freedom.

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNp.h"
#include "analyses/hypothesis/nonparametric/np_shared.h"
#include "core/Dorn_Func.h"
#include "platform/formula/value.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiNpWallisRank_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

constexpr std::int32_t kColumns = 8;

// The result table, from its first column (5 columns right of the anchor); rows below the
// samples' rows are placed at k + 11 from the table.
constexpr ReportCell kOptions[] = {
    LabelCell(0, 0, {"克鲁斯卡尔-沃利斯秩检验", "Kruskal-Wallis Rank Test"}, kBold),
    LabelCell(2, 0, {"选项", "Options"}, kBold),
    LabelCell(3, 0, {"假设差异", "Hypothesized Difference"}),
    InputCell(3, 1, "HypoDiff", kPlain, {sh::xlValidateWholeNumber, sh::xlEqual, "0"}),
    LabelCell(4, 0, {"零假设（H0）", "Null Hypothesis (H0)"}),
    FormulaCell(4, 1, "", R"(="＝"&{HypoDiff})"),
    LabelCell(5, 0, {"备择假设（H1）", "Alternative Hypothesis (H1)"}),
    FormulaCell(5, 1, "", R"(="≠"&{HypoDiff})"),
    LabelCell(6, 0, {"置信水平", "Confidence level"}),
    InputCell(6, 1, "Level", kPercent, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(3, 0, 4, 2),
    LabelCell(8, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(9, 0, {"样本", "Sample"}, kCentre),
    LabelCell(9, 1, {"    容量", "    Size"}, kCentre),
    LabelCell(9, 2, {"    秩和", "    Sum of Ranks"}, kCentre),
};
// Sample j's row.
constexpr ReportCell kSampleRow[] = {
    LabelCell(0, 0, "{SampleName}", kPlain, "Name"),
    FormulaCell(0, 1, "", "=CountIf({Names},{Name})"),
    FormulaCell(0, 2, "", "=SumIf({Names},{Name},{Ranks})"),
};
constexpr ReportCell kTest[] = {
    LabelCell(0, 0, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(1, 0, {"秩平方/样本容量的总和", "Sum of Squared Ranks/Sample Size"}),
    ArrayCell(1, 1, "S", "=Sum({Sums}^2/{Sizes})"),
    LabelCell(2, 0, {"样本容量总和", "Sum of Sample Size"}),
    FormulaCell(2, 1, "N", "=Sum({Sizes})"),
    LabelCell(3, 0, {"样本个数", "Number of Groups"}),
    ValueCell(3, 1, "G"),
    LabelCell(4, 0, {"W检验统计量", "W Test Statistic"}),
    FormulaCell(4, 1, "W", "=12/({N}*({N}+1))*{S}-3*({N}+1)"),
    LabelCell(5, 0, {"临界值", "Critical Value"}),
    FormulaCell(5, 1, "", "=ChiInv(1-{Level},{G}-1)"),
    GridFrame(1, 0, 5, 2),
    LabelCell(7, 0, {"检验结果", "Result"}, kBold),
    LabelCell(8, 0, {"p值", "p-Value"}),
    FormulaCell(8, 1, "P", "=ChiDist({W},{G}-1)", kBold | kRedFont),
    LabelCell(9, 0, {"结论", "Conclusion"}, kYellowFill),
    FormulaCell(9, 1, "", {R"(=If({P}<1-{Level},"拒绝零假设","接受零假设"))",
                           R"(=If({P}<1-{Level},"Reject the null hypothesis","Accept the null hypothesis"))"},
                kBold | kRedFont | kYellowFill),
    GridFrame(8, 0, 2, 2),
};

constexpr Bilingual kSampleName = {"样本", "Sample "};

// The numeric reading of an observation: a number, a logical value, or a text that reads as a
// number; none for anything else.
std::optional<double> Observation(const Value& v) {
  if (v.isNumber()) return v.asNumber();
  if (v.isBoolean()) return v.asBoolean() ? 1.0 : 0.0;
  if (v.isText()) return RegionalValue(v.asText());
  return std::nullopt;
}

}  // namespace Dorn_HypoEstiNpWallisRank_cpp

bool WriteWallisRankTest(const Range& DataRange, const NpOptions& o) {
  using namespace Dorn_HypoEstiNpWallisRank_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kWallisRule, kOverlapSample1);
    if (!data) return false;
    const Range table = data->areas(1);
    const std::int32_t k = table.columns().count(), rows = table.rows().count();
    // One column is one sample: the statistic's k - 1 degrees of freedom want two at least.
    if (k < 2)
      return r.Refuse({"数据范围至少需要两列（两个样本）！", "The data range needs two columns (two samples) at least!"});
    const std::int32_t m = rows * k;
    const std::int32_t lang = r.Language();
    // The observations column by column, each with its sample's name.
    std::vector<std::string> sampleOf;
    std::vector<double> observations;
    const platform::formula::Array values = table.values();
    for (std::int32_t j = 0; j < k; ++j)
      for (std::int32_t i = 0; i < rows; ++i)
        if (std::optional<double> x = Observation(values.at(i, j))) {
          sampleOf.push_back(std::string(kSampleName.in(lang)) + std::to_string(j + 1));
          observations.push_back(*x);
        }
    const auto n = static_cast<std::int32_t>(observations.size());

    const Range& A = r.Anchor();
    const Range results = A.offset(0, 5);
    ReportNames& names = r.Names();
    names.Cell("Names", A.offset(1, 0).resize(m, 1));
    names.Cell("Values", A.offset(1, 1).resize(m, 1));
    names.Cell("Numbers", A.offset(1, 2).resize(m, 1));
    names.Cell("Ranks", A.offset(1, 3).resize(m, 1));
    names.Cell("Sizes", results.offset(10, 1).resize(k, 1));
    names.Cell("Sums", results.offset(10, 2).resize(k, 1));
    r.Place(kOptions, results);
    r.Place(kTest, results.offset(k + 11, 0));
    // The block down to the conclusion; rows of the data table below it are checked and
    // cleared with it and stay live.
    std::vector<BlockPart> extent = {{0, 0, k + 21, kColumns}};
    if (m + 1 > k + 21) extent.push_back({k + 21, 0, m + 1 - (k + 21), 4, false});
    if (!r.Begin(extent)) return false;

    r.Write(kRankHeads, A);
    A.offset(0, 4).entireColumn().setColumnWidth(1);
    WriteColumn(A.offset(1, 0), sampleOf);
    WriteColumn(A.offset(1, 1), observations);
    A.offset(1, 0).resize(m, 1).setHorizontalAlignment(sh::xlCenter);
    // The host's sort by the "Data" heading's column, the headings kept on top.
    const Range key = A.offset(0, 1);
    A.resize(m + 1, 4).sort(&key, sh::xlAscending, nullptr, sh::xlAscending, sh::xlGuess);
    std::vector<double> positions(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = i + 1;
    WriteColumn(A.offset(1, 2), positions);
    WriteRanks(r, A.offset(1, 3), n);
    DrawTableGrid(A.resize(m + 1, 4), true, true);

    r.Write(kOptions, results);
    r.Fill("HypoDiff", o.HypoDiff);
    r.Fill("Level", o.ConfLevel / 100);
    r.Write(kSampleRow, results.offset(10, 0), {.count = k, .bind = [&](std::int32_t j, ReportNames& row) {
                                                   row.Text("SampleName", std::string(kSampleName.in(lang)) +
                                                                              std::to_string(j + 1));
                                                 }});
    DrawTableGrid(results.offset(9, 0).resize(k + 1, 3), true, true);
    r.Write(kTest, results.offset(k + 11, 0));
    r.Fill("G", static_cast<double>(k));
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_HypoEsti
