// The scatter chart: a copy of X, Y and the group columns with the keys of the groups, live
// names X_k and Y_k that keep group k's points (#N/A elsewhere), a chart-parameters table
// whose reference cells carry the reference lines, statistics of X and Y, and two charts,
// every point in one series and one series per group, each with the chosen trendline, whose
// equation and R² go into the report's regression section.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "analyses/charts/scatter_charts.h"
#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/trend_fit.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/range.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Chart {

namespace Dorn_ChartScatter_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;
namespace fm = platform::formula;

constexpr double kChartWidth = 400, kChartHeight = 250;

// The chart parameters and the statistics, from column G + 6.
constexpr ReportCell kParameters[] = {
    LabelCell(0, 0, {"图表参数", "Chart Parameters"}, kBold),
    LabelCell(2, 0, {"X参考线", "X Reference"}),
    InputCell(2, 1, "XRef"),
    FormulaCell(2, 2, "XRefRep", R"(=If({XRef}="","",{XRef}))"),
    LabelCell(3, 0, {"Y参考线", "Y Reference"}),
    InputCell(3, 1, "YRef"),
    FormulaCell(3, 2, "YRefRep", R"(=If({YRef}="","",{YRef}))"),
    LabelCell(4, 0, {"回归线类型", "Type of regression line"}),
    {4, 1, CellKind::Value, "Type", {}, kPlain, Rule{sh::xlValidateList, 0, "{TypeList}"}},
    LabelCell(5, 0, {"阶数或周期", "Order or Period"}),
    InputCell(5, 1, "Order", kPlain, Rule{sh::xlValidateWholeNumber, sh::xlGreaterEqual, "2"}),
    GridFrame(2, 0, 4, 3),
    LabelCell(7, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(8, 0, {"X数据个数", "X Count"}),
    FormulaCell(8, 1, "", "=Count({X})"),
    LabelCell(9, 0, {"X最小值", "X Minimum"}),
    FormulaCell(9, 1, "XMin", "=Min({X})"),
    LabelCell(10, 0, {"X最大值", "X Maximum"}),
    FormulaCell(10, 1, "XMax", "=Max({X})"),
    LabelCell(11, 0, {"X极差", "X Range"}),
    FormulaCell(11, 1, "", "={~XMax}-{~XMin}"),
    LabelCell(12, 0, {"Y最小值", "Y Minimum"}),
    FormulaCell(12, 1, "YMin", "=Min({Y})"),
    LabelCell(13, 0, {"Y最大值", "Y Maximum"}),
    FormulaCell(13, 1, "YMax", "=Max({Y})"),
    LabelCell(14, 0, {"Y极差", "Y Range"}),
    FormulaCell(14, 1, "", "={~YMax}-{~YMin}"),
    GridFrame(8, 0, 7, 2),
    LabelCell(16, 0, {"回归线", "Regression Line"}, kBold),
};
constexpr ReportCell kAllPointsRows[] = {
    LabelCell(17, 0, {"回归方程", "Regression Equation"}),
    LabelCell(18, 0, {"相关系数平方", "R Squared of Y"}),
};
constexpr ReportCell kGroupRows[] = {
    LabelCell(1, 0, {"回归方程", "Regression Equation"}, kCentre),
    LabelCell(2, 0, {"相关系数平方", "R Squared"}, kCentre),
};

constexpr Bilingual kTypeList{"1、线性,2、对数,3、多项式,4、幂函数,5、指数,6、移动平均",
                              "1. Linear,2. Logarithmic,3. Polynomial,4. Power,5. Exponential,6. Moving Average"};

constexpr SeriesLook kReferenceLook{.lineColorIndex = 3, .lineStyle = platform::xl::xlDot,
                                    .markerStyle = ch::xlMarkerStyleNone};
constexpr ChartSpec kAllPointsChart{.name = "TavoxStat_YScatter", .type = ch::xlXYScatter,
                                    .legend = ch::xlLegendPositionTop};
constexpr ChartSpec kGroupChart{.name = "TavoxStat_Scatter", .type = ch::xlXYScatter,
                                .legend = ch::xlLegendPositionTop};

// Adds the reference series the options ask for, the Y reference first.
void AddReferences(SeriesList& list, const ScatterOptions& o) {
  if (o.ShowYRef) list.Add({"=\"Y参考线\"", "=\"Y Reference\""}, "={YRefLine}", "={XSpan}", kReferenceLook);
  if (o.ShowXRef) list.Add({"=\"X参考线\"", "=\"X Reference\""}, "={YSpan}", "={XRefLine}", kReferenceLook);
}

// The trendline of one series and its two texts. False when it cannot be fitted (its text
// cells then stay empty and it is not added).
struct TrendStage {
  const ScatterOptions& o;
  std::int32_t type;
  bool allPoints;

  bool Add(ch::Series& s, Range equationCell, Range r2Cell) const {
    if (o.ShowConLine) {
      s.Border().LineStyle(platform::xl::xlAutomatic);
      s.Smooth(true);
    }
    if (!TrendlineFits(s, type, o.OrderPeriod)) return false;
    if (type == ch::xlMovingAvg && !o.ShowRegLine) return true;  // the moving average has no text
    ch::TrendlineOptions options;
    options.Type(type);
    if (type == ch::xlPolynomial) options.Order(o.OrderPeriod);
    if (type == ch::xlMovingAvg) options.Period(o.OrderPeriod);
    ch::Trendline& t = s.Trendlines().Add(options);
    if (type != ch::xlMovingAvg) {
      t.DisplayEquation(true);
      t.DisplayRSquared(false);
      ch::DataLabel& label = t.DataLabel();
      label.AutoScaleFont(false);
      label.Font().Size(9);
      label.Font().Name("宋体");
      equationCell.setValue(fm::Value(ch::TrendlineLabelText(s, t)));
      t.DisplayEquation(false);
      t.DisplayRSquared(true);
      r2Cell.setValue(fm::Value(ch::TrendlineLabelText(s, t)));
      // The all-points chart shows the equation and R²; the group chart no label.
      if (allPoints) t.DisplayEquation(true);
      else t.DisplayRSquared(false);
    }
    if (!o.ShowRegLine) t.Delete();
    return true;
  }
};

}  // namespace Dorn_ChartScatter_cpp

