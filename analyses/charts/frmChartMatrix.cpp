#include "analyses/charts/frmChartMatrix.h"

#include "analyses/charts/scatter_charts.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func::layout;

constexpr auto kControls = Dorn_Func::Join(
    grouped_layout::kDataPart,
    std::array{Label("Label103", "Option", "选项", 120, 1500, 495, 195), Line("Line4", 120, 1620, 4320),
               Label("Label105", "Regression Equation", "回归方程", 360, 1780, 1400, 195),
               Combo("cmbRegLineType", "LimitInList,", 1800, 1740, 2400, 360),
               Label("lblOrderPeriod", "Order / Period", "阶数或周期", 360, 2200, 1400, 195),
               Box("txtPeriod", "Required,", 1800, 2160, 900, 340),
               Check("chkRegLine", "Display Regression Line", "显示回归线", 360, 2560, 1900, 345)},
    grouped_layout::OutputPart<3000>());

constexpr platform::forms::FormLayout kLayout{.caption = "Matrix of Plots",
                                              .tag = "图的矩阵",
                                              .width = 4440,
                                              .height = 3000 + 2000,
                                              .helpContextID = 17003,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkRegLine", "0"}, {"chkGrpRange", "1"}, {"txtPeriod", "2"}};
constexpr Dorn_Func::ComboList kCombos[] = {kTrendTypeCombo};

const TavoxStat::DialogRegistration<frmChartMatrix> registerFrmChartMatrix("frmChartMatrix");

}  // namespace

frmChartMatrix::frmChartMatrix() : PlotDialogForm("frmChartMatrix", &kLayout) {
  WireGroupedDialog({.defaults = kDefaults, .okChecks = kOrderPeriodChecks, .combos = kCombos,
                     .activate = [this] { ShowOrderPeriod(*this); }},
                    [this](const Range& data, const GroupedOptions& g) {
                      return ChartMatrix(data, {.output = g.output,
                                                .GroupRange = g.GroupRange,
                                                .UseGroups = g.UseGroups,
                                                .ShowRegLine = Ticked("chkRegLine"),
                                                .RegLineType = BoxText("cmbRegLineType"),
                                                .OrderPeriod = OrderPeriodOf(BoxText("txtPeriod"))});
                    });
  WireTrendOptions();
}

}  // namespace Dorn_Chart
