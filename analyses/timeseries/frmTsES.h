#pragma once
// The exponential-smoothing dialogs, one design four times: the time series, the data, the
// label line, the grouping, the smoothing coefficient (Holt: and the modifying coefficient),
// ES0 from the first observation or the average of the first n, and the output; OK runs the
// dialog's engine.

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/forecast_dialog.h"

namespace Dorn_TimeSeries {

using SmoothingEngine = bool (*)(const Range& TimeSeriesRange, const Range& DataRange, const SmoothingOptions& o);

class SmoothingDialog : public ForecastDialogForm {
 protected:
  SmoothingDialog(std::string name, const platform::forms::FormLayout* layout, SmoothingEngine engine, bool holt,
                  bool labelTicked);
};

class frmTsEs1 : public SmoothingDialog {
 public:
  frmTsEs1();
};

class frmTsBrownEs2 : public SmoothingDialog {
 public:
  frmTsBrownEs2();
};

class frmTsHoltEs2 : public SmoothingDialog {
 public:
  frmTsHoltEs2();
};

class frmTsBrownEs3 : public SmoothingDialog {
 public:
  frmTsBrownEs3();
};

}  // namespace Dorn_TimeSeries
