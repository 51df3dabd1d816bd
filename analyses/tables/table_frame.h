#pragma once
// What the reports of categorical data share: the copies of the variables side by side, the
// live list of each categorical variable's distinct values, their category counts and the
// missing-values switch. Values are compared as the host's "=" compares them: text without
// regard to case, a number never equal to a text, no criteria or wildcards; an empty cell
// is no category.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/category_lists.h"
#include "core/data_rule.h"
#include "core/joined_text.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "core/key_criteria.h"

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

// The three variables of a report over the frame, the row and the column variable and a third
// that holds what `thirdHolds` allows, each an input the report may not cover: refused with
// `rowsDiffer` unless the three have one number of rows, and where one holds an error value.
// Nullopt when refused.
std::optional<std::array<Range, 3>> ThreeVariables(Report& r, const Range& rows, const Range& cols,
                                                   const Range& third, Dorn_Func::Holds thirdHolds,
                                                   Bilingual rowsDiffer);

// What the tables over the frame share: the categories of the variable the selector cell named
// `selector` names, across the category cells `cells` (one array formula; empty text beyond the
// variable's own categories); the column of the copies a selector names, for the tables'
// templates; a share's number format; centred cells; an address with its row fixed (a heading a
// formula filled across reads).
void WriteHeadings(Report& r, const Range& cells, std::string_view selector);
std::string SelectedColumn(Report& r, std::string_view selector);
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

// The head of a two-way table under its title: the row and the column selector cells
// (`rowSelector`, `colSelector`, chosen from the list `list`), labelled and framed.
constexpr std::array<Dorn_Func::ReportCell, 6> TwoWaySelectors(Bilingual title,
                                                               std::string_view rowSelector,
                                                               std::string_view colSelector,
                                                               Dorn_Func::Rule list) {
  using namespace Dorn_Func;
  return {LabelCell(0, 0, title, kBold),
          LabelCell(1, 0, {"行", "Row"}),
          ReportCell{1, 1, CellKind::Value, rowSelector, {}, kPlain, list},
          LabelCell(2, 0, {"列", "Column"}),
          ReportCell{2, 1, CellKind::Value, colSelector, {}, kPlain, list},
          GridFrame(1, 0, 2, 2)};
}
// The heads of its label columns under the selectors: the row categories and `items`.
constexpr std::array<Dorn_Func::ReportCell, 2> TwoWayLabelHeads(Bilingual items) {
  return {Dorn_Func::LabelCell(3, 0, {"行", "Row"}), Dorn_Func::LabelCell(3, 1, items)};
}
// Its label column over blocks of `Rows` rows: the category k of the row variable the
// selector `Selector` names on the first row of block k, while k is below that variable's own
// category count; {i} is the row of the blocks, from 1.
template <Dorn_Func::TextPiece Selector>
inline constexpr auto kSelectorKey = Dorn_Func::kLookupKey<Dorn_Func::kJoinedPiece<"{", Selector, "}">>;
template <Dorn_Func::TextPiece Selector, Dorn_Func::TextPiece Rows>
inline constexpr Dorn_Func::ReportCell kTwoWayLabelColumn[] = {
    Dorn_Func::FormulaCell(
        0, 0, "",
        Dorn_Func::kJoinedText<"=IF(OR(ROW({i}:{i})>VLOOKUP(", kSelectorKey<Selector>,
                               ",{CountLookup},2,FALSE)*", Rows, ",,MOD(ROW({i}:{i}),", Rows,
                               ")<>1),\"\",", "OFFSET({FirstUnique},MOD(TRUNC((ROW({i}:{i})-1)/",
                               Rows, ",0),VLOOKUP(", kSelectorKey<Selector>, ",{CountLookup},2,FALSE)),",
                               "MATCH(", kSelectorKey<Selector>, ",{VarNames},0)-1,1,1))">),
};

// The headings of an r x c table of counts at (row, col) of a band, r and c the counts named
// `rows` and `cols`: "Row/Column", "Column j" across, "Row i" down, centred and framed.
inline constexpr Dorn_Func::ReportCell kCornerHead[] = {Dorn_Func::LabelCell(0, 0, {"行/列", "Row/Column"})};
inline constexpr Dorn_Func::ReportCell kColumnHead[] = {Dorn_Func::LabelCell(0, 1, {"列{i}", "Column {i}"})};
inline constexpr Dorn_Func::ReportCell kRowHead[] = {Dorn_Func::LabelCell(1, 0, {"行{i}", "Row {i}"})};
constexpr std::array<Dorn_Func::PlanEntry, 6> TableHeads(std::string_view band, Dorn_Func::Sized row, std::int32_t col,
                                                          std::string_view rows, std::string_view cols) {
  using namespace Dorn_Func;
  return {BandTable(band, kCornerHead, row, col),
          Within(BandCopies(band, kColumnHead, {.count = cols, .stepRows = 0, .stepCols = 1})),
          Within(BandCopies(band, kRowHead, {.count = rows})),
          Within(BandStyle(band, 0, 0, 1, {cols, 1}, kCentre)),
          Within(BandStyle(band, 1, 0, rows, 1, kCentre)),
          Within(BandFrame(band, 0, 0, {rows, 1}, {cols, 1}))};
}

