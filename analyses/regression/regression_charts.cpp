#include "analyses/regression/regression_charts.h"

#include <cmath>
#include <string>
#include <vector>

#include "analyses/regression/regression_data.h"
#include "core/chart_style.h"
#include "core/language.h"
#include "core/report_names.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;

constexpr SeriesLook kPredictedLine{.lineColorIndex = 10,
                                    .lineWeight = platform::xl::xlHairline,
                                    .lineStyle = platform::xl::xlContinuous,
                                    .markerStyle = ch::xlMarkerStyleNone};
// The limits are red lines; their colour is an RGB value, set once the chart is drawn.
constexpr SeriesLook kLimitLine{
    .lineWeight = platform::xl::xlHairline, .lineStyle = platform::xl::xlContinuous, .markerStyle = ch::xlMarkerStyleNone};

constexpr SeriesSpec kScatterSeries[] = {{"Y", "={Y}", "={X}"}};
constexpr SeriesSpec kResidualSeries[] = {{{"残差", "Residuals"}, "={Residuals}", "={X}"}};
constexpr SeriesSpec kPredictionSeries[] = {
    {"Y", "={Y}", "={ChartX}"},
    {{"预测值", "Predicted Values"}, "={Predicted}", "={ChartX}", kPredictedLine},
    {{"预测区间下限", "Lower Limit of Prediction Interval"}, "={PILower}", "={ChartX}", kLimitLine},
    {{"预测区间上限", "Upper Limit of Prediction Interval"}, "={PIUpper}", "={ChartX}", kLimitLine},
};

constexpr SeriesSpec kDataPredictedSeries[] = {
    {{"数据", "Data"}, "={Y}", ""},
    {{"预测值", "Predicted Values"}, "={Predicted}", ""},
    {{"预测值下限", "PI Lower Limit"}, "={PILower}", ""},
    {{"预测值上限", "PI Upper Limit"}, "={PIUpper}", ""},
};

std::string FontOf(std::int32_t lang) { return ByLang<std::string>(lang, "宋体", "Arial"); }

}  // namespace

ChartColumn ChartColumnOf(const ReportLayout& lay) { return {lay.Under("Data", 1), lay.Under("Sections", 1)}; }

ChartPlace FirstChartPlace(const Range& anchor, const ChartColumn& column, bool wholePoints) {
  const double height = ReportChartSize(anchor).height;
  ChartPlace place = ChartAt(column.underData, height, wholePoints);
  // The fitted data block can be narrower than the charts; short data would then put them
  // over the sections' labels.
  const bool besideSections = column.underData.row() + 1 < column.underSections.row();
  if (besideSections && place.left + place.width > column.underSections.left()) place.top = column.underSections.top();
  return place;
}

void ApplyRegressionLook(ch::Chart& cht, std::int32_t lang) {
  if (cht.HasLegend()) SetLegendFont(cht, lang);
  cht.Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines(false);
  ApplyHouseGradient(cht.ChartArea().Fill());
  cht.PlotArea().ClearFormats();
  for (int axis : {ch::xlCategory, ch::xlValue}) SetTickLabelFont(cht.Axes(axis, ch::xlPrimary).TickLabels(), lang);
  SetTitleFont(cht, lang);
}

