// The stacked area graph: a copy of the X and Y columns, the coefficient of variation of each
// Y with its rank, a stack-order table (by the floors the user chooses, or by rising
// variation), and one stacked area chart whose layers follow the table through names.

#include <string>

#include "analyses/charts/bar_shared.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/key_criteria.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;

// The sheet-level names of layer {I} from the bottom: with the order cell {Order} starting
// with "1" the Y on its floor cell {Floor}, else the Y of rank {I} by variation.
constexpr std::string_view kLayerName =
    "=If(Left({Order},1)=\"1\",{Floor},Offset({CvNames},Match({I},{Ranks},0)-1,,1,1))";
constexpr std::string_view kLayerValues =
    kJoinedText<"=Offset({Y1},,If(Left({Order},1)=\"1\",Match(", kLookupKey<"{Floor}">,
                ",{YHeads},0),Match({I},{Ranks},0))-1,,)">;
// A Y's coefficient of variation, and its rank among {All}: equal coefficients in column
// order ({First}:{Cv} the ones up to it), an error value after every number.
constexpr std::string_view kVariation = "=StDev({Y})/Average({Y})";
constexpr std::string_view kVariationRank =
    "=If(IsError({Cv}),Count({All})+Sum(If(IsError({First}:{Cv}),1,0)),Sum(If(IsError({All}),0,If({All}<{Cv},1,0)))+"
    "Sum(If(IsError({First}:{Cv}),0,If({First}:{Cv}={Cv},1,0))))";

constexpr ReportCell kXHead[] = {LabelCell(1, 0, "X", kCentre)};
constexpr ReportCell kVariationHead[] = {LabelCell(0, 0, {"变异系数", "Variance Coefficient"}, kBold)};
// Y column i's coefficient of variation and its rank: equal coefficients in column order, an
// error value after every number, so that each Y has a layer of its own.
constexpr ReportCell kVariationRow[] = {
    LabelCell(1, 0, "Y{i}", kCentre),
    FormulaCell(1, 1, "", "{Variation}"),
    ArrayCell(1, 2, "", "{Rank}"),
};
constexpr ReportCell kOrderHead[] = {
    LabelCell(0, 0, {"堆叠顺序", "Stack Order"}, kBold),
    LabelCell(1, 0, {"变量顺序", "Variable Order"}),
    LabelCell(3, 0, {"自选顺序", "Select Order"}, kBold),
    NameArea(1, 1, 1, 1, "Order"),
    StyleArea(1, 0, 1, 2, kCentre),
    GridFrame(1, 0, 1, 2),
};
constexpr Bilingual kOrderList{"1、自选顺序,2、变异大小", "1. Select by Yourself,2. Order by Variation"};

// The copy (X with its number formats, the Y as values), the coefficients of variation with
// their ranks, and the stack order (the order cell, then a floor per layer from the top),
// each after a spacer.
constexpr ReportBand kBands[] = {
    {"X"},
    {"Y"},
    {.name = "Variation", .spaced = true},
    {.name = "Order", .spaced = true},
};
constexpr PlanEntry kEntries[] = {
    BandTable("X", kCopyHead),
    BandTable("X", kXHead),
    BandArea("X", "XCopy", 2, 0, "N", 1),
    BandFrame("X", 1, 0, {"N", 1}, {"K", 1}),
    BandCopies("Y", kYColumnHead, {.count = "K", .stepRows = 0, .stepCols = 1}),
    BandArea("Y", "YHeads", 1, 0, 1, "K"),
    BandArea("Y", "YCopy", 2, 0, "N", "K"),
    BandTable("Variation", kVariationHead),
    BandCopies("Variation", kVariationRow, {.count = "K", .bind = "Variation"}),
    BandArea("Variation", "CvNames", 1, 0, "K", 1),
    BandArea("Variation", "Cv", 1, 1, "K", 1),
    BandArea("Variation", "Ranks", 1, 2, "K", 1),
    BandFrame("Variation", 1, 0, "K", 3),
    BandTable("Order", kOrderHead),
    BandArea("Order", "OrderCell", 1, 1, 1, 1),
    BandArea("Order", "Floors", 4, 0, "K", 2),
    BandFrame("Order", 4, 0, "K", 2),
};
constexpr ReportPlan kPlan{kBands, kEntries};

// The label of floor m counted from the top of K floors.
std::string FloorLabel(std::int32_t m, std::int32_t K, std::int32_t lang) {
  const bool zh = lang == kLangChinese;
  if (m == K) return zh ? "最底层" : "1st Floor";
  if (m == 1) return zh ? "最顶层" : "Top Floor";
  if (m == 2) return zh ? "第2层" : "2nd Floor";
  if (m == 3) return zh ? "第3层" : "3rd Floor";
  return zh ? "第" + std::to_string(m) + "层" : std::to_string(m) + "th Floor";
}

