#include "analyses/hypothesis/two_sample/frmHypoEstiPairedT.h"

#include "analyses/hypothesis/shared/test_layout.h"
#include "analyses/hypothesis/two_sample/Dorn_HypoEstiTwo.h"
#include "analyses/hypothesis/two_sample/two_sample_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"

namespace Dorn_HypoEsti {

namespace {

using namespace two_sample;

constexpr TwoSampleDesign kDesign{.unknownEn = "Difference Statistics Unknown",
                                  .unknownZh = "差异统计量未知",
                                  .unknownWidth = 2775,
                                  .unknownTop = 2040,
                                  .outputTop = 4560,
                                  .buttonsTop = 6720};

// One row of the differences' statistics.
constexpr TypedRow kDifferences{"txtN", "lblN", "txtMean", "lblMean", "txtStDev", "lblStDev", 480, 960, 1800, 2340,
                                3180, 3960, 720};
constexpr std::array<ControlSpec, 1> kKnown{
    {Option("opbSmpKnown", "Difference Statistics Known", "差异统计量已知", 240, 1320, 2655, 345)}};
constexpr std::array<ControlSpec, 3> kCharts{
    {Check("chkHistgram", "Histogram of data", "数据直方图", 360, 5880, 1695, 345),
     Check("chkIndiPlot", "Individual data plot", "数据单值图", 2400, 5880, 1785, 345),
     Check("chkBoxWhisker", "Box-whisker plot of data", "数据箱线图", 360, 6240, 2190, 345)}};

// Top to bottom, in tab order.
constexpr auto kControls = Dorn_Func::Join(kHead, kKnown, Typed(kDifferences, 1680), Samples(kDesign),
                                           Output(kDesign.outputTop), kCharts, Closing(kDesign));

// The Chinese title begins with a blank, as the dialog's Tag has always held it.
constexpr FormLayout kLayout =
    test_layout::kFrame.Layout("Paired t Test", " 配对t检验", 6021, kControls, 7200);

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtU0", "0"},       {"txtLevel", "95"},      {"chkLabel", "1"},      {"chkHistgram", "1"},
    {"chkBoxWhisker", "1"}, {"chkIndiPlot", "1"},  {"opbSmpUnknown", "1"},
};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kPercentLevelCheck, kHypothesizedCheck, NumberBox("txtMean"), PositiveBox("txtN"), PositiveBox("txtStDev"),
};
constexpr std::string_view kTypedControls[] = {"txtN", "lblN", "txtMean", "lblMean", "txtStDev", "lblStDev"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "txtDataRange2", "lblDataRange2",
                                             "cmdDataRange1", "cmdDataRange2", "chkLabel",      "chkBoxWhisker",
                                             "chkIndiPlot",   "chkHistgram"};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleSizeOk("txtN"), MeanOk("txtMean"), StDevOk("txtStDev")};

const TavoxStat::DialogRegistration<frmHypoEstiPairedT> registerFrmHypoEstiPairedT("frmHypoEstiPairedT");

}  // namespace

frmHypoEstiPairedT::frmHypoEstiPairedT() : TestDialogForm("frmHypoEstiPairedT", &kLayout) {
  WireTestDialog(TwoSampleWiring({kDefaults, kLeaveChecks, kTypedControls, kRawControls, kTypedChecks}),
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   auto o = ReadTwoSampleEntries<PairedOptions>(*this, TestType(), known, out);
                   o.DiffN = BoxText("txtN");
                   o.DiffMean = BoxText("txtMean");
                   o.DiffStDev = BoxText("txtStDev");
                   o.ShowHistogram = Ticked("chkHistgram");
                   return RunPairedTTest(SampleOf(*this, known, "txtDataRange1", "A1"),
                                         SampleOf(*this, known, "txtDataRange2", "A2"), o);
                 });
}

}  // namespace Dorn_HypoEsti
