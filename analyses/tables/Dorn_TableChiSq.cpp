// The chi-square test of a two-way table of counts: the copied table, the expected counts and
// the contributions to chi-square beside it, and the result (N, Df, chi-square, p value, the
// level and its mark, the count of expected counts below 5, the contingency coefficient).

#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"
#include "core/references.h"

namespace Dorn_Table {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace fm = platform::formula;

constexpr ReportCell kResult[] = {
    LabelCell(0, 0, {"结果", "Result"}, kBold),
    LabelCell(1, 0, "N"),
    FormulaCell(1, 1, "NCell", "=SUM({Obs})"),
    LabelCell(2, 0, {"自由度", "Df"}),
    ValueCell(2, 1, "DfCell"),
    LabelCell(3, 0, {"卡方", "Chi-Square"}),
    FormulaCell(3, 1, "ChiCell", "=SUM({Contrib})"),
    LabelCell(4, 0, {"p值", "P Value"}),
    FormulaCell(4, 1, "PCell", "=CHIDIST({ChiCell},{DfCell})"),
    LabelCell(5, 0, {"显著性水平", "Significance Level"}),
    InputCell(5, 1, "LevelCell", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(6, 0, {"显著性", "Significance"}),
    FormulaCell(6, 1, "", "=IF({PCell}<={LevelCell},\"*\",\"-\")", kBold | kRedFont | kCentre),
    LabelCell(7, 0, {"期望值<5", "Expected<5"}),
    FormulaCell(7, 1, "", "=COUNTIF({Exp},\"<5\")"),
    LabelCell(8, 0, {"列联系数", "Contingency Coef."}),
    FormulaCell(8, 1, "", "=({ChiCell}/({ChiCell}+{NCell}))^0.5"),
    GridFrame(1, 0, 8, 2),
};

// The headings of an r x c table at `at`: "Row/Column", "Column j" across, "Row i" down,
// centred and framed.
void WriteTableHeads(Range at, std::int32_t r, std::int32_t c, std::int32_t lang) {
  at.setValue(fm::Value(ByLang<std::string>(lang, "行/列", "Row/Column")));
  for (std::int32_t j = 1; j <= c; ++j)
    at.offset(0, j).setValue(fm::Value(ByLang<std::string>(lang, "列", "Column ") + std::to_string(j)));
  for (std::int32_t i = 1; i <= r; ++i)
    at.offset(i, 0).setValue(fm::Value(ByLang<std::string>(lang, "行", "Row ") + std::to_string(i)));
  at.resize(1, c + 1).setHorizontalAlignment(platform::xl::xlCenter);
  at.offset(1, 0).resize(r, 1).setHorizontalAlignment(platform::xl::xlCenter);
  DrawTableGrid(at.resize(r + 1, c + 1), true, true);
}

}  // namespace

bool CountsOnly(Report& r, const Range& cells) {
  const std::int32_t rows = cells.rows().count(), cols = cells.columns().count();
  const fm::Array values = cells.values();
  for (std::int32_t i = 0; i < rows; ++i)
    for (std::int32_t j = 0; j < cols; ++j) {
      const fm::Value& v = values.at(i, j);
      if (v.isEmpty() || (v.isText() && v.asText().empty()) || (v.isNumber() && v.asNumber() >= 0)) continue;
      const std::string cell = cells.offset(i, j).resize(1, 1).address();
      return r.Refuse({"单元格" + cell + "必须为不小于0的数或空！",
                       "Cell " + cell + " must hold a number not below 0, or nothing!"});
    }
  return true;
}

bool TableChiSqTest(const Range& DataRange, const ChiSqOptions& o) {
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, Holds::Anything);
    if (!data) return false;
    const std::int32_t rows = data->rows().count(), cols = data->columns().count() - 1;
    if (cols < 1)
      return r.Refuse({"数据范围须有一列行标志和至少一列计数！",
                       "The data range needs a column of row labels and at least one column of counts!"});
    const Range counts = data->offset(0, 1).resize(rows, cols);
    if (!CountsOnly(r, counts)) return false;
    if (!r.Begin(2 * rows + 6, 2 * cols + 6)) return false;
    Range A = r.Anchor();
    const std::int32_t lang = r.Language();
    ReportNames& names = r.Names();

    // The copy.
    A.setValue(fm::Value(ByLang<std::string>(lang, "原始数据", "Original Data")));
    A.font().setBold(true);
    WriteTableHeads(A.offset(1, 0), rows, cols, lang);
    const Range obs = PasteValues(counts, A.offset(2, 1));
    A.offset(0, cols + 1).entireColumn().setColumnWidth(1);

    // Expected counts and contributions, each cell's formula filled over its table.
    Range calc = A.offset(0, cols + 2);
    calc.setValue(fm::Value(ByLang<std::string>(lang, "计算", "Calculation")));
    calc.font().setBold(true);
    calc.offset(1, 0).setValue(fm::Value(ByLang<std::string>(lang, "期望", "Expected")));
    WriteTableHeads(calc.offset(2, 0), rows, cols, lang);
    Range exp = calc.offset(3, 1).resize(rows, cols);
    exp.setFormula("=SUM(" + LocalRef(obs.resize(1, cols), RefForm::A1ColumnAbsolute) + ")*SUM(" +
                   LocalRef(obs.resize(rows, 1), RefForm::A1RowAbsolute) + ")/SUM(" + LocalRef(obs) + ")");
    calc.offset(rows + 4, 0)
        .setValue(fm::Value(ByLang<std::string>(lang, "对卡方的贡献", "Contribution to Chi-Sq")));
    WriteTableHeads(calc.offset(rows + 5, 0), rows, cols, lang);
    Range contrib = calc.offset(rows + 6, 1).resize(rows, cols);
    const std::string o1 = LocalRef(obs.resize(1, 1), RefForm::A1Relative),
                      e1 = LocalRef(exp.resize(1, 1), RefForm::A1Relative);
    contrib.setFormula("=(" + o1 + "-" + e1 + ")^2/" + e1);
    A.offset(0, 2 * cols + 3).entireColumn().setColumnWidth(1);

    // The result.
    names.Cell("Obs", obs);
    names.Cell("Exp", exp);
    names.Cell("Contrib", contrib);
    const Range result = A.offset(0, 2 * cols + 4);
    r.Place(kResult, result);
    r.Write(kResult, result);
    r.Fill("DfCell", static_cast<double>(rows - 1) * (cols - 1));
    r.Fill("LevelCell", o.Alpha);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
