#pragma once
// What the bar charts share: series over cells of the report (a label cell, a row or column of
// values, the categories) and the clustered, stacked and simple column charts one below the
// other, with data labels on every series.

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "core/report_names.h"

namespace Dorn_Chart {

// The series of one chart, each named by the report's cells under `prefix`.
class BarSeries {
 public:
  explicit BarSeries(std::string prefix = "Bar") : prefix_(std::move(prefix)) {}
  // A series named by `label`, of `values`, over the cells named `categories`.
  void Add(Dorn_Func::ReportNames& names, const Dorn_Func::Range& label, const Dorn_Func::Range& values,
           std::string_view categories);
  // The series of column `categoryColumns` + 1 of `table`, named by `label`, over the table's
  // first `categoryColumns` columns, which the report names `categories`.
  void AddTableColumn(Dorn_Func::ReportNames& names, const Dorn_Func::Range& label, const Dorn_Func::Range& table,
                      std::int32_t categoryColumns, const std::string& categories);
  std::span<const Dorn_Func::SeriesSpec> Specs() const { return list_.Specs(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(list_.Count()); }

 private:
  std::string prefix_;
  std::deque<std::string> texts_;
  Dorn_Func::SeriesList list_;
};

// The refusal of a chart of more series than a chart holds.
Dorn_Func::Bilingual TooManyBarSeries(std::int32_t series);

// The charts of a column one below the other from `corner`, each `height` points high and 350
// wide, in slot `slot` (from 0): clustered (data labels as asked), stacked (legend on the
// right) and simple, every series of the last two with data labels.
void DrawCluster(Dorn_Func::Report& r, const Dorn_Func::Range& corner, double height, std::int32_t slot,
                 std::span<const Dorn_Func::SeriesSpec> series, bool labels);
void DrawStack(Dorn_Func::Report& r, const Dorn_Func::Range& corner, double height, std::int32_t slot,
               std::span<const Dorn_Func::SeriesSpec> series);
void DrawSimple(Dorn_Func::Report& r, const Dorn_Func::Range& corner, double height,
                std::span<const Dorn_Func::SeriesSpec> series);

}  // namespace Dorn_Chart
