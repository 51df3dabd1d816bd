#pragma once
// The report frame of the four chi-square goodness-of-fit tests, as entries of a report plan
// in three bands side by side: "Data", the copy of the data; "Test", the test's "Statistics"
// and the "Hypothesis Test" block below them; "Table", the Calculation Table, whose title, three
// last columns (which merge classes whose expected count is below 5 and give each merged class's
// contribution to the statistic) and grid are the frame's. Each test adds its "Statistics"
// tables and the leading columns of the table (classes, observed counts, probabilities,
// expected counts) with their heads, and names over them {Observed} and {Expected} (the k class
// rows of those columns) and, in its heads, {ObservedHead} and {ExpectedHead}.
//
// The plan's counts: "n" and "c", the data's rows and columns; "k", the classes; "leading",
// the test's own columns of the table. The table has its header in its row 1 and the class
// rows 2 to k + 1. The merge rule, reading the class rows from the top: the expected counts
// since the last closed merged class are carried on while they add up to less than 5; a class
// where they reach 5 closes a merged class and takes the observed counts of the same classes,
// or everything left when the classes below it expect less than 5.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "analyses/hypothesis/goodness/Dorn_HypoEstiGoodness.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "core/report_plan.h"

namespace Dorn_HypoEsti {

using Dorn_Func::Bilingual;
using Dorn_Func::PlanEntry;
using Dorn_Func::Report;

inline constexpr Dorn_Func::ReportBand kGoodnessBands[] = {
    {"Data"}, {.name = "Test", .spaced = true}, {.name = "Table", .spaced = true}};

// How the data are copied into "Data": in their shape, "Original Data" over "Data" over the
// n x c values from row 2, framed; or (the uniform test) its k cells one below the other, row
// by row, framed with their head "Data" ({ObservedHead}), {Observed}.
enum class DataCopy : std::uint8_t { Shape, Column };

// The plan's entries: the copy of the data; the test's `statistics` in "Test" and the
// "Hypothesis Test" block one row below them; in "Table" the Calculation Table's title, the
// test's `columns` and right of them the merged columns: their heads ({ContributionHead} the
// last), the merged counts and the contributions of every class row ({Contributions}); then
// the table's grid over its header and class rows.
std::vector<PlanEntry> GoodnessEntries(DataCopy copy, std::span<const PlanEntry> statistics,
                                       std::span<const PlanEntry> columns);

// The names the "Hypothesis Test" block reads: the null hypothesis, and the degrees of freedom
// as the merged classes less `dfTerm` ("-1-2": one, and one more for each parameter the test
// estimates from the data). Then takes the block: false when the run must stop.
bool BeginGoodness(Report& r, Dorn_Func::ReportLayout& lay, const Bilingual& nullHypothesis, std::string_view dfTerm);
// The frame's writers: the copy of `data`, and the merged rows' binder.
std::vector<Dorn_Func::PlanHook> GoodnessHooks(Report& r, const Range& data, DataCopy copy);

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
