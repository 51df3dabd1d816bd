#include <string>

#include "analyses/distributions/Dorn_DistProb.h"
#include "analyses/distributions/frmDistProb.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_DistProb {

// A member of the plots' design: its caption, help topic and engine.
struct PlotDialog {
  std::string_view name;
  const platform::forms::FormLayout* layout;
  bool (*engine)(const Range& data, const Dorn_Func::OutputOptions& o);
};

namespace frmDistProbPlot_cpp {

using namespace platform::forms;
using Dorn_Func::layout::DataHeading, Dorn_Func::layout::OutputHeading;
using Dorn_Func::layout::Label, Dorn_Func::layout::Line;

constexpr auto kControls = Dorn_Func::Join(
    DataHeading("Line3", {{120, 120, 480, 195}, 120, 120, 4200}),
    Dorn_Func::layout::DataRange(
        "Data range", "数据范围",
        {.range = {{360, 400, 825, 195}, {1320, 360, 2760, 340}, {3760, 400}},
         .labelCheck = {360, 720, 3015, 345}}),
    Dorn_Func::layout::GroupBy(
        {{360, 1080, 840, 195}, {1200, 1080, 945, 330}, {2160, 1080, 780, 330}}),
    OutputHeading("Line2", {{120, 1440, 1095, 195}, 120, 120, 4200}),
    Dorn_Func::layout::OutputBoxes(
        {.newSheet = {360, 1680, 1935, 345},
         .target = {{360, 2200, 960, 195}, {1320, 2160, 2760, 340}, {3760, 2200}},
         .includeFormula = {360, 2520, 1515, 345}}),
    std::array{Line("Line1", 120, 2880, 4200)},
    Dorn_Func::layout::Buttons({.help = 600, .example = 1480, .ok = 2360, .cancel = 3240}, 3000));

constexpr int kWidth = 4440;
constexpr int kHeight = 3900;
constexpr FormLayout kNormChartLayout{"Normal Distribution Probability Chart", "正态分布概率图", kWidth, kHeight, 2005,
                                      kControls};
constexpr FormLayout kPPLayout{"Normal Distribution P-P Plot", "正态P-P图", kWidth, kHeight, 2006, kControls};
constexpr FormLayout kQQLayout{"Normal Distribution Quantile-Quantile Plot", "正态分布分位数-分位数图", kWidth, kHeight,
                               2007, kControls};

constexpr PlotDialog kNormChart{"frmDistProbNormChart", &kNormChartLayout, WriteNormProbPlot};
constexpr PlotDialog kQQChart{"frmDistProbNormQQChart", &kQQLayout, WriteNormQQPlot};
constexpr PlotDialog kPPChart{"frmDistProbNormPPChart", &kPPLayout, WriteNormPPPlot};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}, {"opbGrpByColumn", "1"}};

const TavoxStat::DialogRegistration<frmDistProbNormChart> registerNormChart("frmDistProbNormChart");
const TavoxStat::DialogRegistration<frmDistProbNormQQChart> registerQQChart("frmDistProbNormQQChart");
const TavoxStat::DialogRegistration<frmDistProbNormPPChart> registerPPChart("frmDistProbNormPPChart");

}  // namespace frmDistProbPlot_cpp

frmDistProbPlot::frmDistProbPlot(const PlotDialog& dialog) : RangeDialogForm(std::string(dialog.name), dialog.layout) {
  using namespace frmDistProbPlot_cpp;
  WireRangeDialog({kDefaults}, [engine = dialog.engine](const Range& data, const Dorn_Func::OutputOptions& out) {
    return engine(data, out);
  });
}

frmDistProbNormChart::frmDistProbNormChart() : frmDistProbPlot(frmDistProbPlot_cpp::kNormChart) {}
frmDistProbNormQQChart::frmDistProbNormQQChart() : frmDistProbPlot(frmDistProbPlot_cpp::kQQChart) {}
frmDistProbNormPPChart::frmDistProbNormPPChart() : frmDistProbPlot(frmDistProbPlot_cpp::kPPChart) {}

}  // namespace Dorn_DistProb
