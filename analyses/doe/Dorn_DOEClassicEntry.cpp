// The blocks the experimenter fills in under the design table: the level descriptions, with
// a description used twice in a column turning red, the design table shown by descriptions,
// and the data block with each run's total and average.

#include <span>
#include <string>

#include "analyses/doe/classic_doe_sheet.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"

namespace Dorn_DOE {

using platform::formula::Value;
namespace sh = platform::sheet;

namespace Dorn_DOEClassicEntry_cpp {

using Dorn_Func::FormulaCell, Dorn_Func::LabelCell, Dorn_Func::ReportCell;
using Dorn_Func::kBold, Dorn_Func::kCentre;

// The level descriptions' title and header; a factor's head.
constexpr ReportCell kDescriptionsHead[] = {
    LabelCell(0, 0,
              {"请输入位级（水平）的描述（如果青色区域内的字体变红色，请检查你的输入）",
               "Please input your level description. (Check it when font color in cyan area become red.)"},
              kBold),
    LabelCell(1, 0, {"位级（水平）", "Level"}, kBold),
};
constexpr ReportCell kFactorHead[] = {LabelCell(0, 0, {"因素{i}", "Factor {i}"}, kBold)};

// The design table again, each level shown by its description: the title and header, a
// level.
constexpr ReportCell kDescribedHead[] = {
    LabelCell(0, 0, {"位级（水平）用描述来替换", "Replace level with its description"}, kBold),
    LabelCell(1, 0, {"试验序号", "No."}, kBold),
};
constexpr ReportCell kDescribed[] = {FormulaCell(0, 0, "", "=VLookup({~Level},{Descriptions},{Column},False)")};

// The data block's title and heads, level with the described runs.
constexpr ReportCell kDataTitle[] = {LabelCell(0, 0, {"请输入试验数据", "Please input data of experiment"}, kBold)};
constexpr ReportCell kDataHead[] = {LabelCell(0, 0, {"数据{i}", "Data {i}"})};
constexpr ReportCell kSumsHead[] = {LabelCell(0, 0, {"合计", "Total"}), LabelCell(0, 1, {"平均", "Average"})};

// The level descriptions: every level a column has, in the input colour, red while used twice.
void WriteDescriptions(const ClassicSheet& s) {
  Dorn_Func::ReportNames names;
  Dorn_Func::WriteCells(kDescriptionsHead, s.place("Descriptions"), names, s.language);
  const Range cells = s.place("LevelDescriptions"), table = s.place("DescriptionTable");
  WriteAcross(kFactorHead, HeadOf(cells), s.language);
  Dorn_Func::WriteNumbers(cells.cells(1, 0), s.m);
  for (std::int32_t i = 1; i <= s.k; ++i) {
    Dorn_Func::ReportNames column;
    column.Cell("Column", cells.columns(i));
    for (std::int32_t j = 1; j <= s.levelsOf[i - 1]; ++j) {
      Range cell = cells.cells(j, i);
      cell.interior().setColorIndex(Dorn_Func::InputCellColorIndex);
      Dorn_Func::ReportNames level(&column);
      level.Cell("Cell", cell);
      MarkRedWhen(cell, level, "=COUNTIF({Column},{Cell})>1");
    }
  }
  table.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(table, true, true);
}

// The described design: run t's level of column c looked up in the descriptions.
void WriteDescribed(const ClassicSheet& s) {
  Dorn_Func::ReportNames names;
  Dorn_Func::WriteCells(kDescribedHead, s.place("Described"), names, s.language);
  const Range runs = s.place("DescribedRuns"), design = s.place("DesignRuns"), table = s.place("DescribedTable");
  WriteAcross(kColumnHead, HeadOf(runs), s.language);
  names.Cell("Descriptions", s.place("DescriptionTable"));
  for (std::int32_t t = 1; t <= s.n; ++t) {
    runs.cells(t, 0).setValue(Value(double(t)));
    for (std::int32_t c = 1; c <= s.k; ++c) {
      Dorn_Func::ReportNames cell(&names);
      cell.Cell("Level", design.cells(t, c));
      cell.Text("Column", std::to_string(c + 1));
      Dorn_Func::WriteCells(kDescribed, runs.cells(t, c), cell, s.language);
    }
  }
  table.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(table, true, true);
}

// The data block: the measurements to type, and each run's total and average.
void WriteDataBlock(const ClassicSheet& s) {
  Dorn_Func::ReportNames names;
  Dorn_Func::WriteCells(kDataTitle, s.place("DataBlock"), names, s.language);
  const Range readings = s.place("Readings"), table = s.place("DataTable");
  WriteAcross(kDataHead, HeadOf(readings), s.language);
  Dorn_Func::WriteCells(kSumsHead, s.place("SumsHead"), names, s.language);
  const Range head = table.rows(1);
  head.font().setBold(true);
  head.setHorizontalAlignment(platform::xl::xlCenter);
  WriteRunTotals(readings, s.place("RunSums"), s.language);
  readings.interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  Dorn_Func::DrawTableGrid(table, true, true);
}

}  // namespace Dorn_DOEClassicEntry_cpp

void MarkRedWhen(const Range& cell, const Dorn_Func::ReportNames& names, std::string_view condition) {
  cell.formatConditions().remove();
  sh::FormatCondition& c = cell.formatConditions().add(sh::xlExpression, std::nullopt, names.Fill(condition));
  c.setFontBold(true);
  c.setFontItalic(true);
  c.setFontColorIndex(3);
}

void WriteAcross(std::span<const Dorn_Func::ReportCell> cells, const Range& row, std::int32_t language) {
  Dorn_Func::WriteRepeated(cells, row, {.count = static_cast<std::int32_t>(row.columns().count()), .stepRows = 0, .stepCols = 1},
                           Dorn_Func::ReportNames(), language);
}

void WriteRunTotals(const Range& measurements, const Range& first, std::int32_t language) {
  const std::int32_t runs = measurements.rows().count();
  Dorn_Func::WriteRepeated(kRunTotalAndAverage, first,
                           {.count = runs,
                            .bind =
                                [&](std::int32_t i, Dorn_Func::ReportNames& row) {
                                  row.Cell("Run", measurements.rows(i + 1));
                                }},
                           Dorn_Func::ReportNames(), language);
}

void WriteDescriptionsAndData(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicEntry_cpp;
  WriteDescriptions(s);
  WriteDescribed(s);
  WriteDataBlock(s);
}

}  // namespace Dorn_DOE
