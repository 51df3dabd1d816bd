#pragma once
// The helper library's value array and two-sample (tagged) array: an engine owns one for a
// sequence of loading it from worksheet ranges, sorting it and writing it into a worksheet
// column. The arrays are read and changed only through these routines.
//
// None of them traps failures. A load takes every area of its range and numbers only: a range
// without a number, or with a text, a logical or an error value among its numbers, throws
// std::invalid_argument with the toolkit's refusal in the user's language ("The data range
// holds no number!", "... holds values that are not numbers!"). A write or sort before the
// first load throws std::out_of_range ("Subscript out of range").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sheet/range.h"

namespace Dorn_Func {

using platform::sheet::Range;

// The numbers of the last load, in reading order; unallocated until the first load.
struct DataArray {
  std::optional<std::vector<platform::formula::Value>> values;
  std::int32_t count = 0;  // the values the last load stored
};

// The numbers of two samples, each tagged "A" or "B" by its sample.
struct TaggedArray {
  struct Item {
    std::string tag;
    platform::formula::Value value;
  };
  std::optional<std::vector<Item>> values;
  std::int32_t count = 0;
};

std::int32_t LoadDataArray(DataArray& Array, const Range& Data);
std::int32_t WriteDataArray(const DataArray& Array, const Range& Target);
std::int32_t SortDataArray(DataArray& Array, bool Descending);

std::int32_t LoadTaggedArray(TaggedArray& Array, const Range& Sample1, const Range& Sample2);
std::int32_t WriteTaggedArray(const TaggedArray& Array, const Range& Target);
std::int32_t SortTaggedArray(TaggedArray& Array, bool Descending);

// The sample copy of a report: loads Data, sorts it ascending when Sorted, writes it down
// from Target's first cell and returns the cells written.
Range CopySample(const Range& Data, const Range& Target, bool Sorted);

// The number of values stored by the array's last load.
std::int32_t ArrayCount(const DataArray& Array);
std::int32_t ArrayCount(const TaggedArray& Array);

// Copies the cells of Source row by row into one column from Target's first cell down,
// empty cells included; returns rows × columns.
std::int32_t CopyToColumn(const Range& Source, const Range& Target);

}  // namespace Dorn_Func