void DrawSimpleCharts(Report& r, const SimpleChartNames& names, std::int32_t trendline, const ChartColumn& column) {
  const std::int32_t lang = r.Language();
  // Whole points, halves to the even neighbour.
  const ChartPlace first = FirstChartPlace(r.Anchor(), column, true);
  auto place = [&](int slot) { return ColumnSlot(first, slot); };
  r.Names().Cell("ChartX", r.Names().Cells("X"));

  ch::Chart& scatter = r.Draw({.name = names.scatter, .type = ch::xlXYScatter, .series = kScatterSeries,
                               .title = {"X-Y散点图", "X-Y Scatter plot"}, .houseStyle = false},
                              place(0));
  ApplyRegressionLook(scatter, lang);
  if (trendline != 0) {
    ch::Trendline& fit = scatter.SeriesCollection(1).Trendlines().Add(
        ch::TrendlineOptions().Type(trendline).Forward(0).Backward(0).DisplayEquation(true).DisplayRSquared(true));
    ch::DataLabel& label = fit.DataLabel();
    label.Left(100);
    label.Top(25);
    label.AutoScaleFont(false);
    label.Font().Name(FontOf(lang));
    label.Font().Size(lang == kLangChinese ? 12 : 10);
    label.HorizontalAlignment(platform::xl::xlLeft);
  }

  ch::Chart& residuals = r.Draw({.name = names.residuals, .type = ch::xlXYScatter, .series = kResidualSeries,
                                 .title = {"残差图", "Residual plot"}, .houseStyle = false},
                                place(1));
  ApplyRegressionLook(residuals, lang);

  ch::Chart& prediction =
      r.Draw({.name = names.prediction, .type = ch::xlXYScatter, .series = kPredictionSeries,
              .title = {"Y/预测值/区间", "Y/Predicted Value/Interval"}, .legend = ch::xlLegendPositionTop,
              .houseStyle = false},
             place(2));
  ColourPredictionLimits(prediction);
  ApplyRegressionLook(prediction, lang);
}

std::span<const SeriesSpec> PredictionSeries() { return kPredictionSeries; }

void ColourPredictionLimits(ch::Chart& cht) {
  for (long s : {3L, 4L}) cht.SeriesCollection(s).Border().Color(255);
}

ChartPlace ColumnChartPlace(const Range& anchor, const ChartColumn& column, std::int32_t slot) {
  return ColumnSlot(FirstChartPlace(anchor, column, false), slot);
}

void DrawResidualCharts(Report& r, std::int32_t k, const ResidualCharts& charts, std::int32_t slot,
                        const ChartColumn& column) {
  const Range& A = r.Anchor();
  const Range regressors = r.Names().Cells("X");
  struct Residuals {
    std::string kind, zh, en;
    std::string x;  // the X values' template; none: the observation numbers
  };
  std::vector<Residuals> list = {
      {"Predicted", "残差-Y预测值图", "Residuals vs Predicted Values Plot", "={Predicted}"},
      {"Time", "残差-时间图", "Residuals vs Time Plot", ""},
  };
  // Against regressor i: its chart's name ends in "X" and i, its title names it by the
  // report's prefix ({Reg}), its X values are the data block's column ({ChartX}).
  for (std::int32_t i = 1; i <= k; ++i) {
    const std::string number = std::to_string(i), name = "ChartX" + number;
    r.Names().Cell(name, regressors.columns(i));
    const std::initializer_list<TextName> label = {{"Reg", std::string(charts.regressor)}, {"i", number}};
    list.push_back({FillGiven("X{i}", {{"i", number}}), FillGiven("残差-{Reg}{i}图", label),
                    FillGiven("Residuals vs {Reg}{i} Plot", label), FillGiven("={ChartX}", {{"ChartX", Placeholder(name)}})});
  }
  for (const Residuals& one : list) {
    const Bilingual title{one.zh, one.en};
    const SeriesSpec series[] = {{title, "={Residuals}", std::string_view(one.x)}};
    const std::string name = std::string(charts.name) + one.kind;
    ch::Chart& cht = r.Draw({.name = name, .type = ch::xlXYScatter, .series = series, .title = title,
                             .houseStyle = charts.houseStyle},
                            ColumnChartPlace(A, column, slot++));
    if (!charts.houseStyle) ApplyRegressionLook(cht, r.Language());
  }
}

void DrawDesignCharts(Report& r, std::int32_t k, const ResidualCharts& residuals, bool dataHouseStyle,
                      const ChartColumn& column) {
  ch::Chart& data = r.Draw({.name = "TavoxStat_DataPredicted", .type = ch::xlXYScatterLines,
                            .series = kDataPredictedSeries, .title = {"数据-预测值图", "Data vs Predicted Values Plot"},
                            .houseStyle = dataHouseStyle},
                           ColumnChartPlace(r.Anchor(), column, 0));
  for (long s = 1; s <= 4; ++s) data.SeriesCollection(s).Smooth(true);
  if (!dataHouseStyle) ApplyRegressionLook(data, r.Language());
  DrawResidualCharts(r, k, residuals, 1, column);
}

}  // namespace Dorn_Regression
