#pragma once
// The writers of report tables (report_cells.h has the cells, report_names.h their names):
// a table's cells written at a place, copies of it repeated by a count, and the value
// copies and number columns of the cells a report fills itself (typed_entry.h: a text put
// into a cell as typing it would).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/report_cells.h"
#include "core/report_names.h"
#include "platform/sheet/range.h"

namespace Dorn_Func {

// Writes the entries of `table` at `at` in their order, in language `lang`, filling templates
// from `names` (the table's own names are placed first). Input and Value cells get their look
// and rule but no content.
void WriteCells(std::span<const ReportCell> table, const Range& at, ReportNames& names,
                std::int32_t lang);

// Writes the copies `repeat` describes (report_names.h) of `cells` from `at`.
void WriteRepeated(std::span<const ReportCell> cells, const Range& at, const Repeat& repeat,
                   const ReportNames& names, std::int32_t lang);

// The column from `first`'s first cell down to the sheet's last row (`columns` wide): the
// extent of a live report column, so that rows added below a table enter its counts, averages
// and charts.
Range ColumnToSheetEnd(const Range& first, std::int32_t columns = 1);

// The numbers 1 to `count` down from `first` as values: the "No." column of a table.
void WriteNumbers(const Range& first, std::int32_t count);

// The number format of a cell where it shows a date or a time, which a copy of the value must
// carry (a serial under General reads as a number); none for every other format.
std::optional<std::string> DateTimeFormat(const Range& cell);

// The values of the line `from` (one row or one column) down the column from `first`, each
// date or time under the format its cell shows it in; the other cells keep the column's format.
void CopyLabels(const Range& from, const Range& first);

// Copies the values of `source` (no formulas, no formats) to `first` onwards.
void PasteValues(const Range& source, const Range& first);
// The same with their number formats: a copied date shows as a date.
void PasteValuesAndNumberFormats(const Range& source, const Range& first);
// The values of `data` from `at`'s first cell in subgroup order, a row per subgroup: the data's
// rows when its subgroups stand in rows (`byColumn`), its columns otherwise (transposed).
void PasteSubgroups(const Range& data, const Range& at, bool byColumn);

// Copies the first row of `area` over the rows below it, formulas, values and looks together,
// relative references moving as a pasted copy moves them.
void CopyFirstRowDown(const Range& area);

}  // namespace Dorn_Func
