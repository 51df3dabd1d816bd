#pragma once
// The data-process engines: transpose, deletion of empty rows or columns, the linear
// transformations, the sort rank, stack and unstack. Each writes its report at the target
// cell (or A1 of a new sheet) and returns True when it was written, False after a refusal,
// the answer No or a trapped error.

#include <cstdint>
#include <string>

#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_DataProcess {

using platform::sheet::Range;

// The data range transposed, as one live array formula at the target.
bool DataColRow(const Range& DataRange, const Dorn_Func::OutputOptions& Output);

// Which lines DataDelEmptyRow leaves out.
enum class DeleteOption : std::int32_t { Rows = 1, Columns = 2, Both = 3 };

// A compacted copy of the data (values and number formats) without its empty rows, columns
// or both.
bool DataDelEmptyRow(const Range& DataRange, const Dorn_Func::OutputOptions& Output, DeleteOption Option);

// The parameters of the linear transformations as typed (each may be empty).
struct TranOptions {
  Dorn_Func::OutputOptions output;
  std::string SubtractValue;
  std::string DivideValue;
  std::string RangeMinimum;
  std::string RangeMaximum;
};

// The numbers of the data in one column with five transformations of each beside it.
bool DataTran(const Range& DataRange, const TranOptions& Options);

// The numbers of the data in one column with the mid-rank of each among all of them.
bool DataRank(const Range& DataRange, const Dorn_Func::OutputOptions& Output);

// Every cell of the data listed once, column after column or row after row as the method
// text's first character says ("1": columns).
bool DataStack(const Range& DataRange, const Dorn_Func::OutputOptions& Output, const std::string& StackMethod);

struct UnStackOptions {
  Dorn_Func::OutputOptions output;
  std::string UnstackMethod;  // "1..." fills the grid column after column, else row after row
  std::int32_t RowCount = 0;
  std::int32_t ColumnCount = 0;
};

// One column of data laid out as a grid of RowCount x ColumnCount.
bool DataUnStack(const Range& DataRange, const UnStackOptions& Options);

}  // namespace Dorn_DataProcess
