#include "analyses/quality/frmQToolRunChart.h"

#include "analyses/quality/Dorn_QToolsRunChart.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "host/dialogs.h"

namespace Dorn_QTools {

namespace frmQToolRunChart_cpp {

using namespace Dorn_Func::layout;
using platform::forms::ControlSpec;

constexpr int kWidth = 6840;

constexpr auto kControls = Dorn_Func::Join(
    std::array{Label("Label86", "Data", "数据", 120, 120, 1500, 195), Line("Line1", 120, 360, kWidth - 240)},
    RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange",
             {{360, 520, 1800, 195}, {2280, 480, 4200, 340}, {6160, 510, 280, 280}}),
    std::array{Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 900, 4200, 345),
               Label("Label103", "Option", "选项", 120, 1380, 1500, 195), Line("Line2", 120, 1620, kWidth - 240),
               Label("Label105", "Run chart based on", "运行图基于", 360, 1780, 1800, 195),
               Combo("cmbBasedOn", "LimitInList,", 2280, 1740, 2000, 315),
               Label("Label97", "Significance Level", "显著性水平", 360, 2180, 1800, 195),
               Box("txtLevel", "IsDefa,", 2280, 2140, 2000, 315)},
    std::array{Label("Label87", "Output options", "输出选项", 120, 2620, 1500, 195),
               Line("Line3", 120, 2860, kWidth - 240)},
    OutputBoxes({.newSheet = {360, 2980, 2400, 345},
                 .target = {{360, 3440, 1800, 195}, {2280, 3400, 4200, 340}, {6160, 3430, 280, 280}},
                 .includeFormula = {360, 3820, 2400, 345}}),
    std::array{Line("Line4", 120, 4300, kWidth - 240)},
    Buttons({.help = 600, .example = 1980, .ok = 3900, .cancel = 5280, .width = 1100}, 4420));

constexpr platform::forms::FormLayout kLayout{.caption = "Run Chart",
                                              .tag = "运行图",
                                              .width = kWidth,
                                              .height = 5320,
                                              .helpContextID = 15002,
                                              .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"chkLabel", "1"}};

constexpr std::string_view kBasesEn[] = {"Median", "Average"};
constexpr std::string_view kBasesZh[] = {"中位数", "平均值"};
constexpr Dorn_Func::Bilingual kMedian{"中位数", "Median"};
constexpr Dorn_Func::ComboList kBasisBox[] = {{"cmbBasedOn", kBasesEn, kMedian, kMedian, kBasesZh}};

bool OutsideUnit(double v) { return v <= 0 || v >= 1; }

constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtLevel", false, OutsideUnit, {"0<其数值<1！", "0 < Its value < 1!"}, "0.05", Dorn_Func::Reading::LeadingNumber},
};

const TavoxStat::DialogRegistration<frmQToolRunChart> registerFrmQToolRunChart("frmQToolRunChart");

}  // namespace frmQToolRunChart_cpp

frmQToolRunChart::frmQToolRunChart() : RangeDialogForm("frmQToolRunChart", &frmQToolRunChart_cpp::kLayout) {
  using namespace frmQToolRunChart_cpp;
  WireRangeDialog({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .combos = kBasisBox},
                  [this](const platform::sheet::Range& data, const Dorn_Func::OutputOptions& out) {
                    return QToolRunChart(data, {.output = out,
                                                .BasedOn = BoxText("cmbBasedOn"),
                                                .Level = Dorn_Func::NumericReading(BoxText("txtLevel"))});
                  });
}

}  // namespace Dorn_QTools
