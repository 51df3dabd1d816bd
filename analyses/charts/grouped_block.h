#pragma once
// The shared beginning of the reports that plot Y columns split by groups (the individual
// value, interval and dot plots here; the scatter, bar and line charts build on it too): the
// output protocol up to the cleared, styled block, and the first two tables, a copy of the
// data with its group columns ("Original Data") and the keys of every row with the list of
// distinct keys in order of first appearance ("Groups"), under the sheet-level name DS.
//
// The keys are worked out from the group cells before anything is written, as the report's
// formulas work them out: the row's group cells joined as text, letter case ignored when
// keys are compared; a row whose group cells are all empty joins no group. So the engine
// knows the groups, their sizes and the largest one when it sizes its block.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_run.h"

namespace Dorn_Chart {

using Dorn_Func::Range;
using Dorn_Func::Report;

// What PrepareGroupedReport leaves: n rows, k Y columns, g group columns, the width W of
// the data block (W - g columns before the group copy), and the groups.
struct GroupedData {
  Range data;                   // the Y range without its label line (the first part's)
  std::vector<Range> parts;     // every data part without its label line, copied side by side
  std::optional<Range> group;   // the group range without its label line; none: one "A" column
  std::int32_t n = 0, k = 0, g = 1, W = 0;
  bool useGroups = true;                        // false: the group copy's first column reads "A"
  std::vector<std::int32_t> rowGroup;           // each row's group, 1..m; 0: none
  std::vector<std::string> keys;                // each group's key as its first row writes it
  std::vector<std::vector<std::int32_t>> rows;  // each group's rows (from 0), in data order

  std::int32_t m() const { return static_cast<std::int32_t>(keys.size()); }
  std::int32_t Largest() const;  // the row count of the largest group; 0 without groups
};

// The parts of the engine's block (from the anchor), from what the data hold.
using BlockRule = std::function<std::vector<Dorn_Func::BlockPart>(const GroupedData&)>;
// The sheet-level names the engine defines besides DS, before the block is taken, so that
// one question covers every name a second report would redefine.
using NameRule = std::function<void(const GroupedData&)>;

// Strips the label lines, refuses a group range whose row count differs from the data's
// (with groups), works the groups out, defines DS and takes the block: the overlap refusals
// (data, then groups), the cover and name-reuse questions, the clearing and the style.
// `valueColumnsPerY` is 1 when the group copy follows the Y copy, 2 when k further value
// columns stand between them. None when the run stops (told to the user, nothing written).
std::optional<GroupedData> PrepareGroupedReport(Report& r, const Range& DataRange,
                                                const std::optional<Range>& GroupRange, bool UseGroups,
                                                std::int32_t valueColumnsPerY, const BlockRule& block,
                                                const NameRule& names = {});

// The same over data given as several ranges copied side by side (the scatter chart's X and
// Y), each refused with its own message when the block overlaps it; parts of different row
// counts are refused ("The data ranges must have the same number of rows!").
struct DataPart {
  Range range;
  Dorn_Func::Bilingual overlap;
};
std::optional<GroupedData> PrepareGroupedReport(Report& r, std::span<const DataPart> data,
                                                const std::optional<Range>& GroupRange, bool UseGroups,
                                                const BlockRule& block, const NameRule& names = {});

// A sheet-level name of one group's values: column {Values} in the rows whose key in {Keys}
// is the group's entry {Entry}, #N/A elsewhere, so a chart series of it shows that group only.
inline constexpr std::string_view kGroupValues = "=If({Keys}={Entry},{Values},#N/A)";

// What WriteGroupedDataBlock leaves for the engine's own tables.
struct GroupedBlock {
  Range dataCopy;   // (2, 0), n x k
  Range groupCopy;  // (2, W - g), n x g
  Range all;        // the keys, (2, W + 1), n cells: DS
  Range unique;     // the distinct keys, (2, W + 2), n cells; group j is unique.cells(j, 1)
  std::int32_t firstFree = 0;  // W + 4, where the engine's tables begin
};

// Writes the "Original Data" and "Groups" tables of the prepared report; the engine's own
// further value columns (between the copies) it leaves to the engine.
GroupedBlock WriteGroupedDataBlock(Report& r, const GroupedData& d);

}  // namespace Dorn_Chart
