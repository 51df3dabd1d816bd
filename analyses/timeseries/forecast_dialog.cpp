#include "analyses/timeseries/forecast_dialog.h"

#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_TimeSeries {

void FillForecastRanges(platform::forms::Form& form) {
  using platform::forms::TextBox;
  Dorn_Func::TryStep([&] {
    const Dorn_Func::Range selection = form.app()->selection();
    const std::int32_t rows = selection.rows().count(), columns = selection.columns().count();
    Dorn_Func::TryStep(
        [&] { form.get<TextBox>("txtTimeSeriesRange").setText(selection.resize(rows, 1).address()); });
    Dorn_Func::TryStep(
        [&] { form.get<TextBox>("txtDataRange").setText(selection.offset(0, 1).resize(rows, 1).address()); });
    Dorn_Func::TryStep(
        [&] { form.get<TextBox>("txtTargetRange").setText(selection.cells(1, 1).offset(0, columns + 1).address()); });
  });
}

}  // namespace Dorn_TimeSeries
