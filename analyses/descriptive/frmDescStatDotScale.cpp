#include "analyses/descriptive/frmDescStatDotScale.h"

#include "analyses/descriptive/Dorn_DescStatDotScale.h"
#include "analyses/descriptive/desc_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"

namespace Dorn_DescStat {

namespace frmDescStatDotScale_cpp {

// Laid out in core's dialog vocabulary.
using Dorn_Func::layout::Label, Dorn_Func::layout::Line;

using namespace platform::forms;

// The buttons, apart in tab order.
constexpr auto kButtonRow = Dorn_Func::layout::Buttons({.help = 600, .example = 1480, .ok = 2360, .cancel = 3240}, 3000);

// The range pickers bare.
constexpr auto kControls = Dorn_Func::layout::BarePickers(Dorn_Func::Join(
    std::array{Label("Label86", "Data", "数据", 120, 120, 480, 195),
               kButtonRow[Dorn_Func::layout::kCancelButton], Line("Line3", 120, 240, 4200)},
    kDataRows,
    std::array{Label("Label87", "Output options", "输出选项", 120, 1440, 1095, 195),
               kButtonRow[Dorn_Func::layout::kOKButton], Line("Line2", 120, 1560, 4200)},
    Dorn_Func::layout::NarrowOutputBoxes(1680),
    std::array{Line("Line1", 120, 2880, 4200), kButtonRow[Dorn_Func::layout::kExampleButton],
               kButtonRow[Dorn_Func::layout::kHelpButton]}));

constexpr FormLayout kLayout{.caption = "Dot Scale Diagram",
                             .tag = "点距图",
                             .width = 4440,
                             .height = 3900,
                             .helpContextID = 1002,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"opbGrpByColumn", "1"}, {"chkLabel", "1"}};

const TavoxStat::DialogRegistration<frmDescStatDotScale> registerFrmDescStatDotScale("frmDescStatDotScale");

}  // namespace frmDescStatDotScale_cpp

frmDescStatDotScale::frmDescStatDotScale() : RangeDialogForm("frmDescStatDotScale", &frmDescStatDotScale_cpp::kLayout) {
  using namespace frmDescStatDotScale_cpp;
  WireRangeDialog({kDefaults}, [](const Range& data, const Dorn_Func::OutputOptions& out) {
    return DescStatDotScale(data, out);
  });
}

}  // namespace Dorn_DescStat
