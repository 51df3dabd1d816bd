#pragma once
// The step procedures of the stepwise regression: each import or removal of a candidate is one
// sweep of the correlation matrix, written as a new block of formulas over the block before,
// so the whole chain recalculates when the data change.
//
// A matrix range is square, its first row and column the labels; its order q is its column
// count less 1, and element (i, j), 1 <= i, j <= q, the cell i rows below and j columns right
// of its first cell: variable 1 is Y, variable r + 1 candidate r. Under the matrix stands its
// contribution row, V of each candidate.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/sheet/range.h"

namespace Dorn_Regression {

using platform::sheet::Range;

// Writes into `target`'s element cells `source` swept on candidate `pivot` (1 to q - 1), one
// formula an element, the labels left alone: the pivot becomes its reciprocal, the rest of its
// row is divided by it, the rest of its column divided and negated, every other element
// a(i, j) - a(p, j) a(i, p) / a(p, p). Sweeping twice on one pivot gives the block back.
void StepwiseSweep(const Range& source, const Range& target, std::int32_t pivot);

// The contribution row under `matrix`: V = a(j, 1)² / a(j, j) under each candidate j, the
// share of Y's sum of squares it would explain if imported (or give back if removed); the
// cell under Y stays empty.
void StepwisePartialSS(const Range& matrix);

// The analysis of variance of a step from `anchor` (4 rows by 6 columns), in shares of Y's
// sum of squares (total 1): the regression's `size` degrees of freedom, the residual's from
// the count of `observations`, F against the critical value six rows below that count; no F
// and no mark for an exact fit (a residual share within 1E-12 of 0).
void StepwiseAnova(const Range& matrix, const Range& anchor, const Range& observations, std::int32_t size,
                   std::int32_t lang);

// A deciding cell that holds an error value, or no number where one is compared.
class UndecidableCell : public std::runtime_error {
 public:
  explicit UndecidableCell(Range cell);
  const Range& cell() const { return cell_; }

 private:
  Range cell_;
};

// The position (from 1) in `row` of the largest value above 0 among the positions that the
// list ("3,12,": each position followed by a comma) does not hold, the first on a tie; 0 when
// there is none. Empty cells count 0. UndecidableCell for an error value it compares.
double StepwisePickImport(const Range& row, std::string_view list);

// The position (from 1) in `row` of the smallest value below 10^10 among its cells that are
// not empty, the first on a tie; 0 when there is none. UndecidableCell as above.
double StepwisePickRemove(const Range& row);

// True when the list ("3,12,") holds `position` as one of its items.
bool ListHolds(std::string_view list, std::int32_t position);

}  // namespace Dorn_Regression
