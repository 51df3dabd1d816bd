#include "analyses/quality/frmQToolPareto.h"

#include "analyses/quality/Dorn_QToolsPareto.h"
#include "analyses/quality/quality_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "core/dialog_selection.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_QTools {

namespace frmQToolPareto_cpp {

using namespace layout;

constexpr int kOutputTop = 3000;
constexpr int kChartsTop = kOutputTop + 1560;
constexpr int kButtonsTop = kChartsTop + 900;

constexpr auto kControls = Dorn_Func::Join(
    Heading("Label86", "Line1", "Data", "数据", 120),
    RangeLine("lblDefectRange", "Defect range", "缺陷数据范围", "txtDefectRange", "cmdDefectRange",
              480),
    RangeLine("lblFreqRange", "Frequency range", "频数数据范围", "txtFreqRange", "cmdFreqRange",
              900),
    std::array{LabelCheck({360, 1320, 4200, 345}),
               Label("Label101", "Combine as Others after this percent",
                     "超过此百分比合并为“其它”项", 360, 1800, 3600, 195),
               Box("txtPercent", "Required,", 4200, 1760, 1200, 315),
               Label("Label102", "%", "%", 5460, 1800, 240, 195),
               Label("Label103", "Main Problem line", "主要问题线", 360, 2220, 3600, 195),
               Box("txtMainProb", "Required,", 4200, 2180, 1200, 315),
               Label("Label104", "%", "%", 5460, 2220, 240, 195)},
    Output(kOutputTop), Heading("Label88", "Line4", "Chart output", "图形输出", kChartsTop),
    std::array{Check("chkPareto", "Pareto diagram", "柏拉图", 360, kChartsTop + 360, 1800, 345),
               Check("chkPie", "Pie chart", "饼图", 2280, kChartsTop + 360, 1800, 345),
               Check("chkBar", "Bar chart", "条形图", 4200, kChartsTop + 360, 1800, 345)},
    ButtonRow(kButtonsTop));

constexpr platform::forms::FormLayout kLayout{.caption = "Pareto Diagram",
                                              .tag = "柏拉图",
                                              .width = kWidth,
                                              .height = DialogHeight(kButtonsTop),
                                              .helpContextID = 15004,
                                              .controls = kControls};

// "Include formula" opens ticked, as every dialog's activation table has it.
constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtPercent", "95"}, {"txtMainProb", "80"}, {"chkPareto", "1"}, {"chkLabel", "1"}, {"chkIncludeFormula", "1"},
};

bool OutsidePercentRange(double v) { return v < 70 || v > 100; }

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtPercent", false, OutsidePercentRange, {"70<其数值<100！", "70 < Its value < 100!"}, "95"},
    {"txtMainProb", false, OutsidePercentRange, {"70<其数值<100！", "70 < Its value < 100!"}, "80"},
};

constexpr Dorn_Func::DataBox kRangeBoxes[] = {kDefectBox, kFrequencyBox};

// The defects are the selection's first column. Their counts are its second column, or right
// of a one-column selection the column beside it where that holds them; else the box is empty.
void FillFromSelection(platform::forms::Form& form) {
  static constexpr std::string_view kBoxes[] = {"txtDefectRange"};
  Dorn_Func::FillColumnBoxes(form, kBoxes);
  Dorn_Func::TryStep([&] {
    const Range selection = form.app()->selection();
    auto& box = form.get<platform::forms::TextBox>("txtFreqRange");
    const Range defects = selection.cells(1, 1).resize(static_cast<std::int32_t>(selection.rows().count()), 1);
    if (selection.columns().count() >= 2) box.setText(defects.offset(0, 1).address());
    else box.setText(CountsBeside(defects) ? defects.offset(0, 1).address() : std::string());
  });
}

const TavoxStat::DialogRegistration<frmQToolPareto> registerFrmQToolPareto("frmQToolPareto");

}  // namespace frmQToolPareto_cpp

frmQToolPareto::frmQToolPareto() : RangeDialogForm("frmQToolPareto", &frmQToolPareto_cpp::kLayout) {
  using namespace frmQToolPareto_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .leaveChecks = kLeaveChecks,
                   .dataBox = "",
                   .dataBoxes = kRangeBoxes,
                   .fillRanges = FillFromSelection},
                  [this](const Range& defects, const Dorn_Func::OutputOptions& out) {
                    const Range freq = app()->range(BoxText("txtFreqRange"));
                    return WriteParetoReport(defects, freq,
                                             {.output = out,
                                              .ShowPareto = Ticked("chkPareto"),
                                              .ShowPie = Ticked("chkPie"),
                                              .ShowBar = Ticked("chkBar"),
                                              .OthersPercent = Dorn_Func::NumericReading(BoxText("txtPercent")),
                                              .MainProblemPercent = Dorn_Func::NumericReading(BoxText("txtMainProb"))});
                  });
}

}  // namespace Dorn_QTools
