#include "analyses/charts/frmChartPie.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartPie_cpp {

using namespace line_layout;

constexpr auto kControls = Dorn_Func::Join(
    bar_layout::kInputHead,
    Row("lblGrpRange", "Group Range", "分组数据范围", "txtGrpRange", "cmdGrpRange", 360),
    Row("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange", 720),
    std::array{LabelCheck({360, 1080, 3015, 345})},
    OutputHeading("Line2", {{120, 1440, 1095, 195}, 120, 120, 4320}),
    std::array{
        Check("chk3D", "3D Pie Chart", "3D饼图", 360, 1680, 1935, 345),
        Check("chkOrder", "Order Slices by Count", "按计数大小排序", 360, 2040, 2040, 345),
        Check("chkDesc", "Decreasing", "递减", 2520, 2040, 1500, 345),
        Line("Line3", 360, 2440, 4320),
        Check("chkValue", "Label Containt Values", "标签包含数值", 360, 2520, 3015, 345),
        Check("chkPercent", "Label Containt Percentage", "标签包含百分比", 360, 2880, 3015, 345),
        Check("chkCategory", "Label Containt Category", "标签包含分类轴", 360, 3240, 3015, 345),
        Line("Line4", 360, 3640, 4320)},
    chart_layout::ChartOutputBoxes(3480), std::array{Line("Line5", 120, 4860, 4320)},
    Buttons({.help = 600, .example = 1480, .ok = 2480, .cancel = 3360}, 4980));

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Pie Chart", "饼图", 17017, kControls, 5480);

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chk3D", "1"},    {"chkOrder", "1"},   {"chkDesc", "0"},
                                                  {"chkValue", "1"}, {"chkPercent", "1"}, {"chkCategory", "1"}};

const TavoxStat::DialogRegistration<frmChartPie> registerFrmChartPie("frmChartPie");

}  // namespace frmChartPie_cpp

frmChartPie::frmChartPie() : RangeDialogForm("frmChartPie", &frmChartPie_cpp::kLayout) {
  using namespace frmChartPie_cpp;
  WireRangeDialog({.defaults = kDefaults, .dataBoxes = {&kGroupBox, 1}, .fillRanges = FillGroupedBarRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return DrawPieChart(data, app()->range(BoxText("txtGrpRange")),
                                        {.output = out,
                                         .Pie3D = Ticked("chk3D"),
                                         .OrderByCount = Ticked("chkOrder"),
                                         .Decreasing = Ticked("chkDesc"),
                                         .LabelValues = Ticked("chkValue"),
                                         .LabelPercent = Ticked("chkPercent"),
                                         .LabelCategory = Ticked("chkCategory")});
                  });
}

}  // namespace Dorn_Chart
