#pragma once
// What the line plots share: the eight statistics and their selector list, the key of a row
// of several columns, the distinct keys in order of first appearance as live formulas and
// worked out beforehand by the same rule, and the look of their lines.

#include <array>
#include <deque>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "core/report_names.h"
#include "platform/formula/value.h"

namespace Dorn_Chart {

using Dorn_Func::Range;

inline constexpr std::array<std::string_view, 8> kLineStatsEn = {
    "Average", "Count", "Sum", "Median", "St. Dev.", "Min", "Max", "Sum of Square"};
inline constexpr std::array<std::string_view, 8> kLineStatsZh = {
    "平均值", "数据个数", "总和", "中位数", "标准偏差", "最小值", "最大值", "平方和"};

// The statistic names of `lang` joined by ",", as the selector's in-cell list takes them.
std::string StatisticList(std::int32_t lang);
// The same names quoted, as an array constant's items: "Average","Count",...
std::string QuotedStatisticList(std::int32_t lang);

// Statistic m (1 to 8) of the values `y` in the rows the condition `cond` keeps, as a formula;
// the sum of squares counts the other rows as 0.
std::string StatisticFormula(std::int32_t m, const std::string& cond, const std::string& y);

// The key of one row of `cells` (one row, one or more columns): the value itself for one
// column; the texts joined by "|" for several, so "A","BC" and "AB","C" stay apart; the empty
// text when a cell of the row is empty, so the row is in no group.
std::string KeyFormula(const Range& cells);

// The k-th distinct key of `keys` in order of first appearance down `list` (one single-cell
// array formula a cell), the empty text past the last; the number 0 is a key, the empty text
// none.
void WriteDistinctKeys(const Range& keys, Range list);

// The distinct keys of the rows of `values` (n x columns) by the rule of the formulas: one
// representative row index (from 0) per key, in order of first appearance.
std::vector<std::int32_t> DistinctKeyRows(const platform::formula::Array& values);

// A line series' look: the automatic line, which joins the points on the XY scatter too, with
// diamond markers (in the line's colour) or none.
Dorn_Func::SeriesLook LineLook(bool symbols);

// A line plot's chart over the X cells `x` (calculated): an XY chart where every cell holds a
// number, so the points stand at the values (dates at their serials); else a line chart, whose
// category axis shows the texts at 1, 2, ...
Dorn_Func::ChartSpec AlongX(Dorn_Func::ChartSpec spec, const Range& x);

// The copy's heads: "Original Data" over it, "Group i" and "Y i" over its columns.
inline constexpr Dorn_Func::ReportCell kCopyHead[] = {
    Dorn_Func::LabelCell(0, 0, {"原始数据", "Original Data"}, Dorn_Func::kBold)};
inline constexpr Dorn_Func::ReportCell kGroupHead[] = {Dorn_Func::LabelCell(0, 0, {"组{i}", "Group {i}"})};
inline constexpr Dorn_Func::ReportCell kYHead[] = {Dorn_Func::LabelCell(0, 0, "Y{i}")};

// Refusals shared by the line plots.
inline constexpr Dorn_Func::Bilingual kNoGroup{"分组数据范围中没有任何分组！", "The group range holds no group!"};
inline constexpr Dorn_Func::Bilingual kGroupOverlap{"分组数据范围和输出范围重叠！",
                                                    "Overlap for group data range and output range!"};
inline constexpr Dorn_Func::Bilingual kUnequalRows{"各数据范围的行数必须相同！",
                                                   "The ranges must have the same number of rows!"};

}  // namespace Dorn_Chart

namespace Dorn_Chart {

// A cell offering the in-cell list `list` (its earlier rule removed), holding `text` as typed.
void ListCell(Range cell, std::string_view text, const std::string& list);

// Refuses a report of `rows` x `cols` from the anchor that would pass the sheet's last row
// (which the distinct-key formulas take for "no row") or last column. True when it fits.
bool ReportFits(Dorn_Func::Report& r, std::int64_t rows, std::int64_t cols);

// Series of a chart over the report's cells and names, each cell given a name of its own.
class NamedSeries {
 public:
  explicit NamedSeries(std::string prefix) : prefix_(std::move(prefix)) {}
  // A series named by the cell `label`, of `values` (a template: "={StatRng_1}"), over `x`.
  void Add(Dorn_Func::ReportNames& names, const Range& label, std::string values, const Range& x,
           Dorn_Func::SeriesLook look);
  std::span<const Dorn_Func::SeriesSpec> Specs() const { return list_.Specs(); }

 private:
  std::string prefix_;
  std::deque<std::string> texts_;
  Dorn_Func::SeriesList list_;
};

}  // namespace Dorn_Chart
