#pragma once
// The category tables that the bar charts of grouped data open with: a copy of the grouping
// and data columns, the distinct categories of each grouping column in order of first
// appearance, and the number of categories of each; then two formula patterns over them, the
// categories of the group a selector cell names and the combinations of categories of several
// groups, the last group varying fastest.
//
// A category is any value but the empty one: the number 0 is a category, an empty grouping
// cell (or one holding the empty text) is none, and its row enters no table of that column.
// The engine works the categories out from the values before anything is written, by the
// same rule as the lists' formulas, so the whole report's size is known when the block is
// taken.

#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "analyses/charts/chart_shared.h"
#include "core/output_options.h"
#include "core/references.h"
#include "core/report_cells.h"
#include "core/report_names.h"
#include "core/report_plan.h"

namespace Dorn_Chart {

using Dorn_Func::Range;
using Dorn_Func::Report;

// What ReadCategoryData leaves: G grouping columns, Y data columns, n rows, L = G + Y,
// and the number of categories of each grouping column.
struct CategoryData {
  Range data;   // without its label line
  Range group;  // without its label line
  std::int32_t G = 0, Y = 0, n = 0, L = 0;
  std::vector<std::int32_t> counts;

  std::int32_t M() const;                           // the largest count
  std::int64_t Product(std::int32_t groups) const;  // of the first `groups` counts
};

// The number of categories of each column of `values` by the lists' rule.
std::vector<std::int32_t> CountCategories(const platform::formula::Array& values, std::int32_t columns);

// The category tables on the report plan: the bands "GroupCopy" and "DataCopy" (the copy under
// "Original Data"), "Lists" (the distinct categories of each group, two columns wide whatever
// the groups) and "Counts" (their numbers), each after a spacer, over the counts
// CategoryCounts gives. The copy's cells are {GroupCopy} and {DataCopy} under {GroupHeads}
// and {DataHeads}, the lists {Lists} under {ListHeads}, the count table {CountTable}.
namespace category_cells {
using namespace Dorn_Func;
inline constexpr ReportCell kListsHead[] = {LabelCell(0, 0, {"各组唯一", "Each Group Unique"}, kBold)};
inline constexpr ReportCell kCountsHead[] = {
    LabelCell(0, 0, {"组种类数", "Categories of Group"}, kBold),
    LabelCell(1, 0, {"组", "Group"}, kCentre),
    LabelCell(1, 1, {"种类数", "Categories"}, kCentre),
};
// The number of categories of group i: its list's cells ({List}) less its empty texts.
inline constexpr ReportCell kCountRow[] = {
    LabelCell(2, 0, {"组{i}", "Group {i}"}),
    FormulaCell(2, 1, "", R"(=CountA({List})-CountIf({List},""))"),
};
}  // namespace category_cells

inline constexpr Dorn_Func::ReportBand kCategoryBands[] = {
    {"GroupCopy"},
    {"DataCopy"},
    {.name = "Lists", .cols = 2, .spaced = true},
    {.name = "Counts", .spaced = true},
};
inline constexpr Dorn_Func::PlanEntry kCategoryEntries[] = {
    Dorn_Func::BandTable("GroupCopy", kOriginalDataHead),
    Dorn_Func::BandCopies("GroupCopy", kGroupColumnHead, {.count = "G", .stepRows = 0, .stepCols = 1}),
    Dorn_Func::BandArea("GroupCopy", "GroupHeads", 1, 0, 1, "G"),
    Dorn_Func::BandArea("GroupCopy", "GroupCopy", 2, 0, "n", "G"),
    Dorn_Func::BandFrame("GroupCopy", 1, 0, {"n", 1}, "L"),  // over the group and data copies
    Dorn_Func::BandCopies("DataCopy", kYColumnHead, {.count = "Y", .stepRows = 0, .stepCols = 1}),
    Dorn_Func::BandArea("DataCopy", "DataHeads", 1, 0, 1, "Y"),
    Dorn_Func::BandArea("DataCopy", "DataCopy", 2, 0, "n", "Y"),
    Dorn_Func::BandTable("Lists", category_cells::kListsHead),
    Dorn_Func::BandCopies("Lists", kGroupColumnHead, {.count = "G", .stepRows = 0, .stepCols = 1}),
    Dorn_Func::BandArea("Lists", "ListHeads", 1, 0, 1, "G"),
    Dorn_Func::BandArea("Lists", "Lists", 2, 0, "n", "G"),
    Dorn_Func::BandFrame("Lists", 1, 0, {"n", 1}, "G"),
    Dorn_Func::BandTable("Counts", category_cells::kCountsHead),
    Dorn_Func::BandCopies("Counts", category_cells::kCountRow, {.count = "G", .bind = "CountOf"}),
    Dorn_Func::BandArea("Counts", "CountTable", 1, 0, {"C", 1}, 2),
    Dorn_Func::BandFrame("Counts", 1, 0, {"C", 1}, 2),
};

// Strips the label lines, refuses more than two grouping columns, a group range whose row
// count differs from the data's and data that hold no number, and counts the categories,
// before anything is written. None when the run stops (told to the user).
std::optional<CategoryData> ReadCategoryData(Report& r, const Range& DataRange, const Range& GroupRange);

// The counts of a category plan: n, G, Y, L, M (the most categories), P (the combinations of
// every group's categories) and Pp (of all groups but the last), M1, P1 and Pp1 (the same, at
// least 1: the rows a chart's series take), and C, the count table's rows below its head:
// one per group and `extraCountRows` more, which the engine writes below them.
std::vector<Dorn_Func::PlanCount> CategoryCounts(const CategoryData& d, std::int32_t extraCountRows = 0);

// Refuses a plan that would pass the sheet's last row or column (see FitsSheet), before it is
// laid out: true when it fits.
bool FitsCategoryPlan(Report& r, const Dorn_Func::ReportPlan& plan, std::span<const Dorn_Func::PlanCount> counts);

// Defines D_1..D_G over the group copy's columns, once the plan is laid out.
void NameCategoryCopy(Report& r, const CategoryData& d);

// The writers of the category entries: the copies, the lists and the count rows.
std::vector<Dorn_Func::PlanHook> CategoryHooks(Report& r, const CategoryData& d);

// Refuses a report of `rows` x `cols` from the anchor that would pass the sheet's last row
// (which the list formulas take for "no row") or last column; true when it fits.
bool FitsSheet(Report& r, std::int64_t rows, std::int64_t cols);

// Where the written tables stand, as the plan named them.
struct CategoryTables {
  Range groupCopy;   // n x G
  Range dataCopy;    // n x Y
  Range groupHead;   // 1 x G: the group labels of the copy
  Range lists;       // n x G: list i is lists.columns(i)
  Range listHead;    // 1 x G
  Range countTable;  // G+1 (+ extra) rows x 2
  Range dataHead;    // 1 x Y: the Y labels of the copy
};
CategoryTables TablesOf(const Dorn_Func::ReportNames& names);

// The group label of grouping column i (from 1) in the report's language.
std::string GroupLabel(std::int32_t i, std::int32_t lang);

// The group column of the copy whose label `selector` holds, as a part of a formula.
std::string ChosenGroupColumn(const CategoryTables& t, const Range& selector);

// Row j (from 1) of a table of the categories of the group named in `selector`.
std::string ChosenCategoryFormula(const CategoryTables& t, const Range& selector, std::int32_t j);

// A grouping column of a combination and the cell of the engine's table holding its label.
struct ComboGroup {
  std::int32_t group;  // from 1
  Range label;
};
// The category of `groups[at]` in combination k (from 1) of `groups`: a mixed radix over the
// groups' counts (looked up by their label cells), the last group varying fastest.
std::string CombinationFormula(const CategoryTables& t, std::span<const ComboGroup> groups, std::size_t at,
                               std::int64_t k);

// The same for a table that lists each combination once per category of a further level
// after the groups (the Y columns), whose count `afterLabel` names: the divisor of every group
// takes that count too, and the last group's divisor is that count alone.
std::string CombinationFormula(const CategoryTables& t, std::span<const ComboGroup> groups, std::size_t at,
                               std::int64_t k, const Range& afterLabel);

// Writes the labels "Group 1" .. "Group G" across the first G cells of `labels`.
void WriteGroupLabels(const Range& labels, std::int32_t G, std::int32_t lang);
// The groups of a combination whose labels stand in the first G cells of `labels`.
std::vector<ComboGroup> ComboGroups(const Range& labels, std::int32_t G);
// Writes the categories of combination k of `groups` (see CombinationFormula; `after` the label
// of a further level, if any) across the first cells of `row` and returns the condition that
// keeps the rows of that combination: the product of each category's CategoryTerm, its cell
// referred to in `form`.
std::string WriteCombination(const CategoryTables& t, std::span<const ComboGroup> groups, const Range& row,
                             std::int64_t k, Dorn_Func::RefForm form, const std::optional<Range>& after = std::nullopt);

// "(G = c)" for a grouping column and a category cell, an empty grouping cell matching none.
std::string CategoryTerm(const Range& column, const std::string& category);

}  // namespace Dorn_Chart
