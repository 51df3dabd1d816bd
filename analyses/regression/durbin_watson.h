#pragma once
// The Durbin-Watson test of the regression reports: the lower and upper bounds dL and dU of
// the coefficient database's table tblDW for K regressors and N observations, the statistic
// over a report's residual column and the verdict in words. The simple, multiple and
// polynomial regressions write the section alike; each looks its bounds up before it writes
// its first cell, so a missing database or row stops the run with nothing written.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/output_options.h"
#include "core/report_cells.h"

namespace Dorn_Regression {

using platform::sheet::Range;

// A bound as text: the number the table holds, or "Null" where the table gives none (more than
// 10 regressors or fewer than 15 observations; the database is not opened then). More than
// 200 observations read the row of 200. A missing database, a missing row or an empty field
// throws the database's error.
std::string GetDWLower(std::int32_t K, std::int32_t N);
std::string GetDWUpper(std::int32_t K, std::int32_t N);

// Both bounds of a report as numbers; none where the table gives none.
struct DWBounds {
  std::optional<double> lower;
  std::optional<double> upper;
};
DWBounds LookUpDWBounds(std::int32_t K, std::int32_t N);

// The section from its title cell (title, statistic, the two bounds, the verdict), in the
// title's column and the one right of it. {Residuals} names the report's residual column in
// observation order, {LaterResiduals} and {EarlierResiduals} its cells from the second on and
// through the last but one.
std::span<const Dorn_Func::ReportCell> DurbinWatsonTable();
// Fills the bounds of the section written: numbers, or "Null" as text.
void FillDurbinWatson(Dorn_Func::Report& r, const DWBounds& bounds);

}  // namespace Dorn_Regression
