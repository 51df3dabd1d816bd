#pragma once
// The report frame of the four chi-square goodness-of-fit tests: the copy of the data
// ("Original Data"), the "Hypothesis Test" block, the Calculation Table's title and header
// row and its three last columns, which merge classes whose expected count is below 5 and
// give each merged class's contribution to the statistic, and the charts. Each test adds its
// "Statistics" block and the leading columns of the table (classes, observed counts,
// probabilities, expected counts).
//
// Positions are (row, column) from the anchor T. The Calculation Table has its header in
// row 1 and class rows 2 to R = k + 1. The merge rule, reading the class rows from the top:
// the expected counts since the last closed merged class are carried on while they add up to
// less than 5; a class where they reach 5 closes a merged class and takes the observed counts
// of the same classes, or everything left when the classes below it expect less than 5.

#include <cstdint>
#include <span>
#include <string_view>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "core/report_chart.h"
#include "core/report_run.h"

namespace Dorn_HypoEsti {

using Dorn_Func::Bilingual;
using Dorn_Func::Report;

// Where a test's blocks stand.
struct GoodnessLayout {
  std::int32_t statsCol;     // the labels of "Statistics" and "Hypothesis Test"; values right of them
  std::int32_t testRow;      // the "Hypothesis Test" title
  std::int32_t tableCol;     // the first column of the Calculation Table
  std::int32_t leading;      // the test's own columns of the table
  std::int32_t observedCol;  // the observed counts the merge reads (the uniform's data column 0)
  std::int32_t expectedCol;
  std::int32_t classes;      // k, the class rows 2 to k + 1
  std::int32_t mergedCol() const { return tableCol + leading; }
  std::int32_t lastRow() const { return classes + 1; }
};

// "Original Data" from T: title, "Data" over the first column, the values of `data` pasted
// from row 2 in their shape, framed, and the spacer column right of them. Returns the copy.
Range WriteOriginalData(Report& r, const Range& data);
// The uniform test's: the cells of `data` one below the other in column 0, row by row.
Range WriteDataColumn(Report& r, const Range& data);

// Names what the frame writes and the charts read: {Contributions}, the cells of the
// "Hypothesis Test" block, {ObservedHead}, {Observed}, {ExpectedHead}, {Expected},
// {ContributionHead}. The degrees of freedom are the merged classes less `dfTerm` ("-1-2":
// one, and one more for each parameter the test estimates from the data). Call before Begin.
void PlaceGoodnessFrame(Report& r, const GoodnessLayout& L, const Bilingual& nullHypothesis,
                        std::string_view dfTerm);
void WriteHypothesisTest(Report& r, const GoodnessLayout& L, double alpha);
// The table's title and header row: the test's own headers, then the three of the merge.
void WriteTableHead(Report& r, const GoodnessLayout& L, std::span<const Bilingual> leading);
// The merged columns and the contributions of every class row, then the table's grid.
void WriteMergedColumns(Report& r, const GoodnessLayout& L);

// A chart of the report: its spec, which of its series show their values, and whether it is
// the histogram (touching columns, its second series a smooth line on a secondary axis).
struct GoodnessChart {
  const Dorn_Func::ChartSpec* spec;
  std::span<const long> labelled;
  bool histogram = false;
};
// The charts one below the other from the top-left corner of `position`, each 18 anchor rows
// high and of the house width, both to whole points; the sheet's earlier add-in charts
// go first.
void DrawGoodnessCharts(Report& r, const Range& position, std::span<const GoodnessChart> charts);

// The chart specs over the frame's names and {Categories}: with the class values as
// categories, or (the uniform test) with the host's numbers 1 to k.
extern const Dorn_Func::ChartSpec kContributionChart;
extern const Dorn_Func::ChartSpec kObservedExpectedChart;
extern const Dorn_Func::ChartSpec kContributionChartNumbered;
extern const Dorn_Func::ChartSpec kObservedExpectedChartNumbered;
inline constexpr long kFirstSeries[] = {1};
inline constexpr long kBothSeries[] = {1, 2};

// The class count taken from a number as the host converts it to a whole number (halves to
// the even neighbour).
std::int32_t WholeClassCount(double value);

}  // namespace Dorn_HypoEsti
