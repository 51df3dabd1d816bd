// The descriptive tables: four tables stacked from the frame's right, each over the copies of
// the data. A one-way table of a categorical variable (counts and percentages), a one-way table
// of the associated variable (ten statistics per category), a two-way table of the two
// categorical variables (blocks of four rows) and a two-way table of the associated variable
// (blocks of ten rows, then a block over all rows). Selector cells ("Y1", "Y2") choose which
// categorical variable a table reads, so every table is sized for the larger category count C.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"

namespace Dorn_Table {

namespace Dorn_TableDesc_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr Bilingual kCopyHeads[] = {{"行", "Row"}, {"列", "Column"}, {"关联变量", "Variable"}};
constexpr FrameShape kShape{kCopyHeads, 2};

// A selector cell: "Y1" or "Y2" from an in-cell list. Its value is filled after every table is
// written (kSelectors): until then each formula entered, all of which read a selector, shows an
// error at once instead of computing what the end's recalculation computes again (OFFSET is
// volatile).
constexpr Rule kSelectorList{sh::xlValidateList, 0, "Y1,Y2"};
constexpr ReportCell Selector(std::int32_t row, std::int32_t col, std::string_view name) {
  return {row, col, CellKind::Value, name, {}, kPlain, kSelectorList};
}
constexpr std::pair<std::string_view, std::string_view> kSelectors[] = {
    {"Sel1", "Y2"}, {"Sel2", "Y2"}, {"RowSel3", "Y1"}, {"ColSel3", "Y2"}, {"RowSel4", "Y1"}, {"ColSel4", "Y2"},
};

constexpr Bilingual kMissing{"缺失", "Missing"};
constexpr Bilingual kTotalExclude{"合计(不含缺失)", "Total (Exclude Missing Value)"};
constexpr Bilingual kTotalInclude{"合计(含缺失)", "Total (Include Missing Value)"};

// The Missing and total headings right of the C category headings of a table placed at
// (row, col + C): (row, col + 1) to (row, col + 3).
constexpr std::array<ReportCell, 3> RightHeads(std::int32_t row, std::int32_t col) {
  return {LabelCell(row, col + 1, kMissing), LabelCell(row, col + 2, kTotalExclude),
          LabelCell(row, col + 3, kTotalInclude)};
}

// The statistics of an associated variable in table order: label, worksheet function (the
// aggregates and "N Nonmissing", which counts numbers) and the numbers an aggregate needs to be
// defined (none for the sum: the sum of no number is 0, as the counts of none are).
struct AssociatedStatistic {
  Bilingual label;
  std::string_view function;
  std::string_view least = "1";
};
constexpr AssociatedStatistic AssociatedStatistics[] = {
    {{"平均值", "Average"}, "AVERAGE"},     {{"中位数", "Median"}, "MEDIAN"},  {{"总和", "Sum"}, "SUM", ""},
    {{"最小值", "Minimum"}, "MIN"},         {{"最大值", "Maximum"}, "MAX"},   {{"标准偏差", "Std. Dev."}, "STDEV", "2"},
    {{"N 非缺失", "N Nonmissing"}, "COUNT"}, {{"N 缺失", "N Missing"}, ""},
};
constexpr std::int32_t kAggregates = 6;
constexpr std::int32_t kSumRow = 2;
constexpr std::int32_t kNonmissingRow = 6;

// One statistic row: the template of the category cells (one-cell array formulas filled
// across the C columns), of the Missing cell and of the two totals.
struct StatRow {
  std::string_view category;
  std::string_view missing;
  std::string_view totalExclude;
  std::string_view totalInclude;
  bool missingArray = true;
  bool excludeArray = true;
  bool includeArray = false;
};

// The counting rows' totals add the row's own cells: {B} the C category cells, {B1} with Missing.
constexpr std::string_view kSumExclude = "=IF(SUM({B})=0,\"\",SUM({B}))";
constexpr std::string_view kSumInclude = "=IF(SUM({B1})=0,\"\",SUM({B1}))";

// An aggregate that fewer numbers than it needs leave undefined (a mean, median, least or
// greatest of none, a deviation of one) is empty, as the table is for an absent category: the
// aggregates' templates read the count of numbers of their own column in the "N Nonmissing"
// row, {~N} for the category cells, {NMissing}, {NExclude} and {NInclude} for the right-hand
// columns, against {Least}. The sum's templates have no such test.
void BindAggregate(ReportNames& row, const Range& first, std::int32_t C, std::int32_t s) {
  const Range numbers = first.offset(kNonmissingRow - s, 0);
  row.Text("F", std::string(AssociatedStatistics[s].function));
  row.Text("Least", std::string(AssociatedStatistics[s].least));
  row.Cell("N", numbers);
  row.Cell("NMissing", numbers.offset(0, C));
  row.Cell("NExclude", numbers.offset(0, C + 1));
  row.Cell("NInclude", numbers.offset(0, C + 2));
}

// Writes a statistic row from its first category cell `first`; `bind` names what the
// templates read besides {B} and {B1}.
void WriteStatRow(Report& r, const Range& first, std::int32_t C, const StatRow& t,
                  const std::function<void(ReportNames&)>& bind) {
  ReportNames row(&r.Names());
  bind(row);
  row.Cell("B", first.resize(1, C));
  row.Cell("B1", first.resize(1, C + 1));
  const ReportCell category[] = {ArrayCell(0, 0, "", t.category)};
  WriteRepeated(category, first, {.count = C, .stepRows = 0, .stepCols = 1, .filled = true}, row, r.Language());
  auto cell = [](std::int32_t col, std::string_view tmpl, bool array) {
    return array ? ArrayCell(0, col, "", tmpl) : FormulaCell(0, col, "", tmpl);
  };
  const ReportCell rest[] = {cell(C, t.missing, t.missingArray), cell(C + 1, t.totalExclude, t.excludeArray),
                             cell(C + 2, t.totalInclude, t.includeArray)};
  WriteCells(rest, first, row, r.Language());
}

// ---- One-way table of one categorical variable, at (0, 12) ----

constexpr ReportCell kOneWayHead[] = {
    LabelCell(0, 0, {"单因子表：一个类别变量", "One-way table: one categorical variable"}, kBold),
    Selector(1, 0, "Sel1"),
    LabelCell(2, 0, {"计数", "Count"}),
    LabelCell(3, 0, {"% 行", "% Row"}),
    LabelCell(4, 0, {"% 列", "% Column"}),
    LabelCell(5, 0, {"% 总和", "% Total"}),
    StyleArea(1, 0, 6, 1, kCentre),
};
// The counts compare as "=" does; {Head} is the column's heading, {G1} the selected variable.
constexpr ReportCell kOneWayCount[] = {
    ArrayCell(2, 0, "", "=IF({~Head}=\"\",\"\",SUM(--({G1}<>\"\")*({G1}={~Head})))"),
};
// % Row and % Total of the categories and Missing divide by the total the switch names.
constexpr ReportCell kOneWayShares[] = {
    FormulaCell(3, 0, "",
                "=IF({~Head}=\"\",\"\",{~Count}/IF(LEFT({MissingSwitch},1)=\"1\",{TotalExclude1},{TotalInclude1}))"),
    FormulaCell(5, 0, "",
                "=IF({~Head}=\"\",\"\",{~Count}/IF(LEFT({MissingSwitch},1)=\"1\",{TotalExclude1},{TotalInclude1}))"),
};
constexpr ReportCell kOneWayColumnShare[] = {
    FormulaCell(4, 0, "", "=IF(ISERROR({~Count}/{~Count}),\"\",{~Count}/{~Count})"),
};
constexpr auto kOneWayRightHeads = RightHeads(1, 0);
constexpr ReportCell kOneWayRight[] = {
    FormulaCell(2, 1, "MissingCount1", "=COUNTBLANK({G1})"),
    FormulaCell(2, 2, "TotalExclude1", "=IF(SUM({Counts1})=0,\"\",SUM({Counts1}))"),
    FormulaCell(2, 3, "TotalInclude1", "=IF(SUM({Counts1M})=0,\"\",SUM({Counts1M}))"),
    NumberCell(3, 2, 1),
    NumberCell(3, 3, 1),
    NumberCell(5, 2, 1),
    NumberCell(5, 3, 1),
};

void WriteOneWayCategorical(Report& r, const Range& at, std::int32_t C) {
  ReportNames& names = r.Names();
  r.Place(kOneWayHead, at);
  r.Place(kOneWayRight, at.offset(0, C));
  names.Text("G1", names.Fill("OFFSET({Copy1},,MATCH({Sel1},{VarNames},0)-1)"));
  names.Cell("Counts1", at.offset(2, 1).resize(1, C));
  names.Cell("Counts1M", at.offset(2, 1).resize(1, C + 1));
  r.Write(kOneWayHead, at);
  WriteHeadings(r, at.offset(1, 1), C, "Sel1");
  r.Write(kOneWayRightHeads, at.offset(0, C));
  Centre(at.offset(1, 0).resize(1, C + 4));
  const Range first = at.offset(0, 1);
  auto across = [&](std::int32_t count) {
    return Repeat{.count = count, .stepRows = 0, .stepCols = 1, .bind = [first](std::int32_t, ReportNames& row) {
                    row.Cell("Head", first.offset(1, 0));
                    row.Cell("Count", first.offset(2, 0));
                  },
                  .filled = true};
  };
  r.Write(kOneWayCount, first, across(C));
  r.Write(kOneWayRight, at.offset(0, C));
  r.Write(kOneWayShares, first, across(C + 1));
  r.Write(kOneWayColumnShare, first, across(C + 3));
  Percent(at.offset(3, 1).resize(3, C + 3));
  DrawTableGrid(at.offset(1, 0).resize(5, C + 4), true, true);
}

// ---- One-way table of the associated variable, at (7, 12) ----

constexpr ReportCell kAssocHead[] = {
    LabelCell(0, 0, {"单因子表：关联变量", "One-way table: Associated variables"}, kBold),
    LabelCell(1, 0, {"观测值等于", "Observations equal to"}),
    InputCell(1, 1, "Equal2"),
    GridFrame(1, 0, 1, 2),
    LabelCell(2, 0, {"观测值介于", "Observations between"}),
    InputCell(2, 1, "Lower2", kPlain, {sh::xlValidateDecimal, sh::xlLess, "={Upper2}"}),
    InputCell(2, 2, "Upper2", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "={Lower2}"}),
    GridFrame(2, 0, 1, 3),
    Selector(3, 0, "Sel2"),
    LabelCell(12, 0, {"=\"等于\"&{Equal2}", "=\"Equal to \"&{Equal2}"}),
    LabelCell(13, 0, "={Lower2}&\"~\"&{Upper2}"),
};
constexpr auto kAssocRightHeads = RightHeads(3, 0);

