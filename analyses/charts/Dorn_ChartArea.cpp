// The stacked area graph: a copy of the X and Y columns, the coefficient of variation of each
// Y with its rank, a stack-order table (by the floors the user chooses, or by rising
// variation), and one stacked area chart whose layers follow the table through names.

#include <string>

#include "analyses/charts/bar_shared.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/Dorn_Func.h"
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
    "=Offset({Y1},,If(Left({Order},1)=\"1\",Match({Floor},{YHeads},0),Match({I},{Ranks},0))-1,,)";
// A Y's coefficient of variation, and its rank among {All}: equal coefficients in column
// order ({First}:{Cv} the ones up to it), an error value after every number.
constexpr std::string_view kVariation = "=StDev({Y})/Average({Y})";
constexpr std::string_view kVariationRank =
    "=If(IsError({Cv}),Count({All})+Sum(If(IsError({First}:{Cv}),1,0)),Sum(If(IsError({All}),0,If({All}<{Cv},1,0)))+"
    "Sum(If(IsError({First}:{Cv}),0,If({First}:{Cv}={Cv},1,0))))";

constexpr ReportCell kXHead[] = {LabelCell(1, 0, "X")};
constexpr ReportCell kVariationHead[] = {LabelCell(0, 0, {"变异系数", "Variance Coefficient"}, kBold)};
constexpr ReportCell kOrderHead[] = {
    LabelCell(0, 0, {"堆叠顺序", "Stack Order"}, kBold),
    LabelCell(1, 0, {"变量顺序", "Variable Order"}),
    LabelCell(3, 0, {"自选顺序", "Select Order"}, kBold),
};
constexpr Bilingual kOrderList{"1、自选顺序,2、变异大小", "1. Select by Yourself,2. Order by Variation"};

// The label of floor m counted from the top of K floors.
std::string FloorLabel(std::int32_t m, std::int32_t K, std::int32_t lang) {
  const bool zh = lang == kLangChinese;
  if (m == K) return zh ? "最底层" : "1st Floor";
  if (m == 1) return zh ? "最顶层" : "Top Floor";
  if (m == 2) return zh ? "第2层" : "2nd Floor";
  if (m == 3) return zh ? "第3层" : "3rd Floor";
  return zh ? "第" + std::to_string(m) + "层" : std::to_string(m) + "th Floor";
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
    const std::int32_t height = std::max(N + 2, K + 4), width = K + 8;
    if (!ReportFits(r, height, width)) return false;

    const Range& A = r.Anchor();
    const std::int32_t lang = r.Language();
    Range xCopy = A.offset(2, 0).resize(N, 1), yCopy = A.offset(2, 1).resize(N, K);
    Range cvNames = A.offset(1, K + 2).resize(K, 1), cv = A.offset(1, K + 3).resize(K, 1);
    Range ranks = A.offset(1, K + 4).resize(K, 1);
    Range order = A.offset(1, K + 7);
    for (std::int32_t i = 1; i <= K; ++i) {
      // Layer i from the bottom: the Y on its floor, or the Y of rank i by variation.
      const std::string I = std::to_string(i);
      const auto fill = [&](std::string_view tmpl) {
        return FillWith(r.Names(), tmpl,
                        {{"Order", LocalRef(order)},
                         {"Floor", LocalRef(A.offset(K - i + 4, K + 7))},
                         {"I", I},
                         {"Ranks", LocalRef(ranks)},
                         {"CvNames", LocalRef(cvNames)},
                         {"Y1", LocalRef(yCopy.columns(1))},
                         {"YHeads", LocalRef(A.offset(1, 1).resize(1, K))}});
      };
      r.DefineName("YName_" + I, fill(kLayerName));
      r.DefineName("Y_" + I, fill(kLayerValues));
    }
    if (!r.Begin(height, width)) return false;

    // The copy: X with its number formats, the Y as values.
    r.Write(kCopyHead, A);
    r.Write(kXHead, A);
    r.Write(kYHead, A.offset(1, 1), {.count = K, .stepRows = 0, .stepCols = 1});
    x->copy();
    xCopy.cells(1, 1).pasteSpecial(platform::sheet::xlPasteValuesAndNumberFormats);
    ExcelApp->setCutCopyMode(platform::sheet::xlCutCopyModeOff);
    PasteValues(*data, yCopy);
    A.offset(1, 0).resize(1, K + 1).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(A.offset(1, 0).resize(N + 1, K + 1), true, true);
    A.offset(0, K + 1).entireColumn().setColumnWidth(1);

    // The coefficients of variation and their ranks: equal coefficients in column order, an
    // error value after every number, so that each Y has a layer of its own.
    r.Write(kVariationHead, A.offset(0, K + 2));
    r.Write(kYHead, cvNames.cells(1, 1), {.count = K});
    for (std::int32_t i = 1; i <= K; ++i) {
      cv.cells(i, 1).setFormula(FillWith(r.Names(), kVariation, {{"Y", LocalRef(yCopy.columns(i), RefForm::A1Relative)}}));
      ranks.cells(i, 1).setFormulaArray(FillWith(r.Names(), kVariationRank,
                                                 {{"Cv", LocalRef(cv.cells(i, 1), RefForm::A1Relative)},
                                                  {"First", LocalRef(cv.cells(1, 1))},
                                                  {"All", LocalRef(cv)}}));
    }
    cvNames.setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(A.offset(1, K + 2).resize(K, 3), true, true);
    A.offset(0, K + 5).entireColumn().setColumnWidth(1);

    // The stack order: the order cell, then a floor per layer from the top.
    r.Write(kOrderHead, A.offset(0, K + 6));
    ListCell(order, VariableOrder, std::string(kOrderList.in(lang)));
    A.offset(1, K + 6).resize(1, 2).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(A.offset(1, K + 6).resize(1, 2), true, true);
    std::string ys;
    for (std::int32_t i = 1; i <= K; ++i) ys += (i > 1 ? ",Y" : "Y") + std::to_string(i);
    for (std::int32_t m = 1; m <= K; ++m) {
      A.offset(m + 3, K + 6).setValue(fm::Value(FloorLabel(m, K, lang)));
      ListCell(A.offset(m + 3, K + 7), "Y" + std::to_string(K - m + 1), ys);
    }
    A.offset(4, K + 6).resize(K, 2).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    DrawTableGrid(A.offset(4, K + 6).resize(K, 2), true, true);
    r.Finish();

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
    Range corner = A.offset(height + 1, 0);
    ch::Chart& chart = r.Draw(spec, {corner.left(), corner.top(), 450, ChartHeight(A, 20)}, layers.Specs());
    chart.Axes(ch::xlCategory, ch::xlPrimary).TickLabels().NumberFormat(xCopy.cells(1, 1).numberFormat().value_or("General"));
    return true;
  });
}

}  // namespace Dorn_Chart