std::int32_t TrendlineTypeOf(std::string_view item) {
  using namespace Dorn_ChartScatter_cpp;
  switch (item.empty() ? '6' : item.front()) {
    case '1': return ch::xlLinear;
    case '2': return ch::xlLogarithmic;
    case '3': return ch::xlPolynomial;
    case '4': return ch::xlPower;
    case '5': return ch::xlExponential;
    default: return ch::xlMovingAvg;
  }
}

bool ChartScatter(const Range& XRange, const Range& YRange, const ScatterOptions& o) {
  using namespace Dorn_ChartScatter_cpp;
  return RunReport(o.output, [&](Report& r) {
    const DataPart inputs[] = {
        {XRange, {"X数据范围和输出范围重叠！", "Overlap for X data range and output range!"}},
        {YRange, {"Y数据范围和输出范围重叠！", "Overlap for Y data range and output range!"}},
    };
    // X_k and Y_k: column X (Y) where the key is group k's, #N/A elsewhere.
    auto groupNames = [&](const GroupedData& d) {
      const Range& A = r.Anchor();
      const std::string keys = LocalRef(A.offset(2, d.W + 1).resize(d.n, 1));
      for (std::int32_t k = 1; k <= d.m(); ++k) {
        const std::string entry = LocalRef(A.offset(1 + k, d.W + 2));
        for (std::int32_t c = 0; c < 2; ++c)
          r.DefineName((c ? "Y_" : "X_") + std::to_string(k),
                       FillWith(r.Names(), kGroupValues,
                                {{"Keys", keys}, {"Entry", entry}, {"Values", LocalRef(A.offset(2, c).resize(d.n, 1))}}));
      }
    };
    // The main block, and the regression section where it reaches below it (three rows a group).
    auto block = [](const GroupedData& d) {
      const std::int32_t rows = std::max(d.n + 2, 29), G = d.g, end = 3 * d.m() + 20;
      std::vector<BlockPart> parts{{0, 0, rows, G + 9}};
      if (end > rows) parts.push_back({rows, G + 6, end - rows, 2});
      return parts;
    };
    std::optional<GroupedData> d =
        PrepareGroupedReport(r, inputs, o.UseGroups ? o.GroupRange : std::nullopt, o.UseGroups, block, groupNames);
    if (!d) return false;
    const GroupedBlock b = WriteGroupedDataBlock(r, *d);
    const Range& A = r.Anchor();
    const std::int32_t G = d->g, m = d->m(), lang = r.Language();
    A.offset(1, 0).setValue(fm::Value(std::string("X")));
    A.offset(1, 1).setValue(fm::Value(std::string("Y")));

    const Range table = A.offset(0, G + 6);
    ReportNames& names = r.Names();
    names.Text("X", LocalRef(b.dataCopy.columns(1), RefForm::A1Relative));
    names.Text("Y", LocalRef(b.dataCopy.columns(2), RefForm::A1Relative));
    names.Text("TypeList", std::string(kTypeList.in(lang)));
    r.Write(kParameters, table);
    if (o.ShowXRef) r.Fill("XRef", o.XRef);
    if (o.ShowYRef) r.Fill("YRef", o.YRef);
    r.Fill("Type", o.RegLineType);
    r.Fill("Order", static_cast<double>(o.OrderPeriod));
    names.Cell("YRefLine", table.offset(3, 1).resize(1, 2));
    names.Cell("XRefLine", table.offset(2, 1).resize(1, 2));
    names.Cell("XSpan", table.offset(9, 1).resize(2, 1));
    names.Cell("YSpan", table.offset(12, 1).resize(2, 1));
    names.Cell("XAll", b.dataCopy.columns(1));
    names.Cell("YAll", b.dataCopy.columns(2));
    A.offset(0, G + 5).entireColumn().setColumnWidth(1);
    r.Finish();

    // The charts, then the regression section with the texts of their trendlines.
    const std::int32_t type = TrendlineTypeOf(o.RegLineType);
    bool unfitted = false;
    SeriesList all;
    all.Add({"=\"Y\"", "=\"Y\""}, "={YAll}", "={XAll}");
    AddReferences(all, o);
    ch::Chart& allChart = r.Draw(kAllPointsChart, {0, 0, kChartWidth, kChartHeight}, all.Specs());
    r.Write(kAllPointsRows, table);
    unfitted |= !TrendStage{o, type, true}.Add(allChart.SeriesCollection(1), table.offset(17, 1), table.offset(18, 1));

    ch::Chart* groupChart = nullptr;
    const std::int32_t references = (o.ShowXRef ? 1 : 0) + (o.ShowYRef ? 1 : 0);
    if (m + references > kMaxSeries) {
      r.Notice(TooManySeriesNotice({"分组散点图", "scatter chart by group"}, m + references, lang));
    } else {
      SeriesList grouped;
      std::deque<std::string> seriesNames;
      for (std::int32_t k = 1; k <= m; ++k) {
        const std::string id = std::to_string(k);
        const std::string& zh = seriesNames.emplace_back("=\"组" + id + "\"");
        const std::string& en = seriesNames.emplace_back("=\"Group " + id + "\"");
        grouped.Add({zh, en}, "={Y_" + id + "}", "={X_" + id + "}");
      }
      AddReferences(grouped, o);
      groupChart = &r.Draw(kGroupChart, {0, kChartHeight, kChartWidth, kChartHeight}, grouped.Specs());
    }
    for (std::int32_t k = 1; k <= m; ++k) {
      Range rows = table.offset(3 * k + 17, 0);
      rows.setValue(b.unique.cells(k, 1).value());
      r.Write(kGroupRows, rows);
      if (groupChart)
        unfitted |= !TrendStage{o, type, false}.Add(groupChart->SeriesCollection(k), rows.offset(1, 1), rows.offset(2, 1));
    }
    DrawTableGrid(table.offset(17, 0).resize(3 * m + 3, 2), true, true);
    table.offset(0, 1).resize(std::max(d->n + 2, 3 * m + 20), 1).columns().autoFit();

    // The charts right of the report, the group chart under the other, placed after the fit.
    const Range corner = A.offset(0, G + 9);
    allChart.Parent().Left(corner.left());
    allChart.Parent().Top(corner.top());
    if (groupChart) {
      groupChart->Parent().Left(corner.left());
      groupChart->Parent().Top(corner.top() + kChartHeight);
    }
    if (unfitted)
      r.Notice(Bilingual{"有的回归线无法拟合其数据（对数与幂函数需要X大于0，指数与幂函数需要Y大于0，点数需多于阶数或不少于周期），其回归方程单元格留空。",
                                      "Some regression lines could not be fitted to their data (logarithmic and power need X above 0, exponential and power Y above 0, and more points than the order or at least the period); their equation cells are left empty."});
    return true;
  });
}

}  // namespace Dorn_Chart
