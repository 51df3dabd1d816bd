// The EWMA control chart: z(i) = λ·x̄(i) + (1 − λ)·z(i − 1) from z(0) = μ0, centred on the grand
// mean of the datasheet, with limits that widen towards CL ∓ 3·σx̄·√(λ / (2 − λ)) as the
// subgroup number grows. μ0 and σ0 are estimated in the sheet by the methods the user picks
// there; every row is a live formula, so subgroups added below the datasheet extend the chart.

#include <algorithm>
#include <optional>
#include <string>

#include "analyses/spc/Dorn_SPCTimeWeighted.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_SPC {

namespace Dorn_SPCEWMA_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

// Rows 10 to 16 of column 0 and their cells: λ, the μ0 estimate (typed, the mean of the
// subgroup averages or of their medians) and the titles of the σ0 rows.
constexpr ReportCell kEWMARows[] = {
    LabelCell(10, 0, "λ"),
    InputCell(10, 1, "Lambda", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(11, 0, {"估计平均值初始值", "Estimate Average 0"}),
    LabelCell(12, 0, {"估计方法", "Estimate method"}, kItalic | kCentre),
    InputCell(12, 1, "AvgMethod", kPlain, {sh::xlValidateList, 0, "{MeanMethods}"}),
    LabelCell(13, 0, {"平均值初始值", "Average 0"}, kItalic | kCentre),
    FormulaCell(13, 1, "Avg0",
                R"(=If(Left({AvgMethod},1)="1",{AvgInput},If(Left({AvgMethod},1)="2",Average({AvgColumn}),Average({MedianColumn}))))"),
    LabelCell(14, 0, {"在此自行输入", "Input at Here"}, kItalic | kCentre),
    InputCell(14, 1, "AvgInput"),
    LabelCell(15, 0, {"估计标准差初始值", "Estimate Sigma 0"}),
    LabelCell(16, 0, {"估计方法", "Estimate method"}, kItalic | kCentre),
};

// The statistic and its limits, per subgroup row ({~...} and the row names relative). A
// subgroup without an average has no EWMA; the next one goes on from {Last}, the last EWMA
// above it (or μ0).
constexpr std::string_view kFirstEWMA = R"(=If(IsNumber({AV}),{Lambda}*{AV}+(1-{Lambda})*{Avg0},""))";
constexpr std::string_view kNextEWMA = R"(=If(IsNumber({AV}),{Lambda}*{AV}+(1-{Lambda})*{Last},""))";
constexpr std::string_view kGrandMean = "=Average({ValueBlock})";
constexpr std::string_view kLower = "={CLr}-3*{SigmaX}*(({Lambda}/(2-{Lambda}))*(1-(1-{Lambda})^(2*{ID})))^0.5";
constexpr std::string_view kUpper = "={CLr}+3*{SigmaX}*(({Lambda}/(2-{Lambda}))*(1-(1-{Lambda})^(2*{ID})))^0.5";
// A value on a limit is in control; a subgroup without an EWMA has no mark, nor one whose
// limits fall on the centre line for want of a spread (σ0 within round-off of 0).
constexpr std::string_view kMark =
    R"(=If(IsNumber({Z}),If({Sigma0}<=1E-12*Max(Abs({Z}),Abs({CLr})),"",If(And({Z}>={Lo},{Z}<={Up}),"","A")),""))";

constexpr SeriesSpec kSeries[] = {
    {"EWMA", "={EWMA}", "={XAxesSource}"},
    {{"控制上限", "UCL"}, "={UCL}", "={XAxesSource}", kLimitLine},
    {{"中心线", "CL"}, "={CL}", "={XAxesSource}", kCentreLine},
    {{"控制下限", "LCL"}, "={LCL}", "={XAxesSource}", kLimitLine},
    {{"特殊原因", "Special Cause"}, "={EWMA}", "={XAxesAbnormal}", kMarksOnly},
};

}  // namespace Dorn_SPCEWMA_cpp

