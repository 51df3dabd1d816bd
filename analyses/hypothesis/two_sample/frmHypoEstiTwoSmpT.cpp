#include "analyses/hypothesis/two_sample/frmHypoEstiTwoSmpT.h"

#include "analyses/hypothesis/shared/test_layout.h"
#include "analyses/hypothesis/two_sample/Dorn_HypoEstiTwo.h"
#include "analyses/hypothesis/two_sample/two_sample_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"

namespace Dorn_HypoEsti {

namespace {

using namespace two_sample;

constexpr TwoSampleDesign kDesign{.unknownEn = "Sample Statistics Unknown",
                                  .unknownZh = "样本统计量未知",
                                  .unknownWidth = 2310,
                                  .unknownTop = 2400,
                                  .outputTop = 5400,
                                  .buttonsTop = 7260};

// A row of statistics per sample, each behind its sample's label.
constexpr TypedRow kSample1{"txtN1", "lblN1", "txtMean1", "lblMean1", "txtStDev1", "lblStDev1", 1080, 1500, 2160, 2640,
                            3300, 4080, 600};
constexpr TypedRow kSample2{"txtN2", "lblN2", "txtMean2", "lblMean2", "txtStDev2", "lblStDev2", 1080, 1500, 2160, 2640,
                            3300, 4080, 600};
constexpr std::array<ControlSpec, 2> kKnown{
    {Option("opbSmpKnown", "Sample Statistics Known", "样本统计量已知", 240, 1320, 2130, 345),
     Label("lblSmp1", "Sample 1", "样本1", 360, 1680, 660, 180)}};
constexpr std::array<ControlSpec, 1> kSecond{{Label("lblSmp2", "Sample 2", "样本2", 360, 2040, 660, 180)}};
constexpr std::array<ControlSpec, 1> kEqualVar{
    {Check("chkEqualVar", "Assume Equal Variances", "假定等方差", 1560, 4920, 2655, 345)}};
constexpr std::array<ControlSpec, 2> kCharts{
    {Check("chkIndiPlot", "Individual data plot", "数据单值图", 360, 6720, 1785, 345),
     Check("chkBoxWhisker", "Box-whisker plot of data", "数据箱线图", 2400, 6720, 2190, 345)}};

// Top to bottom, in tab order.
constexpr auto kControls =
    Dorn_Func::Join(kHead, kKnown, Typed(kSample1, 1680), kSecond, Typed(kSample2, 2040), Samples(kDesign), kEqualVar,
                    Output(kDesign.outputTop), kCharts, Closing(kDesign));

constexpr FormLayout kLayout =
    test_layout::kFrame.Layout("Two Samples t Test", "双样本t检验", 6027, kControls, 7740);

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtU0", "0"},         {"txtLevel", "95"},    {"chkLabel", "1"},      {"chkBoxWhisker", "1"},
    {"chkIndiPlot", "1"},   {"chkEqualVar", "0"},  {"opbSmpUnknown", "1"},
};
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    kPercentLevelCheck,   kHypothesizedCheck,   NumberBox("txtMean1"),    NumberBox("txtMean2"),
    PositiveBox("txtN1"), PositiveBox("txtN2"), PositiveBox("txtStDev1"), PositiveBox("txtStDev2"),
};
constexpr std::string_view kTypedControls[] = {"lblSmp1", "lblSmp2",  "txtN1",    "lblN1",     "txtMean1",
                                               "lblMean1", "lblStDev1", "txtStDev1", "txtN2",     "lblN2",
                                               "txtMean2", "lblMean2", "lblStDev2", "txtStDev2"};
constexpr std::string_view kRawControls[] = {"txtDataRange1", "lblDataRange1", "txtDataRange2",
                                             "lblDataRange2", "cmdDataRange1", "cmdDataRange2",
                                             "chkLabel",      "chkBoxWhisker", "chkIndiPlot"};
constexpr Dorn_Func::OkCheck kTypedChecks[] = {SampleSizeOk("txtN1"), MeanOk("txtMean1"), StDevOk("txtStDev1"),
                                               SampleSizeOk("txtN2"), MeanOk("txtMean2"), StDevOk("txtStDev2")};

const TavoxStat::DialogRegistration<frmHypoEstiTwoSmpT> registerFrmHypoEstiTwoSmpT("frmHypoEstiTwoSmpT");

}  // namespace

frmHypoEstiTwoSmpT::frmHypoEstiTwoSmpT() : TestDialogForm("frmHypoEstiTwoSmpT", &kLayout) {
  WireTestDialog(TwoSampleWiring({kDefaults, kLeaveChecks, kTypedControls, kRawControls, kTypedChecks}),
                 [this](bool known, const Dorn_Func::OutputOptions& out) {
                   auto o = ReadTwoSampleEntries<TwoSampleOptions>(*this, TestType(), known, out);
                   o.N1 = BoxText("txtN1");
                   o.Mean1 = BoxText("txtMean1");
                   o.StDev1 = BoxText("txtStDev1");
                   o.N2 = BoxText("txtN2");
                   o.Mean2 = BoxText("txtMean2");
                   o.StDev2 = BoxText("txtStDev2");
                   o.EqualVar = Ticked("chkEqualVar");
                   return RunTwoSampleTTest(SampleOf(*this, known, "txtDataRange1", "A1"),
                                            SampleOf(*this, known, "txtDataRange2", "A2"), o);
                 });
}

}  // namespace Dorn_HypoEsti
