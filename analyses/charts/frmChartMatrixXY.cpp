#include "analyses/charts/frmChartMatrixXY.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/scatter_charts.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartMatrixXY_cpp {

using namespace Dorn_Func::layout;
using platform::forms::Form, platform::forms::TextBox;

constexpr auto kControls = Dorn_Func::Join(
    DataHeading("Line1", {{120, 120, 480, 195}, 120, 120, 4320}), plot_layout::XYRows<360>(),
    grouped_layout::GroupRangeRows(1080),
    Heading("Label103", "Line4", "Option", "选项", {{120, 1860, 495, 195}, 120, 120, 4320}),
    plot_layout::TrendRows<2100>(), grouped_layout::OutputTail<3360>());

constexpr platform::forms::FormLayout kLayout = chart_layout::kFrame.Layout(
    "Matrix Plots of Each Y Versus Each X", "每个Y与每个X的矩阵图", 17004, kControls, 3360 + 2000);

constexpr Dorn_Func::DataBox kDataBoxes[] = {
    {"txtXRange", {"X数据范围选择错误！", "X Data range is error!"}},
    {"txtYRange", {"Y数据范围选择错误！", "Y Data range is error!"}},
};

// Of the n selected columns the X box takes the first (n - 1) / 2 (rounded down), the Y box
// the rest but the last, the group box the last; the target leaves one empty column.
void FillXYRanges(Form& form) {
  using Dorn_Func::TryStep;
  auto selection = [&] { return form.app()->selection(); };
  TryStep([&] {
    const Range s = selection();
    const std::int32_t h = (s.columns().count() - 1) / 2;
    if (h < 1) return;
    form.get<TextBox>("txtXRange").setText(s.resize(s.rows().count(), h).address());
  });
  TryStep([&] {
    const Range s = selection();
    const std::int32_t n = s.columns().count(), h = (n - 1) / 2;
    if (n - 1 - h < 1) return;
    form.get<TextBox>("txtYRange").setText(s.offset(0, h).resize(s.rows().count(), n - 1 - h).address());
  });
  TryStep([&] {
    const Range s = selection();
    form.get<TextBox>("txtGrpRange").setText(s.offset(0, s.columns().count() - 1).resize(s.rows().count(), 1).address());
  });
  TryStep([&] {
    const Range s = selection();
    form.get<TextBox>("txtTargetRange").setText(s.cells(1, 1).offset(0, s.columns().count() + 1).address());
  });
}

const TavoxStat::DialogRegistration<frmChartMatrixXY> registerFrmChartMatrixXY("frmChartMatrixXY");

}  // namespace frmChartMatrixXY_cpp

frmChartMatrixXY::frmChartMatrixXY() : PlotDialogForm("frmChartMatrixXY", &frmChartMatrixXY_cpp::kLayout) {
  using namespace frmChartMatrixXY_cpp;
  WireGroupedDialog({.defaults = kMatrixDefaults,
                     .okChecks = kOrderPeriodChecks,
                     .combos = kTrendCombos,
                     .activate = [this] { ShowOrderPeriod(*this); },
                     .dataBox = {},
                     .dataBoxes = kDataBoxes,
                     .fillRanges = FillXYRanges},
                    [this](const Range& x, const GroupedOptions& g) {
                      const Range y = app()->range(BoxText("txtYRange"));
                      return ChartMatrixXY(y, x, MatrixEntries(g));
                    });
  WireTrendOptions();
}

}  // namespace Dorn_Chart
