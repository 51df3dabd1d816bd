#include "analyses/charts/frmChartMatrix.h"

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/scatter_charts.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_Chart {

namespace frmChartMatrix_cpp {

using namespace Dorn_Func::layout;

constexpr auto kControls = Dorn_Func::Join(
    grouped_layout::kDataPart,
    std::array{Label("Label103", "Option", "选项", 120, 1500, 495, 195), Line("Line4", 120, 1620, 4320)},
    plot_layout::TrendRows<1740>(),
    grouped_layout::OutputTail<3000>());

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Matrix of Plots", "图的矩阵", 17003, kControls, 3000 + 2000);

const TavoxStat::DialogRegistration<frmChartMatrix> registerFrmChartMatrix("frmChartMatrix");

}  // namespace frmChartMatrix_cpp

frmChartMatrix::frmChartMatrix() : PlotDialogForm("frmChartMatrix", &frmChartMatrix_cpp::kLayout) {
  using namespace frmChartMatrix_cpp;
  WireGroupedDialog({.defaults = kMatrixDefaults, .okChecks = kOrderPeriodChecks, .combos = kTrendCombos,
                     .activate = [this] { ShowOrderPeriod(*this); }},
                    [this](const Range& data, const GroupedOptions& g) { return ChartMatrix(data, MatrixEntries(g)); });
  WireTrendOptions();
}

}  // namespace Dorn_Chart
