#pragma once
// The moving-average dialogs, one design twice: the time series, the data, the label line,
// the grouping, the interval (2 to 50, from its list only) and the output; OK runs TsMA1 or
// TsMA2.

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/forecast_dialog.h"

namespace Dorn_TimeSeries {

using MovingAverageEngine = bool (*)(const Range& TimeSeriesRange, const Range& DataRange,
                                     const MovingAverageOptions& o);

class MovingAverageDialog : public ForecastDialogForm {
 protected:
  MovingAverageDialog(std::string name, const platform::forms::FormLayout* layout, MovingAverageEngine engine);
};

class frmTsMA1 : public MovingAverageDialog {
 public:
  frmTsMA1();
};

class frmTsMA2 : public MovingAverageDialog {
 public:
  frmTsMA2();
};

}  // namespace Dorn_TimeSeries
