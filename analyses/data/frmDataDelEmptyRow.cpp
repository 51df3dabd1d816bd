/*
 * Describes the dialog for deleting empty rows or columns and turns its list choice into a
 * DeleteOption for DataDelEmptyRow. The choice travels as the digit at the start of the list text,
 * so the lists, the handler and the enumeration depend on each other.
 */
#include "analyses/data/frmDataDelEmptyRow.h"

#include <string>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_dialogs.h"
#include "core/dialog_checks.h"
#include "core/dialog_registration.h"

namespace Dorn_DataProcess {

namespace frmDataDelEmptyRow_cpp {

using namespace dialogs;

// The options' list under its label, the whole width of the range boxes, as its longest item
// needs.
constexpr auto kControls = Dorn_Func::Join(
    DataGroup(),
    std::array{Label("Label92", "Delete Options", "删除选项", 360, 880, 1200, 195),
               Combo("cmbDelOption", "LimitInList,", 360, 1160, 3720, 315)},
    TargetGroup(1680), ButtonGroup(3000));

// The 3000 repeats the top given to ButtonGroup, which is 1680 + 1200 + 120; the two have to move
// together.
constexpr FormLayout kLayout{.caption = "Delete Empty Rows / Columns",
                             .tag = "删除空行/列",
                             .width = kWidth,
                             .height = HeightBelow(3000),
                             .helpContextID = 18005,
                             .controls = kControls};

constexpr std::string_view kOptions[] = {"1. Delete Empty Rows", "2. Delete Empty Columns",
                                         "3. Delete Empty Rows and Columns"};
// Items keep the same digits and order as the English list, so the handler reads the same number
// in either language.
constexpr std::string_view kOptionsZh[] = {"1、删除空行", "2、删除空列", "3、删除空行/空列"};
constexpr Dorn_Func::Bilingual kBoth{kOptionsZh[2], kOptions[2]};
constexpr Dorn_Func::ComboList kCombos[] = {{"cmbDelOption", kOptions, kBoth, kBoth, kOptionsZh}};

const TavoxStat::DialogRegistration<frmDataDelEmptyRow> registerFrmDataDelEmptyRow("frmDataDelEmptyRow");

}  // namespace frmDataDelEmptyRow_cpp

frmDataDelEmptyRow::frmDataDelEmptyRow() : RangeDialogForm("frmDataDelEmptyRow", &frmDataDelEmptyRow_cpp::kLayout) {
  using namespace frmDataDelEmptyRow_cpp;
  // The option is no argument of the callback, so it is read from the combo box through this when
  // the action runs.
  WireRangeDialog({.combos = kCombos}, [this](const Range& data, const Dorn_Func::OutputOptions& out) {
    // The option is the number the list item begins with.
    const auto option = static_cast<std::int32_t>(Dorn_Func::NumericReading(BoxText("cmbDelOption")));
    // The number is cast as it is: "2. Delete Empty Columns" gives 2, so DeleteOption's values
    // must equal the leading digits.
    return DataDelEmptyRow(data, out, static_cast<DeleteOption>(option));
  });
}

}  // namespace Dorn_DataProcess
