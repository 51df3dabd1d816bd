// The deletion of empty rows or columns: a copy of the data, values and number formats only,
// without the rows or columns whose every cell is blank as COUNTBLANK counts (empty, or the
// empty text a formula returns; a space, a zero or an error value is not blank). The data
// themselves are never changed.

#include <vector>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_checks.h"
#include "core/language.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"

namespace Dorn_DataProcess {

using namespace Dorn_Func;
namespace fm = platform::formula;

namespace Dorn_DataDelEmptyRow_cpp {

bool Blank(const fm::Value& v) { return v.isEmpty() || (v.isText() && v.asText().empty()); }

// The lines that stay, in their order: the rows (or columns) of `values` that hold a cell
// that is not blank, over the `across` lines of the other direction that stay.
std::vector<std::int32_t> KeptLines(const fm::Array& values, bool rows, const std::vector<std::int32_t>& across) {
  std::vector<std::int32_t> kept;
  const std::int32_t count = rows ? values.rows() : values.cols();
  for (std::int32_t line = 0; line < count; ++line)
    for (std::int32_t other : across)
      if (!Blank(rows ? values.at(line, other) : values.at(other, line))) {
        kept.push_back(line);
        break;
      }
  return kept;
}

std::vector<std::int32_t> AllLines(std::int32_t count) {
  std::vector<std::int32_t> all(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

// Runs of consecutive lines: (first, length) pairs.
std::vector<std::pair<std::int32_t, std::int32_t>> Runs(const std::vector<std::int32_t>& lines) {
  std::vector<std::pair<std::int32_t, std::int32_t>> runs;
  for (std::int32_t line : lines) {
    if (!runs.empty() && runs.back().first + runs.back().second == line)
      ++runs.back().second;
    else
      runs.push_back({line, 1});
  }
  return runs;
}

// The copy in the data's own extent: the lines that stay close up from its first cell.
constexpr ReportBand kBand[] = {{"Copy"}};
constexpr PlanEntry kEntries[] = {BandArea("Copy", "Copy", 0, 0, "R", "C")};

// Blocks of consecutive kept rows and columns of `source` at `copy`, each one copy and one
// paste of values and number formats, framed.
void WriteKept(const Range& source, const Range& copy, const std::vector<std::int32_t>& rows,
               const std::vector<std::int32_t>& cols) {
  std::int32_t k = 0;
  for (auto [row, height] : Runs(rows)) {
    std::int32_t m = 0;
    for (auto [col, width] : Runs(cols)) {
      source.cells(row + 1, col + 1).resize(height, width).copy();
      copy.cells(k + 1, m + 1).resize(height, width).pasteSpecial(platform::sheet::xlPasteValuesAndNumberFormats);
      m += width;
    }
    k += height;
  }
  copy.application().setCutCopyMode(platform::sheet::xlCutCopyModeOff);
  DrawTableGrid(copy.resize(k, static_cast<std::int32_t>(cols.size())), true, true);
}

}  // namespace Dorn_DataDelEmptyRow_cpp

bool DataDelEmptyRow(const Range& DataRange, const OutputOptions& Output, DeleteOption Option) {
  using namespace Dorn_DataDelEmptyRow_cpp;
  OutputOptions out = Output;
  out.holdCalculation = false;  // this command leaves the host's calculation mode alone
  out.hasLabel = false;         // a header is data like any other
  out.includeFormula = true;    // the copy holds values already
  return RunReport(out, [&](Report& r) {
    const std::optional<Range> area = FirstAreaData(r, DataRange);
    if (!area) return false;
    const Range& source = *area;
    const fm::Array values = source.values();
    const std::int32_t R = values.rows(), C = values.cols();
    // Rows first, then the columns of the rows that stay: option 3 is option 1 followed by
    // option 2 on its result, computed here without an intermediate block.
    std::vector<std::int32_t> rows = AllLines(R), cols = AllLines(C);
    if (Option != DeleteOption::Columns) rows = KeptLines(values, true, cols);
    if (Option != DeleteOption::Rows) cols = KeptLines(values, false, rows);
    if (rows.empty() || cols.empty())
      return r.Refuse(Option == DeleteOption::Columns
                          ? Bilingual{"数据范围的所有列都为空！", "Every column of the data range is empty!"}
                          : Bilingual{"数据范围的所有行都为空！", "Every row of the data range is empty!"});
    ReportLayout lay(r, {kBand, kEntries}, {{"R", R}, {"C", C}});
    if (!lay.Begin()) return false;
    lay.Write({{"Copy", [&](const Range& at) { WriteKept(source, at, rows, cols); }}});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DataProcess
