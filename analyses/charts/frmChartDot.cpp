#include "analyses/charts/frmChartDot.h"

#include "analyses/charts/grouped_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_Chart {

namespace frmChartDot_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Dot Plot",
                                              .tag = "点图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(grouped_layout::kPlainHeight),
                                              .helpContextID = 17005,
                                              .controls = grouped_layout::kPlain};

const TavoxStat::DialogRegistration<frmChartDot> registerFrmChartDot("frmChartDot");

}  // namespace frmChartDot_cpp

frmChartDot::frmChartDot() : GroupedDialogForm("frmChartDot", &frmChartDot_cpp::kLayout) {
  using namespace frmChartDot_cpp;
  WireGroupedDialog({}, ChartDot);
}

}  // namespace Dorn_Chart
