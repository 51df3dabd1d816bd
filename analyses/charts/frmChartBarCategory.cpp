#include "analyses/charts/frmChartBarCategory.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "core/Dorn_Func.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarCategory_cpp {

constexpr platform::forms::FormLayout kLayout{.caption = "Bar Chart of Counts of Unique Values",
                                              .tag = "唯一值计数的条形图",
                                              .width = platform::forms::outerWidth(4440),
                                              .height = platform::forms::outerHeight(bar_layout::kPlainHeight),
                                              .helpContextID = 17012,
                                              .controls = bar_layout::kPlain};

const TavoxStat::DialogRegistration<frmChartBarCategory> registerFrmChartBarCategory("frmChartBarCategory");

}  // namespace frmChartBarCategory_cpp

frmChartBarCategory::frmChartBarCategory() : RangeDialogForm("frmChartBarCategory", &frmChartBarCategory_cpp::kLayout) {
  using namespace frmChartBarCategory_cpp;
  WireRangeDialog({.fillRanges = FillBarRanges}, DrawBarChartCounts);
}

}  // namespace Dorn_Chart
