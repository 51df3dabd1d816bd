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
#include <functional>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "core/report_run.h"

namespace Dorn_Chart {

using Dorn_Func::Range;
using Dorn_Func::Report;

// What PrepareCategoryTables leaves: G grouping columns, Y data columns, n rows, L = G + Y,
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

// The report's extent from the anchor, at least `rows` x `cols`.
struct CategoryExtent {
  std::int32_t rows = 0, cols = 0;
};
using CategoryExtentRule = std::function<CategoryExtent(const CategoryData&)>;

// Strips the label lines, refuses more than two grouping columns, a group range whose row
// count differs from the data's and data that hold no number, counts the categories,
// defines D_1..D_G and takes the block (overlap refusals, the cover and name-reuse
// questions); a report that would pass the sheet's last row or column is refused first. None when the run stops (told to the user).
std::optional<CategoryData> PrepareCategoryTables(Report& r, const Range& DataRange, const Range& GroupRange,
                                                  const CategoryExtentRule& extent);

// Refuses a report of `rows` x `cols` from the anchor that would pass the sheet's last row
// (which the list formulas take for "no row") or last column; true when it fits.
bool FitsSheet(Report& r, std::int64_t rows, std::int64_t cols);

// Where the written tables stand.
struct CategoryTables {
  Range groupCopy;   // (2, 0), n x G
  Range dataCopy;    // (2, G), n x Y
  Range groupHead;   // (1, 0), 1 x G: the group labels of the copy
  Range lists;       // (2, L+1), n x G: list i is lists.columns(i)
  Range listHead;    // (1, L+1), 1 x G
  Range countTable;  // (1, L+4), G+1 (+ extra) rows x 2
  Range dataHead;    // (1, G), 1 x Y: the Y labels of the copy
};

// Writes the copy, the lists and the count table; `extra` rows of a label and a count
// formula are appended below the group rows of the count table.
struct CountRow {
  Dorn_Func::Bilingual label;
  std::string formula;
};
CategoryTables WriteCategoryTables(Report& r, const CategoryData& d, std::span<const CountRow> extra = {});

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

// The distinct values of the one-column `keys` in order of first appearance, as the one-cell
// array formula of list row 1 (filled down, Row(1:1) counts the rows): an empty cell is no
// value, the number 0 is one; the list ends in empty texts. `headerRow` is the sheet row just
// above `keys` (from 1).
std::string DistinctListFormula(const Range& keys, std::int32_t headerRow);
// The part of it that picks the sheet row of the k-th distinct value (k the list row, by
// Row(1:1)); the sheet's last row past the last value.
std::string DistinctRowPick(const Range& keys, std::int32_t headerRow);

// "(G = c)" for a grouping column and a category cell, an empty grouping cell matching none.
std::string CategoryTerm(const Range& column, const std::string& category);

}  // namespace Dorn_Chart
