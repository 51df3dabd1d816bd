#include "analyses/charts/frmChartProb.h"

#include <optional>
#include <string>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/prob_lists.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/formula/number_text.h"

namespace Dorn_Chart {

namespace frmChartProb_cpp {

using namespace Dorn_Func::layout;
using platform::forms::ControlSpec, platform::forms::Form, platform::forms::FormLayout, platform::forms::TextBox;

// The buttons, apart in tab order.
constexpr auto kButtonRow = Buttons({.help = 720, .example = 1600, .ok = 2480, .cancel = 3360}, 4800);

constexpr auto kControls = Dorn_Func::Join(
    std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195),
               kButtonRow[Dorn_Func::layout::kCancelButton]},
    Dorn_Func::layout::DataRange(
        "Data range", "数据范围",
        {.range = {{360, 360, 825, 195}, {1320, 360, 2880, 340}, {3880, 400}},
         .labelCheck = {360, 720, 3015, 345}}),
    Dorn_Func::layout::GroupBy(
        {{360, 1080, 840, 195}, {1200, 1080, 945, 330}, {2160, 1080, 780, 330}}),
    std::array{Label("Label103", "Option", "选项", 120, 1320, 495, 195),
               kButtonRow[Dorn_Func::layout::kOKButton],
               Label("Label92", "Method", "方法", 360, 1560, 1080, 195),
               Combo("cmbMethod", "LimitInList,", 1560, 1560, 2640, 360),
               Label("Label93", "Distribution", "分布", 360, 2040, 1080, 195),
               Combo("cmbDist", "LimitInList,", 1560, 2040, 2640, 360),
               Label("Label94", "Threshold", "阈值", 360, 2520, 1080, 195),
               Box("txtThreshold", "Required,", 1560, 2520, 2640, 340),
               Label("Label105", "k of Gamma", "伽玛分布k值", 360, 3000, 1080, 195),
               Box("txtK", "Required,", 1560, 3000, 2640, 340),
               Label("Label87", "Output options", "输出选项", 120, 3360, 1095, 195),
               kButtonRow[Dorn_Func::layout::kExampleButton]},
    OutputBoxes({.newSheet = {360, 3600, 1935, 345},
                 .target = {{360, 3960, 960, 195}, {1320, 3960, 2881, 340}, {3881, 4000}},
                 .includeFormula = {360, 4320, 1515, 345}}),
    std::array{kButtonRow[Dorn_Func::layout::kHelpButton], Line("Line4", 120, 240, 4320),
               Line("Line3", 120, 1440, 4320), Line("Line2", 120, 3480, 4320),
               Line("Line1", 120, 4680, 4320)});

constexpr FormLayout kLayout =
    chart_layout::kFrame.Layout("Probability Chart", "概率图", 17006, kControls, 5280);

constexpr Dorn_Func::ComboList kCombos[] = {
    {"cmbMethod", kMethodsEn, {kMethodsZh[0], kMethodsEn[0]}, {kMethodsZh[0], kMethodsEn[0]}, kMethodsZh},
    {"cmbDist", kDistributionsEn, {kDistributionsZh[0], kDistributionsEn[0]}, {kDistributionsZh[0], kDistributionsEn[0]},
     kDistributionsZh},
};

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"txtThreshold", "1"}, {"chkLabel", "1"}, {"opbGrpByColumn", "1"}, {"txtK", "1"}};

// The number a box holds, digit-group separators allowed ("1,000" is 1000); none for a text
// that is no number.
std::optional<double> NumberOf(std::string_view text) { return platform::formula::parseNumberText(text); }
double ValueOf(std::string_view text) { return NumberOf(text).value_or(Dorn_Func::NumericReading(text)); }
// The gamma shape must be above 0: GammaInv has no quantiles otherwise.
bool Positive(std::string_view text) { return ValueOf(text) > 0; }
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtK", Positive, {"数值必须大于0！", "The value must be greater than 0!"}, "1"},
};

const TavoxStat::DialogRegistration<frmChartProb> registerFrmChartProb("frmChartProb");

}  // namespace frmChartProb_cpp

frmChartProb::frmChartProb() : RangeDialogForm("frmChartProb", &frmChartProb_cpp::kLayout) {
  using namespace frmChartProb_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .okChecks = kOkChecks,
                   .combos = kCombos,
                   .activate = [this] { get<TextBox>("txtThreshold").setEnabled(false); }},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return ChartProb(data, {.output = out,
                                            .Method = BoxText("cmbMethod"),
                                            .Distribution = BoxText("cmbDist"),
                                            .Threshold = ValueOf(BoxText("txtThreshold")),
                                            .K = ValueOf(BoxText("txtK"))});
                  });
  onClick("cmbDist", [this] { cmbDist_Click(); });
  // Both boxes keep a number; k one above 0.
  for (const char* box : {"txtThreshold", "txtK"})
    onValidate(box, [this, box](bool& cancel) {
      const std::optional<double> v = NumberOf(BoxText(box));
      if (!v) {
        Dorn_Func::RefuseBox(*this, box, "必须输入数字！", "You must input number!");
      } else if (std::string_view(box) == "txtK" && *v <= 0) {
        Dorn_Func::RefuseBox(*this, box, "数值必须大于0！", "The value must be greater than 0!");
      } else {
        return;
      }
      Dorn_Func::SetBoxText(*this, box, "1");
      cancel = true;
    });
}

// The threshold serves the distributions with a location parameter, k the two gamma ones.
void frmChartProb::cmbDist_Click() {
  using namespace frmChartProb_cpp;
  const std::string s = BoxText("cmbDist");
  get<TextBox>("txtThreshold").setEnabled(s.find("parameter") != std::string::npos || s.find("参数") != std::string::npos);
  get<TextBox>("txtK").setEnabled(s.starts_with("04") || s.starts_with("05"));
}

}  // namespace Dorn_Chart
