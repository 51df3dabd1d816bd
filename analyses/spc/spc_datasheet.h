#pragma once
// What the control charts' datasheets write alike into the areas their plans give them: the
// note under the title in blue, the date cells, the measurements pasted in subgroup order and
// the cyan input cells; the note on the signals' title and the widths of the first columns.

#include <cstdint>

#include "core/report_cells.h"
#include "platform/sheet/range.h"

namespace Dorn_Func {
class ReportLayout;
}

namespace Dorn_SPC {

using platform::sheet::Range;

// The titles of a datasheet, over its heads: its name, the note on its input cells (see
// BlueNote) and "Datasheet".
inline constexpr Dorn_Func::ReportCell kDatasheetTitle[] = {
    Dorn_Func::LabelCell(0, 0, {"控制图数据计算表", "Datasheet of Control Chart"}, Dorn_Func::kBold),
    Dorn_Func::LabelCell(1, 0,
                         {"请输入数据到青色区域，拖拽添加新的公式单元格！",
                          "Input your new data in cyan cells, Add formula to new cells by drag mouse!"}),
    Dorn_Func::LabelCell(2, 0, {"数据表", "Datasheet"}, Dorn_Func::kBold),
};

// The datasheet's note ("Input your new data in cyan cells ...") in blue.
void BlueNote(const Range& note);
// The date cells of the subgroups, shown to the minute.
void DateCells(const Range& dates);
// The values of `data` at `at` in subgroup order: a row of `at` per subgroup, the data's rows
// when its subgroups stand in rows (`byColumn`), its columns otherwise.
void PasteSubgroups(const Range& data, const Range& at, bool byColumn);
// The cells a person types new subgroups into, in the house input colour.
void InputCells(const Range& cells);

// The title of the signals, noted in full in English; in Chinese it is left as it is.
void NoteSignalsTitle(const Range& title, std::int32_t lang);

// The first column of the band "Info" `infoZh` or `infoEn` characters wide by the language,
// and the datasheet's ID column at its width.
void SetFirstColumnWidths(const Dorn_Func::ReportLayout& lay, std::int32_t lang, double infoZh, double infoEn);

}  // namespace Dorn_SPC
