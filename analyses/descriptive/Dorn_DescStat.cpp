#include "analyses/descriptive/Dorn_DescStat.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include "analyses/descriptive/report_shared.h"
#include "analyses/descriptive/report_writer.h"
#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DescStat {

namespace {

using Dorn_Func::ByLang;

// Validation kinds and operators of the input cells.
constexpr std::int32_t kWhole = 1, kDecimal = 2;
constexpr std::int32_t kBetween = 1, kNotEqual = 4, kGreater = 5;
constexpr std::int32_t kStop = 1;
constexpr int kThickLine = 4;  // xlThick

constexpr std::int32_t kTableRows = 64;

// The statistics table. {D} the sample, {N} the value cell of row N.
constexpr ReportCell kDescStatTable[] = {
    {0, "Descriptive statistics", "描述统计", CellKind::None, {}, {}, kLabelBold},
    {2, "Count", "数据个数", CellKind::Formula, "=Count({D})"},
    {3, "Arithmetic Mean", "算术平均值", CellKind::Formula, R"(=IF(IsError(Average({D})),"",Average({D})))"},
    {4, "Geometric Mean", "几何平均值", CellKind::Formula, R"(=IF(IsError(GEOMEAN({D})),"",GEOMEAN({D})))"},
    {5, "Harmonic Average", "调和平均值", CellKind::Formula, R"(=IF(IsError(HarMean({D})),"",HarMean({D})))"},
    {6, "Trim value of trim average", "修正比率", CellKind::Input, {}, {}, kLabelRight | kPercent, kDecimal, kBetween,
     "0", "1"},
    {7, "Trim Average", "修正平均值", CellKind::Formula, R"(=IF(IsError(TrimMean({D},{6})),"",TrimMean({D},{6})))"},
    {8, "Mode", "众数", CellKind::Formula, R"(=IF(IsError(Mode({D})),"",Mode({D})))"},
    {9, "Sum", "总和", CellKind::Formula, R"(=IF(IsError(Sum({D})),"",Sum({D})))"},
    {11, "Minimum", "最小值", CellKind::Formula, R"(=IF(IsError(Min({D})),"",Min({D})))"},
    {12, "First quartile", "第一四分位数", CellKind::Formula, R"(=IF(IsError(Quartile({D},1)),"",Quartile({D},1)))"},
    {13, "Median", "中位数", CellKind::Formula, R"(=IF(IsError(Median({D})),"",Median({D})))"},
    {14, "Third quartile", "第三四分位数", CellKind::Formula, R"(=IF(IsError(Quartile({D},3)),"",Quartile({D},3)))"},
    {15, "Maximun", "最大值", CellKind::Formula, R"(=IF(IsError(Max({D})),"",Max({D})))"},
    {16, "Range", "极差", CellKind::Formula, "={15}-{11}"},
    {17, "Interquartile Range", "四分位距", CellKind::Formula, "={14}-{12}"},
    {18, "k of Largest", "第k大的k值", CellKind::Input, {}, {}, kLabelRight, kWhole, kBetween, "0", "={2}"},
    {19, "=\"Largest(\"&{18}&\")\"", "=\"第\"&{18}&\"大的值\"", CellKind::Formula,
     R"(=IF(IsError(Large({D},{18})),"",Large({D},{18})))"},
    {20, "k of Smallest", "第k小的k值", CellKind::Input, {}, {}, kLabelRight, kWhole, kBetween, "0", "={2}"},
    {21, "=\"Smallest(\"&{20}&\")\"", "=\"第\"&{20}&\"小的值\"", CellKind::Formula,
     R"(=IF(IsError(Small({D},{20})),"",Small({D},{20})))"},
    {22, "Percentage of Percentile", "百分位数的百分数", CellKind::Input, {}, {}, kLabelRight | kPercent, kDecimal,
     kBetween, "0", "1"},
    {23, "Percentile", "百分位数", CellKind::Formula, R"(=IF(IsError(Percentile({D},{22})),"",Percentile({D},{22})))"},
    {24, "10th to 90th Percentile Range", "第10与第90百分位数间距", CellKind::Formula,
     R"(=If(IsError(Percentile({D},0.9)-Percentile({D},0.1)),"",Percentile({D},0.9)-Percentile({D},0.1)))"},
    {26, "Sample Standard Deviation", "样本标准偏差", CellKind::Formula, R"(=IF(IsError(StDev({D})),"",StDev({D})))"},
    {27, "Sample Variance", "样本方差", CellKind::Formula, R"(=IF(IsError(Var({D})),"",Var({D})))"},
    {28, "Population Standard Deviation", "总体标准偏差", CellKind::Formula,
     R"(=IF(IsError(StDevP({D})),"",StDevP({D})))"},
    {29, "Population Variance", "总体方差", CellKind::Formula, R"(=IF(IsError(VarP({D})),"",VarP({D})))"},
    {30, "Standard Error", "标准误差", CellKind::Formula, R"(=IF(IsError({26}/{2}^0.5),"",{26}/{2}^0.5))"},
    {31, "Kurtosis", "峰度", CellKind::Formula, R"(=IF(IsError(Kurt({D})),"",Kurt({D})))"},
    {32, "", "", CellKind::Formula, R"(=If({31}>=0,"Peaked Distribution","Flat Distribution"))",
     R"(=If({31}>=0,"尖峰","平峰"))"},
    {33, "Skewness", "偏度", CellKind::Formula, R"(=IF(IsError(Skew({D})),"",Skew({D})))"},
    {34, "", "", CellKind::Formula, R"(=If({33}>=0,"Right-skewed","Left-skewed"))", R"(=If({33}>=0,"右偏","左偏"))"},
    {35, "Coefficient of Variation", "变异系数", CellKind::Formula, R"(=IF(IsError({26}/{3}),"",{26}/{3}))"},
    {37, "Confidence Degree (%)", "置信度（%）", CellKind::Input, {}, {}, kLabelRight | kPercent, kDecimal, kBetween,
     "0", "1"},
    {38, "Mean Confidence Interval (Variance is unknown)", "均值置信区间（方差未知）"},
    {39, "Half-Interval Length", "区间半宽", CellKind::Formula,
     R"(=IF(IsError(Tinv(1-{37},{2}-1)*({27}/{2})^0.5),"",Tinv(1-{37},{2}-1)*({27}/{2})^0.5))", {}, kLabelCentre},
    {40, "Lower Side Confidence Interval", "下侧置信区间", CellKind::Formula, R"(=IF(IsError({3}-{39}),"",{3}-{39}))",
     {}, kLabelCentre},
    {41, "Upper Side Confidence Interval", "上侧置信区间", CellKind::Formula, R"(=IF(IsError({3}+{39}),"",{3}+{39}))",
     {}, kLabelCentre},
    {42, "Mean Confidence Interval (Variance is known)", "均值置信区间（方差已知）"},
    {43, "Known Variance", "已知的方差", CellKind::Input, {}, {}, kLabelCentre, kDecimal, kGreater, "0"},
    {44, "Half-Interval Length", "区间半宽", CellKind::Formula,
     R"(=IF(IsError(Confidence(1-{37},{43}^0.5,{2})),"",Confidence(1-{37},{43}^0.5,{2})))", {}, kLabelCentre},
    {45, "Lower Side Confidence Interval", "下侧置信区间", CellKind::Formula, R"(=IF(IsError({3}-{44}),"",{3}-{44}))",
     {}, kLabelCentre},
    {46, "Upper Side Confidence Interval", "上侧置信区间", CellKind::Formula, R"(=IF(IsError({3}+{44}),"",{3}+{44}))",
     {}, kLabelCentre},
    {48, "Mean of Deviation", "平均偏差(MD)", CellKind::Formula, R"(=If(IsError(AveDev({D})),"",AveDev({D})))"},
    {49, "Root of Mean of Square", "均方根(RMS)", CellKind::Array,
     R"(=If(IsError((Average(({D})^2))^0.5),"",(Average(({D})^2))^0.5))"},
    {50, "Order of Moment", "矩的阶数", CellKind::Input, {}, {}, kLabelCentre, kWhole, kNotEqual, "0", {}, kStop},
    {51, "Moment", "矩", CellKind::Array, R"(=If(IsError(Sum(({D})^{50})/{2}),"",Sum(({D})^{50})/{2}))"},
    {52, "Order of Central Moment", "中心矩的阶数", CellKind::Input, {}, {}, kLabelCentre, kWhole, kNotEqual, "0", {},
     kStop},
    {53, "Central Moment", "中心矩", CellKind::Array, R"(=If(IsError(Sum(({D}-{3})^{52})/{2}),"",Sum(({D}-{3})^{52})/{2}))"},
    {54, "Origine", "原点", CellKind::Input, {}, {}, kLabelCentre},
    {55, "Order of Origine Moment", "原点矩的阶数", CellKind::Input, {}, {}, kLabelCentre, kWhole, kNotEqual, "0", {},
     kStop},
    {56, "Origine Moment", "原点矩", CellKind::Array,
     R"(=If(IsError(Sum(({D}-{54})^{55})/{2}),"",Sum(({D}-{54})^{55})/{2}))"},
    {62, "Lower Whisker of Box-Whisker", "箱线图下须线", CellKind::Formula,
     "=If({12}-1.5*({14}-{12})<{11},{11},{12}-1.5*({14}-{12}))"},
    {63, "Upper Whisker of Box-Whisker", "箱线图上须线", CellKind::Formula,
     "=If({14}+1.5*({14}-{12})>{15},{15},{14}+1.5*({14}-{12}))"},
};

// The framed groups of the table: first row and row count.
constexpr std::pair<std::int32_t, std::int32_t> kTableGroups[] = {{2, 8}, {11, 14}, {26, 10}, {37, 10}, {48, 9}};

// Writes the rows of the table from `first` to `last` (inclusive).
void WriteRows(const Placeholders& ph, std::int32_t first, std::int32_t last) {
  std::size_t begin = 0, end = 0;
  for (const ReportCell& c : kDescStatTable) {
    if (c.row < first) ++begin;
    if (c.row <= last) ++end;
  }
  WriteReportCells(std::span<const ReportCell>(kDescStatTable).subspan(begin, end - begin), ph);
}

// The z-score of every sample cell beside the table; the first row is written cell by
// cell and copied down in one paste.
void WriteStandardisedBlock(const Range& Anchor, const Range& Sample, std::int32_t n, std::int32_t m) {
  Anchor.offset(0, 2).entireColumn().setColumnWidth(1);
  Range title = Anchor.offset(0, 3);
  title.setValue(platform::formula::Value(Dorn_Func::ByLang("标准化变换", "Standard Transpose")));
  title.font().setBold(true);
  std::string mean = Anchor.offset(3, 1).address(true, true);
  std::string sd = Anchor.offset(26, 1).address(true, true);
  for (std::int32_t j = 1; j <= m; ++j) {
    Anchor.offset(2, 2 + j).setValue(platform::formula::Value("X" + std::to_string(j)));
    std::string cell = Sample.cells(1, j).address(false, false, 1, true);
    Anchor.offset(3, 2 + j).setFormula("=(" + cell + "-" + mean + ")/" + sd);
  }
  Anchor.offset(2, 3).resize(1, m).setHorizontalAlignment(-4108);
  Dorn_Func::DrawTableGrid(Anchor.offset(2, 3).resize(2, m), true, true);
  // The rows below come from one copy of the first value row, formulas and frames together.
  if (n > 1) {
    Anchor.offset(3, 3).resize(1, m).copy();
    Anchor.offset(4, 3).resize(n - 1, m).pasteSpecial(-4104);
  }
  Dorn_Func::ExcelApp->setCutCopyMode(0);
}

// The box-whisker chart: six two-point line series over the quartile and whisker cells.
void DrawBoxWhisker(const Range& Anchor, std::int32_t n, bool StdTran, const std::string& ChartSheetName) {
  namespace chart = platform::chart;
  platform::sheet::Workbook& book = *Dorn_Func::ExcelApp->activeWorkbook();
  platform::sheet::Worksheet& sheet = book.worksheets().item(ChartSheetName);
  Dorn_Func::DeleteOldCharts(ChartSheetName);

  double height = std::nearbyint(18 * Anchor.height());
  double left = Anchor.offset(0, 3).left();
  double top = std::nearbyint(StdTran ? Anchor.offset(n + 4, 3).top() : Anchor.offset(0, 3).top());
  chart::ChartObject& object = sheet.chartObjects().Add(left, top, 320, height);
  chart::Chart& cht = object.Chart();
  cht.ChartType(chart::xlXYScatterLinesNoMarkers);
  while (cht.SeriesCollection().Count() < 6) cht.SeriesCollection().NewSeries();
  while (cht.SeriesCollection().Count() > 6) cht.SeriesCollection(cht.SeriesCollection().Count()).Delete();
  cht.HasTitle(false);
  cht.HasLegend(false);

  auto ref = [&](std::int32_t r, std::int32_t c) { return SeriesCellRef(Anchor.offset(r, c)); };
  auto pair = [&](std::int32_t r1, std::int32_t r2) { return "=" + ref(r1, 1) + "," + ref(r2, 1); };
  struct SeriesSpec {
    std::string name, xValues, values;
  };
  const SeriesSpec specs[6] = {
      {"=\"" + Dorn_Func::ByLang("箱线图", "Box-Whisker Plots") + "\"", "={2,2}", pair(62, 63)},
      {"=" + ref(14, 0), "={1,3}", pair(14, 14)},
      {"=" + ref(13, 0), "={1,3}", pair(13, 13)},
      {"=" + ref(12, 0), "={1,3}", pair(12, 12)},
      {"=\"\"", "={1,1}", pair(12, 14)},
      {"=\"\"", "={3,3}", pair(12, 14)},
  };
  for (long k = 1; k <= 6; ++k) {
    chart::Series& s = cht.SeriesCollection(k);
    s.Name(specs[k - 1].name);
    s.XValues(specs[k - 1].xValues);
    s.Values(specs[k - 1].values);
    s.Border().ColorIndex(1);
    s.Border().Weight(kThickLine);
  }
  cht.Axes(chart::xlCategory, chart::xlPrimary).MajorUnit(1);
  cht.HasAxis(chart::xlCategory, chart::xlPrimary, false);
  object.Name(kBoxWhiskerChartName);
  object.Placement(chart::xlFreeFloating);
  Dorn_Func::ApplyChartStyle(cht, Dorn_Func::UILanguage);
  cht.Deselect();
}

}  // namespace