// The frame as bands of a plan: "Copies" (the first column of each of the three inputs, `n`
// observations, pasted as values under the report's headings `copyHeads`, a table of three
// labels in row 1), "Unique" (the lists under "Y1", "Y2", ... of the first `lists` copies,
// `third` 1 where there are three), "Categories" (the larger count as "Max.", then each list's
// count), "Other" (the missing-values switch), each right of a narrow spacer, and the report's
// "Tables" beside them. The names the tables read: {Copy1} to {Copy3}, {VarNames},
// {FirstUnique}, {List1} ..., {MaxCell}, {CountLookup} (the Categories block and one empty row,
// for VLOOKUP) and {MissingSwitch}; {CategoryFormat} where the lists' numbers share a format.
namespace frame {
using namespace Dorn_Func;
inline constexpr ReportCell kOriginalData[] = {LabelCell(0, 0, {"原始数据", "Original Data"}, kBold)};
inline constexpr ReportCell kUnique[] = {LabelCell(0, 0, {"唯一值", "Unique"}, kBold)};
inline constexpr ReportCell kListHead[] = {LabelCell(1, 0, "Y{i}", kCentre)};
inline constexpr ReportCell kCategories[] = {
    LabelCell(0, 0, {"种类数", "Categories"}, kBold),
    LabelCell(1, 0, {"变量", "Variable"}, kCentre),
    LabelCell(1, 1, {"个数", "Count"}, kCentre),
    LabelCell(2, 0, {"最大", "Max."}, kCentre),
    FormulaCell(2, 1, "MaxCell", "=MAX({CatCounts})"),
    NameArea(1, 0, 5, 2, "CountLookup"),
};
inline constexpr ReportCell kVariables[] = {ArrayCell(3, 0, "", "=TRANSPOSE({VarNames})", kCentre)};
inline constexpr ReportCell kCategoryCount[] = {FormulaCell(0, 0, "", "=COUNTA({List})-COUNTBLANK({List})")};
inline constexpr ReportCell kOther[] = {
    LabelCell(0, 0, {"其它", "Other"}, kBold),
    LabelCell(1, 0, {"计算中包括缺失值", "Missing values in calculations"}),
    {2, 0, CellKind::Label, "MissingSwitch", "{SwitchText}", kPlain, Rule{platform::sheet::xlValidateList, 0, "{SwitchList}"}},
    GridFrame(1, 0, 2, 1),
};
}  // namespace frame

inline constexpr Dorn_Func::ReportBand kFrameBands[] = {{"Copies"},
                                                        {.name = "Unique", .spaced = true},
                                                        {.name = "Categories", .spaced = true},
                                                        {.name = "Other", .spaced = true},
                                                        {.name = "Tables", .spaced = true}};
constexpr std::array<Dorn_Func::PlanEntry, 21> CategoryFrame(std::span<const Dorn_Func::ReportCell> copyHeads) {
  using namespace Dorn_Func;
  using namespace frame;
  return {
      BandTable("Copies", kOriginalData),
      BandTable("Copies", copyHeads),
      BandArea("Copies", "Copy1", 2, 0, "n", 1),
      BandArea("Copies", "Copy2", 2, 1, "n", 1),
      BandArea("Copies", "Copy3", 2, 2, "n", 1),
      BandFrame("Copies", 1, 0, {"n", 1}, 3),
      BandArea("Copies", "Categorical", 2, 0, "n", "lists"),
      BandTable("Unique", kUnique),
      BandCopies("Unique", kListHead, {.count = "lists", .stepRows = 0, .stepCols = 1}),
      BandArea("Unique", "VarNames", 1, 0, 1, "lists"),
      BandArea("Unique", "FirstUnique", 2, 0, 1, 1),
      BandArea("Unique", "List1", 2, 0, "n", 1),
      BandArea("Unique", "List2", 2, 1, "n", 1),
      BandArea("Unique", "List3", 2, 2, "n", "third"),
      BandFrame("Unique", 1, 0, {"n", 1}, "lists"),
      BandTable("Categories", kCategories),
      BandArea("Categories", "CatCounts", 3, 1, "lists", 1),
      Arrays(BandTable("Categories", kVariables), "lists"),
      BandFrame("Categories", 1, 0, {"lists", 2}, 2),
      BandCopies("Categories", kCategoryCount, {.count = "lists", .bind = "ListOfRow"}, 3, 1),
      BandTable("Other", kOther),
  };
}
// The frame's hooks over the inputs' `rows` observations: the pastes, the shared format of the
// lists' numbers, the lists and their counts; and the switch's text in the report's language,
// given before the frame is written.
std::vector<Dorn_Func::PlanHook> FrameHooks(Report& r, std::span<const Range> inputs, std::int32_t rows);
void NameSwitch(Report& r, bool includeMissing);

}  // namespace Dorn_Table