// The sheet-level names of layer i from the bottom, YName_i and Y_i: the Y on its floor, or
// the Y of rank i by variation.
void DefineLayers(Report& r, std::int32_t K) {
  const ReportNames& names = r.Names();
  const Range floors = names.Cells("Floors");
  for (std::int32_t i = 1; i <= K; ++i) {
    const std::string I = std::to_string(i);
    const auto fill = [&](std::string_view tmpl) {
      return FillWith(names, tmpl,
                      {{"Order", LocalRef(names.Cells("Order"))},
                       {"Floor", LocalRef(floors.cells(K - i + 1, 2))},
                       {"I", I},
                       {"Ranks", LocalRef(names.Cells("Ranks"))},
                       {"CvNames", LocalRef(names.Cells("CvNames"))},
                       {"Y1", LocalRef(names.Cells("YCopy").columns(1))},
                       {"YHeads", LocalRef(names.Cells("YHeads"))}});
    };
    r.DefineName("YName_" + I, fill(kLayerName));
    r.DefineName("Y_" + I, fill(kLayerValues));
  }
}

// A floor per layer from the top: its label and the Y on it, the bottom floor Y1 to begin with.
void WriteFloors(const Range& at, std::int32_t K, std::int32_t lang) {
  std::string ys;
  for (std::int32_t i = 1; i <= K; ++i) ys += (i > 1 ? ",Y" : "Y") + std::to_string(i);
  for (std::int32_t m = 1; m <= K; ++m) {
    at.cells(m, 1).setValue(fm::Value(FloorLabel(m, K, lang)));
    ListCell(at.cells(m, 2), "Y" + std::to_string(K - m + 1), ys);
  }
  Range(at).setHorizontalAlignment(platform::xl::xlHAlignCenter);
}

}  // namespace

bool DrawAreaGraph(const Range& XRange, const Range& DataRange, const OutputOptions& o, std::string_view VariableOrder) {
  return RunReport(o, [&](Report& r) {
    if (XRange.columns().count() != 1)
      return r.Refuse({"X轴范围只能包含1列！", "The X axes range must be one column!"});
    if (XRange.rows().count() != DataRange.rows().count())
      return r.Refuse({"X轴范围与数据范围的行数必须相同！", "The X axes range and the data range must have the same number of rows!"});
    std::optional<Range> data = r.Data(DataRange, Holds::OnlyNumbers);
    std::optional<Range> x =
        data ? r.Data(XRange, Holds::Anything, {"X轴范围和输出范围重叠！", "Overlap for X axes range and output range!"})
             : std::nullopt;
    if (!x) return false;
    const std::int32_t N = data->rows().count(), K = data->columns().count();
    if (K > kMaxSeries) return r.Refuse(TooManyBarSeries(K));
    const PlanExtent held = ReportLayout::Measure(kPlan, {{"N", N}, {"K", K}});
    if (!ReportFits(r, held.rows, held.cols)) return false;
    ReportLayout lay(r, kPlan, {{"N", N}, {"K", K}});
    DefineLayers(r, K);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    ReportNames& names = r.Names();
    const Range cv = names.Cells("Cv");
    lay.Write({
        {"XCopy", [&](const Range& at) {
           x->copy();
           at.cells(1, 1).pasteSpecial(platform::sheet::xlPasteValuesAndNumberFormats);
           r.App().setCutCopyMode(platform::sheet::xlCutCopyModeOff);
         }},
        {"YCopy", [&](const Range& at) { PasteValues(*data, at); }},
        {.name = "Variation", .bind = [&](std::int32_t i, ReportNames& row) {
           row.Text("Variation", FillWith(names, kVariation, {{"Y", LocalRef(names.Cells("YCopy").columns(i + 1), RefForm::A1Relative)}}));
           row.Text("Rank", FillWith(names, kVariationRank,
                                     {{"Cv", LocalRef(cv.cells(i + 1, 1), RefForm::A1Relative)},
                                      {"First", LocalRef(cv.cells(1, 1))},
                                      {"All", LocalRef(cv)}}));
         }},
        {"OrderCell", [&](const Range& at) { ListCell(at, VariableOrder, std::string(kOrderList.in(r.Language()))); }},
        {"Floors", [&](const Range& at) { WriteFloors(at, K, r.Language()); }},
    });
    r.Finish();
    const Range xCopy = names.Cells("XCopy");

    // The layers from the bottom, over the X cells.
    SeriesList layers;
    r.Names().Cell("AreaX", xCopy);
    for (std::int32_t i = 1; i <= K; ++i) {
      const std::string name = "={YName_" + std::to_string(i) + "}";
      layers.Add(std::string_view(name), "={Y_" + std::to_string(i) + "}", "={AreaX}");
    }
    const ChartSpec spec{.name = "TavoxStat_AreaChart",
                         .type = ch::xlAreaStacked,
                         .legend = ch::xlLegendPositionTop,
                         .axes = kUpwardCategoryLabels};
    const Range corner = lay.UnderBlock(1);
    ch::Chart& chart = r.Draw(spec, {corner.left(), corner.top(), 450, ChartHeight(r.Anchor(), 20)}, layers.Specs());
    chart.Axes(ch::xlCategory, ch::xlPrimary).TickLabels().NumberFormat(xCopy.cells(1, 1).numberFormat().value_or("General"));
    return true;
  });
}

}  // namespace Dorn_Chart
