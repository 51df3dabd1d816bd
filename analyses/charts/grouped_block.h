#pragma once
// The shared beginning of the reports that plot Y columns split by groups (the individual
// value, interval and dot plots, the scatter chart and the matrix plots): the bands and
// entries their plans begin with, a copy of the data with its group columns ("Original Data")
// and the keys of every row with the list of distinct keys in order of first appearance
// ("Groups"), under the sheet-level name DS.
//
// The keys are worked out from the group cells before anything is written, as the report's
// formulas work them out: the row's group cells joined as text, letter case ignored when
// keys are compared; a row whose group cells are all empty joins no group. So the engine
// knows the groups, their sizes and the largest one when it lays its plan out.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/charts/chart_shared.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_plan.h"
#include "platform/chart/chart_fwd.h"

namespace Dorn_Chart {

using Dorn_Func::Range;
using Dorn_Func::Report;

// What ReadGroupedData leaves: n rows, k Y columns, g group columns, the width W of the data
// block (W - g columns before the group copy), and the groups.
struct GroupedData {
  Range data;                   // the Y range without its label line (the first part's)
  std::vector<Range> parts;     // every data part without its label line, copied side by side
  std::optional<Range> group;   // the group range without its label line; none: one "A" column
  std::int32_t n = 0, k = 0, g = 1, W = 0;
  bool useGroups = true;                        // false: the group copy's first column reads "A"
  std::vector<std::int32_t> rowGroup;           // each row's group, 1..m; 0: none
  std::vector<std::string> keys;                // each group's key as its first row writes it
  std::vector<std::vector<std::int32_t>> rows;  // each group's rows (from 0), in data order
  std::vector<double> values;  // each group's number where every group's one group cell holds one; else none