bool RunDescStat(const Range& DataRange, const Range& TargetRange, bool HasLabel, bool OutputToNewSheet,
                 bool GroupByColumn, bool IncludeFormula, const std::string& TrimValue, const std::string& KLargest,
                 const std::string& KSmallest, const std::string& Percentile, double CILevel,
                 const std::string& KnownVar, const std::string& Moment, const std::string& Origine, bool StdTran,
                 bool BoxWhisker) {
  platform::sheet::Application& app = *Dorn_Func::ExcelApp;
  ManualCalculation calculation(app);
  try {
    std::string DataSheetName = DataRange.worksheet().name();
    std::string NewSheetName;
    std::optional<Range> anchor;
    if (OutputToNewSheet) {
      platform::sheet::Workbook& book = *app.activeWorkbook();
      auto sheets = book.worksheets();
      platform::sheet::Worksheet& added = sheets.add(nullptr, &sheets.item(sheets.count()));
      NewSheetName = added.name();
      anchor = added.range("A1");
    } else {
      anchor = TargetRange;
    }
    Range Sample = Dorn_Func::StripLabelLine(DataRange, HasLabel, GroupByColumn, true);
    Range Anchor = anchor->resize(1, 1);
    std::int32_t n = Sample.rows().count();
    std::int32_t m = Sample.columns().count();
    Range ReportBlock = Anchor.resize(n + 3 > kTableRows ? n + 3 : kTableRows, m + 3);

    if (!PrepareOutputBlock(Sample, ReportBlock, OutputToNewSheet)) return false;

    Placeholders ph{Anchor, Sample.address(true, true, 1, true)};
    WriteRows(ph, 0, 56);
    for (auto [first, rows] : kTableGroups) Dorn_Func::DrawTableGrid(Anchor.offset(first, 0).resize(rows, 2), true, true);
    // Options fill the input cells; a trim or percentile entry is its fraction, kept as a
    // number so that "10/100" is never taken for a date.
    if (!TrimValue.empty()) Anchor.offset(6, 1).setValue(Dorn_Func::NumericReading(TrimValue) / 100);
    SetTypedEntry(Anchor.offset(18, 1), KLargest);
    SetTypedEntry(Anchor.offset(20, 1), KSmallest);
    if (!Percentile.empty()) Anchor.offset(22, 1).setValue(Dorn_Func::NumericReading(Percentile) / 100);
    Anchor.offset(37, 1).setValue(CILevel / 100);
    SetTypedEntry(Anchor.offset(43, 1), KnownVar);
    SetTypedEntry(Anchor.offset(50, 1), Moment);
    SetTypedEntry(Anchor.offset(52, 1), Moment);
    SetTypedEntry(Anchor.offset(54, 1), Origine);
    SetTypedEntry(Anchor.offset(55, 1), Moment);

    Dorn_Func::WriteADTest(Sample, Anchor.offset(58, 0), "1-" + ph.fill("{37}"), "AD");
    WriteRows(ph, 62, 63);
    Dorn_Func::DrawTableGrid(Anchor.offset(62, 0).resize(2, 2), true, true);

    if (StdTran) WriteStandardisedBlock(Anchor, Sample, n, m);

    calculation.restore();
    ReportBlock.columns().autoFit();
    Anchor.worksheet().select();
    Anchor.select();

    if (BoxWhisker) DrawBoxWhisker(Anchor, n, StdTran, OutputToNewSheet ? NewSheetName : DataSheetName);

    Dorn_Func::ConvertToValues(ReportBlock, IncludeFormula);
    Anchor.worksheet().select();
    Anchor.select();
    return true;
  } catch (const std::exception& e) {
    ShowRunError(e);
    return false;
  }
}

}  // namespace Dorn_DescStat
