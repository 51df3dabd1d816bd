#pragma once
// A report table declared once for several quantities alike (a rate's and a mean's interval
// and tests): the cells' names beginning with "$" and every "{$" of their templates take the
// quantity's name there, so that "$LCI" and "={$LowerLimit}" are "RateLCI" and
// "={RateLowerLimit}" in the rate's copy and "MeanLCI", "={MeanLowerLimit}" in the mean's.
// An input cell's rule is kept as it is.

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_cells.h"

namespace Dorn_Func {

class RenamedTable {
 public:
  RenamedTable(std::span<const ReportCell> cells, std::string_view name);
  // The cells hold views of the table's own texts: it is not copied.
  RenamedTable(const RenamedTable&) = delete;
  RenamedTable& operator=(const RenamedTable&) = delete;

  // The table with the name in place of each "$", for a plan's entries; valid while the
  // table lives.
  std::span<const ReportCell> cells() const { return cells_; }

 private:
  std::string_view Renamed(std::string_view text, std::string_view mark);

  std::string name_;
  std::deque<std::string> texts_;
  std::vector<ReportCell> cells_;
};

}  // namespace Dorn_Func
