// The transpose: the data's rows become columns and its columns rows, as one array formula
// over the data, so the block follows later changes of the data. It is never frozen. An empty
// cell of the data shows the empty text, not the 0 a bare TRANSPOSE makes of it.

#include <string>

#include "analyses/data/Dorn_DataProcess.h"
#include "core/Dorn_Func.h"
#include "core/report_layout.h"

namespace Dorn_DataProcess {

using namespace Dorn_Func;

bool DataColRow(const Range& DataRange, const OutputOptions& Output) {
  return RunReport(Output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, Holds::Anything);
    if (!data) return false;
    const std::int32_t rows = static_cast<std::int32_t>(data->columns().count());
    const std::int32_t cols = static_cast<std::int32_t>(data->rows().count());
    if (!ReportFits(r, Output, rows, cols)) return false;
    // A block on another sheet than the data names the data's sheet; a bare address would
    // read the block's own sheet.
    const bool sameSheet = r.Anchor().sheetId() == data->sheetId();
    r.Names().Text("Data", sameSheet ? LocalRef(*data) : SheetRef(*data));
    if (!r.Begin(rows, cols)) return false;
    const ReportCell block[] = {ArrayCell(0, 0, {}, R"(=TRANSPOSE(IF(ISBLANK({Data}),"",{Data})))", kPlain, rows, cols)};
    r.Write(block, r.Anchor());
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DataProcess
