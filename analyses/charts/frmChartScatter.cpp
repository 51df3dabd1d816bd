/*
 * Builds the scatter chart dialog from a compile-time control table and turns its boxes into one
 * ChartScatter call. The constructor hands defaults, messages and activation steps to
 * WireRangeDialog, then hooks the clicks and validation of single controls. At OK the callback
 * reads the group range first, then refuses a ticked reference line without a value, and only then
 * reads Y and draws. Code and tables find the controls by name, so a renamed control must change
 * in the layout and in each lookup.
 */
#include "analyses/charts/frmChartScatter.h"

#include <optional>
#include <string>

#include "analyses/charts/chart_dialog_layout.h"
#include "analyses/charts/grouped_dialog.h"
#include "analyses/charts/scatter_charts.h"
#include "analyses/charts/scatter_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "core/dialog_selection.h"
#include "platform/forms/controls.h"
#include "platform/formula/number_text.h"
#include "platform/sheet/application.h"

namespace Dorn_Chart {

namespace frmChartScatter_cpp {

using namespace Dorn_Func::layout;
using platform::forms::CheckBox, platform::forms::Form;

// Positions are left, top, width and height, with the tops written by hand, so moving one block
// means moving those below it. GroupRangeRows(1080), for example, puts its last check at 1080 +
// 360 = 1440 with height 345, ending at 1785, just above the Option heading at 1860.
constexpr auto kControls = Dorn_Func::Join(
    DataHeading("Line4", {{120, 120, 480, 195}, 120, 120, 4320}), plot_layout::XYRows<360>(),
    grouped_layout::GroupRangeRows(1080),
    Heading("Label103", "Line3", "Option", "选项", {{120, 1860, 495, 195}, 120, 120, 4320}),
    std::array{Check("chkXRef", "X Reference", "X参考线", 360, 2100, 1080, 345),
               Box("txtXRef", "Required,", 1440, 2100, 720, 340),
               Check("chkYRef", "Y Reference", "Y参考线", 2280, 2100, 1080, 345),
               Box("txtYRef", "Required,", 3360, 2100, 840, 340)},
    plot_layout::TrendRows<2480>(),
    std::array{Check("chkConLine", "Display Connection Line", "显示连接线", 2280, 3260, 1900, 345)},
    OutputHeading("Line2", {{120, 3720, 1095, 195}, 120, 120, 4320}),
    chart_layout::ChartOutputBoxes(3720), std::array{Line("Line1", 120, 5100, 4320)},
    Buttons({.help = 600, .example = 1480, .ok = 2480, .cancel = 3360}, 5220));

constexpr platform::forms::FormLayout kLayout =
    chart_layout::kFrame.Layout("Scatter Chart", "散点图", 17002, kControls, 5220 + 700);

constexpr Dorn_Func::DialogDefault kDefaults[] = {
    {"chkXRef", "0"},  {"chkYRef", "0"},     {"chkRegLine", "0"}, {"chkConLine", "0"},
    {"chkGrpRange", "1"}, {"txtPeriod", "2"}, {"chkLabel", "1"},
};
constexpr Dorn_Func::DataBox kDataBoxes[] = {
    {"txtXRange", {"X数据范围选择错误！", "X data range is error!"}},
    {"txtYRange", {"Y数据范围选择错误！", "Y data range is error!"}},
};

// X the selection's first column, Y its second, the groups its third to last, the target
// the cell of its first row that leaves one empty column right of it.
void FillScatterRanges(Form& form) {
  using enum Dorn_Func::SelectionPart;
  static constexpr Dorn_Func::SelectionBox kBoxes[] = {{"txtXRange", FirstColumn},
                                                       {"txtYRange", SecondColumn},
                                                       {"txtGrpRange", ColumnsAfterSecond},
                                                       {"txtTargetRange", TargetCell}};
  Dorn_Func::FillBoxesFromSelection(form, kBoxes);
}

void EnableReferenceBoxes(Form& form) {
  // Both names are built from one letter, so "X" pairs chkXRef with txtXRef; a control named
  // otherwise would not be found here.
  for (const char* which : {"X", "Y"})
    form.control(std::string("txt") + which + "Ref").setEnabled(form.get<CheckBox>(std::string("chk") + which + "Ref").value() != 0);
}

const TavoxStat::DialogRegistration<frmChartScatter> registerFrmChartScatter("frmChartScatter");

}  // namespace frmChartScatter_cpp

frmChartScatter::frmChartScatter() : PlotDialogForm("frmChartScatter", &frmChartScatter_cpp::kLayout) {
  using namespace frmChartScatter_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .okChecks = kOrderPeriodChecks,
                   .combos = kTrendCombos,
                   .activate =
                       [this] {
                         EnableReferenceBoxes(*this);
                         EnableGroupBox(*this);
                         ShowOrderPeriod(*this);
                       },
                   .dataBox = {},
                   .dataBoxes = kDataBoxes,
                   .fillRanges = FillScatterRanges},
                  [this](const Range& x, const Dorn_Func::OutputOptions& out) {
                    GroupedOptions g{.output = out, .GroupRange = {}};
                    // ReadGroupRange fills GroupRange and UseGroups in g, and has already told the
                    // user when it returns false.
                    if (!ReadGroupRange(*this, g)) return false;
                    // A ticked reference needs a value.
                    if (Ticked("chkXRef") && BoxText("txtXRef").empty()) {
                      Dorn_Func::RefuseBox(*this, "txtXRef", "X参考线不能为空！", "X reference can't be blank!");
                      // The sample value goes into the box after the refusal, and the run still
                      // ends with false, so 28 is not plotted by this OK.
                      Dorn_Func::SetBoxText(*this, "txtXRef", "28");
                      return false;
                    }
                    if (Ticked("chkYRef") && BoxText("txtYRef").empty()) {
                      Dorn_Func::RefuseBox(*this, "txtYRef", "Y参考线不能为空！", "Y reference can't be blank!");
                      Dorn_Func::SetBoxText(*this, "txtYRef", "5.25");
                      return false;
                    }
                    // The callback receives only one data range, so Y is taken from its box here.
                    const Range y = app()->range(BoxText("txtYRange"));
                    // The reference texts are read even for unticked lines; ShowXRef and ShowYRef
                    // carry the choice. The designated fields must stay in their struct's
                    // declaration order, or the call does not compile.
                    return ChartScatter(x, y,
                                        {.output = out,
                                         .GroupRange = g.GroupRange,
                                         .UseGroups = g.UseGroups,
                                         .ShowXRef = Ticked("chkXRef"),
                                         .XRef = AcceptedNumber(BoxText("txtXRef")),
                                         .ShowYRef = Ticked("chkYRef"),
                                         .YRef = AcceptedNumber(BoxText("txtYRef")),
                                         .ShowRegLine = Ticked("chkRegLine"),
                                         .RegLineType = BoxText("cmbRegLineType"),
                                         .OrderPeriod = OrderPeriodOf(BoxText("txtPeriod")),
                                         .ShowConLine = Ticked("chkConLine")});
                  });
  WireTrendOptions();
  onClick("chkXRef", [this] { EnableReferenceBoxes(*this); });
  onClick("chkYRef", [this] { EnableReferenceBoxes(*this); });
  onClick("chkGrpRange", [this] { EnableGroupBox(*this); });
  onValidate("txtGrpRange", Dorn_Func::RangeBoxCheck(*this, "txtGrpRange"));
  // The init captures copy the two pointers into each handler, which runs after the loop variables
  // are gone; the literals they point to live as long as the program.
  for (auto [box, reset] : {std::pair{"txtXRef", "28"}, std::pair{"txtYRef", "5.25"}})
    onValidate(box, [this, box = box, reset = reset](bool& cancel) {
      // Text that parses as a number passes at once. Otherwise, say with "abc" in txtYRef, the
      // user is told, the box goes back to 5.25 and cancel reports the check as failed.
      if (platform::formula::parseNumberText(BoxText(box))) return;
      Dorn_Func::RefuseBox(*this, box, "必须输入数字！", "You must input number!");
      Dorn_Func::SetBoxText(*this, box, reset);
      cancel = true;
    });
}

}  // namespace Dorn_Chart