// Statistics 1 to 7: the function over the rows of the category, empty values left out.
constexpr StatRow kAssocAggregate{
    "=IF(OR({~Head}=\"\",N({~N})<{Least}),\"\",{F}(IF(({G2}<>\"\")*({G2}={~Head}),IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF(N({NMissing})<{Least},\"\",{F}(IF({G2}=\"\",IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF(N({NExclude})<{Least},\"\",{F}(IF({G2}=\"\",\"\",IF({X}=\"\",\"\",{X}))))",
    "=IF(N({NInclude})<{Least},\"\",{F}({X}))",
};
constexpr StatRow kAssocSum{
    "=IF({~Head}=\"\",\"\",{F}(IF(({G2}<>\"\")*({G2}={~Head}),IF({X}=\"\",\"\",{X}),\"\")))",
    "={F}(IF({G2}=\"\",IF({X}=\"\",\"\",{X}),\"\"))",
    "={F}(IF({G2}=\"\",\"\",IF({X}=\"\",\"\",{X})))",
    "={F}({X})",
};
constexpr StatRow kAssocCount{
    "=IF({~Head}=\"\",\"\",{F}(IF(({G2}<>\"\")*({G2}={~Head}),IF({X}=\"\",\"\",{X}),\"\")))",
    "={F}(IF({G2}=\"\",IF({X}=\"\",\"\",{X}),\"\"))",
    kSumExclude,
    kSumInclude,
    true,
    false,
};
// Statistics 8 to 10 count rows: empty associated cells; numbers equal to the value; numbers
// within the bounds, an empty bound leaving its end open. No value, or no bound, shows "".
constexpr StatRow kAssocMissing{
    "=IF({~Head}=\"\",\"\",SUM(({G2}<>\"\")*({G2}={~Head})*({X}=\"\")))",
    "=SUM(({G2}=\"\")*({X}=\"\"))",
    kSumExclude,
    kSumInclude,
    true,
    false,
};
constexpr StatRow kAssocEqual{
    "=IF(OR({~Head}=\"\",{Equal2}=\"\"),\"\",SUM(({G2}<>\"\")*({G2}={~Head})*ISNUMBER({X})*({X}={Equal2})))",
    "=IF({Equal2}=\"\",\"\",SUM(({G2}=\"\")*ISNUMBER({X})*({X}={Equal2})))",
    kSumExclude,
    kSumInclude,
    true,
    false,
};
constexpr StatRow kAssocBetween{
    "=IF(OR({~Head}=\"\",AND({Lower2}=\"\",{Upper2}=\"\")),\"\",SUM(({G2}<>\"\")*({G2}={~Head})*ISNUMBER({X})*"
    "IF({Lower2}=\"\",1,{X}>={Lower2})*IF({Upper2}=\"\",1,{X}<={Upper2})))",
    "=IF(AND({Lower2}=\"\",{Upper2}=\"\"),\"\",SUM(({G2}=\"\")*ISNUMBER({X})*"
    "IF({Lower2}=\"\",1,{X}>={Lower2})*IF({Upper2}=\"\",1,{X}<={Upper2})))",
    kSumExclude,
    kSumInclude,
    true,
    false,
};

