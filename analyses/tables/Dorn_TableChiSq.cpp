// The chi-square tests of counts: of a two-way table (independence) and of one variable's
// counts against given proportions (goodness of fit). Each report holds the copied input, the
// expected counts and the contributions to chi-square beside it, and the result (N, Df,
// chi-square, p value, the level and its mark, the count of expected counts below 5; the
// two-way table's contingency coefficient). The goodness of fit draws two column charts.

#include <cmath>
#include <cstdio>
#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"
#include "core/references.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Table {

namespace Dorn_TableChiSq_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace fm = platform::formula;

namespace ch = platform::chart;

// The result table; each test writes its Df (row 2) and frame.
constexpr ReportCell kResult[] = {
    LabelCell(0, 0, {"结果", "Result"}, kBold),
    LabelCell(1, 0, "N"),
    FormulaCell(1, 1, "NCell", "=SUM({Obs})"),
    LabelCell(2, 0, {"自由度", "Df"}),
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
};
constexpr ReportCell kTableResult[] = {
    ValueCell(2, 1, "DfCell"),
    LabelCell(8, 0, {"列联系数", "Contingency Coef."}),
    FormulaCell(8, 1, "", "=({ChiCell}/({ChiCell}+{NCell}))^0.5"),
    GridFrame(1, 0, 8, 2),
};

}  // namespace Dorn_TableChiSq_cpp

void WriteTableHeads(Range at, std::int32_t r, std::int32_t c, std::int32_t lang) {
  using namespace Dorn_TableChiSq_cpp;
  at.setValue(fm::Value(ByLang<std::string>(lang, "行/列", "Row/Column")));
  for (std::int32_t j = 1; j <= c; ++j)
    at.offset(0, j).setValue(fm::Value(ByLang<std::string>(lang, "列", "Column ") + std::to_string(j)));
  for (std::int32_t i = 1; i <= r; ++i)
    at.offset(i, 0).setValue(fm::Value(ByLang<std::string>(lang, "行", "Row ") + std::to_string(i)));
  at.resize(1, c + 1).setHorizontalAlignment(platform::xl::xlCenter);
  at.offset(1, 0).resize(r, 1).setHorizontalAlignment(platform::xl::xlCenter);
  DrawTableGrid(at.resize(r + 1, c + 1), true, true);
}

namespace Dorn_TableChiSq_cpp {

// The goodness of fit: Df counts the non-empty categories.
constexpr ReportCell kFitResult[] = {
    FormulaCell(2, 1, "DfCell", "=COUNTA({CatCol})-1"),
    GridFrame(1, 0, 7, 2),
};

constexpr ReportCell kFitTables[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, {"分类", "Category"}, kBold | kCentre),
    LabelCell(1, 1, {"观测", "Observed"}, kBold | kCentre, "ObsHead"),
    LabelCell(1, 2, {"比例", "Proportion"}, kBold | kCentre),
    LabelCell(0, 4, {"计算", "Calculation"}, kBold),
    LabelCell(1, 4, {"期望", "Expected"}, kCentre, "ExpHead"),
    LabelCell(1, 5, {"对卡方的贡献", "Contribution to Chi-Sq"}, kCentre, "ContribHead"),
};
// One category's row from its expected count, filled down.
constexpr ReportCell kFitRow[] = {
    FormulaCell(0, 0, "", "=SUM({Obs})*{~Prop}"),
    FormulaCell(0, 1, "", "=({~O}-{~E})^2/{~E}"),
};

constexpr SeriesSpec kObsExpSeries[] = {
    {"={ObsHead}", "={Obs}", "={CatCol}"},
    {"={ExpHead}", "={Exp}", "={CatCol}"},
};
constexpr ChartSpec kObsExpChart{.name = "TavoxStat_ObsExp",
                                 .type = ch::xlColumnClustered,
                                 .series = kObsExpSeries,
                                 .title = {"观测值和期望值对比图", "Comparison Chart for Observed and Expected"},
                                 .legend = ch::xlLegendPositionTop};
constexpr SeriesSpec kContribSeries[] = {
    {"={ContribHead}", "={Contrib}", "={CatCol}"},
};
constexpr ChartSpec kContribChart{.name = "TavoxStat_ChiContribution",
                                  .type = ch::xlColumnClustered,
                                  .series = kContribSeries,
                                  .title = {"对卡方的贡献", "Contribution to Chi-Sq"},
                                  .legend = ch::xlLegendPositionTop};

