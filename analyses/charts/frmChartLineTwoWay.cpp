#include "analyses/charts/frmChartLineTwoWay.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_dialog.h"
#include "core/dialog_registration.h"

namespace Dorn_Chart {

namespace frmChartLineTwoWay_cpp {

using namespace line_layout;

constexpr auto kControls = Dorn_Func::Join(
    bar_layout::kInputHead,
    Row("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange", 360),
    std::array{LabelCheck({360, 720, 3015, 345}),
               Check("chkSymbol", "With Symbols", "包含符号", 360, 1080, 1935, 345)},
    OutputTail<1500>());

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Line Plot of Series in Rows or Columns", "行或列中的序列的线条图",
                                17011, kControls, 1500 + 2000);

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkSymbol", "1"}};

const TavoxStat::DialogRegistration<frmChartLineTwoWay> registerFrmChartLineTwoWay("frmChartLineTwoWay");

}  // namespace frmChartLineTwoWay_cpp

frmChartLineTwoWay::frmChartLineTwoWay() : RangeDialogForm("frmChartLineTwoWay", &frmChartLineTwoWay_cpp::kLayout) {
  using namespace frmChartLineTwoWay_cpp;
  WireRangeDialog({.defaults = kDefaults, .fillRanges = FillBarRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return DrawLinePlotTwoWay(data, out, Ticked("chkSymbol"));
                  });
}

}  // namespace Dorn_Chart