void WriteOneWayAssociated(Report& r, const Range& at, std::int32_t C, const DescriptiveTablesOptions& o) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  r.Place(kAssocHead, at);
  names.Text("G2", names.Fill("OFFSET({Copy1},,MATCH({Sel2},{VarNames},0)-1)"));
  r.Write(kAssocHead, at);
  r.Fill("Equal2", o.ObsEqualTo);
  r.Fill("Lower2", o.ObsLower);
  r.Fill("Upper2", o.ObsUpper);
  WriteHeadings(r, at.offset(3, 1), C, "Sel2");
  r.Write(kAssocRightHeads, at.offset(0, C));
  for (std::int32_t s = 0; s < 8; ++s)
    at.offset(4 + s, 0).setValue(platform::formula::Value(std::string(AssociatedStatistics[s].label.in(lang))));
  Centre(at.offset(3, 0).resize(1, C + 4));
  Centre(at.offset(4, 0).resize(10, 1));
  const Range head = at.offset(3, 1);
  for (std::int32_t s = 0; s < 10; ++s) {
    const StatRow& t = s == kSumRow      ? kAssocSum
                       : s < kAggregates ? kAssocAggregate
                       : s == kNonmissingRow ? kAssocCount
                       : s == 7       ? kAssocMissing
                       : s == 8       ? kAssocEqual
                                      : kAssocBetween;
    WriteStatRow(r, at.offset(4 + s, 1), C, t, [&](ReportNames& row) {
      row.Cell("Head", head);
      if (s < kAggregates) BindAggregate(row, at.offset(4 + s, 1), C, s);
      if (s == kNonmissingRow) row.Text("F", std::string(AssociatedStatistics[s].function));
    });
  }
  DrawTableGrid(at.offset(3, 0).resize(11, C + 4), true, true);
}

