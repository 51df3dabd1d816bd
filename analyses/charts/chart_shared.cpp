#include "analyses/charts/chart_shared.h"

#include <cmath>

#include "platform/sheet/application.h"

namespace Dorn_Chart {

double ChartHeight(const Range& cell, double times) { return std::nearbyint(times * cell.height()); }

std::int32_t PaletteIndex(std::int32_t i) { return (i - 1) % 56 + 1; }

}  // namespace Dorn_Chart
