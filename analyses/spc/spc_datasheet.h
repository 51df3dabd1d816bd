#pragma once
// What the control charts' datasheets hold alike: their titles and heads, the entries of a
// datasheet of readings, and what is written into the areas their plans give them: the note
// under the title in blue, the date cells and the cyan input cells (the measurements are pasted
// in subgroup order by core's PasteSubgroups); the note on the signals' title and the widths of
// the first columns.

#include <array>
#include <cstdint>
#include <span>

#include "core/report_cells.h"
#include "core/report_plan.h"
#include "platform/sheet/range.h"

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

// The datasheet's heads under its titles, the ID column captioned `id`; the first subgroup's ID.
constexpr std::array<Dorn_Func::ReportCell, 3> DatasheetHeads(Dorn_Func::Bilingual id) {
  using namespace Dorn_Func;
  return {LabelCell(3, 0, id, kCentre), LabelCell(3, 1, {"日期/时间", "Date/Time"}, kCentre),
          NameArea(4, 0, 1, 1, "FirstId")};
}
// The head of each measurement column, X1 to Xn.
inline constexpr Dorn_Func::ReportCell kReadingHead[] = {
    Dorn_Func::LabelCell(0, 0, "X{i}", Dorn_Func::kCentre)};

// A datasheet of m subgroups of n readings: its titles, its heads `heads`, its note, the heads
// `xHead` over the readings, and the areas of the IDs, the dates, the readings and the first
// subgroup's readings. Its frame and its input cells follow in each chart's own order.
constexpr std::array<Dorn_Func::PlanEntry, 8> ReadingsDatasheet(
    std::span<const Dorn_Func::ReportCell> heads, std::span<const Dorn_Func::ReportCell> xHead) {
  using namespace Dorn_Func;
  return {BandTable("Datasheet", kDatasheetTitle),
          BandTable("Datasheet", heads),
          BandArea("Datasheet", "DatasheetNote", 1, 0, 1, 1),
          BandCopies("Datasheet", xHead, {.count = "n", .stepRows = 0, .stepCols = 1}, 3, 2),
          BandArea("Datasheet", "Ids", 4, 0, "m", 1),
          BandArea("Datasheet", "Dates", 4, 1, "m", 1),
          BandArea("Datasheet", "Readings", 4, 2, "m", "n"),
          BandArea("Datasheet", "FirstReadings", 4, 2, 1, "n")};
}

// The datasheet's note ("Input your new data in cyan cells ...") in blue.
void BlueNote(const Range& note);
// The date cells of the subgroups, shown to the minute.
void DateCells(const Range& dates);
// The cells a person types new subgroups into, in the house input colour.
void InputCells(const Range& cells);

// The title of the signals, noted in full in English; in Chinese it is left as it is.
void NoteSignalsTitle(const Range& title, std::int32_t lang);

// The first column of the band "Info" `infoZh` or `infoEn` characters wide by the language,
// and the datasheet's ID column at its width.
void SetFirstColumnWidths(const Dorn_Func::ReportLayout& lay, std::int32_t lang, double infoZh, double infoEn);

}  // namespace Dorn_SPC
