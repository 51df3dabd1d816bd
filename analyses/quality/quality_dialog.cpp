#include "analyses/quality/quality_dialog.h"

#include "platform/sheet/cell_store.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_QTools {

bool CountsBeside(const platform::sheet::Range& defects) {
  const platform::formula::Area d = defects.firstArea();
  if (d.col2 + 1 >= platform::formula::kMaxCols) return false;
  const platform::sheet::CellStore& cells = defects.worksheet().cellStore();
  const std::int32_t countColumn = d.col2 + 1;
  auto at = [&](std::int32_t row, std::int32_t col) { return cells.get(row, col).value(); };
  const bool header = at(d.row1, d.col1).isText() && at(d.row1, countColumn).isText();
  std::int64_t defectCells = 0, counts = 0;
  bool beside = true;
  cells.visitValues(platform::formula::Area{d.sheet, d.row1, d.col1, d.row2, countColumn},
                    [&](std::int32_t row, std::int32_t col, const platform::formula::Value& v) {
                      if (header && row == d.row1) return true;
                      if (col == d.col1) {
                        if (!v.isEmpty()) ++defectCells;
                        return true;
                      }
                      if (v.isEmpty()) return true;
                      beside = v.isNumber() && v.asNumber() >= 0 && !at(row, d.col1).isEmpty();
                      ++counts;
                      return beside;
                    });
  if (!beside || counts == 0 || counts != defectCells) return false;
  if (header) return true;
  auto numberAt = [&](std::int32_t row) {
    return row >= 0 && row < platform::formula::kMaxRows && at(row, countColumn).isNumber();
  };
  return !numberAt(d.row1 - 1) && !numberAt(d.row2 + 1);
}

}  // namespace Dorn_QTools
