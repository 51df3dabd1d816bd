#pragma once
// What the reports of categorical data share: the copies of the variables side by side, the
// live list of each categorical variable's distinct values, their category counts and the
// missing-values switch. Values are compared as the host's "=" compares them: text without
// regard to case, a number never equal to a text, no criteria or wildcards; an empty cell
// is no category.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/category_lists.h"
#include "core/report_plan.h"
#include "core/report_run.h"
#include "core/report_table.h"

namespace Dorn_Table {

using Dorn_Func::Bilingual;
using Dorn_Func::DistinctCount;
using Dorn_Func::WriteDistinctList;
using Dorn_Func::Report;
using platform::sheet::Range;

// Pastes the values of `source` from `first` down, as they stand (a text "1" or "=x" stays
// text), each in its number format (a date stays a date); returns the cells pasted.
Range PasteValues(const Range& source, const Range& first);

// Refuses a column whose first column holds an error value, naming its first such cell
// ("Cell $A$3 holds an error value!"): one error would stop the lists and spoil every count
// and statistic over the column. True when there is none.
bool NoErrorValue(Report& r, const Range& column);

// The frame's shape: the headings of the copied variables (one column each), and how many
// of them, from the first, are categorical and get a distinct list.
struct FrameShape {
  std::span<const Bilingual> copyHeads;
  std::int32_t lists = 2;
};

// The column of the frame's "Other" block, and the first column right of the frame.
std::int32_t OtherColumn(const FrameShape& shape);
inline std::int32_t TablesColumn(const FrameShape& shape) { return OtherColumn(shape) + 2; }

// What the tables over the frame share: the categories of the variable the selector cell named
// `selector` names, across `count` cells from `first` (one array formula; empty text beyond
// the variable's own categories); a share's number format; centred cells; an address with its
// row fixed (a heading a formula filled across reads).
void WriteHeadings(Report& r, const Range& first, std::int32_t count, std::string_view selector);
// Gives cells that show categories of whichever variable the format their numbers share (a
// date shows as a date), when the categorical variables' numbers share one; the headings of
// WriteHeadings get it, a table's label column is given it by its writer.
void ShowAsCategories(Report& r, const Range& cells);
void Percent(const Range& cells);
void Centre(const Range& cells);
std::string RowFixed(const Range& cells);

// The counts of a two-way table over the copies, in a block of the row variable's category
// {L} among the row variable's values {RV}: a category cell counts the rows whose column
// variable {CV} equals its heading {H} (empty text while the label or the heading is empty),
// the block's Missing cell the rows whose column variable is empty. Values compare as "="
// does; an empty value is in no category.
inline constexpr Dorn_Func::ReportCell kCellCount[] = {
    Dorn_Func::ArrayCell(0, 0, "",
                         "=IF(OR({L}=\"\",{H}=\"\"),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H})))"),
};
inline constexpr std::string_view kMissingCellCount =
    "=IF({L}=\"\",\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}=\"\")))";

// The headings of an r x c table of counts at (row, col) of a band, r and c the counts named
// `rows` and `cols`: "Row/Column", "Column j" across, "Row i" down, centred and framed.
inline constexpr Dorn_Func::ReportCell kCornerHead[] = {Dorn_Func::LabelCell(0, 0, {"行/列", "Row/Column"})};
inline constexpr Dorn_Func::ReportCell kColumnHead[] = {Dorn_Func::LabelCell(0, 1, {"列{i}", "Column {i}"})};
inline constexpr Dorn_Func::ReportCell kRowHead[] = {Dorn_Func::LabelCell(1, 0, {"行{i}", "Row {i}"})};
constexpr std::array<Dorn_Func::PlanEntry, 6> TableHeads(std::string_view band, Dorn_Func::Sized row, std::int32_t col,
                                                          std::string_view rows, std::string_view cols) {
  using namespace Dorn_Func;
  return {BandTable(band, kCornerHead, row, col),
          With(BandCopies(band, kColumnHead, {.count = cols, .stepRows = 0, .stepCols = 1})),
          With(BandCopies(band, kRowHead, {.count = rows})),
          With(BandStyle(band, 0, 0, 1, {cols, 1}, kCentre)),
          With(BandStyle(band, 1, 0, rows, 1, kCentre)),
          With(BandFrame(band, 0, 0, {rows, 1}, {cols, 1}))};
}

// Writes the frame at the report's anchor: "Original Data" (the first column of each input,
// `rows` observations, pasted as values), "Unique" (the lists under "Y1", "Y2", ...),
// "Categories" (the larger count as "Max.", then each list's count) and "Other" (the
// missing-values switch, in the report's language). Names what the tables read: {Copy1} to
// {CopyN}, {VarNames}, {FirstUnique}, {List1} ..., {MaxCell}, {CountLookup} (the Categories
// block and one empty row, for VLOOKUP) and {MissingSwitch}.
void WriteCategoryFrame(Report& r, const FrameShape& shape, std::span<const Range> inputs, std::int32_t rows,
                        bool includeMissing);

}  // namespace Dorn_Table
