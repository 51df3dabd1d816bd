#pragma once
// The fits of the regression functions as they are kept across the cells of a sheet. TREND
// written in every row of a column over the same known_y's and known_x's fits the same data in
// every row: the fit is made once, kept in the context's shared results under the two ranges'
// areas (SharedResults::keepFit), and each row predicts from it until a cell of either range
// changes or is computed again. A context without shared results fits at every call.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/formula/functions/stat_kernels.h"
#include "platform/formula/reference.h"

namespace platform::formula {

namespace stat {

// The known_x's of a regression as the functions lay them out (one column per variable), and
// the fit of y on them (LOGEST's and GROWTH's y as logarithms). `error`: the call's error when
// the data cannot be fitted.
struct KeptFit {
  Matrix x;
  Matrix defaultNewX;  // where TREND and GROWTH predict without new_x's: x as the sheet holds it
  bool byRow = false;   // the variables are rows of the sheet's x
  bool single = false;  // one variable, of any shape
  std::optional<ErrorCode> error;
  std::optional<LinearFit> fit;
};

// Lays out and fits y on x (x null when omitted).
KeptFit prepareFit(const Matrix& y, const Matrix* x, bool constant, bool exponential);
// LINEST's (LOGEST's) block of a prepared fit, and TREND's (GROWTH's) values at `newX` (null:
// where the sheet holds x); the fit's error when it has one.
MatrixResult fitBlock(const KeptFit& k, bool constant, bool stats, bool exponential);
MatrixResult fitPrediction(const KeptFit& k, const Matrix* newX, bool exponential);

}  // namespace stat
}  // namespace platform::formula
