#include "analyses/charts/bar_shared.h"

#include "analyses/charts/chart_shared.h"
#include "core/report_run.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;

constexpr ChartSpec kCluster{.name = "TavoxStat_BarClusterChart",
                             .type = ch::xlColumnClustered,
                             .title = {"聚类", "Cluster"},
                             .legend = ch::xlLegendPositionTop};
constexpr ChartSpec kStack{.name = "TavoxStat_BarStackChart",
                           .type = ch::xlColumnStacked,
                           .title = {"堆叠", "Stack"},
                           .legend = ch::xlLegendPositionTop};
constexpr ChartSpec kSimple{.name = "TavoxStat_BarSimpleChart",
                            .type = ch::xlColumnClustered,
                            .title = {"简单", "Simple"},
                            .legend = ch::xlLegendPositionTop};

ch::Chart& DrawLabelled(Report& r, const ChartSpec& spec, const ChartPlace& place, std::span<const SeriesSpec> series) {
  ch::Chart& chart = r.Draw(spec, place, series);
  for (long k = 1; k <= chart.SeriesCollection().Count(); ++k) chart.SeriesCollection(k).HasDataLabels(true);
  return chart;
}

}  // namespace

void BarSeries::Add(ReportNames& names, const Range& label, const Range& values, std::string_view categories) {
  const std::string id = prefix_ + std::to_string(list_.Count() + 1);
  names.Cell(id + "Name", label);
  names.Cell(id + "Values", values);
  list_.Add(std::string_view(texts_.emplace_back("={" + id + "Name}")), "={" + id + "Values}",
            "={" + std::string(categories) + "}");
}

void BarSeries::AddTableColumn(ReportNames& names, const Range& label, const Range& table, std::int32_t categoryColumns,
                               const std::string& categories) {
  names.Cell(categories, table.resize(table.rows().count(), categoryColumns));
  Add(names, label, table.columns(categoryColumns + 1), categories);
}

Bilingual TooManyBarSeries(std::int32_t series) {
  // Kept for the life of the run: a refusal's texts are read before the next one is made.
  static thread_local std::string chinese, english;
  chinese = "图表最多只能有" + std::to_string(kMaxSeries) + "个系列，这里需要" + std::to_string(series) + "个！";
  english = "A chart holds at most " + std::to_string(kMaxSeries) + " series; this one would need " +
            std::to_string(series) + "!";
  return {chinese, english};
}

void DrawCluster(Report& r, const Range& corner, double height, std::int32_t slot, std::span<const SeriesSpec> series,
                 bool labels) {
  const ChartPlace place = ColumnSlot({corner.left(), corner.top(), 350, height}, slot);
  if (labels) DrawLabelled(r, kCluster, place, series);
  else r.Draw(kCluster, place, series);
}

void DrawStack(Report& r, const Range& corner, double height, std::int32_t slot, std::span<const SeriesSpec> series) {
  ch::Chart& stack = DrawLabelled(r, kStack, ColumnSlot({corner.left(), corner.top(), 350, height}, slot), series);
  stack.Legend().Position(ch::xlLegendPositionRight);
}

void DrawSimple(Report& r, const Range& corner, double height, std::span<const SeriesSpec> series) {
  DrawLabelled(r, kSimple, {corner.left(), corner.top(), 350, height}, series);
}

}  // namespace Dorn_Chart
