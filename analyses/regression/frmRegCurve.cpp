#include "analyses/regression/frmRegCurve.h"

#include <string_view>
#include <vector>

#include "analyses/regression/curve_families.h"
#include "analyses/regression/reg_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"

namespace Dorn_Regression {

namespace frmRegCurve_cpp {

namespace L = reg_layout;
using namespace Dorn_Func;
using namespace platform::forms;

// The linear dialog's controls one row lower, under the list of curve families; its pickers
// stand a twip higher.
constexpr auto kControls = Dorn_Func::Join(
    std::array{L::Label("Label101", "Curve type", "曲线回归类型", 120, 120, 825, 195),
               L::Label("lblRegType", "Curve Type", "曲线回归类型", 480, 360, 855, 195),
               L::Combo("cmbCurveType", "", 1440, 360, 2360, 315)},
    L::DataHeading(720), L::YRow(960, 39), L::XRow(1320, 39), L::Grouping(1680), L::Level(L::kCoefficientLevel, 2520),
    L::OutputHeading(2880), L::Output(2880, 39),
    L::Level({"Label99", "Confidence Level for interval Estimates", "区间估计置信水平", "txtCILevel1", "IsDefa,", "Label100",
              2820, 3240, 1280, 4560},
             4200),
    L::ButtonRow(4800),
    std::array{L::Line("Line4", 120, 240, 4680), L::Line("Line3", 120, 840, 4680), L::Line("Line2", 120, 3000, 4680),
               L::Line("Line1", 120, 4679, 4680)});

constexpr FormLayout kLayout = reg_layout::kFrame.Layout("Unitary Curve Regression Analysis",
                                                         "一元曲线回归分析", 8002, kControls, 5295);

const TavoxStat::DialogRegistration<frmRegCurve> registerFrmRegCurve("frmRegCurve");

// The list of curve families in the UI language, the first chosen; a text that is no family's
// name (letter case counts) goes back to the first.
std::vector<std::string_view> FamilyNames(std::string_view Bilingual::*language) {
  std::vector<std::string_view> names;
  for (const CurveFamily& f : CurveFamilies()) names.push_back(f.name.*language);
  return names;
}

const ComboList& CurveList() {
  static const std::vector<std::string_view> en = FamilyNames(&Bilingual::en), zh = FamilyNames(&Bilingual::zh);
  static const ComboList list{"cmbCurveType", en, CurveFamilies().front().name, CurveFamilies().front().name, zh};
  return list;
}

std::string FirstFamily(std::int32_t lang) { return std::string(CurveList().text.in(lang)); }

}  // namespace frmRegCurve_cpp

frmRegCurve::frmRegCurve() : RegDialogForm("frmRegCurve", &frmRegCurve_cpp::kLayout) {
  using namespace frmRegCurve_cpp;
  auto fillList = [this] { FillComboList(*this, CurveList()); };
  onValidate("cmbCurveType", [this](bool& cancel) { ValidateComboList(*this, CurveList(), cancel); });
  // At OK a family name of either language is taken; any other text (one recalled from the
  // saved entries that names no family) is refused rather than run without a model.
  auto curveType = [this] {
    ComboBox& list = get<ComboBox>("cmbCurveType");
    curveType_ = CurveTypeOf(list.text());
    if (curveType_ != 0) return true;
    RefuseBox(*this, "cmbCurveType", "只能从列表项中选择！", "Please select from list items!");
    list.setText(FirstFamily(language()));
    return false;
  };
  WireRegDialog({.xColumns = XColumns::One, .activate = fillList, .okCheck = curveType},
                [this](const Range& y, const Range& x, const RegOptions& o) { return RegCurve(curveType_, y, x, o); });
}

}  // namespace Dorn_Regression
