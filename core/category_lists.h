#pragma once
// The categories of a column as the host's "=" compares values: text without regard to case,
// a number never equal to a text (7 and "7" are two categories), no criteria or wildcards; an
// empty cell, or the empty text, is no category. The count the engine sizes a report by and
// the live list its formulas read agree on that rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/output_options.h"

namespace Dorn_Func {

// The number of distinct non-empty values of `column`'s first column (error values left out).
std::int32_t DistinctCount(const platform::sheet::Range& column);

// The number format the numbers of `column`'s first column share, when it is not "General"
// (a column of dates); nullopt when it holds no number, or its numbers differ in format.
std::optional<std::string> CategoryNumberFormat(const platform::sheet::Range& column);

// The rows (from 0) of the first cell of each distinct value DistinctCount counts in `column`'s
// first column, in order of first appearance; the column is calculated first.
std::vector<std::int32_t> DistinctFirstRows(const platform::sheet::Range& column);

// The distinct values of `keys` in order of first appearance down the one-column `list`: each
// cell reads the first cell of its value (DistinctFirstRows, found when the report is written),
// the empty text below the last one. A cell reads one cell, where finding the first cells in
// every cell of the list would compare every key with every other there.
void WriteFirstAppearances(const platform::sheet::Range& keys, const platform::sheet::Range& list);

// The live list of the distinct non-empty values of `values`, in order of first appearance,
// down from `first` over `rows` cells, each cell a one-cell array formula; the empty text
// below the last value. A cell below an empty-text cell is empty text at once, so the list
// costs one comparison per observation and value listed. The list shows its numbers in the
// format they share in `values` (a date stays a date).
void WriteDistinctList(Report& r, const platform::sheet::Range& first, const platform::sheet::Range& values,
                       std::int32_t rows);

}  // namespace Dorn_Func
