#include "analyses/tables/table_dialogs.h"

#include <utility>

#include "platform/sheet/application.h"

namespace Dorn_Table {

void ThreeRangeDialogForm::WireThreeRanges(Dorn_Func::RangeDialog dialog, std::span<const Dorn_Func::DataBox, 3> boxes,
                                           void (*fill)(platform::forms::Form& form), ThreeRangeRun run) {
  dialog.dataBox = "";
  dialog.dataBoxes = boxes;
  dialog.fillRanges = fill;
  WireRangeDialog(dialog, [this, boxes, run = std::move(run)](const Dorn_Func::Range& rows,
                                                               const Dorn_Func::OutputOptions& out) {
    const Dorn_Func::Range cols = app()->range(BoxText(boxes[1].box));
    const Dorn_Func::Range third = app()->range(BoxText(boxes[2].box));
    return run(rows, cols, third, out);
  });
}

}  // namespace Dorn_Table
