#include "analyses/data/frmDataUnStack.h"

#include <cmath>
#include <optional>
#include <string>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_checks.h"
#include "core/dialog_registration.h"
#include "platform/formula/reference.h"

namespace Dorn_DataProcess {

namespace frmDataUnStack_cpp {

using namespace dialogs;

constexpr auto GridRows(int top) {
  return std::array{Label("Label93", "Rows", "行数", 360, top + 40, 840, 195),
                    Box("txtRows", "Required,", 1320, top, 960, 320),
                    Label("Label94", "Columns", "列数", 2400, top + 40, 720, 195),
                    Box("txtCols", "Required,", 3120, top, 960, 320)};
}

constexpr auto kControls =
    Dorn_Func::Join(DataGroup(), LabelRow(720), ListRow("Label92", "Unstack Method", "拆分方法", "cmbStack", 1080),
                    GridRows(1440), OutputGroup(1920), ButtonGroup(3600));

constexpr FormLayout kLayout{.caption = "Unstack",
                             .tag = "拆分",
                             .width = kWidth,
                             .height = HeightBelow(3600),
                             .helpContextID = 18007,
                             .controls = kControls};

constexpr std::string_view kMethods[] = {"1. Unstack by Columns", "2. Unstack by Rows"};
constexpr std::string_view kMethodsZh[] = {"1、逐列拆分", "2、逐行拆分"};
constexpr Dorn_Func::Bilingual kFirst{kMethodsZh[0], kMethods[0]};
constexpr Dorn_Func::ComboList kCombos[] = {{"cmbStack", kMethods, kFirst, kFirst, kMethodsZh}};
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}};

// The grid's rows and columns are whole numbers of at least 2, as the report's cells demand.
bool WholeAtLeastTwo(std::string_view text) {
  std::optional<double> v = Dorn_Func::RegionalValue(text);
  return v && *v >= 2 && *v <= platform::formula::kMaxRows && *v == std::floor(*v);
}
bool PositiveReading(std::string_view text) {
  std::optional<long long> k = Dorn_Func::WholeNumberReading(text);
  return k && *k > 0;
}

constexpr Dorn_Func::Bilingual kWhole{"数值必须是大于1的整数！", "The value must be a whole number greater than 1!"};
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtRows", PositiveReading, {"行数不能为空或0！", "Rows can't be blank or 0!"}},
    {"txtCols", PositiveReading, {"列数不能为空或0！", "Columns can't be blank or 0!"}},
    {"txtRows", WholeAtLeastTwo, kWhole},
    {"txtCols", WholeAtLeastTwo, kWhole},
};

// Leaving a grid box: no number, or one not above 1, or not whole, is refused and the box
// takes `reset`.
void CheckGridBox(platform::forms::Form& form, std::string_view box, std::string_view reset, bool& cancel) {
  Dorn_Func::ValidateOptionBox(form, box, false, [](double v) { return v <= 1; }, "数值必须大于1！",
                               "The value must greater than 1!", reset, cancel);
  if (!cancel)
    Dorn_Func::ValidateOptionBox(form, box, false, [](double v) { return v != std::floor(v); }, kWhole.zh, kWhole.en,
                                 reset, cancel);
}

const TavoxStat::DialogRegistration<frmDataUnStack> registerFrmDataUnStack("frmDataUnStack");

}  // namespace frmDataUnStack_cpp

frmDataUnStack::frmDataUnStack() : RangeDialogForm("frmDataUnStack", &frmDataUnStack_cpp::kLayout) {
  using namespace frmDataUnStack_cpp;
  WireRangeDialog({.defaults = kDefaults, .okChecks = kOkChecks, .combos = kCombos},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    const auto rows = static_cast<std::int32_t>(*Dorn_Func::RegionalValue(BoxText("txtRows")));
                    const auto cols = static_cast<std::int32_t>(*Dorn_Func::RegionalValue(BoxText("txtCols")));
                    const std::int64_t cells = data.count() - (out.hasLabel ? 1 : 0);
                    if (std::int64_t{rows} * cols != cells) {
                      const std::string count = std::to_string(cells);
                      Dorn_Func::RefuseBox(*this, "txtRows", "拆分的行数和列数与源数据单元格个数（" + count + "个）不匹配！",
                                           "Rows multiply Columns unequal to cells (" + count + ") count of data range!");
                      return false;
                    }
                    return DataUnStack(data, {out, BoxText("cmbStack"), rows, cols});
                  });
  onValidate("txtRows", [this](bool& cancel) { CheckGridBox(*this, "txtRows", "7", cancel); });
  onValidate("txtCols", [this](bool& cancel) { CheckGridBox(*this, "txtCols", "4", cancel); });
}

}  // namespace Dorn_DataProcess
