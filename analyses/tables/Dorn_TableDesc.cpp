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
#include "core/report_plan.h"

namespace Dorn_Table {

namespace Dorn_TableDesc_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr ReportCell kCopyHeads[] = {
    LabelCell(1, 0, {"行", "Row"}, kBold | kCentre),
    LabelCell(1, 1, {"列", "Column"}, kBold | kCentre),
    LabelCell(1, 2, {"关联变量", "Variable"}, kBold | kCentre),
};

// A selector cell: "Y1" or "Y2" from an in-cell list. Its value is filled after every table is
// written (kSelectors): until then each formula entered, all of which read a selector, shows an
// error at once instead of computing what the end's recalculation computes again (OFFSET is
// volatile).
constexpr Rule kSelectorList{sh::xlValidateList, 0, "Y1,Y2"};
constexpr ReportCell Selector(std::int32_t row, std::int32_t col, std::string_view name) {
  return {row, col, CellKind::Value, name, {}, kPlain, kSelectorList};
}
// The columns of the copies the selectors name, by the names the tables read them by.
constexpr std::pair<std::string_view, std::string_view> kSelected[] = {
    {"G1", "Sel1"}, {"G2", "Sel2"}, {"RV3", "RowSel3"}, {"CV3", "ColSel3"}, {"RV", "RowSel4"}, {"CV", "ColSel4"},
};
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

// A statistic row's cells: the category cells' one-cell array formula, filled across the C
// columns from the row's first category cell, and right of them the Missing cell and the two
// totals.
struct StatCells {
  std::array<ReportCell, 1> category;
  std::array<ReportCell, 3> rest;
};
constexpr ReportCell StatCell(std::int32_t col, std::string_view tmpl, bool array) {
  return array ? ArrayCell(0, col, "", tmpl) : FormulaCell(0, col, "", tmpl);
}
constexpr StatCells CellsOf(const StatRow& t) {
  return {{ArrayCell(0, 0, "", t.category)},
          {StatCell(0, t.missing, t.missingArray), StatCell(1, t.totalExclude, t.excludeArray),
           StatCell(2, t.totalInclude, t.includeArray)}};
}

// The names a statistic row's templates read from its first category cell: {B} its C category
// cells, {B1} with Missing, `at` one more (the heading of a one-way table, the block's label of
// a two-way one); and for the aggregates (AVERAGE to STDEV) the count of numbers of their own
// column in the "N Nonmissing" row, {N} for the category cells, {NMissing}, {NExclude} and
// {NInclude} for the right-hand columns. An aggregate that fewer numbers than it needs
// ({Least}) leave undefined (a mean, median, least or greatest of none, a deviation of one) is
// empty, as the table is for an absent category; the sum's templates have no such test.
struct RowNames {
  std::array<PlanName, 7> names{};
  std::size_t count = 0;
  constexpr std::span<const PlanName> span() const { return {names.data(), count}; }
};
constexpr RowNames NamesOf(std::int32_t s, PlanName at) {
  RowNames out;
  out.names[out.count++] = {"B", 0, 0, 1, "C"};
  out.names[out.count++] = {"B1", 0, 0, 1, {"C", 1}};
  if (!at.name.empty()) out.names[out.count++] = at;
  if (s < kAggregates) {
    const std::int32_t n = kNonmissingRow - s;
    out.names[out.count++] = {"N", n, 0};
    out.names[out.count++] = {"NMissing", n, "C"};
    out.names[out.count++] = {"NExclude", n, {"C", 1}};
    out.names[out.count++] = {"NInclude", n, {"C", 2}};
  }
  return out;
}
using TableNames = std::array<RowNames, 10>;
constexpr TableNames OneWayNames() {
  TableNames out{};
  for (std::int32_t s = 0; s < 10; ++s) out[s] = NamesOf(s, {"Head", -1 - s, 0});
  return out;
}
constexpr TableNames BlockNames(bool block) {
  TableNames out{};
  for (std::int32_t s = 0; s < 10; ++s) out[s] = NamesOf(s, block ? PlanName{"L", -s, -2} : PlanName{});
  return out;
}

// The binders of the statistic rows, one each: the function {F} and its {Least}, and the
// two-way tables' heading {H}.
constexpr std::string_view kStatBinders[] = {"Average", "Median",     "Sum",     "Minimum", "Maximum",
                                             "StdDev",  "Nonmissing", "Missing", "EqualTo", "Between"};

// The ten statistic rows of a table from `row` of its band at column `col`, `count` copies
// of them stepping `step` rows: each row's category cells filled across, then its right-hand
// cells.
using StatTable = std::array<const StatCells*, 10>;
constexpr std::array<PlanEntry, 20> StatRowEntries(const StatTable& cells, const TableNames& names, Sized count,
                                                   std::int32_t step, Sized row, std::int32_t col) {
  std::array<PlanEntry, 20> out{};
  for (std::int32_t s = 0; s < 10; ++s) {
    const Copies copies{.count = count, .stepRows = step, .bind = kStatBinders[s]};
    Copies across = copies;
    across.across = "C";
    Sized at = row;
    at.fixed += s;
    out[2 * s] = Within(Named(BandCopies("Tables", cells[s]->category, across, at, col), names[s].span()));
    out[2 * s + 1] = Shifted(Within(Named(BandCopies("Tables", cells[s]->rest, copies, at, col), names[s].span())), "C");
  }
  return out;
}

// The labels of the first eight statistics, down from (row, col).
constexpr std::array<ReportCell, 8> StatLabels(std::int32_t row, std::int32_t col) {
  std::array<ReportCell, 8> out{};
  for (std::int32_t s = 0; s < 8; ++s) out[s] = LabelCell(row + s, col, AssociatedStatistics[s].label);
  return out;
}

// ---- One-way table of one categorical variable ----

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

// The one-way table at the top of the tables' band: its counts {Counts1}, with Missing
// {Counts1M}, each column's cells from its heading {Head} and count {Count}.
constexpr PlanName kOneWayNames[] = {{"Counts1", 2, 1, 1, "C"}, {"Counts1M", 2, 1, 1, {"C", 1}}};
constexpr PlanName kHeadAndCount[] = {{"Head", 1, 0}, {"Count", 2, 0}};
constexpr PlanEntry kOneWayEntries[] = {
    Named(BandTable("Tables", kOneWayHead), kOneWayNames),
    BandArea("Tables", "Headings1", 1, 1, 1, "C"),
    Shifted(BandTable("Tables", kOneWayRightHeads), "C"),
    BandStyle("Tables", 1, 0, 1, {"C", 4}, kCentre),
    Named(BandCopies("Tables", kOneWayCount, {.count = 1, .across = "C"}, 0, 1), kHeadAndCount),
    Shifted(BandTable("Tables", kOneWayRight), "C"),
    Named(BandCopies("Tables", kOneWayShares, {.count = 1, .across = {"C", 1}}, 0, 1), kHeadAndCount),
    Named(BandCopies("Tables", kOneWayColumnShare, {.count = 1, .across = {"C", 3}}, 0, 1), kHeadAndCount),
    BandStyle("Tables", 3, 1, 3, {"C", 3}, kPercent),
    BandFrame("Tables", 1, 0, 5, {"C", 4}),
};

// ---- One-way table of the associated variable, under it ----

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

// Statistics 1 to 10 by row: the aggregates, the sum, the counts.
constexpr StatCells kAssocAggregateCells = CellsOf(kAssocAggregate), kAssocSumCells = CellsOf(kAssocSum),
                    kAssocCountCells = CellsOf(kAssocCount), kAssocMissingCells = CellsOf(kAssocMissing),
                    kAssocEqualCells = CellsOf(kAssocEqual), kAssocBetweenCells = CellsOf(kAssocBetween);
constexpr StatTable kAssocCells = {&kAssocAggregateCells, &kAssocAggregateCells, &kAssocSumCells,
                                   &kAssocAggregateCells, &kAssocAggregateCells, &kAssocAggregateCells,
                                   &kAssocCountCells,     &kAssocMissingCells,   &kAssocEqualCells,
                                   &kAssocBetweenCells};
constexpr TableNames kAssocNames = OneWayNames();
constexpr auto kAssocLabels = StatLabels(4, 0);
constexpr PlanEntry kAssocHeads[] = {
    Below(BandTable("Tables", kAssocHead), 0),  // the one-way table's centred column reaches its gap
    Within(BandArea("Tables", "Headings2", 3, 1, 1, "C")),
    Shifted(Within(BandTable("Tables", kAssocRightHeads)), "C"),
    Within(BandTable("Tables", kAssocLabels)),
    Within(BandStyle("Tables", 3, 0, 1, {"C", 4}, kCentre)),
    Within(BandStyle("Tables", 4, 0, 10, 1, kCentre)),
};
constexpr auto kAssocRows = StatRowEntries(kAssocCells, kAssocNames, 1, 1, 4, 1);
constexpr PlanEntry kAssocFrame[] = {Within(BandFrame("Tables", 3, 0, 11, {"C", 4}))};

// ---- Two-way table of the two categorical variables, under it ----

constexpr auto kTwoWayHead =
    Joined(TwoWaySelectors({"双因子表：两个类别变量", "Two-way table: two categorical variables"},
                           "RowSel3", "ColSel3", kSelectorList),
           TwoWayLabelHeads({"统计量", "Statistics"}));

constexpr auto kTwoWayRightHeads = RightHeads(3, 1);

constexpr auto& kTwoWayLabel = kTwoWayLabelColumn<"RowSel3", "4">;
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


// The looks of a block's three rows of shares.
constexpr ReportCell kSharesLook[] = {
    StyleArea(1, 0, 1, 1, kPercent),
    StyleArea(2, 0, 1, 1, kPercent),
    StyleArea(3, 0, 1, 1, kPercent),
};
// The totals of all rows {GrandExclude} and {GrandInclude} under the 4C rows of the blocks; a
// block's cells from its first category column: its label {L}, first count {C}, counts
// {BlockCounts} (with Missing {BlockCountsM}) and totals {RowExclude}, {RowInclude}; the Total
// block's first count {CT}.
constexpr PlanName kGrandTotals[] = {
    {"GrandExclude", {"C4", 4}, {"C", 3}}, {"GrandInclude", {"C4", 4}, {"C", 4}}, {"TotalFirst", {"C4", 4}, 2}};
constexpr PlanName kBlockLabel[] = {{"L", 0, 0}};
constexpr PlanName kBlock[] = {
    {"L", 0, -2},
    {"C", 0, 0},
    {"BlockCounts", 0, 0, 1, "C"},
    {"BlockCountsM", 0, 0, 1, {"C", 1}},
    {"RowExclude", 0, {"C", 1}},
    {"RowInclude", 0, {"C", 2}},
};
constexpr PlanName kTotalFirst[] = {{"CT", 0, 0}};
// The head of a two-way table under the one before it: its selectors, the C headings {heads}
// and the right-hand ones, the row labels over its `body` rows {labels}, centred with the
// Total rows under them (`all` rows), and each block's `names` of its statistics, `step`
// rows a block.
constexpr std::array<PlanEntry, 8> TwoWayHead(std::span<const ReportCell> head, std::span<const PlanName> totals,
                                              std::string_view heads, std::span<const ReportCell> labels,
                                              std::string_view labelCells, Sized body, Sized all,
                                              std::span<const ReportCell> names, std::int32_t step) {
  return {Named(Below(BandTable("Tables", head)), totals),
          Within(BandArea("Tables", heads, 3, 2, 1, "C")),
          Shifted(Within(BandTable("Tables", kTwoWayRightHeads)), "C"),
          Within(BandStyle("Tables", 3, 0, 1, {"C", 5}, kCentre)),
          Within(BandCopies("Tables", labels, {.count = body, .filled = true}, 4)),
          Within(BandArea("Tables", labelCells, 4, 0, body, 1)),
          Within(BandStyle("Tables", 4, 0, all, 2, kCentre)),
          Within(Named(BandCopies("Tables", names, {.count = "C", .stepRows = step}, 4), kBlockLabel))};
}
constexpr auto kTwoWayHeadEntries =
    TwoWayHead(kTwoWayHead, kGrandTotals, "Headings3", kTwoWayLabel, "TwoWayLabels", "C4", {"C4", 4}, kTwoWayNames, 4);
constexpr PlanEntry kTwoWayEntries[] = {
    Within(Named(BandCopies("Tables", kCellCount, {.count = "C", .stepRows = 4, .bind = "TwoWayCounts", .across = "C"}, 4, 2),
               kBlock)),
    Shifted(Within(Named(BandCopies("Tables", kTwoWayBlockRight, {.count = "C", .stepRows = 4, .bind = "TwoWayBlock"}, 4, 2),
                     kBlock)),
          "C"),
    Within(Named(BandCopies("Tables", kTwoWayRowShare,
                          {.count = "C", .stepRows = 4, .bind = "TwoWayBlock", .across = {"C", 1}}, 4, 2),
               kBlock)),
    Within(Named(BandCopies("Tables", kTwoWayColumnShare,
                          {.count = "C", .stepRows = 4, .bind = "TwoWayBlock", .across = {"C", 3}}, 4, 2),
               kBlock)),
    Within(BandCopies("Tables", kSharesLook, {.count = "C", .stepRows = 4, .across = {"C", 3}}, 4, 2)),
    Within(BandTable("Tables", kTwoWayTotalHead, {"C4", 4})),
    Within(Named(BandCopies("Tables", kTwoWayTotalCount, {.count = 1, .bind = "TwoWayTotal", .across = {"C", 3}},
                          {"C4", 4}, 2),
               kTotalFirst)),
    Within(Named(BandCopies("Tables", kTwoWayTotalShares, {.count = 1, .bind = "TwoWayTotal", .across = {"C", 1}},
                          {"C4", 4}, 2),
               kTotalFirst)),
    Within(Named(BandCopies("Tables", kTwoWayTotalColumnShare, {.count = 1, .bind = "TwoWayTotal", .across = {"C", 3}},
                          {"C4", 4}, 2),
               kTotalFirst)),
    Shifted(Within(BandTable("Tables", kTwoWayTotalRight, {"C4", 4}, 2)), "C"),
    Within(BandCopies("Tables", kSharesLook, {.count = 1, .across = {"C", 3}}, {"C4", 4}, 2)),
    Within(BandFrame("Tables", 3, 0, {"C4", 5}, {"C", 5})),
};

// ---- Two-way table of the associated variable under it, its totals block below ----

// Beside its selectors, the observations the last two statistics count.
constexpr ReportCell kObservationsBetween[] = {
    LabelCell(1, 3, {"观测值等于", "Observations equal to"}),
    ValueCell(1, 4, "Equal4"),
    LabelCell(2, 3, {"观测值介于", "Observations between"}),
    ValueCell(2, 4, "Lower4"),
    ValueCell(2, 5, "Upper4"),
    GridFrame(1, 3, 2, 3),
};
constexpr auto kAssocTwoHead =
    Joined(TwoWaySelectors({"双因子表：关联变量", "Two-way table: Associated variables"}, "RowSel4",
                           "ColSel4", kSelectorList),
           std::to_array(kObservationsBetween), TwoWayLabelHeads({"统计量", "Statistics"}));
constexpr auto& kAssocTwoLabel = kTwoWayLabelColumn<"RowSel4", "10">;
// The statistic names of a block, shown while the block has a label.
constexpr Bilingual kBlockStatNames[] = {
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

constexpr std::array<ReportCell, 10> BlockNameCells() {
  std::array<ReportCell, 10> out{};
  for (std::int32_t s = 0; s < 10; ++s) out[s] = FormulaCell(s, 1, "", kBlockStatNames[s]);
  return out;
}
constexpr auto kBlockNameCells = BlockNameCells();

// A block's and the totals block's statistic rows: the aggregates, the sum, the counts.
constexpr StatCells kBlockAggregateCells = CellsOf(kBlockAggregate), kBlockSumCells = CellsOf(kBlockSum),
                    kBlockCountCells[] = {CellsOf(kBlockCounts[0]), CellsOf(kBlockCounts[1]),
                                          CellsOf(kBlockCounts[2]), CellsOf(kBlockCounts[3])};
constexpr StatCells kTotalsAggregateCells = CellsOf(kTotalsAggregate), kTotalsSumCells = CellsOf(kTotalsSum),
                    kTotalsCountCells[] = {CellsOf(kTotalsCounts[0]), CellsOf(kTotalsCounts[1]),
                                           CellsOf(kTotalsCounts[2]), CellsOf(kTotalsCounts[3])};
constexpr StatTable Rows(const StatCells& aggregate, const StatCells& sum, const StatCells (&counts)[4]) {
  return {&aggregate, &aggregate, &sum,       &aggregate, &aggregate,
          &aggregate, &counts[0], &counts[1], &counts[2], &counts[3]};
}
constexpr TableNames kBlockRowNames = BlockNames(true), kTotalsRowNames = BlockNames(false);
constexpr auto kTotalsLabels = StatLabels(0, 1);
constexpr auto kAssocTwoHeads =
    TwoWayHead(kAssocTwoHead, {}, "Headings4", kAssocTwoLabel, "AssocTwoLabels", "C10", {"C10", 10}, kBlockNameCells, 10);
constexpr auto kAssocTwoBlocks =
    StatRowEntries(Rows(kBlockAggregateCells, kBlockSumCells, kBlockCountCells), kBlockRowNames, "C", 10, 4, 2);
constexpr PlanEntry kTotalsHeads[] = {
    Within(BandTable("Tables", kTotalsHead, {"C10", 4})),
    Within(BandTable("Tables", kTotalsLabels, {"C10", 4})),
};
constexpr auto kTotalsRows =
    StatRowEntries(Rows(kTotalsAggregateCells, kTotalsSumCells, kTotalsCountCells), kTotalsRowNames, 1, 1, {"C10", 4}, 2);
constexpr PlanEntry kAssocTwoFrame[] = {Within(BandFrame("Tables", 3, 0, {"C10", 11}, {"C", 5}))};

// The frame and the four tables, each under the one before it.
constexpr auto kEntries = Joined(CategoryFrame(kCopyHeads), std::to_array(kOneWayEntries),
                                      std::to_array(kAssocHeads), kAssocRows, std::to_array(kAssocFrame),
                                      kTwoWayHeadEntries, std::to_array(kTwoWayEntries), kAssocTwoHeads, kAssocTwoBlocks,
                                      std::to_array(kTotalsHeads), kTotalsRows, std::to_array(kAssocTwoFrame));
constexpr ReportPlan kPlan{kFrameBands, kEntries};

// The cells that take the observation options as typed, in both associated tables.
constexpr std::pair<std::string_view, std::string DescriptiveTablesOptions::*> kTypedCells[] = {
    {"Equal2", &DescriptiveTablesOptions::ObsEqualTo}, {"Lower2", &DescriptiveTablesOptions::ObsLower},
    {"Upper2", &DescriptiveTablesOptions::ObsUpper},   {"Equal4", &DescriptiveTablesOptions::ObsEqualTo},
    {"Lower4", &DescriptiveTablesOptions::ObsLower},   {"Upper4", &DescriptiveTablesOptions::ObsUpper},
};

// The binders of the tables' copies: the selected variables {RV} and {CV}, headings {H} and
// totals {CT} with their rows fixed, each statistic's function and the numbers it needs.
std::vector<PlanHook> TableHooks(Report& r, std::string& blockCounts) {
  ReportNames& names = r.Names();
  const auto twoWay = [&](ReportNames& block) {
    block.Text("RV", names.Fill("{RV3}"));
    block.Text("CV", names.Fill("{CV3}"));
    block.Text("H", RowFixed(names.Cells("Headings3").resize(1, 1)));
    block.Text("CT", RowFixed(names.Cells("TotalFirst")));
  };
  std::vector<PlanHook> hooks = {
      {"Headings1", [&](const Range& at) { WriteHeadings(r, at, "Sel1"); }},
      {"Headings2", [&](const Range& at) { WriteHeadings(r, at, "Sel2"); }},
      {"Headings3", [&](const Range& at) { WriteHeadings(r, at, "ColSel3"); }},
      {"Headings4", [&](const Range& at) { WriteHeadings(r, at, "ColSel4"); }},
      {"TwoWayLabels", [&](const Range& at) { ShowAsCategories(r, at); }},
      {"AssocTwoLabels", [&](const Range& at) { ShowAsCategories(r, at); }},
      {.name = "TwoWayBlock", .bind = [=](std::int32_t, ReportNames& block) { twoWay(block); }},
      {.name = "TwoWayCounts",
       .bind = [=, &blockCounts](std::int32_t b, ReportNames& block) {
         twoWay(block);
         blockCounts += (b ? "," : "") + RowFixed(block.Cells("C"));
       }},
      {.name = "TwoWayTotal", .bind = [&](std::int32_t, ReportNames& total) { total.Text("BlockCountCells", blockCounts); }},
  };
  for (std::int32_t s = 0; s < 10; ++s)
    hooks.push_back({.name = kStatBinders[s], .bind = [&names, s](std::int32_t, ReportNames& row) {
                       if (s <= kNonmissingRow) row.Text("F", std::string(AssociatedStatistics[s].function));
                       if (s < kAggregates) row.Text("Least", std::string(AssociatedStatistics[s].least));
                       row.Text("H", RowFixed(names.Cells("Headings4").resize(1, 1)));
                     }});
  return hooks;
}

}  // namespace Dorn_TableDesc_cpp

bool WriteDescriptiveTables(const Range& RowRange, const Range& ColRange, const Range& VarRange,
                            const DescriptiveTablesOptions& o) {
  using namespace Dorn_TableDesc_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::optional<std::array<Range, 3>> inputs = ThreeVariables(
        r, RowRange, ColRange, VarRange, Holds::OnlyNumbers,
        {"行、列和关联变量范围的行数必须相同！",
         "The row, column and associated variable ranges must have the same number of rows!"});
    if (!inputs) return false;
    const auto& [rows, cols, vars] = *inputs;
    const std::int32_t n = rows.rows().count();
    // The tables are sized for the larger category count, counted as the lists will count.
    const std::int32_t C = std::max(DistinctCount(rows), DistinctCount(cols));
    if (C == 0)
      return r.Refuse({"行变量和列变量中都没有类别！", "Neither the row nor the column variable holds a category!"});
    ReportLayout lay(r, kPlan, {{"n", n}, {"lists", 2}, {"third", 0}, {"C", C}, {"C4", 4 * C}, {"C10", 10 * C}});
    if (!lay.Begin()) return false;
    ReportNames& names = r.Names();
    NameSwitch(r, o.IncludeMissing);
    names.Text("X", names.Fill("{Copy3}"));
    for (auto [name, selector] : kSelected) names.Text(name, SelectedColumn(r, selector));
    std::string blockCounts;
    std::vector<PlanHook> hooks = FrameHooks(r, *inputs, n);
    for (PlanHook& h : TableHooks(r, blockCounts)) hooks.push_back(std::move(h));
    lay.Write(hooks);
    for (auto [cell, text] : kTypedCells) r.Fill(cell, o.*text);
    for (auto [selector, variable] : kSelectors) r.Fill(selector, variable);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
