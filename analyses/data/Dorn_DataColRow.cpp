// The transpose: the data's rows become columns and its columns rows, as one array formula
// over the data, so the block follows later changes of the data. It is never frozen. An empty
// cell of the data shows the empty text, not the 0 a bare TRANSPOSE makes of it.

#include <string>

#include "analyses/data/Dorn_DataProcess.h"
#include "core/references.h"
#include "core/report_layout.h"
#include "core/report_plan.h"

namespace Dorn_DataProcess {

using namespace Dorn_Func;

namespace Dorn_DataColRow_cpp {

// The block of the data's columns as rows, one array formula.
constexpr ReportBand kBand[] = {{"Block"}};
constexpr PlanEntry kEntries[] = {BandArea("Block", "Transposed", 0, 0, "rows", "cols")};
constexpr std::string_view kTranspose = R"(=TRANSPOSE(IF(ISBLANK({Data}),"",{Data})))";

}  // namespace Dorn_DataColRow_cpp

bool DataColRow(const Range& DataRange, const OutputOptions& Output) {
  using namespace Dorn_DataColRow_cpp;
  return RunReport(Output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, Holds::Anything);
    if (!data) return false;
    const std::int64_t rows = data->columns().count(), cols = data->rows().count();
    if (!ReportFits(r, Output, rows, cols)) return false;
    ReportLayout lay(r, {kBand, kEntries}, {{"rows", rows}, {"cols", cols}});
    // A block on another sheet than the data names the data's sheet; a bare address would
    // read the block's own sheet.
    const bool sameSheet = r.Anchor().sheetId() == data->sheetId();
    r.Names().Text("Data", sameSheet ? LocalRef(*data) : SheetRef(*data));
    if (!lay.Begin()) return false;
    lay.Write({{"Transposed", [&](const Range& at) { Range(at).setFormulaArray(r.Names().Fill(kTranspose)); }}});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DataProcess
