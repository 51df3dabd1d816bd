#include "analyses/charts/frmChartLine1.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartLine1_cpp {

using namespace line_layout;

constexpr auto kControls = Dorn_Func::Join(
    bar_layout::kInputHead, Row("lblGrpRange", "Group Range", "分组数据范围", "txtGrpRange", "cmdGrpRange", 360),
    Row("lblLblRange", "Label Range", "标签数据范围", "txtLblRange", "cmdLblRange", 720),
    Row("lblDataRange", "Data Range", "数据范围", "txtDataRange", "cmdDataRange", 1080), StatisticPart<1440>(),
    OutputTail<2660>());

constexpr platform::forms::FormLayout kLayout = chart_layout::kFrame.Layout(
    "Line Plot of One Y", "一个Y的线条图", 17009, kControls, 2660 + 2000);

constexpr Dorn_Func::DataBox kBoxes[] = {kGroupBox, kLabelBox};
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkSymbol", "1"}};

bool OneColumn(platform::forms::Form& form, std::string_view text, std::string_view) {
  return form.app()->range(text).columns().count() == 1;
}
const Dorn_Func::OkCheck kOkChecks[] = {
    {.box = "txtDataRange", .message = {"数据范围只能包含1列！", "Data range must only one column!"}, .acceptsIn = OneColumn},
    kStatisticOk,
};

const TavoxStat::DialogRegistration<frmChartLine1> registerFrmChartLine1("frmChartLine1");

}  // namespace frmChartLine1_cpp

frmChartLine1::frmChartLine1() : RangeDialogForm("frmChartLine1", &frmChartLine1_cpp::kLayout) {
  using namespace frmChartLine1_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .okChecks = kOkChecks,
                   .combos = {&kStatisticCombo, 1},
                   .dataBoxes = kBoxes,
                   .fillRanges = FillOneYRanges},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    auto& app = *this->app();
                    return WriteLinePlotOneY(data, app.range(BoxText("txtGrpRange")), app.range(BoxText("txtLblRange")),
                                             {out, BoxText("cmbStat"), Ticked("chkSymbol")});
                  });
}

}  // namespace Dorn_Chart
