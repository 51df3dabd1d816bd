#include "analyses/charts/frmChartIndi.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/grouped_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"

namespace Dorn_Chart {

namespace frmChartIndi_cpp {

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Individual Value Plots", "单值图", 17008, grouped_layout::kPlain,
                                grouped_layout::kPlainHeight);

const TavoxStat::DialogRegistration<frmChartIndi> registerFrmChartIndi("frmChartIndi");

}  // namespace frmChartIndi_cpp

frmChartIndi::frmChartIndi() : GroupedDialogForm("frmChartIndi", &frmChartIndi_cpp::kLayout) {
  using namespace frmChartIndi_cpp;
  WireGroupedDialog({}, ChartIndi);
}

}  // namespace Dorn_Chart
