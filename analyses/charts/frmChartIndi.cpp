#include "analyses/charts/frmChartIndi.h"

#include "analyses/charts/grouped_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_Chart {

namespace frmChartIndi_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Individual Value Plots",
                                              .tag = "单值图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(grouped_layout::kPlainHeight),
                                              .helpContextID = 17008,
                                              .controls = grouped_layout::kPlain};

const TavoxStat::DialogRegistration<frmChartIndi> registerFrmChartIndi("frmChartIndi");

}  // namespace frmChartIndi_cpp

frmChartIndi::frmChartIndi() : GroupedDialogForm("frmChartIndi", &frmChartIndi_cpp::kLayout) {
  using namespace frmChartIndi_cpp;
  WireGroupedDialog({}, ChartIndi);
}

}  // namespace Dorn_Chart
