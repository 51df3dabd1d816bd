#pragma once
// The helper library's shared value array and two-sample (tagged) array: engines load
// them from worksheet ranges, sort them and write them into a worksheet column, in one
// uninterrupted sequence. The arrays are reached only through these routines.
//
// None of them traps failures. A load takes every area of its range and numbers only: a range
// without a number, or with a text, a logical or an error value among its numbers, throws
// std::invalid_argument with the toolkit's refusal in the user's language ("The data range
// holds no number!", "... holds values that are not numbers!"). A write or sort before the
// first load throws std::out_of_range ("Subscript out of range").

#include <cstdint>

#include "platform/sheet/range.h"

namespace Dorn_Func {

using platform::sheet::Range;

std::int32_t LoadDataArray(const Range& Data);
std::int32_t WriteDataArray(const Range& Target);
std::int32_t SortDataArray(bool Descending);

std::int32_t LoadTaggedArray(const Range& Sample1, const Range& Sample2);
std::int32_t WriteTaggedArray(const Range& Target);
std::int32_t SortTaggedArray(bool Descending);

// The sample copy of a report: loads Data, sorts it ascending when Sorted, writes it down
// from Target's first cell and returns the cells written.
Range CopySample(const Range& Data, const Range& Target, bool Sorted);

// The number of values stored by the last load of either array.
std::int32_t ArrayCount();

// Copies the cells of Source row by row into one column from Target's first cell down,
// empty cells included; returns rows × columns.
std::int32_t CopyToColumn(const Range& Source, const Range& Target);

}  // namespace Dorn_Func
