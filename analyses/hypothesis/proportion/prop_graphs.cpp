#include "analyses/hypothesis/proportion/prop_graphs.h"

#include "analyses/hypothesis/shared/graph_tables.h"
#include "analyses/hypothesis/shared/test_charts.h"
#include "core/report_plan.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"

namespace Dorn_HypoEsti {

namespace prop_graphs_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;

constexpr ReportCell kGraphsHead[] = {
    LabelCell(0, 0, {"图形", "Graphs"}, kBold),
    LabelCell(2, 0, {"置信区间图", "Confidence Interval Chart"}, kBold, "ChartTitle"),
    FormulaCell(3, 0, "ChartCaption", "={IntervalCaption}", kBold),
};
// The limits as the chart draws them: an open lower side at 0, an open upper side at 1.
constexpr ReportCell kOneLimits[] = {
    FormulaCell(4, 0, "NormalLower", R"(=If({NormalLCI}="",0,{NormalLCI}))"),
    FormulaCell(4, 1, "ExactLower", R"(=If({ExactLCI}="",0,{ExactLCI}))"),
    FormulaCell(5, 0, "NormalUpper", R"(=If({NormalUCI}="",1,{NormalUCI}))"),
    FormulaCell(5, 1, "ExactUpper", R"(=If({ExactUCI}="",1,{ExactUCI}))"),
    GridFrame(4, 0, 2, 2),
};
// A difference's open lower side at -1.
constexpr ReportCell kTwoLimits[] = {
    FormulaCell(4, 0, "ChartLower", R"(=If({LCI}="",-1,{LCI}))"),
    FormulaCell(5, 0, "ChartUpper", R"(=If({UCI}="",1,{UCI}))"),
    GridFrame(4, 0, 2, 1),
};

constexpr PlanEntry kOneEntries[] = {BandTable("Graphs", kGraphsHead), BandTable("Graphs", kOneLimits)};
constexpr PlanEntry kTwoEntries[] = {BandTable("Graphs", kGraphsHead), BandTable("Graphs", kTwoLimits)};

constexpr std::int32_t kBlue = 5;
constexpr std::int32_t kMagenta = 7;


constexpr SeriesLook kNoLine{.lineStyle = platform::xl::xlLineStyleNone};

constexpr SeriesSpec kOneSeries[] = {
    {"={NormalHead}", "={1,1,1}", "={NormalLower},{Proportion},{NormalUpper}", IntervalLook(kBlue)},
    {"=\"H0\"", "={1}", "={HypoValue}", kNoLine},
    {"={ExactHead}", "={2,2,2}", "={ExactLower},{Proportion},{ExactUpper}", IntervalLook(kMagenta)},
    {"=\"H0\"", "={2}", "={HypoValue}", kNoLine},
};
constexpr SeriesSpec kTwoSeries[] = {
    {"={ChartCaption}", "={1,1,1}", "={ChartLower},{Estimate},{ChartUpper}", IntervalLook(kBlue)},
    {"=\"H0\"", "={1}", "={HypoValue}", kNoLine},
};
constexpr ChartSpec kOneChart = IntervalChart("TavoxStat_StDevCIChart", kOneSeries, "={ChartTitle}");
constexpr ChartSpec kTwoChart = IntervalChart("TavoxStat_StDevCIChart", kTwoSeries, "={ChartTitle}");

}  // namespace prop_graphs_cpp

std::span<const Dorn_Func::PlanEntry> PropGraphsEntries(PropKind kind) {
  using namespace prop_graphs_cpp;
  return kind == PropKind::One ? std::span<const Dorn_Func::PlanEntry>(kOneEntries) : kTwoEntries;
}

void DrawPropCIChart(Report& r, const Range& under, bool chart, PropKind kind) {
  using namespace prop_graphs_cpp;
  r.ClearCharts();
  if (!chart) return;
  const bool one = kind == PropKind::One;
  ChartStack place(under, r.Anchor(), r.Sheet());
  ch::Chart& c = r.Draw(one ? kOneChart : kTwoChart, place.Next());
  for (long k = 2; k <= c.SeriesCollection().Count(); k += 2) MarkHypothesis(c.SeriesCollection(k));
  ch::Axis& heights = c.Axes(ch::xlValue, ch::xlPrimary);
  heights.MaximumScale(one ? 3 : 2);
  HideAxis(heights);
  ch::Axis& values = c.Axes(ch::xlCategory, ch::xlPrimary);
  values.MinimumScale(one ? 0 : -1);
  values.MaximumScale(1);
}

}  // namespace Dorn_HypoEsti
