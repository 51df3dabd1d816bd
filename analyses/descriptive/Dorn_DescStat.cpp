#include "analyses/descriptive/Dorn_DescStat.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/dialog_checks.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "core/stat_helpers.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DescStat {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;

constexpr Rule kFraction{sh::xlValidateDecimal, sh::xlBetween, "0", "1"};
constexpr Rule kUpToCount{sh::xlValidateWholeNumber, sh::xlBetween, "0", "={Count}"};
constexpr Rule kOrder{sh::xlValidateWholeNumber, sh::xlNotEqual, "0", {}, sh::xlValidAlertStop};

// The statistics table over the pooled sample {Data}.
constexpr ReportCell kDescStatTable[] = {
    LabelCell(0, 0, {"描述统计", "Descriptive statistics"}, kBold),
    LabelCell(2, 0, {"数据个数", "Count"}),
    FormulaCell(2, 1, "Count", "=Count({Data})"),
    LabelCell(3, 0, {"算术平均值", "Arithmetic Mean"}),
    FormulaCell(3, 1, "Mean", R"(=IF(IsError(Average({Data})),"",Average({Data})))"),
    LabelCell(4, 0, {"几何平均值", "Geometric Mean"}),
    FormulaCell(4, 1, "GeoMean", R"(=IF(IsError(GEOMEAN({Data})),"",GEOMEAN({Data})))"),
    LabelCell(5, 0, {"调和平均值", "Harmonic Average"}),
    FormulaCell(5, 1, "HarMean", R"(=IF(IsError(HarMean({Data})),"",HarMean({Data})))"),
    LabelCell(6, 0, {"修正比率", "Trim value of trim average"}, kRight),
    InputCell(6, 1, "TrimValue", kPercent, kFraction),
    LabelCell(7, 0, {"修正平均值", "Trim Average"}),
    FormulaCell(7, 1, "TrimMean", R"(=IF(IsError(TrimMean({Data},{TrimValue})),"",TrimMean({Data},{TrimValue})))"),
    LabelCell(8, 0, {"众数", "Mode"}),
    FormulaCell(8, 1, "Mode", R"(=IF(IsError(Mode({Data})),"",Mode({Data})))"),
    LabelCell(9, 0, {"总和", "Sum"}),
    FormulaCell(9, 1, "Sum", R"(=IF(IsError(Sum({Data})),"",Sum({Data})))"),

    LabelCell(11, 0, {"最小值", "Minimum"}),
    FormulaCell(11, 1, "Min", R"(=IF(IsError(Min({Data})),"",Min({Data})))"),
    LabelCell(12, 0, {"第一四分位数", "First quartile"}, kPlain, "Q1Label"),
    FormulaCell(12, 1, "Q1", R"(=IF(IsError(Quartile({Data},1)),"",Quartile({Data},1)))"),
    LabelCell(13, 0, {"中位数", "Median"}, kPlain, "MedianLabel"),
    FormulaCell(13, 1, "Median", R"(=IF(IsError(Median({Data})),"",Median({Data})))"),
    LabelCell(14, 0, {"第三四分位数", "Third quartile"}, kPlain, "Q3Label"),
    FormulaCell(14, 1, "Q3", R"(=IF(IsError(Quartile({Data},3)),"",Quartile({Data},3)))"),
    LabelCell(15, 0, {"最大值", "Maximun"}),
    FormulaCell(15, 1, "Max", R"(=IF(IsError(Max({Data})),"",Max({Data})))"),
    LabelCell(16, 0, {"极差", "Range"}),
    FormulaCell(16, 1, "Range", "={Max}-{Min}"),
    LabelCell(17, 0, {"四分位距", "Interquartile Range"}),
    FormulaCell(17, 1, "IQR", "={Q3}-{Q1}"),
    LabelCell(18, 0, {"第k大的k值", "k of Largest"}, kRight),
    InputCell(18, 1, "KLargest", kPlain, kUpToCount),
    LabelCell(19, 0, {"=\"第\"&{KLargest}&\"大的值\"", "=\"Largest(\"&{KLargest}&\")\""}),
    FormulaCell(19, 1, "Largest", R"(=IF(IsError(Large({Data},{KLargest})),"",Large({Data},{KLargest})))"),
    LabelCell(20, 0, {"第k小的k值", "k of Smallest"}, kRight),
    InputCell(20, 1, "KSmallest", kPlain, kUpToCount),
    LabelCell(21, 0, {"=\"第\"&{KSmallest}&\"小的值\"", "=\"Smallest(\"&{KSmallest}&\")\""}),
    FormulaCell(21, 1, "Smallest", R"(=IF(IsError(Small({Data},{KSmallest})),"",Small({Data},{KSmallest})))"),
    LabelCell(22, 0, {"百分位数的百分数", "Percentage of Percentile"}, kRight),
    InputCell(22, 1, "Percentile", kPercent, kFraction),
    LabelCell(23, 0, {"百分位数", "Percentile"}),
    FormulaCell(23, 1, "PercentileValue",
                R"(=IF(IsError(Percentile({Data},{Percentile})),"",Percentile({Data},{Percentile})))"),
    LabelCell(24, 0, {"第10与第90百分位数间距", "10th to 90th Percentile Range"}),
    FormulaCell(24, 1, "Range1090",
                R"(=If(IsError(Percentile({Data},0.9)-Percentile({Data},0.1)),"",Percentile({Data},0.9)-Percentile({Data},0.1)))"),

    LabelCell(26, 0, {"样本标准偏差", "Sample Standard Deviation"}),
    FormulaCell(26, 1, "StDev", R"(=IF(IsError(StDev({Data})),"",StDev({Data})))"),
    LabelCell(27, 0, {"样本方差", "Sample Variance"}),
    FormulaCell(27, 1, "Var", R"(=IF(IsError(Var({Data})),"",Var({Data})))"),
    LabelCell(28, 0, {"总体标准偏差", "Population Standard Deviation"}),
    FormulaCell(28, 1, "StDevP", R"(=IF(IsError(StDevP({Data})),"",StDevP({Data})))"),
    LabelCell(29, 0, {"总体方差", "Population Variance"}),
    FormulaCell(29, 1, "VarP", R"(=IF(IsError(VarP({Data})),"",VarP({Data})))"),
    LabelCell(30, 0, {"标准误差", "Standard Error"}),
    FormulaCell(30, 1, "StdError", R"(=IF(IsError({StDev}/{Count}^0.5),"",{StDev}/{Count}^0.5))"),
    LabelCell(31, 0, {"峰度", "Kurtosis"}),
    FormulaCell(31, 1, "Kurtosis", R"(=IF(IsError(Kurt({Data})),"",Kurt({Data})))"),
    // No verdict where the statistic is undefined or counts as 0 (|x| < 1E-12: round-off).
    FormulaCell(32, 1, "", {R"(=If(Or({Kurtosis}="",Abs(N({Kurtosis}))<1E-12),"",If({Kurtosis}>=0,"尖峰","平峰")))",
                            R"(=If(Or({Kurtosis}="",Abs(N({Kurtosis}))<1E-12),"",If({Kurtosis}>=0,"Peaked Distribution","Flat Distribution")))"}),
    LabelCell(33, 0, {"偏度", "Skewness"}),
    FormulaCell(33, 1, "Skewness", R"(=IF(IsError(Skew({Data})),"",Skew({Data})))"),
    FormulaCell(34, 1, "", {R"(=If(Or({Skewness}="",Abs(N({Skewness}))<1E-12),"",If({Skewness}>=0,"右偏","左偏")))",
                            R"(=If(Or({Skewness}="",Abs(N({Skewness}))<1E-12),"",If({Skewness}>=0,"Right-skewed","Left-skewed")))"}),
    LabelCell(35, 0, {"变异系数", "Coefficient of Variation"}),
    FormulaCell(35, 1, "CV", R"(=IF(IsError({StDev}/{Mean}),"",{StDev}/{Mean}))"),

    LabelCell(37, 0, {"置信度（%）", "Confidence Degree (%)"}, kRight),
    InputCell(37, 1, "CILevel", kPercent, kFraction),
    LabelCell(38, 0, {"均值置信区间（方差未知）", "Mean Confidence Interval (Variance is unknown)"}),
    LabelCell(39, 0, {"区间半宽", "Half-Interval Length"}, kCentre),
    FormulaCell(39, 1, "HalfT",
                R"(=IF(IsError(Tinv(1-{CILevel},{Count}-1)*({Var}/{Count})^0.5),"",Tinv(1-{CILevel},{Count}-1)*({Var}/{Count})^0.5))"),
    LabelCell(40, 0, {"下侧置信区间", "Lower Side Confidence Interval"}, kCentre),
    FormulaCell(40, 1, "LowerT", R"(=IF(IsError({Mean}-{HalfT}),"",{Mean}-{HalfT}))"),
    LabelCell(41, 0, {"上侧置信区间", "Upper Side Confidence Interval"}, kCentre),
    FormulaCell(41, 1, "UpperT", R"(=IF(IsError({Mean}+{HalfT}),"",{Mean}+{HalfT}))"),
    LabelCell(42, 0, {"均值置信区间（方差已知）", "Mean Confidence Interval (Variance is known)"}),
    LabelCell(43, 0, {"已知的方差", "Known Variance"}, kCentre),
    InputCell(43, 1, "KnownVar", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    LabelCell(44, 0, {"区间半宽", "Half-Interval Length"}, kCentre),
    FormulaCell(44, 1, "HalfZ",
                R"(=IF(IsError(Confidence(1-{CILevel},{KnownVar}^0.5,{Count})),"",Confidence(1-{CILevel},{KnownVar}^0.5,{Count})))"),
    LabelCell(45, 0, {"下侧置信区间", "Lower Side Confidence Interval"}, kCentre),
    FormulaCell(45, 1, "LowerZ", R"(=IF(IsError({Mean}-{HalfZ}),"",{Mean}-{HalfZ}))"),
    LabelCell(46, 0, {"上侧置信区间", "Upper Side Confidence Interval"}, kCentre),
    FormulaCell(46, 1, "UpperZ", R"(=IF(IsError({Mean}+{HalfZ}),"",{Mean}+{HalfZ}))"),

    LabelCell(48, 0, {"平均偏差(MD)", "Mean of Deviation"}),
    FormulaCell(48, 1, "MD", R"(=If(IsError(AveDev({Data})),"",AveDev({Data})))"),
    LabelCell(49, 0, {"均方根(RMS)", "Root of Mean of Square"}),
    // Sums over the numbers alone: an empty cell is a missing value, not a 0.
    FormulaCell(49, 1, "RMS", R"(=If(IsError((SumSq({Data})/{Count})^0.5),"",(SumSq({Data})/{Count})^0.5))"),
    LabelCell(50, 0, {"矩的阶数", "Order of Moment"}, kCentre),
    InputCell(50, 1, "Moment", kPlain, kOrder),
    LabelCell(51, 0, {"矩", "Moment"}),
    ArrayCell(51, 1, "MomentValue", R"(=If(IsError(Sum(If(IsNumber({Data}),({Data})^{Moment}))/{Count}),"",Sum(If(IsNumber({Data}),({Data})^{Moment}))/{Count}))"),
    LabelCell(52, 0, {"中心矩的阶数", "Order of Central Moment"}, kCentre),
    InputCell(52, 1, "CentralMoment", kPlain, kOrder),
    LabelCell(53, 0, {"中心矩", "Central Moment"}),
    ArrayCell(53, 1, "CentralMomentValue",
              R"(=If(IsError(Sum(If(IsNumber({Data}),({Data}-{Mean})^{CentralMoment}))/{Count}),"",Sum(If(IsNumber({Data}),({Data}-{Mean})^{CentralMoment}))/{Count}))"),
    LabelCell(54, 0, {"原点", "Origine"}, kCentre),
    InputCell(54, 1, "Origine"),
    LabelCell(55, 0, {"原点矩的阶数", "Order of Origine Moment"}, kCentre),
    InputCell(55, 1, "OriginMoment", kPlain, kOrder),
    LabelCell(56, 0, {"原点矩", "Origine Moment"}),
    ArrayCell(56, 1, "OriginMomentValue",
              R"(=If(IsError(Sum(If(IsNumber({Data}),({Data}-{Origine})^{OriginMoment}))/{Count}),"",Sum(If(IsNumber({Data}),({Data}-{Origine})^{OriginMoment}))/{Count}))"),

    LabelCell(62, 0, {"箱线图下须线", "Lower Whisker of Box-Whisker"}),
    FormulaCell(62, 1, "LowerWhisker", kLowerWhisker),
    LabelCell(63, 0, {"箱线图上须线", "Upper Whisker of Box-Whisker"}),
    FormulaCell(63, 1, "UpperWhisker", kUpperWhisker),

    GridFrame(2, 0, 8, 2),
    GridFrame(11, 0, 14, 2),
    GridFrame(26, 0, 10, 2),
    GridFrame(37, 0, 10, 2),
    GridFrame(48, 0, 9, 2),
    GridFrame(62, 0, 2, 2),
};

// The z-score of every sample cell, in the band beside the table: one column per sample column,
// the first value row written and copied down over the rest.
constexpr ReportCell kStandardisedTitle[] = {
    LabelCell(0, 0, {"标准化变换", "Standard Transpose"}, kBold),
};
constexpr ReportCell kStandardisedColumn[] = {
    LabelCell(2, 0, "X{i}", kCentre),
    // An empty cell has no z, nor has any cell where the standard deviation is undefined or 0.
    FormulaCell(3, 0, "", R"(=If(IsError(({FirstValue}-{Mean})/{StDev}),"",If(IsNumber({FirstValue}),({FirstValue}-{Mean})/{StDev},"")))"),
};

// The statistics with the Anderson-Darling block in their rows 58 to 60, and beside them the
// standardised values of the n x m sample.
constexpr ReportBand kBands[] = {{"Statistics"}, {.name = "Standardised", .spaced = true}};
constexpr PlanEntry kEntries[] = {
    BandTable("Statistics", kDescStatTable),
    BandArea("Statistics", "ADTest", 58, 0, 3, 2),
    BandTable("Standardised", kStandardisedTitle),
    BandCopies("Standardised", kStandardisedColumn, {.count = "m", .stepRows = 0, .stepCols = 1, .bind = "FirstValue"}),
    BandFrame("Standardised", 2, 0, 2, "m"),
    BandArea("Standardised", "ZScores", 3, 0, "n", "m"),
};
constexpr ReportPlan kPlan{kBands, kEntries};

// The input cells that take an option's text as typed; the three moments one order.
constexpr std::pair<std::string_view, std::string DescStatOptions::*> kTypedCells[] = {
    {"KLargest", &DescStatOptions::KLargest}, {"KSmallest", &DescStatOptions::KSmallest},
    {"KnownVar", &DescStatOptions::KnownVar}, {"Moment", &DescStatOptions::Moment},
    {"CentralMoment", &DescStatOptions::Moment}, {"Origine", &DescStatOptions::Origine},
    {"OriginMoment", &DescStatOptions::Moment},
};

// The box-whisker chart: six two-point lines over the quartile and whisker cells.
constexpr SeriesLook kThickBlack{.lineColorIndex = 1, .lineWeight = sh::xlThick};
constexpr SeriesSpec kBoxWhiskerSeries[] = {
    {{"=\"箱线图\"", "=\"Box-Whisker Plots\""}, "={LowerWhisker},{UpperWhisker}", "={2,2}", kThickBlack},
    {"={Q3Label}", "={Q3},{Q3}", "={1,3}", kThickBlack},
    {"={MedianLabel}", "={Median},{Median}", "={1,3}", kThickBlack},
    {"={Q1Label}", "={Q1},{Q1}", "={1,3}", kThickBlack},
    {"=\"\"", "={Q1},{Q3}", "={1,1}", kThickBlack},
    {"=\"\"", "={Q1},{Q3}", "={3,3}", kThickBlack},
};
constexpr ChartSpec kBoxWhiskerChart{.name = "TavoxStat_BoxWhiskerChart",
                                     .type = ch::xlXYScatterLinesNoMarkers,
                                     .series = kBoxWhiskerSeries,
                                     .axes = kHideCategoryAxis,
                                     .categoryMajorUnit = 1};

}  // namespace

