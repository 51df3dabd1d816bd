#include "analyses/hypothesis/variance/frmHypoEstiTwoVar.h"

#include "analyses/hypothesis/shared/test_layout.h"
#include "analyses/hypothesis/two_sample/two_sample_dialogs.h"
#include "analyses/hypothesis/variance/Dorn_HypoEstiVar.h"
#include "analyses/hypothesis/variance/variance_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"
#include "platform/forms/frame.h"

namespace Dorn_HypoEsti {

namespace frmHypoEstiTwoVar_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Box, Dorn_Func::layout::Check, Dorn_Func::layout::Label, Dorn_Func::layout::Line,
    Dorn_Func::layout::Option, Dorn_Func::layout::Picker, Dorn_Func::layout::OutputBoxes,
    Dorn_Func::layout::Buttons;

using namespace platform::forms;

// Top to bottom, in tab order.
constexpr auto kControls = Dorn_Func::Join(
    std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195),
               Label("Label97", "Confidence level", "置信水平", 360, 360, 1500, 195),
               Box("txtLevel", "IsDefa,", 1920, 360, 1920, 320),
               Label("Label90", "%", "％", 3960, 360, 180, 195),
               Label("Label98", "Input options", "输入选项", 120, 720, 1095, 195),
               Option("opbSmpKnown", "Sample Statistics Known", "样本统计量已知", 240, 960, 2130, 345),
               Label("lblSmp1", "Sample 1", "样本1", 480, 1320, 780, 180),
               Label("lblN1", "Sample Size", "样本容量", 600, 1560, 1005, 180),
               Box("txtN1", "", 1620, 1560, 840, 320),
               Label("lblStDev1", "Variance", "样本方差", 2580, 1560, 900, 180),
               Box("txtVar1", "", 3600, 1560, 840, 320),
               Label("lblSmp2", "Sample 2", "样本2", 480, 1920, 780, 180),
               Label("lblN2", "Sample Size", "样本容量", 600, 2160, 1005, 180),
               Box("txtN2", "", 1620, 2160, 840, 320),
               Label("lblStDev2", "Variance", "样本方差", 2580, 2160, 900, 180),
               Box("txtVar2", "", 3600, 2160, 840, 320),
               Option("opbSmpUnknown", "Sample Statistics Unknown", "样本统计量未知", 240, 2520, 2310, 345),
               Label("lblDataRange1", "Sample 1", "样本1", 600, 2880, 705, 195),
               Box("txtDataRange1", "IsRange,", 1320, 2880, 3240, 340),
               Picker("cmdDataRange1", 4240, 2920, 280, 280),
               Label("lblDataRange2", "Sample 2", "样本2", 600, 3270, 705, 195),
               Box("txtDataRange2", "IsRange,", 1320, 3270, 3240, 340),
               Picker("cmdDataRange2", 4240, 3310, 280, 280),
               Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 1320, 3660, 3015, 345),
               Label("Label87", "Output options", "输出选项", 120, 4140, 1095, 195)},
    OutputBoxes({.newSheet = {360, 4380, 1935, 345},
                 .target = {{360, 4740, 960, 195}, {1320, 4740, 3240, 340}, {4240, 4780}},
                 .includeFormula = {360, 5100, 1515, 345}}),
    std::array{Check("chkCIChart", "Confidence interval chart", "置信区间图", 360, 5460, 2190, 345),
               Check("chkBoxWhisker", "Box-whisker plot of data", "数据箱线图", 2520, 5460, 2190, 345)},
    Buttons(test_layout::kButtons, 6000),
    std::array{Line("Line4", 120, 240, 4680),
               Line("Line3", 120, 840, 4680),
               Line("Line2", 120, 4260, 4680),
               Line("Line1", 120, 5880, 4680)});

constexpr FormLayout kLayout{.caption = "Two Variances Test",
                             .tag = "双方差检验",
                             .width = platform::forms::outerWidth(4815),
                             .height = platform::forms::outerHeight(6480),
                             .helpContextID = 6029,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtLevel", "95"}, {"opbSmpUnknown", "1"}, {"chkCIChart", "1"}, {"chkBoxWhisker", "1"}, {"chkLabel", "1"}};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kTwoLevelCheck,         PositiveNumberBox("txtN1"), PositiveNumberBox("txtN2"),
    PositiveNumberBox("txtVar1"), PositiveNumberBox("txtVar2"),
};
constexpr Dorn_Func::OkCheck VarianceOk(std::string_view box) {
  return {box, IsPositiveNumber, {"样本方差必须是大于0的数字！", "The sample variance must be a number greater than 0!"}};
}
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleSizeOk("txtN1"), VarianceOk("txtVar1"), SampleSizeOk("txtN2"),
                                               VarianceOk("txtVar2")};
constexpr std::string_view kTypedControls[] = {"lblSmp1", "lblN1", "txtN1", "lblStDev1", "txtVar1",
                                               "lblSmp2", "lblN2", "txtN2", "lblStDev2", "txtVar2"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "cmdDataRange1", "txtDataRange2",
                                             "lblDataRange2", "cmdDataRange2", "chkLabel",      "chkBoxWhisker"};

const TavoxStat::DialogRegistration<frmHypoEstiTwoVar> registerFrmHypoEstiTwoVar("frmHypoEstiTwoVar");

}  // namespace frmHypoEstiTwoVar_cpp

frmHypoEstiTwoVar::frmHypoEstiTwoVar() : TestDialogForm("frmHypoEstiTwoVar", &frmHypoEstiTwoVar_cpp::kLayout) {
  using namespace frmHypoEstiTwoVar_cpp;
  WireTestDialog({.defaults = kDefaults,
                  .leaveChecks = kLeaveChecks,
                  .dataBoxes = kTwoDataBoxes,
                  .typedChecks = kTypedChecks,
                  .typedControls = kTypedControls,
                  .rawControls = kRawControls,
                  .fillRanges = FillTwoSamplesFromSelection},
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   TwoVarOptions o;
                   o.output = out;
                   o.StatsKnown = known;
                   o.Size1 = BoxText("txtN1");
                   o.Variance1 = BoxText("txtVar1");
                   o.Size2 = BoxText("txtN2");
                   o.Variance2 = BoxText("txtVar2");
                   o.ConfidenceLevel = Dorn_Func::NumericReading(BoxText("txtLevel"));
                   o.CIChart = Ticked("chkCIChart");
                   o.BoxWhiskerPlot = Ticked("chkBoxWhisker");
                   return TwoVarTest(SampleOf(*this, known, "txtDataRange1", "A1"),
                                     SampleOf(*this, known, "txtDataRange2", "B1"), o);
                 });
}

}  // namespace Dorn_HypoEsti
