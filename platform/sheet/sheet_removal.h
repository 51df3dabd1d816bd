#pragma once
// What the formulas of the application read once a sheet is deleted. A 3-D reference whose
// span ends at it (Sheet1:Sheet3!A1 without Sheet3) keeps the sheets left: the end moves to
// the next sheet inward, the first end to the sheet after it and the last end to the one
// before; a span left with one sheet is that sheet's reference. A reference to the sheet
// alone becomes #REF!.

#include <vector>

#include "platform/formula/formula.h"
#include "platform/sheet/line_shift.h"

namespace platform::sheet {

class Application;

// `f` as it reads once sheet `removed` is gone; `tabOrder` is the sheets of its workbook in
// tab order, `removed` still among them. Null when `f` does not name the sheet.
formula::FormulaPtr withoutSheet(const formula::Formula& f, const std::vector<formula::SheetId>& tabOrder,
                                 formula::SheetId removed);

// Rewrites every formula of the application's cells and names by `withoutSheet` before the
// sheet `removed` leaves its workbook (whose sheets are `tabOrder`): the formulas as they read
// before (for undo), the sheets whose cells now hold other formulas and the cells themselves.
// The formulas of `removed` itself, and the names of its scope, stay as they are: they leave
// with it.
struct RemovalRewrite {
  ShiftedFormulas saved;
  std::vector<formula::SheetId> sheets;
  std::vector<formula::Area> cells;
};
RemovalRewrite rewriteForRemoval(Application& app, const std::vector<formula::SheetId>& tabOrder,
                                 formula::SheetId removed);

}  // namespace platform::sheet
