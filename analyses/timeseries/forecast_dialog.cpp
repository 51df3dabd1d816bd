#include "analyses/timeseries/forecast_dialog.h"

#include <string_view>

#include "core/dialog_selection.h"

namespace Dorn_TimeSeries {

void FillForecastRanges(platform::forms::Form& form) {
  static constexpr std::string_view kBoxes[] = {"txtTimeSeriesRange", "txtDataRange"};
  Dorn_Func::FillColumnBoxes(form, kBoxes);
}

}  // namespace Dorn_TimeSeries