  std::int32_t m() const { return static_cast<std::int32_t>(keys.size()); }
  std::int32_t Largest() const;  // the row count of the largest group; 0 without groups
};

// A data range of several copied side by side (the scatter chart's X and Y), refused with its
// own message when the block overlaps it.
struct DataPart {
  Range range;
  Dorn_Func::Bilingual overlap;
};

// A sheet-level name of one group's values: column {Values} in the rows whose key in {Keys}
// is the group's entry {Entry}, #N/A elsewhere, so a chart series of it shows that group only.
inline constexpr std::string_view kGroupValues = "=If({Keys}={Entry},{Values},#N/A)";

// The grouped reports on the report plan. Their plans begin with the bands and entries of the
// copy and the groups: "Data" (the Y copy under "Original Data"), "GroupCopy" (the group
// columns, or the one column "A") and "Groups" (the key of every row and the distinct keys,
// after a spacer), over the counts GroupedCounts gives. The Y copy's cells are {Data}, the
// group copy's {GroupCopy}, the keys {All} (the sheet-level name DS) and the distinct keys
// {Unique}: group j is Unique's j-th cell.
namespace grouped_cells {
using namespace Dorn_Func;
inline constexpr ReportCell kGroupsHead[] = {
    LabelCell(0, 0, {"分组", "Groups"}, kBold),
    LabelCell(1, 0, {"全部", "All"}, kCentre),
    LabelCell(1, 1, {"唯一", "Unique"}, kCentre),
};
// The key of a row: its group cells joined as text ({Keys}), the empty text when all are empty.
inline constexpr ReportCell kKey[] = {FormulaCell(2, 0, "", R"(={Keys}&"")")};
}  // namespace grouped_cells

inline constexpr Dorn_Func::ReportBand kGroupedBands[] = {{"Data"}, {"GroupCopy"}, {.name = "Groups", .spaced = true}};
inline constexpr Dorn_Func::PlanEntry kGroupedEntries[] = {
    Dorn_Func::BandTable("Data", kOriginalDataHead),
    Dorn_Func::BandCopies("Data", kYColumnHead, {.count = "k", .stepRows = 0, .stepCols = 1}),
    Dorn_Func::BandArea("Data", "YHeads", 1, 0, 1, "k"),
    Dorn_Func::BandArea("Data", "Data", 2, 0, "n", "k"),
    Dorn_Func::BandFrame("Data", 1, 0, {"n", 1}, "W"),  // over the copies of the data and the groups
    Dorn_Func::BandCopies("GroupCopy", kGroupColumnHead, {.count = "g", .stepRows = 0, .stepCols = 1}),
    Dorn_Func::BandArea("GroupCopy", "GroupCopy", 2, 0, "n", "g"),
    Dorn_Func::BandTable("Groups", grouped_cells::kGroupsHead),
    Dorn_Func::BandCopies("Groups", grouped_cells::kKey, {.count = "n", .filled = true}),
    Dorn_Func::BandArea("Groups", "All", 2, 0, "n", 1),
    Dorn_Func::BandArea("Groups", "Unique", 2, 1, "n", 1),
    Dorn_Func::BandFrame("Groups", 1, 0, {"n", 1}, 2),
};

// Strips the label lines, refuses a group range whose row count differs from the data's
// (with groups) and data parts of different row counts ("The data ranges must have the same
// number of rows!"), and works the groups out, before anything is written. `valueColumnsPerY`
// is 1 when the group copy follows the Y copy, 2 when k further value columns stand between
// them. None when the run stops (told to the user).
std::optional<GroupedData> ReadGroupedData(Report& r, const Range& DataRange, const std::optional<Range>& GroupRange,
                                           bool UseGroups, std::int32_t valueColumnsPerY);
std::optional<GroupedData> ReadGroupedData(Report& r, std::span<const DataPart> data,
                                           const std::optional<Range>& GroupRange, bool UseGroups);

// The counts of a grouped plan: n rows, k Y columns, g group columns, the width W of the
// copies, m groups and M, the rows of the largest.
std::vector<Dorn_Func::PlanCount> GroupedCounts(const GroupedData& d);

// Defines DS over the keys and names the group cells a key joins, once the plan is laid out
// and before the engine's own sheet-level names.
void NameGroupedBlock(Report& r, const GroupedData& d);

// The writers of the grouped entries: the data parts side by side, the group copy (or "A"),
// the distinct keys.
std::vector<Dorn_Func::PlanHook> GroupedHooks(Report& r, const GroupedData& d);

// The series text naming group j (from 1) by its entry in the distinct keys, so a grouped
// chart's legend and tips show the group's own value and follow the list.
std::string GroupSeriesName(const Dorn_Func::ReportNames& names, std::int32_t j);

// Where the charts with groups stand their points: numeric groups at their values, the k Y
// columns of a group side by side, `unit` apart from the group's value for each step of the
// 2k steps that fill the smallest gap between two groups' values (1 for a single group), so
// groups 1, 2, 3 draw the picture of positions 1, 2, 3. Groups of text have no places.
struct GroupPlaces {
  std::vector<double> values;
  std::int32_t k = 1;
  double gap = 1;
  double unit = 1;

  bool numeric() const { return !values.empty(); }
  // The centre of Y column i of group j (both from 1).
  double At(std::int32_t j, std::int32_t i) const { return values[static_cast<std::size_t>(j - 1)] + unit * (2 * i - 1 - k); }
};
GroupPlaces PlacesOf(const GroupedData& d);

// A number as a formula reads it back exactly, in brackets when negative.
std::string FormulaNumber(double x);

// Groups of text on an XY chart keep their positions and show their texts: the point `point`
// (from 1) of `series` carries the group's text as its label, above it.
void LabelGroupPoint(platform::chart::Series& series, std::int32_t point, const std::string& text);

// The pairs of columns of every group j and Y column i (from 1) in the copies of the repeated
// band `band`, whose area "Points" holds a pair per Y column, group by group.
void EachGroupPair(Dorn_Func::ReportLayout& lay, std::string_view band, const GroupedData& d,
                   const std::function<void(std::int32_t j, std::int32_t i, const Range& first, const Range& second)>& each);

}  // namespace Dorn_Chart
