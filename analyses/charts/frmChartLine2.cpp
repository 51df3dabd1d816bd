#include "analyses/charts/frmChartLine2.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartLine2_cpp {

using namespace line_layout;

constexpr auto kControls = Dorn_Func::Join(
    bar_layout::kInputHead, Row("lblGrpRange", "Group Range", "分组数据范围", "txtGrpRange", "cmdGrpRange", 360),
    Row("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange", 720), StatisticPart<1080>(),
    OutputTail<2300>());

constexpr platform::forms::FormLayout kLayout = chart_layout::kFrame.Layout(
    "Line Plot of Multiple Y", "多个Y的线条图", 17010, kControls, 2300 + 2000);

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkSymbol", "1"}};

const TavoxStat::DialogRegistration<frmChartLine2> registerFrmChartLine2("frmChartLine2");

}  // namespace frmChartLine2_cpp

frmChartLine2::frmChartLine2() : RangeDialogForm("frmChartLine2", &frmChartLine2_cpp::kLayout) {
  using namespace frmChartLine2_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .okChecks = {&kStatisticOk, 1},
                   .combos = {&kStatisticCombo, 1},
                   .dataBoxes = {&kGroupBox, 1},
                   .fillRanges = FillGroupAndYRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return DrawLinePlotMultiY(data, app()->range(BoxText("txtGrpRange")),
                                              {out, BoxText("cmbStat"), Ticked("chkSymbol")});
                  });
}

}  // namespace Dorn_Chart