std::span<const ReportCell> DescStatTable() { return kDescStatTable; }

bool RunDescStat(const Range& DataRange, const DescStatOptions& Options) {
  const DescStatOptions& o = Options;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kDescStatRule);
    if (!data) return false;
    const Range& Sample = *data;
    r.Names().Data("Data", Sample);
    ReportLayout lay(r, kPlan, {{"n", Sample.rows().count()}, {"m", Sample.columns().count()}});
    r.DefineName("AD", Sample);
    if (!o.StdTran) lay.LeaveOut("Standardised");
    if (o.BoxWhisker) r.DrawsChartsOn(o.output.newSheet ? nullptr : &DataRange.worksheet());
    if (!lay.Begin()) return false;

    lay.Write({{"ADTest", [&](const Range& at) { WriteADTest(Sample, at, r.Names().Fill("1-{CILevel}"), "AD", r.Language()); }},
               {.name = "FirstValue",
                .bind = [&](std::int32_t j, ReportNames& column) {
                  column.Text("FirstValue", SheetRef(Sample.cells(1, j + 1), RefForm::A1Relative));
                }},
               {"ZScores", CopyFirstRowDown}});
    // A trim or percentile entry is its fraction, kept as a number so that "10/100" is never
    // taken for a date.
    if (!o.TrimValue.empty()) r.Fill("TrimValue", NumericReading(o.TrimValue) / 100);
    if (!o.Percentile.empty()) r.Fill("Percentile", NumericReading(o.Percentile) / 100);
    r.Fill("CILevel", o.CILevel.fraction());
    for (const auto& [cell, text] : kTypedCells) r.Fill(cell, o.*text);
    r.Finish();

    if (o.BoxWhisker) {
      // On the data's sheet unless the report has a sheet of its own, below the standardised
      // values when they are shown.
      const Range band = lay.Band("Standardised");
      const Range corner = o.StdTran ? lay.Under("Standardised", 1) : band;
      r.Draw(kBoxWhiskerChart, {.left = band.left(),
                                .top = std::nearbyint(corner.top()),
                                .width = 320,
                                .height = std::nearbyint(18 * r.Anchor().height()),
                                .sheet = o.output.newSheet ? nullptr : &DataRange.worksheet()});
    }
    return true;
  });
}

}  // namespace Dorn_DescStat
