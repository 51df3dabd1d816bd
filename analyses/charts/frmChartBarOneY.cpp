#include "analyses/charts/frmChartBarOneY.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarOneY_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Bar Chart of One Y",
                                              .tag = "一个Y的条形图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(bar_layout::kGroupedStatHeight),
                                              .helpContextID = 17013,
                                              .controls = bar_layout::kGroupedStat};

const TavoxStat::DialogRegistration<frmChartBarOneY> registerFrmChartBarOneY("frmChartBarOneY");

}  // namespace frmChartBarOneY_cpp

frmChartBarOneY::frmChartBarOneY() : RangeDialogForm("frmChartBarOneY", &frmChartBarOneY_cpp::kLayout) {
  using namespace frmChartBarOneY_cpp;
  WireRangeDialog({.combos = {&kStatCombo, 1}, .dataBoxes = {&kGroupBox, 1}, .fillRanges = FillGroupedBarRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return StatPasses(*this) && DrawBarChartOneY(data, app()->range(BoxText("txtGrpRange")),
                                                                 out, BoxText("cmbStat"));
                  });
}

}  // namespace Dorn_Chart