// Refuses proportions that are not numbers above 0 (naming the first such cell) or that do not
// add up to 1 (showing their sum): the expected counts would not add up to N, and the
// statistic would not be Pearson's.
bool ProportionsOnly(Report& r, const Range& cells) {
  const std::int32_t rows = cells.rows().count();
  const fm::Array values = cells.values();
  double sum = 0;
  for (std::int32_t i = 0; i < rows; ++i) {
    const fm::Value& v = values.at(i, 0);
    if (v.isNumber() && v.asNumber() > 0) {
      sum += v.asNumber();
      continue;
    }
    const std::string cell = cells.resize(1, 1).offset(i, 0).address();
    return r.Refuse({"单元格" + cell + "必须为大于0的比例！", "Cell " + cell + " must hold a proportion above 0!"});
  }
  if (std::abs(sum - 1) <= 1e-6) return true;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.10g", sum);
  return r.Refuse({std::string("比例之和必须为1，现为") + shown + "！",
                   std::string("The proportions must add up to 1; they add up to ") + shown + "!"});
}

// Refuses a table the test has no statistic for: fewer than two rows or two columns of counts
// (no degrees of freedom), or a row or column without a count (its expected counts would be
// 0), naming the first such line.
bool EveryLineCounted(Report& r, const Range& counts) {
  const std::int32_t rows = counts.rows().count(), cols = counts.columns().count();
  if (rows < 2 || cols < 2)
    return r.Refuse({"卡方检验的表至少需要两行两列计数！", "The table needs at least two rows and two columns of counts!"});
  const fm::Array values = counts.values();
  auto count = [&](std::int32_t i, std::int32_t j) { return values.at(i, j).isNumber() ? values.at(i, j).asNumber() : 0; };
  for (std::int32_t i = 0; i < rows; ++i) {
    double sum = 0;
    for (std::int32_t j = 0; j < cols; ++j) sum += count(i, j);
    if (sum > 0) continue;
    const std::string line = counts.rows(i + 1).address();
    return r.Refuse({"表中" + line + "行没有计数，其期望计数将为0！", "The row " + line + " of the table holds no count: its expected counts would be 0!"});
  }
  for (std::int32_t j = 0; j < cols; ++j) {
    double sum = 0;
    for (std::int32_t i = 0; i < rows; ++i) sum += count(i, j);
    if (sum > 0) continue;
    const std::string line = counts.columns(j + 1).address();
    return r.Refuse({"表中" + line + "列没有计数，其期望计数将为0！", "The column " + line + " of the table holds no count: its expected counts would be 0!"});
  }
  return true;
}

}  // namespace Dorn_TableChiSq_cpp

bool CountsOnly(Report& r, const Range& cells) {
  using namespace Dorn_TableChiSq_cpp;
  const std::int32_t rows = cells.rows().count(), cols = cells.columns().count();
  const fm::Array values = cells.values();
  for (std::int32_t i = 0; i < rows; ++i)
    for (std::int32_t j = 0; j < cols; ++j) {
      const fm::Value& v = values.at(i, j);
      if (v.isEmpty() || (v.isText() && v.asText().empty()) || (v.isNumber() && v.asNumber() >= 0)) continue;
      const std::string cell = cells.resize(1, 1).offset(i, j).address();
      return r.Refuse({"单元格" + cell + "必须为不小于0的数或空！",
                       "Cell " + cell + " must hold a number not below 0, or nothing!"});
    }
  return true;
}