// ---- Two-way table of the two categorical variables, at (22, 12) ----

constexpr ReportCell kTwoWayHead[] = {
    LabelCell(0, 0, {"双因子表：两个类别变量", "Two-way table: two categorical variables"}, kBold),
    LabelCell(1, 0, {"行", "Row"}),
    Selector(1, 1, "RowSel3"),
    LabelCell(2, 0, {"列", "Column"}),
    Selector(2, 1, "ColSel3"),
    GridFrame(1, 0, 2, 2),
    LabelCell(3, 0, {"行", "Row"}),
    LabelCell(3, 1, {"统计量", "Statistics"}),
};
constexpr auto kTwoWayRightHeads = RightHeads(3, 1);

// The label column: the row variable's category k on the first row of block k, while k is
// below that variable's own category count; {i} is the row of the blocks, from 1.
constexpr ReportCell kTwoWayLabel[] = {
    FormulaCell(0, 0, "",
                "=IF(OR(ROW({i}:{i})>VLOOKUP({RowSel3},{CountLookup},2,FALSE)*4,,MOD(ROW({i}:{i}),4)<>1),\"\","
                "OFFSET({FirstUnique},MOD(TRUNC((ROW({i}:{i})-1)/4,0),VLOOKUP({RowSel3},{CountLookup},2,FALSE)),"
                "MATCH({RowSel3},{VarNames},0)-1,1,1))"),
};
constexpr ReportCell kTwoWayNames[] = {
    FormulaCell(0, 1, "", {"=IF({L}=\"\",\"\",\"计数\")", "=IF({L}=\"\",\"\",\"Count\")"}),
    FormulaCell(1, 1, "", {"=IF({L}=\"\",\"\",\"% 行\")", "=IF({L}=\"\",\"\",\"% Row\")"}),
    FormulaCell(2, 1, "", {"=IF({L}=\"\",\"\",\"% 列\")", "=IF({L}=\"\",\"\",\"% Column\")"}),
    FormulaCell(3, 1, "", {"=IF({L}=\"\",\"\",\"% 总和\")", "=IF({L}=\"\",\"\",\"% Total\")"}),
};
// A block's cells from its first category column after its counts (kCellCount); {H} is
// the column's heading and {CT} its Count in the Total block, both with the row fixed, {~C} the
// block's Count in the column.
constexpr ReportCell kTwoWayRowShare[] = {
    ArrayCell(1, 0, "",
              "=IF(ISERROR({~C}/IF(LEFT({MissingSwitch},1)=\"1\",{RowExclude},{RowInclude})),\"\","
              "{~C}/IF(LEFT({MissingSwitch},1)=\"1\",{RowExclude},{RowInclude}))"),
    ArrayCell(3, 0, "",
              "=IF(ISERROR({~C}/IF(LEFT({MissingSwitch},1)=\"1\",{GrandExclude},{GrandInclude})),\"\","
              "{~C}/IF(LEFT({MissingSwitch},1)=\"1\",{GrandExclude},{GrandInclude}))"),
};
constexpr ReportCell kTwoWayColumnShare[] = {
    ArrayCell(2, 0, "", "=IF(ISERROR({~C}/{CT}),\"\",{~C}/{CT})"),
};
// From the block's Missing column.
constexpr ReportCell kTwoWayBlockRight[] = {
    ArrayCell(0, 0, "", kMissingCellCount),
    FormulaCell(0, 1, "RowExclude", "=IF(SUM({BlockCounts})=0,\"\",SUM({BlockCounts}))"),
    FormulaCell(0, 2, "RowInclude", "=IF(SUM({BlockCountsM})=0,\"\",SUM({BlockCountsM}))"),
    FormulaCell(1, 1, "", "=IF(ISERROR({RowExclude}/{RowExclude}),\"\",{RowExclude}/{RowExclude})"),
    FormulaCell(1, 2, "", "=IF(ISERROR({RowInclude}/{RowInclude}),\"\",{RowInclude}/{RowInclude})"),
    FormulaCell(3, 1, "", "=IF(ISERROR({RowExclude}/{GrandExclude}),\"\",{RowExclude}/{GrandExclude})"),
    FormulaCell(3, 2, "", "=IF(ISERROR({RowInclude}/{GrandInclude}),\"\",{RowInclude}/{GrandInclude})"),
};
constexpr ReportCell kTwoWayTotalHead[] = {
    LabelCell(0, 0, {"全部", "Total"}),
    LabelCell(0, 1, {"计数", "Count"}),
    LabelCell(1, 1, {"% 行", "% Row"}),
    LabelCell(2, 1, {"% 列", "% Column"}),
    LabelCell(3, 1, {"% 总和", "% Total"}),
};
// The Total block from its first category column: the column's Count cells added up, named
// one by one, since a sum over the whole column would read the blocks' % Column cells, which
// divide by this total (a circular reference).
constexpr ReportCell kTwoWayTotalCount[] = {
    FormulaCell(0, 0, "", "=SUM({BlockCountCells})"),
};
constexpr ReportCell kTwoWayTotalShares[] = {
    FormulaCell(1, 0, "", "={~CT}/IF(LEFT({MissingSwitch},1)=\"1\",{GrandExclude},{GrandInclude})"),
    FormulaCell(3, 0, "", "={~CT}/IF(LEFT({MissingSwitch},1)=\"1\",{GrandExclude},{GrandInclude})"),
};
constexpr ReportCell kTwoWayTotalColumnShare[] = {
    FormulaCell(2, 0, "", "=IF(ISERROR({~CT}/{~CT}),\"\",{~CT}/{~CT})"),
};
constexpr ReportCell kTwoWayTotalRight[] = {
    FormulaCell(1, 1, "", "={GrandExclude}/{GrandExclude}"),
    FormulaCell(1, 2, "", "={GrandInclude}/{GrandInclude}"),
    FormulaCell(3, 1, "", "={GrandExclude}/{GrandExclude}"),
    FormulaCell(3, 2, "", "={GrandInclude}/{GrandInclude}"),
};


