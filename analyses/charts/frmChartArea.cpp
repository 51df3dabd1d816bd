#include "analyses/charts/frmChartArea.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartArea_cpp {

using namespace line_layout;

constexpr auto kControls = Dorn_Func::Join(
    bar_layout::kInputHead,
    Row("lblXAxesRange", "X Axes Range", "X轴范围", "txtXAxesRange", "cmdXAxesRange", 360),
    Row("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange", 720),
    std::array{LabelCheck({360, 1080, 3015, 345}),
               Label("Label104", "Variable Order", "变量顺序", 360, 1500, 960, 195),
               Combo("cmbVariableOrder", "LimitInList,", 1320, 1460, 2880, 360)},
    OutputTail<1940>());

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Area Graph", "区域图", 17018, kControls, 1940 + 2000);

constexpr std::string_view kOrdersEn[] = {"1. Select by Yourself", "2. Order by Variation"};
constexpr std::string_view kOrdersZh[] = {"1、自选顺序", "2、变异大小"};
constexpr Dorn_Func::ComboList kOrderCombo{
    "cmbVariableOrder", kOrdersEn, {kOrdersZh[0], kOrdersEn[0]}, {kOrdersZh[0], kOrdersEn[0]}, kOrdersZh};

// The X axes box first, then the data box.
constexpr Dorn_Func::DataBox kBoxes[] = {kXAxesBox, {"txtDataRange", {"数据范围选择错误！", "Data range is error!"}}};

const TavoxStat::DialogRegistration<frmChartArea> registerFrmChartArea("frmChartArea");

}  // namespace frmChartArea_cpp

frmChartArea::frmChartArea() : RangeDialogForm("frmChartArea", &frmChartArea_cpp::kLayout) {
  using namespace frmChartArea_cpp;
  WireRangeDialog({.combos = {&kOrderCombo, 1}, .dataBox = {}, .dataBoxes = kBoxes, .fillRanges = FillXAndYRanges},
                  [this](const Range& x, const Dorn_Func::OutputOptions& out) {
                    return DrawAreaGraph(x, app()->range(BoxText("txtDataRange")), out,
                                         BoxText("cmbVariableOrder"));
                  });
}

}  // namespace Dorn_Chart
