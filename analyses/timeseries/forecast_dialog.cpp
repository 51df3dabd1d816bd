/*
 * Wires what the forecast dialogs have in common: two range boxes filled from the selection, and a
 * handler that passes both ranges and the options to the engine.
 */
#include "analyses/timeseries/forecast_dialog.h"

#include <string_view>
#include <utility>

#include "core/dialog_selection.h"
#include "platform/sheet/application.h"

namespace Dorn_TimeSeries {

void FillForecastRanges(platform::forms::Form& form) {
  static constexpr std::string_view kBoxes[] = {"txtTimeSeriesRange", "txtDataRange"};
  Dorn_Func::FillColumnBoxes(form, kBoxes);
}

void ForecastDialogForm::WireForecastDialog(Dorn_Func::RangeDialog dialog, ForecastRun run) {
  dialog.dataBox = "";
  dialog.dataBoxes = kForecastRangeBoxes;
  dialog.fillRanges = FillForecastRanges;
  WireRangeDialog(dialog, [this, run = std::move(run)](const Range& time, const Dorn_Func::OutputOptions& out) {
    // The handler receives just the time series as a Range; the data box's text is turned into one
    // here, each time the handler runs.
    const Range data = app()->range(BoxText("txtDataRange"));
    return run(time, data, {out, Ticked("chkChart")});
  });
}

}  // namespace Dorn_TimeSeries