void WriteTwoWayCategoricalTable(Report& r, const Range& at, std::int32_t N) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  r.Place(kTwoWayHead, at);
  names.Text("RV3", names.Fill("OFFSET({Copy1},,MATCH({RowSel3},{VarNames},0)-1)"));
  names.Text("CV3", names.Fill("OFFSET({Copy1},,MATCH({ColSel3},{VarNames},0)-1)"));
  const Range first = at.offset(4, 2);  // block 0's first count
  const Range total = at.offset(4 + 4 * N, 0);
  const Range totalFirst = total.offset(0, 2);
  names.Cell("GrandExclude", total.offset(0, N + 3));
  names.Cell("GrandInclude", total.offset(0, N + 4));
  r.Write(kTwoWayHead, at);
  WriteHeadings(r, at.offset(3, 2), N, "ColSel3");
  r.Write(kTwoWayRightHeads, at.offset(0, N));
  Centre(at.offset(3, 0).resize(1, N + 5));
  r.Write(kTwoWayLabel, at.offset(4, 0), {.count = 4 * N, .filled = true});
  ShowAsCategories(r, at.offset(4, 0).resize(4 * N, 1));
  Centre(at.offset(4, 0).resize(4 * N + 4, 2));
  for (std::int32_t k = 0; k < N; ++k) {
    ReportNames block(&names);
    const Range b = at.offset(4 + 4 * k, 0);
    block.Cell("L", b);
    WriteCells(kTwoWayNames, b, block, lang);
  }
  for (std::int32_t k = 0; k < N; ++k) {
    ReportNames block(&names);
    const Range b = first.offset(4 * k, 0);
    block.Cell("L", at.offset(4 + 4 * k, 0));
    block.Text("RV", names.Fill("{RV3}"));
    block.Text("CV", names.Fill("{CV3}"));
    block.Text("H", RowFixed(at.offset(3, 2)));
    block.Text("CT", RowFixed(totalFirst));
    block.Cell("C", b);
    block.Cell("BlockCounts", b.resize(1, N));
    block.Cell("BlockCountsM", b.resize(1, N + 1));
    block.Place(kTwoWayBlockRight, b.offset(0, N));
    auto across = [](std::int32_t count) {
      return Repeat{.count = count, .stepRows = 0, .stepCols = 1, .filled = true};
    };
    WriteRepeated(kCellCount, b, across(N), block, lang);
    WriteCells(kTwoWayBlockRight, b.offset(0, N), block, lang);
    WriteRepeated(kTwoWayRowShare, b, across(N + 1), block, lang);
    WriteRepeated(kTwoWayColumnShare, b, across(N + 3), block, lang);
    Percent(b.offset(1, 0).resize(3, N + 3));
  }
  {
    ReportNames t(&names);
    t.Place(kTwoWayTotalHead, total);
    WriteCells(kTwoWayTotalHead, total, t, lang);
    std::string counts;
    for (std::int32_t k = 0; k < N; ++k) counts += (k ? "," : "") + RowFixed(first.offset(4 * k, 0));
    t.Text("BlockCountCells", counts);
    t.Cell("CT", totalFirst);
    const auto across = [](std::int32_t count) {
      return Repeat{.count = count, .stepRows = 0, .stepCols = 1, .filled = true};
    };
    WriteRepeated(kTwoWayTotalCount, totalFirst, across(N + 3), t, lang);
    WriteRepeated(kTwoWayTotalShares, totalFirst, across(N + 1), t, lang);
    WriteRepeated(kTwoWayTotalColumnShare, totalFirst, across(N + 3), t, lang);
    WriteCells(kTwoWayTotalRight, totalFirst.offset(0, N), t, lang);
    Percent(totalFirst.offset(1, 0).resize(3, N + 3));
  }
  DrawTableGrid(at.offset(3, 0).resize(4 * N + 5, N + 5), true, true);
}

