#include "analyses/charts/frmChartDot.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/grouped_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"

namespace Dorn_Chart {

namespace frmChartDot_cpp {

constexpr platform::forms::FormLayout kLayout = chart_layout::kFrame.Layout(
    "Dot Plot", "点图", 17005, grouped_layout::kPlain, grouped_layout::kPlainHeight);

const TavoxStat::DialogRegistration<frmChartDot> registerFrmChartDot("frmChartDot");

}  // namespace frmChartDot_cpp

frmChartDot::frmChartDot() : GroupedDialogForm("frmChartDot", &frmChartDot_cpp::kLayout) {
  using namespace frmChartDot_cpp;
  WireGroupedDialog({}, ChartDot);
}

}  // namespace Dorn_Chart