bool TableChiSqTest(const Range& DataRange, const ChiSqOptions& o) {
  using namespace Dorn_TableChiSq_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, Holds::Anything);
    if (!data) return false;
    const std::int32_t rows = data->rows().count(), cols = data->columns().count() - 1;
    if (cols < 1)
      return r.Refuse({"数据范围须有一列行标志和至少一列计数！",
                       "The data range needs a column of row labels and at least one column of counts!"});
    const Range counts = data->offset(0, 1).resize(rows, cols);
    if (!CountsOnly(r, counts)) return false;
    if (!EveryLineCounted(r, counts)) return false;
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
    // Row total times column total over the grand total, filled over the table.
    exp.setFormula(FillWith(names, "=SUM({Row})*SUM({Column})/SUM({Observed})",
                            {{"Row", LocalRef(obs.resize(1, cols), RefForm::A1ColumnAbsolute)},
                             {"Column", LocalRef(obs.resize(rows, 1), RefForm::A1RowAbsolute)},
                             {"Observed", LocalRef(obs)}}));
    calc.offset(rows + 4, 0)
        .setValue(fm::Value(ByLang<std::string>(lang, "对卡方的贡献", "Contribution to Chi-Sq")));
    WriteTableHeads(calc.offset(rows + 5, 0), rows, cols, lang);
    Range contrib = calc.offset(rows + 6, 1).resize(rows, cols);
    contrib.setFormula(FillWith(names, "=({O}-{E})^2/{E}",
                                {{"O", LocalRef(obs.resize(1, 1), RefForm::A1Relative)},
                                 {"E", LocalRef(exp.resize(1, 1), RefForm::A1Relative)}}));
    A.offset(0, 2 * cols + 3).entireColumn().setColumnWidth(1);

    // The result.
    names.Cell("Obs", obs);
    names.Cell("Exp", exp);
    names.Cell("Contrib", contrib);
    const Range result = A.offset(0, 2 * cols + 4);
    r.Place(kResult, result);
    r.Place(kTableResult, result);
    r.Write(kResult, result);
    r.Write(kTableResult, result);
    r.Fill("DfCell", static_cast<double>(rows - 1) * (cols - 1));
    r.Fill("LevelCell", o.Alpha);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table

namespace Dorn_Table {

bool TableChiSqGoodnessFit(const Range& CategoryRange, const Range& ObservedRange, const Range& ProportionRange,
                           const ChiSqOptions& o) {
  using namespace Dorn_TableChiSq_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> cats = r.Data(CategoryRange, Holds::Anything);
    std::optional<Range> obs = r.Data(ObservedRange, Holds::Anything);
    std::optional<Range> props = r.Data(ProportionRange, Holds::Anything);
    if (!cats || !obs || !props) return false;
    const std::int32_t k = cats->rows().count();
    if (cats->columns().count() != 1 || obs->columns().count() != 1 || props->columns().count() != 1 ||
        obs->rows().count() != k || props->rows().count() != k)
      return r.Refuse({"分类、观测和比例须为行数相同的单列！",
                       "Category, observed and proportion ranges must be single columns of the same number of rows!"});
    if (!CountsOnly(r, *obs) || !ProportionsOnly(r, *props)) return false;
    if (!r.Begin(std::max(k + 2, 8), 9)) return false;
    Range A = r.Anchor();
    ReportNames& names = r.Names();

    r.Place(kFitTables, A);
    r.Write(kFitTables, A);
    names.Cell("CatCol", PasteValues(*cats, A.offset(2, 0)));
    names.Cell("Obs", PasteValues(*obs, A.offset(2, 1)));
    const Range prop = PasteValues(*props, A.offset(2, 2));
    DrawTableGrid(A.offset(1, 0).resize(k + 1, 3), true, true);
    A.offset(0, 3).entireColumn().setColumnWidth(1);
    const Range first = A.offset(2, 4);
    names.Cell("Exp", first.resize(k, 1));
    names.Cell("Contrib", first.offset(0, 1).resize(k, 1));
    r.Write(kFitRow, first, {.count = k, .bind = [&](std::int32_t, ReportNames& row) {
                                row.Cell("Prop", prop.resize(1, 1));
                                row.Cell("O", A.offset(2, 1));
                                row.Cell("E", first);
                              },
                              .filled = true});
    DrawTableGrid(A.offset(1, 4).resize(k + 1, 2), true, true);
    A.offset(0, 6).entireColumn().setColumnWidth(1);

    const Range result = A.offset(0, 7);
    r.Place(kResult, result);
    r.Place(kFitResult, result);
    r.Write(kResult, result);
    r.Write(kFitResult, result);
    r.Fill("LevelCell", o.Alpha);
    r.Finish();

    // The charts below the tables, each 20 rows of the anchor's height high.
    const ChartPlace place = ChartAt(A.offset(std::max(k + 3, 9), 0), 20 * A.rowHeight().value_or(12.75), true);
    ch::Chart& obsExp = r.Draw(kObsExpChart, place);
    obsExp.SeriesCollection(1).HasDataLabels(true);
    obsExp.SeriesCollection(2).HasDataLabels(true);
    r.Draw(kContribChart, ColumnSlot(place, 1)).SeriesCollection(1).HasDataLabels(true);
    return true;
  });
}

}  // namespace Dorn_Table
