#pragma once
// What the forecast dialogs share: the input rows (time series, data, label line, grouping),
// the two range boxes OK checks first, their defaults from the selection, and the wiring that
// hands the engine both ranges and the forecast options.

#include <array>
#include <functional>
#include <string>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "core/dialog_checks.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_TimeSeries {

// From the "Data" heading down to the grouping, in tab order.
inline constexpr auto kForecastInputs = Dorn_Func::Join(
    std::array{Dorn_Func::layout::Label("Label86", "Data", "数据", 120, 120, 480, 195)},
    Dorn_Func::layout::RangeRow(
        "lblTimeSeriesRange", "Time Series", "时间序列", "txtTimeSeriesRange", "cmdTimeSeriesRange",
        {{360, 440, 1080, 195}, {1560, 400, 2880, 320}, {4140, 420, 280, 280}}),
    Dorn_Func::layout::RangeRow(
        "lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange",
        {{360, 840, 1080, 195}, {1560, 800, 2880, 320}, {4140, 820, 280, 280}}),
    std::array{Dorn_Func::layout::LabelCheck({360, 1200, 3600, 300})},
    Dorn_Func::layout::GroupBy(
        {{360, 1600, 1080, 195}, {1560, 1560, 1200, 300}, {2880, 1560, 1200, 300}}));

// The forecast dialogs' window but the quadratic moving average's: 4650 twips wide inside its
// frame.
inline constexpr Dorn_Func::layout::DialogFrame kForecastFrame{4650};

// Help, Example, OK and Cancel, 840 twips wide, from these left edges.
inline constexpr Dorn_Func::layout::ButtonPlaces kForecastButtons{.help = 960, .example = 1860, .ok = 2760, .cancel = 3660};

// The output boxes from "Output to New Sheet" at `top` down to "Include formula".
constexpr std::array<platform::forms::ControlSpec, 5> ForecastOutput(int top) {
  return Dorn_Func::layout::OutputBoxes({.newSheet = {360, top, 2400, 300},
                                         .target = {{360, top + 400, 1080, 195}, {1560, top + 360, 2880, 320}, {4140, top + 380}},
                                         .includeFormula = {360, top + 760, 1800, 300}});
}

// The time series first, then the data, as OK checks them.
inline constexpr Dorn_Func::DataBox kForecastRangeBoxes[] = {
    {"txtTimeSeriesRange", {"时间序列选择错误！", "Time series is error!"}},
    {"txtDataRange", {"数据范围选择错误！", "Data range is error!"}},
};

// The time series is the selection's first column, the data the column right of it, both over
// the selection's rows; the target lies (selected columns + 1) columns right of the first.
void FillForecastRanges(platform::forms::Form& form);

// A forecast dialog: its time series and data boxes (kForecastRangeBoxes) checked at OK and
// filled from the selection (FillForecastRanges); the engine is given both ranges and the
// forecast options, the output and "Chart Output".
class ForecastDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  using ForecastRun = std::function<bool(const Range& time, const Range& data, const ForecastOptions& o)>;

  ForecastDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : RangeDialogForm(std::move(name), layout) {}

  void WireForecastDialog(Dorn_Func::RangeDialog dialog, ForecastRun run);
};

}  // namespace Dorn_TimeSeries
