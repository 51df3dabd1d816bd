#pragma once
// The tables behind the charts of the family's tests, as live formulas over a copy of the
// data in the report: the stack heights of an individual value plot, the class table of a
// histogram, the box-whisker statistics with the list of values beyond the whiskers, and
// the confidence interval as the charts draw it. The one-sample tests and the paired and
// two-sample t tests write them; later tests that draw the same charts of their data
// (variances, nonparametric tests) take them as they are.
//
// Each table is written at a cell the test chooses, so every test keeps its own layout;
// the names the tables leave in the report (listed with each) are those the charts of
// test_charts.h read.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_plan.h"

namespace Dorn_HypoEsti {

using Dorn_Func::Range;
using Dorn_Func::Report;

// The stack height of every value of `values` in the column from `first` down: `base` for
// the first occurrence of a value, 0.05 more for each equal value above it in the column, so
// equal values stand side by side; each row reads the height of its nearest equal value above
// (EqualAbove), =1+(Round((F5-1)/0.05,0)+1)*0.05, rather than counting the rows above it.
void WritePositions(Report& r, const Range& first, const Range& values, std::string_view base);

// The sample copied into one column from `first` down: the numbers of `sample` row by row,
// empty cells left out. Returns how many were copied.
std::int32_t CopySample(const Range& sample, const Range& first);

// The class table of a histogram of {Data} from its title cell `at` (title text `title`):
// the decimal places of the values in `decimalsOf` (the data, or the samples the data were
// worked out from), the number of classes `classes`, the class width from {Min} and {Max}
// (names the test binds), then from row 5 the headers and one row per class with its lower
// and upper limits, centre and frequency (lower limit <= value < upper limit). The last class
// reaches past the largest value, so every value falls in a class. Leaves the names
// HistTitle, FrequencyHead, Centres and Frequencies.
void WriteHistogramTable(Report& r, const Range& at, const Dorn_Func::Bilingual& title, std::int32_t classes,
                         const Range& decimalsOf);

// The labels of a box-whisker column, from `at` down: first quartile, median, third
// quartile, lower and upper whisker, the count and the list of values beyond the whiskers.
// Leaves the names Q1Label, MedianLabel, Q3Label, LowerWhiskerLabel and OutListLabel.
void WriteBoxWhiskerLabels(Report& r, const Range& at);

// The statistics of one box-whisker column, as written.
struct BoxWhiskerColumn {
  Range q1, median, q3, lowerWhisker, upperWhisker, count;
  std::int32_t outside = 0;    // values beyond the whiskers when the report was written
  std::optional<Range> list;   // their list, when there are any
};

// How a table's formulas name the data: as cells of the report's sheet (a copy in the
// report), or qualified by their sheet (the user's range, wherever the report stands).
enum class DataRef : std::uint8_t { Local, Qualified };

// The box-whisker statistics of `data` from `first` down, beside the labels: quartiles and
// median, the whisker ends at the fences 1.5 interquartile ranges out (or at `minimum`,
// `maximum`: formulas or cells of the smallest and largest value, where the data stop short
// of a fence), the count of values beyond them (a value equal to a whisker end is inside),
// calculated at once, and their list in data order below, one array formula a row.
BoxWhiskerColumn WriteBoxWhiskerColumn(Report& r, const Range& first, const Range& data, std::string_view minimum,
                                       std::string_view maximum, DataRef ref = DataRef::Local);

// How many of `numbers` lie beyond the whiskers of the table above, worked out as its
// formulas work it out (the host's inclusive quartiles): a report sizes its block by the
// list before it writes anything.
std::int32_t CountBeyondWhiskers(std::vector<double> numbers);

// Names the cells of a box-whisker column for the charts: Q1, Median, Q3, LowerWhisker,
// UpperWhisker, and OutList with OutPositions (the constant heights of its points, `height`
// once a value) when there are values beyond the whiskers; each name followed by `suffix`.
void NameBoxWhiskerColumn(Report& r, const BoxWhiskerColumn& column, std::string_view height,
                          std::string_view suffix = {});

// One sample of a box-whisker area (see WriteBoxWhiskers): its data, its smallest and largest
// value (formulas or cells), how its formulas name the data, and the height of its points
// beyond the whiskers and the suffix of its names for the charts (NameBoxWhiskerColumn).
struct BoxWhiskerSample {
  Range data;
  std::string minimum;
  std::string maximum;
  std::string_view height;
  std::string_view suffix = {};
  DataRef ref = DataRef::Local;
};
// The box-whisker statistics of `samples` in an area of a report's plan: the labels in its
// first column and one column a sample right of them, from its first row or, `headed`, from
// its second (the row of the area's headers); each column named for the charts; one grid from
// the area's first cell over the labels and the columns down the longest list beyond the
// whiskers. The area holds the labels and, below them, as many values beyond the whiskers as
// a sample may have. Returns the columns.
std::vector<BoxWhiskerColumn> WriteBoxWhiskers(Report& r, const Range& area, std::span<const BoxWhiskerSample> samples,
                                               bool headed = false);

// The tables behind the three charts of one sample's values, as entries of a report's plan in
// its bands "Positions", "Histogram", "BoxWhisker" and "Interval" (the report declares them,
// each after a narrow gap): the positions' heads from row 0 (`positionsHead`, naming
// IndivTitle and IndivHeader) and the stack heights from row 4 ("Positions"), the class table
// from row 2 ("HistogramTable", rows by the count "classes"), the box-whisker title
// (`boxHead`, row 2, naming BoxTitle) and statistics from row 3 ("BoxWhisker", with room below
// for every one of the count "n" of values), and the chart's interval from row 2.
// The bands of a report of one sample's values: its test and, from raw data, right of it and
// each after a narrow gap, the data and the four bands of AddSampleGraphs; the test's alone
// from typed statistics.
inline constexpr Dorn_Func::ReportBand kTestBand[] = {{"Test"}};
inline constexpr Dorn_Func::ReportBand kSampleGraphBands[] = {{"Test"},
                                                             {.name = "Data", .spaced = true},
                                                             {.name = "Positions", .spaced = true},
                                                             {.name = "Histogram", .spaced = true},
                                                             {.name = "BoxWhisker", .spaced = true},
                                                             {.name = "Interval", .spaced = true}};
void AddSampleGraphs(std::vector<Dorn_Func::PlanEntry>& entries, std::span<const Dorn_Func::ReportCell> positionsHead,
                     std::span<const Dorn_Func::ReportCell> boxHead);
// The heads of those tables: the "Graphs" title over the individual plot's title (IndivTitle)
// and the head of its values' column (IndivHeader) in `headerStyle`; the box-whisker plot's
// title (BoxTitle).
constexpr std::array<Dorn_Func::ReportCell, 3> PositionsHead(Dorn_Func::Bilingual title,
                                                             Dorn_Func::Bilingual header,
                                                             std::uint32_t headerStyle) {
  return {Dorn_Func::LabelCell(0, 0, {"图形", "Graphs"}, Dorn_Func::kBold),
          Dorn_Func::LabelCell(2, 0, title, Dorn_Func::kBold, "IndivTitle"),
          Dorn_Func::LabelCell(3, 0, header, headerStyle, "IndivHeader")};
}
constexpr std::array<Dorn_Func::ReportCell, 1> BoxHead(Dorn_Func::Bilingual title) {
  return {Dorn_Func::LabelCell(2, 0, title, Dorn_Func::kBold, "BoxTitle")};
}
// What those areas are written from: the values (a report name, {Min} and {Max} their
// smallest and largest), the histogram's title, the cells its decimals are counted over, its
// classes; the box-whisker column is kept in `box` as written.
struct SampleGraphs {
  std::string_view values;
  Dorn_Func::Bilingual histogramTitle;
  Range decimalsOf;
  std::int32_t classes;
};
std::vector<Dorn_Func::PlanHook> SampleGraphHooks(Report& r, const SampleGraphs& graphs,
                                                  std::optional<BoxWhiskerColumn>& box);

// The confidence interval as the charts draw it, a table of a report's plan from its title
// cell: the lower limit {LCI}, or {LowerEnd} where a one-sided test leaves it empty; {Mean};
// the upper limit {UCI}, or {UpperEnd}. Leaves the name ChartInterval (the three cells).
std::span<const Dorn_Func::ReportCell> ChartIntervalTable();

}  // namespace Dorn_HypoEsti
