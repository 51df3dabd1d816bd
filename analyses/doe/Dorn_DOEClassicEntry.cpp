// The blocks the experimenter fills in under the design table: the level descriptions, with
// a description used twice in a column turning red, the design table shown by descriptions,
// and the data block with each run's total and average.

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

using Dorn_Func::FormulaCell, Dorn_Func::ReportCell;

// A level of the design table shown by its description.
constexpr ReportCell kDescribed[] = {FormulaCell(0, 0, "", "=VLookup({~Level},{Descriptions},{Column},False)")};

}  // namespace Dorn_DOEClassicEntry_cpp

void MarkRedWhen(const Range& cell, const Dorn_Func::ReportNames& names, std::string_view condition) {
  cell.formatConditions().remove();
  sh::FormatCondition& c = cell.formatConditions().add(sh::xlExpression, std::nullopt, names.Fill(condition));
  c.setFontBold(true);
  c.setFontItalic(true);
  c.setFontColorIndex(3);
}

void WriteRunTotals(const Range& measurements, const Range& first, std::int32_t language) {
  const std::int32_t runs = measurements.rows().count(), count = measurements.columns().count();
  Dorn_Func::WriteRepeated(kRunTotalAndAverage, first,
                           {.count = runs,
                            .bind =
                                [&](std::int32_t i, Dorn_Func::ReportNames& row) {
                                  row.Cell("Run", Range(measurements).offset(i, 0).resize(1, count));
                                }},
                           Dorn_Func::ReportNames(), language);
}

void WriteDescriptionsAndData(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicEntry_cpp;
  const std::int32_t n = s.n, k = s.k, m = s.m, r = s.r;
  const std::int32_t top = s.descriptionTitle();
  s.at(top, 3).setValue(Value(s.text("请输入位级（水平）的描述（如果青色区域内的字体变红色，请检查你的输入）",
                                     "Please input your level description. (Check it when font color in cyan area "
                                     "become red.)")));
  s.at(top, 3).font().setBold(true);
  s.at(top + 1, 3).setValue(Value(s.text("位级（水平）", "Level")));
  for (std::int32_t i = 1; i <= k; ++i)
    s.at(top + 1, 3 + i).setValue(Value(s.text("因素", "Factor ") + std::to_string(i)));
  Range head = s.area(top + 1, 3, 1, k + 1);
  head.font().setBold(true);
  for (std::int32_t j = 1; j <= m; ++j) s.at(top + 1 + j, 3).setValue(Value(double(j)));
  for (std::int32_t i = 1; i <= k; ++i) {
    Dorn_Func::ReportNames names;
    names.Cell("Column", s.area(top + 2, 3 + i, m, 1));
    for (std::int32_t j = 1; j <= s.levelsOf[i - 1]; ++j) {
      Range cell = s.at(top + 1 + j, 3 + i);
      cell.interior().setColorIndex(Dorn_Func::InputCellColorIndex);
      Dorn_Func::ReportNames level(&names);
      level.Cell("Cell", cell);
      MarkRedWhen(cell, level, "=COUNTIF({Column},{Cell})>1");
    }
  }
  Range descriptions = s.area(top + 1, 3, m + 1, k + 1);
  descriptions.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(descriptions, true, true);

  // The design table again, each level shown by its description.
  const std::int32_t d = s.dataHeader();
  s.at(d - 1, 3).setValue(Value(s.text("位级（水平）用描述来替换", "Replace level with its description")));
  s.at(d - 1, 3).font().setBold(true);
  s.at(d, 3).setValue(Value(s.text("试验序号", "No.")));
  for (std::int32_t j = 1; j <= k; ++j) s.at(d, 3 + j).setValue(Value("F" + std::to_string(j)));
  s.area(d, 3, 1, k + 1).font().setBold(true);
  Dorn_Func::ReportNames names;
  names.Cell("Descriptions", descriptions);
  for (std::int32_t t = 1; t <= n; ++t) {
    s.at(d + t, 3).setValue(Value(double(t)));
    for (std::int32_t c = 1; c <= k; ++c) {
      Dorn_Func::ReportNames cell(&names);
      cell.Cell("Level", s.at(1 + t, 3 + c));
      cell.Text("Column", std::to_string(c + 1));
      Dorn_Func::WriteCells(kDescribed, s.at(d + t, 3 + c), cell, s.language);
    }
  }
  Range described = s.area(d, 3, n + 1, k + 1);
  described.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(described, true, true);

  // The data block, level with the described runs.
  s.at(d - 1, k + 4).setValue(Value(s.text("请输入试验数据", "Please input data of experiment")));
  s.at(d - 1, k + 4).font().setBold(true);
  for (std::int32_t j = 1; j <= r; ++j) s.at(d, k + 3 + j).setValue(Value(s.text("数据", "Data ") + std::to_string(j)));
  s.at(d, k + 4 + r).setValue(Value(s.text("合计", "Total")));
  s.at(d, k + 5 + r).setValue(Value(s.text("平均", "Average")));
  Range dataHead = s.area(d, k + 4, 1, r + 2);
  dataHead.font().setBold(true);
  dataHead.setHorizontalAlignment(platform::xl::xlCenter);
  WriteRunTotals(s.area(d + 1, k + 4, n, r), s.at(d + 1, k + 4 + r), s.language);
  s.area(d + 1, k + 4, n, r).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  Dorn_Func::DrawTableGrid(s.area(d, k + 4, n + 1, r + 2), true, true);
}

}  // namespace Dorn_DOE