// ---- Two-way table of the associated variable, at (4C + 31, 12), its totals block below ----

constexpr ReportCell kAssocTwoHead[] = {
    LabelCell(0, 0, {"双因子表：关联变量", "Two-way table: Associated variables"}, kBold),
    LabelCell(1, 0, {"行", "Row"}),
    Selector(1, 1, "RowSel4"),
    LabelCell(2, 0, {"列", "Column"}),
    Selector(2, 1, "ColSel4"),
    GridFrame(1, 0, 2, 2),
    LabelCell(1, 3, {"观测值等于", "Observations equal to"}),
    ValueCell(1, 4, "Equal4"),
    LabelCell(2, 3, {"观测值介于", "Observations between"}),
    ValueCell(2, 4, "Lower4"),
    ValueCell(2, 5, "Upper4"),
    GridFrame(1, 3, 2, 3),
    LabelCell(3, 0, {"行", "Row"}),
    LabelCell(3, 1, {"统计量", "Statistics"}),
};
constexpr ReportCell kAssocTwoLabel[] = {
    FormulaCell(0, 0, "",
                "=IF(OR(ROW({i}:{i})>VLOOKUP({RowSel4},{CountLookup},2,FALSE)*10,,MOD(ROW({i}:{i}),10)<>1),\"\","
                "OFFSET({FirstUnique},MOD(TRUNC((ROW({i}:{i})-1)/10,0),VLOOKUP({RowSel4},{CountLookup},2,FALSE)),"
                "MATCH({RowSel4},{VarNames},0)-1,1,1))"),
};
// The statistic names of a block, shown while the block has a label.
constexpr Bilingual kBlockNames[] = {
    {"=IF({L}=\"\",\"\",\"平均值\")", "=IF({L}=\"\",\"\",\"Average\")"},
    {"=IF({L}=\"\",\"\",\"中位数\")", "=IF({L}=\"\",\"\",\"Median\")"},
    {"=IF({L}=\"\",\"\",\"总和\")", "=IF({L}=\"\",\"\",\"Sum\")"},
    {"=IF({L}=\"\",\"\",\"最小值\")", "=IF({L}=\"\",\"\",\"Minimum\")"},
    {"=IF({L}=\"\",\"\",\"最大值\")", "=IF({L}=\"\",\"\",\"Maximum\")"},
    {"=IF({L}=\"\",\"\",\"标准偏差\")", "=IF({L}=\"\",\"\",\"Std. Dev.\")"},
    {"=IF({L}=\"\",\"\",\"N 非缺失\")", "=IF({L}=\"\",\"\",\"N Nonmissing\")"},
    {"=IF({L}=\"\",\"\",\"N 缺失\")", "=IF({L}=\"\",\"\",\"N Missing\")"},
    {"=IF({L}=\"\",\"\",\"等于\"&{Equal4})", "=IF({L}=\"\",\"\",\"Equal to \"&{Equal4})"},
    {"=IF({L}=\"\",\"\",{Lower4}&\"~\"&{Upper4})", "=IF({L}=\"\",\"\",{Lower4}&\"~\"&{Upper4})"},
};

// A category block's rows: the observations of the block's row category {L} and the
// column's category {H}; "N Nonmissing" counts numbers, as the one-way table does.
constexpr StatRow kBlockAggregate{
    "=IF(OR({L}=\"\",{H}=\"\",N({~N})<{Least}),\"\",{F}(IF(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H}),IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF(OR({L}=\"\",N({NMissing})<{Least}),\"\",{F}(IF(({RV}<>\"\")*({RV}={L})*({CV}=\"\"),IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF(OR({L}=\"\",N({NExclude})<{Least}),\"\",{F}(IF(({RV}<>\"\")*({RV}={L}),IF({CV}=\"\",\"\",IF({X}=\"\",\"\",{X})),\"\")))",
    "=IF(OR({L}=\"\",N({NInclude})<{Least}),\"\",{F}(IF(({RV}<>\"\")*({RV}={L}),IF({X}=\"\",\"\",{X}),\"\")))",
    true,
    true,
    true,
};
constexpr StatRow kBlockSum{
    "=IF(OR({L}=\"\",{H}=\"\"),\"\",{F}(IF(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H}),IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF({L}=\"\",\"\",{F}(IF(({RV}<>\"\")*({RV}={L})*({CV}=\"\"),IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF({L}=\"\",\"\",{F}(IF(({RV}<>\"\")*({RV}={L}),IF({CV}=\"\",\"\",IF({X}=\"\",\"\",{X})),\"\")))",
    "=IF({L}=\"\",\"\",{F}(IF(({RV}<>\"\")*({RV}={L}),IF({X}=\"\",\"\",{X}),\"\")))",
    true,
    true,
    true,
};
constexpr StatRow kBlockCounts[] = {
    {"=IF(OR({L}=\"\",{H}=\"\"),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H})*ISNUMBER({X})))",
     "=IF({L}=\"\",\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}=\"\")*ISNUMBER({X})))", kSumExclude, kSumInclude, true, false},
    {"=IF(OR({L}=\"\",{H}=\"\"),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H})*({X}=\"\")))",
     "=IF({L}=\"\",\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}=\"\")*(({X})=\"\")))", kSumExclude, kSumInclude, true, false},
    {"=IF(OR({L}=\"\",{H}=\"\",{Equal4}=\"\"),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H})*ISNUMBER({X})*({X}={Equal4})))",
     "=IF(OR({L}=\"\",{Equal4}=\"\"),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}=\"\")*ISNUMBER({X})*({X}={Equal4})))", kSumExclude,
     kSumInclude, true, false},
    {"=IF(OR({L}=\"\",{H}=\"\",AND({Lower4}=\"\",{Upper4}=\"\")),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}<>\"\")*({CV}={H})*ISNUMBER({X})*"
     "IF({Lower4}=\"\",1,{X}>={Lower4})*IF({Upper4}=\"\",1,{X}<={Upper4})))",
     "=IF(OR({L}=\"\",AND({Lower4}=\"\",{Upper4}=\"\")),\"\",SUM(({RV}<>\"\")*({RV}={L})*({CV}=\"\")*ISNUMBER({X})*"
     "IF({Lower4}=\"\",1,{X}>={Lower4})*IF({Upper4}=\"\",1,{X}<={Upper4})))",
     kSumExclude, kSumInclude, true, false},
};

