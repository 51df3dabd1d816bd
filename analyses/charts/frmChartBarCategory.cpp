#include "analyses/charts/frmChartBarCategory.h"

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_dialog.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartBarCategory_cpp {

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Bar Chart of Counts of Unique Values", "唯一值计数的条形图", 17012,
                                bar_layout::kPlain, bar_layout::kPlainHeight);

const TavoxStat::DialogRegistration<frmChartBarCategory> registerFrmChartBarCategory("frmChartBarCategory");

}  // namespace frmChartBarCategory_cpp

frmChartBarCategory::frmChartBarCategory() : RangeDialogForm("frmChartBarCategory", &frmChartBarCategory_cpp::kLayout) {
  using namespace frmChartBarCategory_cpp;
  WireRangeDialog({.fillRanges = FillBarRanges}, DrawBarChartCounts);
}

}  // namespace Dorn_Chart
