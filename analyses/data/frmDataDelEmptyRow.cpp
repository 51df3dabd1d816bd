#include "analyses/data/frmDataDelEmptyRow.h"

#include <string>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_checks.h"
#include "host/dialogs.h"

namespace Dorn_DataProcess {

namespace frmDataDelEmptyRow_cpp {

using namespace dialogs;

constexpr auto kControls = Dorn_Func::Join(
    DataGroup(), ListRow("Label92", "Delete Options", "删除选项", "cmbDelOption", 840), TargetGroup(1320), ButtonGroup(2640));

constexpr FormLayout kLayout{.caption = "Delete Empty Rows / Columns",
                             .tag = "删除空行/列",
                             .width = kWidth,
                             .height = HeightBelow(2640),
                             .helpContextID = 18005,
                             .controls = kControls};

constexpr std::string_view kOptions[] = {"1. Delete Empty Rows", "2. Delete Empty Columns",
                                         "3. Delete Empty Rows and Columns"};
constexpr std::string_view kOptionsZh[] = {"1、删除空行", "2、删除空列", "3、删除空行/空列"};
constexpr Dorn_Func::Bilingual kBoth{kOptionsZh[2], kOptions[2]};
constexpr Dorn_Func::ComboList kCombos[] = {{"cmbDelOption", kOptions, kBoth, kBoth, kOptionsZh}};

const TavoxStat::DialogRegistration<frmDataDelEmptyRow> registerFrmDataDelEmptyRow("frmDataDelEmptyRow");

}  // namespace frmDataDelEmptyRow_cpp

frmDataDelEmptyRow::frmDataDelEmptyRow() : RangeDialogForm("frmDataDelEmptyRow", &frmDataDelEmptyRow_cpp::kLayout) {
  using namespace frmDataDelEmptyRow_cpp;
  WireRangeDialog({.combos = kCombos}, [this](const Range& data, const Dorn_Func::OutputOptions& out) {
    // The option is the number the list item begins with.
    const auto option = static_cast<std::int32_t>(Dorn_Func::NumericReading(BoxText("cmbDelOption")));
    return DataDelEmptyRow(data, out, static_cast<DeleteOption>(option));
  });
}

}  // namespace Dorn_DataProcess