// The totals block: every observation, whatever its row category.
constexpr ReportCell kTotalsHead[] = {
    LabelCell(0, 0, {"全部", "Total"}),
    LabelCell(8, 1, {"=\"等于\"&{Equal4}", "=\"Equal to \"&{Equal4}"}),
    LabelCell(9, 1, "={Lower4}&\"~\"&{Upper4}"),
};
constexpr StatRow kTotalsAggregate{
    "=IF(OR({H}=\"\",N({~N})<{Least}),\"\",{F}(IF(({CV}<>\"\")*({CV}={H}),IF({X}=\"\",\"\",{X}),\"\")))",
    "=IF(N({NMissing})<{Least},\"\",{F}(IF(({CV}=\"\"),IF({X}=\"\",\"\",{X}))))",
    "=IF(N({NExclude})<{Least},\"\",{F}(IF({CV}=\"\",\"\",IF({X}=\"\",\"\",{X}))))",
    "=IF(N({NInclude})<{Least},\"\",{F}(IF({X}=\"\",\"\",{X})))",
    true,
    true,
    true,
};
constexpr StatRow kTotalsSum{
    "=IF({H}=\"\",\"\",{F}(IF(({CV}<>\"\")*({CV}={H}),IF({X}=\"\",\"\",{X}),\"\")))",
    "={F}(IF(({CV}=\"\"),IF({X}=\"\",\"\",{X})))",
    "={F}(IF({CV}=\"\",\"\",IF({X}=\"\",\"\",{X})))",
    "={F}(IF({X}=\"\",\"\",{X}))",
    true,
    true,
    true,
};
constexpr StatRow kTotalsCounts[] = {
    {"=IF({H}=\"\",\"\",SUM(({CV}<>\"\")*({CV}={H})*ISNUMBER({X})))", "=SUM(({CV}=\"\")*ISNUMBER({X}))",
     "=COUNT(IF({CV}=\"\",\"\",IF({X}=\"\",\"\",{X})))", "=COUNT({X})", true, true, false},
    {"=IF({H}=\"\",\"\",SUM(({CV}<>\"\")*({CV}={H})*({X}=\"\")))", "=SUM(({CV}=\"\")*(({X})=\"\"))",
     "=SUM(({CV}<>\"\")*({X}=\"\"))", "=COUNTBLANK({X})", true, true, false},
    {"=IF(OR({H}=\"\",{Equal4}=\"\"),\"\",SUM(({CV}<>\"\")*({CV}={H})*ISNUMBER({X})*({X}={Equal4})))",
     "=IF({Equal4}=\"\",\"\",SUM(({CV}=\"\")*ISNUMBER({X})*({X}={Equal4})))", kSumExclude, kSumInclude, true,
     false, false},
    {"=IF(OR({H}=\"\",AND({Lower4}=\"\",{Upper4}=\"\")),\"\",SUM(({CV}<>\"\")*({CV}={H})*ISNUMBER({X})*"
     "IF({Lower4}=\"\",1,{X}>={Lower4})*IF({Upper4}=\"\",1,{X}<={Upper4})))",
     "=IF(AND({Lower4}=\"\",{Upper4}=\"\"),\"\",SUM(({CV}=\"\")*ISNUMBER({X})*"
     "IF({Lower4}=\"\",1,{X}>={Lower4})*IF({Upper4}=\"\",1,{X}<={Upper4})))",
     kSumExclude, kSumInclude, true, false, false},
};

const StatRow& RowOf(std::int32_t s, const StatRow& aggregate, const StatRow& sum, std::span<const StatRow> counts) {
  return s == kSumRow ? sum : s < kAggregates ? aggregate : counts[s - kAggregates];
}