bool BuildEWMAChart(const Range& DataRange, const EWMAOptions& o) {
  using namespace Dorn_SPCEWMA_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kTimeWeightedRule);
    if (!data) return false;
    const TimeWeightedLayout L = LayoutOfData(*data, o.output.byColumn, true, 22);
    if (!SigmaMethodFits(r, o, L)) return false;
    const std::int32_t n = L.n, m = L.m, lang = r.Language();
    const Range& a = r.Anchor();
    const std::int32_t z = n + 12, signal = n + 17;

    PlaceTimeWeighted(r, L, "SubgroupSize");
    r.Place(kEWMARows, a);
    ReportNames& names = r.Names();
    names.Cell("FirstId", a.offset(4, 3));
    names.Cell("FirstZ", a.offset(4, z));
    names.Cell("FirstLCL", a.offset(4, z + 1));
    names.Cell("FirstCL", a.offset(4, z + 2));
    names.Cell("FirstUCL", a.offset(4, z + 3));
    names.Cell("FirstMark", a.offset(4, signal));
    r.DefineName("XAxesSource", "=Offset({FirstId},,,{Count})");
    r.DefineName("EWMA", "=Offset({FirstZ},,,{Count})");
    r.DefineName("LCL", "=Offset({FirstLCL},,,{Count})");
    r.DefineName("CL", "=Offset({FirstCL},,,{Count})");
    r.DefineName("UCL", "=Offset({FirstUCL},,,{Count})");
    r.DefineName("XAxesAbnormal", "=Offset({FirstMark},,,{Count})");
    // As deep as the report: no row is written that was not checked, cleared and frozen.
    if (!r.Begin(std::max(500, m + 4), n + 33)) return false;

    WriteTimeWeightedInfo(r, o, L);
    r.Write(kEWMARows, a);
    r.Fill("Lambda", o.Lambda);
    r.Fill("AvgMethod", o.AvgMethod);
    r.Fill("AvgInput", o.Avg0);
    WriteCoefficientTable(r, L);
    WriteTimeWeightedDatasheet(r, *data, o.output.byColumn, L, "X{i}");

    // "Parameters": the EWMA, LCL, CL and UCL of every subgroup.
    Range title = a.offset(2, z);
    title.setValue(Value(ByLang<std::string>(lang, "控制图参数", "Parameters")));
    title.font().setBold(true);
    const char* heads[] = {"EWMA", "LCL", "CL", "UCL"};
    for (int j = 0; j < 4; ++j) Range(a.offset(3, z + j)).setValue(Value(std::string(heads[j])));
    a.offset(3, z).resize(1, 4).setHorizontalAlignment(sh::xlCenter);
    ReportNames row(&names);
    auto relative = [](const Range& cell) { return LocalRef(cell, RefForm::A1Relative); };
    row.Text("AV", relative(a.offset(4, L.average())));
    row.Text("ID", relative(a.offset(4, 3)));
    row.Text("CLr", relative(a.offset(4, z + 2)));
    row.Text("Z", relative(a.offset(4, z)));
    row.Text("Lo", relative(a.offset(4, z + 1)));
    row.Text("Up", relative(a.offset(4, z + 3)));
    if (m > 0) {
      Range(a.offset(4, z)).setFormula(row.Fill(kFirstEWMA));
      if (m > 1) {
        ReportNames next(&names);
        next.Text("AV", relative(a.offset(5, L.average())));
        next.Text("Last", LastAbove(next, a.offset(4, z), "{Avg0}"));
        Range(a.offset(5, z).resize(m - 1, 1)).setFormula(next.Fill(kNextEWMA));
      }
      Range(a.offset(4, z + 2).resize(m, 1)).setFormula(row.Fill(kGrandMean));
      Range(a.offset(4, z + 1).resize(m, 1)).setFormula(row.Fill(kLower));
      Range(a.offset(4, z + 3).resize(m, 1)).setFormula(row.Fill(kUpper));
    }
    DrawTableGrid(a.offset(3, z).resize(m + 1, 4), true, true);

    WriteSignalsAndLog(r, L, signal, row, kMark);
    FitTimeWeightedColumns(r, L);
    DrawTimeWeightedChart(r, L, "TavoxStat_SPCEWMAChart", kSeries, {"EWMA控制图", "EWMA Control Chart"});
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_SPC
