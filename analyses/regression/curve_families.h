#pragma once
// The seven curve families of the curve regression: each becomes the straight line
// Y' = A + B·X' through a transformation of Y and X, and its coefficients a and b follow from
// the line's intercept A and slope B. One row per family holds what the dialog lists, the
// report's title, transformed columns, coefficients, equation and predicted value, and the
// chart's trendline.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/data_rule.h"
#include "core/report_cells.h"

namespace Dorn_Regression {

struct CurveFamily {
  std::int32_t code;               // CurveType
  Dorn_Func::Bilingual name;       // the dialog's list entry
  Dorn_Func::Bilingual title;      // the report's title
  std::string_view yHeader;        // of the transformed Y column, in both languages
  std::string_view xHeader;        // of the transformed X column
  std::string_view yPrime;         // the transformed Y of a row, over {y}
  std::string_view xPrime;         // the transformed X of a row, over {x}
  std::string_view intercept;      // a, over {Intercept} (A)
  std::string_view slope;          // b, over {Slope} (B)
  std::string_view equation;       // the fitted curve as text, over {AdjIntercept} and {AdjSlope}
  std::string_view model;          // the curve's Y at {x}, over {AdjIntercept} and {AdjSlope}
  std::int32_t trendline;          // the chart's trendline type; 0: the host has none for it
  Dorn_Func::Domain yDomain;       // where the transformations of Y and of X are defined: Ln
  Dorn_Func::Domain xDomain;       // takes numbers above 0, a reciprocal any number but 0
};

// The families in the order the dialog lists them (codes 1, 6, 2, 7, 3, 4, 5).
std::span<const CurveFamily> CurveFamilies();

// The family of a code; null for any other.
const CurveFamily* FindCurveFamily(std::int32_t code);

// The code of a family name in either language, compared exactly; 0 for any other text.
std::int32_t CurveTypeOf(std::string_view name);

}  // namespace Dorn_Regression