void WriteTwoWayTotalsBlock(Report& r, const Range& at, std::int32_t C, const Range& headFirst) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  WriteCells(kTotalsHead, at, names, lang);
  for (std::int32_t s = 0; s < 8; ++s)
    at.offset(s, 1).setValue(platform::formula::Value(std::string(AssociatedStatistics[s].label.in(lang))));
  for (std::int32_t s = 0; s < 10; ++s)
    WriteStatRow(r, at.offset(s, 2), C, RowOf(s, kTotalsAggregate, kTotalsSum, kTotalsCounts), [&](ReportNames& row) {
      row.Text("H", RowFixed(headFirst));
      if (s < kAggregates) BindAggregate(row, at.offset(s, 2), C, s);
    });
}

void WriteTwoWayAssociatedTable(Report& r, const Range& at, std::int32_t C, const DescriptiveTablesOptions& o) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  r.Place(kAssocTwoHead, at);
  names.Text("RV", names.Fill("OFFSET({Copy1},,MATCH({RowSel4},{VarNames},0)-1)"));
  names.Text("CV", names.Fill("OFFSET({Copy1},,MATCH({ColSel4},{VarNames},0)-1)"));
  r.Write(kAssocTwoHead, at);
  r.Fill("Equal4", o.ObsEqualTo);
  r.Fill("Lower4", o.ObsLower);
  r.Fill("Upper4", o.ObsUpper);
  const Range head = at.offset(3, 2);
  WriteHeadings(r, head, C, "ColSel4");
  r.Write(kTwoWayRightHeads, at.offset(0, C));
  Centre(at.offset(3, 0).resize(1, C + 5));
  r.Write(kAssocTwoLabel, at.offset(4, 0), {.count = 10 * C, .filled = true});
  ShowAsCategories(r, at.offset(4, 0).resize(10 * C, 1));
  Centre(at.offset(4, 0).resize(10 * C + 10, 2));
  for (std::int32_t k = 0; k < C; ++k) {
    const Range b = at.offset(4 + 10 * k, 0);
    for (std::int32_t s = 0; s < 10; ++s) {
      ReportNames block(&names);
      block.Cell("L", b);
      const ReportCell name[] = {FormulaCell(s, 1, "", kBlockNames[s])};
      WriteCells(name, b, block, lang);
    }
    for (std::int32_t s = 0; s < 10; ++s)
      WriteStatRow(r, b.offset(s, 2), C, RowOf(s, kBlockAggregate, kBlockSum, kBlockCounts), [&](ReportNames& row) {
        row.Cell("L", b);
        row.Text("H", RowFixed(head));
        if (s < kAggregates) BindAggregate(row, b.offset(s, 2), C, s);
      });
  }
  WriteTwoWayTotalsBlock(r, at.offset(4 + 10 * C, 0), C, head);
  DrawTableGrid(at.offset(3, 0).resize(10 * C + 11, C + 5), true, true);
}

}  // namespace Dorn_TableDesc_cpp

bool WriteDescriptiveTables(const Range& RowRange, const Range& ColRange, const Range& VarRange,
                            const DescriptiveTablesOptions& o) {
  using namespace Dorn_TableDesc_cpp;
  return RunReport(o.output, [&](Report& r) {
    // Every input is an input the report may not cover, with the one message.
    const Bilingual overlap{"数据范围和输出范围重叠！", "Overlap for data range and output range!"};
    std::optional<Range> rows = r.Data(RowRange, Holds::Anything, overlap);
    std::optional<Range> cols = r.Data(ColRange, Holds::Anything, overlap);
    std::optional<Range> vars = r.Data(VarRange, Holds::OnlyNumbers, overlap);
    if (!vars) return false;
    const std::int32_t n = rows->rows().count();
    if (cols->rows().count() != n || vars->rows().count() != n)
      return r.Refuse({"行、列和关联变量范围的行数必须相同！",
                       "The row, column and associated variable ranges must have the same number of rows!"});
    for (const Range& input : {*rows, *cols, *vars})
      if (!NoErrorValue(r, input)) return false;
    // The tables are sized for the larger category count, counted as the lists will count.
    const std::int32_t C = std::max(DistinctCount(*rows), DistinctCount(*cols));
    if (C == 0)
      return r.Refuse({"行变量和列变量中都没有类别！", "Neither the row nor the column variable holds a category!"});
    const Range& A = r.Anchor();
    if (!r.Begin(std::max(n + 2, 14 * C + 45), C + 17)) return false;
    const Range inputs[] = {*rows, *cols, *vars};
    WriteCategoryFrame(r, kShape, inputs, n, o.IncludeMissing);
    r.Names().Text("X", r.Names().Fill("{Copy3}"));
    const std::int32_t t = TablesColumn(kShape);
    WriteOneWayCategorical(r, A.offset(0, t), C);
    WriteOneWayAssociated(r, A.offset(7, t), C, o);
    WriteTwoWayCategoricalTable(r, A.offset(22, t), C);
    WriteTwoWayAssociatedTable(r, A.offset(4 * C + 31, t), C, o);
    for (auto [selector, variable] : kSelectors) r.Fill(selector, variable);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
