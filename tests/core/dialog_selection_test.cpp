#include "core/dialog_selection.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core_fixture.h"
#include "platform/forms/controls.h"
#include "platform/sheet/worksheet.h"
#include "test_dialog.h"

namespace core_dialog_selection_test {

using namespace Dorn_Func;
using platform::forms::TextBox;

class DialogSelection : public core_testing::CoreTest {
 protected:
  DialogSelection() {
    form = platform::forms::Form::create<core_testing::frmDescStat>();
    form->show(platform::forms::ShowMode::Modeless);
    for (const char* box : {"txtDataRange", "txtAlpha", "txtTargetRange"}) form->get<TextBox>(box).setText("kept");
  }
  std::string text(const char* box) { return form->get<TextBox>(box).text(); }
  std::unique_ptr<core_testing::frmDescStat> form;
};

// Each part of a selection of B2:E6 (four columns), and of one column, where the parts that do
// not exist leave the box as it was.
TEST_F(DialogSelection, EachBoxTakesItsPartOfTheSelection) {
  using enum SelectionPart;
  struct Case {
    const char* selection;
    SelectionPart part;
    const char* address;
  } const cases[] = {
      {"B2:E6", Whole, "$B$2:$E$6"},          {"B2:E6", FirstColumn, "$B$2:$B$6"},
      {"B2:E6", SecondColumn, "$C$2:$C$6"},   {"B2:E6", ColumnsAfterFirst, "$C$2:$E$6"},
      {"B2:E6", FirstTwoColumns, "$B$2:$C$6"}, {"B2:E6", ColumnsAfterSecond, "$D$2:$E$6"},
      {"B2:E6", ColumnsBeforeLast, "$B$2:$D$6"}, {"B2:E6", LastColumn, "$E$2:$E$6"},
      {"B2:E6", TargetCell, "$G$2"},          {"B2:B6", ColumnsAfterFirst, "kept"},
      {"B2:B6", ColumnsBeforeLast, "kept"},   {"B2:C6", ColumnsAfterSecond, "kept"},
      {"B2:B6", LastColumn, "$B$2:$B$6"},
  };
  for (const Case& c : cases) {
    form->get<TextBox>("txtDataRange").setText("kept");
    book->worksheets().item(1).range(c.selection).select();
    const SelectionBox boxes[] = {{"txtDataRange", c.part}};
    FillBoxesFromSelection(*form, boxes);
    EXPECT_EQ(text("txtDataRange"), c.address) << c.selection << " part " << static_cast<int>(c.part);
  }
}

// Successive columns of the selection, and the target one empty column right of it; a box
// past the selection's columns still takes its column.
TEST_F(DialogSelection, ColumnBoxesTakeSuccessiveColumns) {
  book->worksheets().item(1).range("C3:D8").select();
  constexpr std::string_view kBoxes[] = {"txtDataRange", "txtAlpha"};
  FillColumnBoxes(*form, kBoxes);
  EXPECT_EQ(text("txtDataRange"), "$C$3:$C$8");
  EXPECT_EQ(text("txtAlpha"), "$D$3:$D$8");
  EXPECT_EQ(text("txtTargetRange"), "$F$3");
  FillColumnBox(*form, "txtAlpha", 3);
  EXPECT_EQ(text("txtAlpha"), "$E$3:$E$8");
}

}  // namespace core_dialog_selection_test
