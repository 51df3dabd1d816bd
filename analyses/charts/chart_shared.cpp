#include "analyses/charts/chart_shared.h"

#include <cmath>

#include "core/Dorn_Func.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

void PasteValues(const Range& source, const Range& first) {
  source.copy();
  first.cells(1, 1).pasteSpecial(platform::sheet::xlPasteValues);
  Dorn_Func::ExcelApp->setCutCopyMode(platform::sheet::xlCutCopyModeOff);
}

double ChartHeight(const Range& cell, double times) { return std::nearbyint(times * cell.height()); }

std::int32_t PaletteIndex(std::int32_t i) { return (i - 1) % 56 + 1; }

}  // namespace Dorn_Chart
