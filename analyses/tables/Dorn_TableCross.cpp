// The cross tabulation: three categorical variables copied side by side with their live lists
// of distinct values (the shared frame), then a one-way table and a two-way table with its
// nine cell items, its totals and a Pearson chi-square test. Selector cells ("Y1", "Y2",
// "Y3") choose the variables a table reads, so every table is sized for the largest category
// count k. Values compare as "=" does throughout.
//
// The test is the one of the table that the missing-values switch shows: with "1. Exclude" the
// category columns only, with "2. Include" the Missing column as one more category. Rows and
// columns whose total is 0 drop out of it (their expected counts are 0 and their
// contributions empty), and so they do of the degrees of freedom.

#include <algorithm>
#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"
#include "core/references.h"

namespace Dorn_Table {

namespace Dorn_TableCross_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace fm = platform::formula;

constexpr Bilingual kCopyHeads[] = {{"行", "Row"}, {"列", "Column"}, {"分层", "Layer"}};
constexpr FrameShape kShape{kCopyHeads, 3};

// A selector cell: "Y1", "Y2" or "Y3" from an in-cell list, filled after every table is
// written (until then each formula reading it shows an error at once instead of being
// computed twice).
constexpr Rule kSelectorList{sh::xlValidateList, 0, "Y1,Y2,Y3"};
constexpr ReportCell Selector(std::int32_t row, std::int32_t col, std::string_view name, std::uint32_t style = kPlain) {
  return {row, col, CellKind::Value, name, {}, style, kSelectorList};
}
constexpr std::pair<std::string_view, std::string_view> kSelectors[] = {
    {"OneSel", "Y1"},   {"RowSel", "Y1"},   {"ColSel", "Y2"},   {"OuterSel", "Y3"},
    {"InnerSel", "Y1"}, {"ColSel3", "Y2"}, {"LayerSel", "Y3"}, {"LRowSel", "Y1"}, {"LColSel", "Y2"}};

// The level of significance under the missing-values switch of the frame's "Other" block.
constexpr ReportCell kLevel[] = {
    LabelCell(3, 0, {"显著性水平", "Level of Significance"}),
    InputCell(4, 0, "Alpha", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(1, 0, 4, 1),
};

void Put(Range cell, std::string_view text) { cell.setValue(fm::Value(std::string(text))); }


Repeat Across(std::int32_t count, std::function<void(std::int32_t, ReportNames&)> bind = {}) {
  return {.count = count, .stepRows = 0, .stepCols = 1, .bind = std::move(bind), .filled = true};
}

// ---- One-way table, at (0, 13) ----

constexpr ReportCell kOneWayHead[] = {
    LabelCell(0, 0, {"单因子表：一个类别变量", "One-way table: one categorical variable"}, kBold),
    Selector(1, 0, "OneSel"),
    LabelCell(2, 0, {"计数", "Count"}),
    LabelCell(3, 0, {"百分比", "Percent"}),
    StyleArea(1, 0, 3, 1, kCentre),
};
constexpr ReportCell kOneWayCount[] = {
    ArrayCell(0, 0, "", "=IF({~Head}=\"\",\"\",SUM(--({G1}<>\"\")*({G1}={~Head})))"),
};
constexpr ReportCell kOneWayShare[] = {
    FormulaCell(0, 0, "", "=IF(ISERROR({~C}/{OneTotal}),\"\",{~C}/{OneTotal})"),
};
// Right of the k category columns.
constexpr ReportCell kOneWayRight[] = {
    LabelCell(1, 1, {"缺失", "Missing"}),
    LabelCell(1, 2, {"合计", "Total"}),
    FormulaCell(2, 1, "", "=COUNTBLANK({G1})"),
    FormulaCell(2, 2, "OneTotal", "=IF(LEFT({MissingSwitch},1)=\"1\",SUM({OneCounts}),SUM({OneCountsM}))"),
};

void WriteOneWay(Report& r, const Range& at, std::int32_t k) {
  ReportNames& names = r.Names();
  r.Place(kOneWayHead, at);
  r.Place(kOneWayRight, at.offset(0, k));
  names.Text("G1", names.Fill("OFFSET({Copy1},,MATCH({OneSel},{VarNames},0)-1)"));
  names.Cell("OneCounts", at.offset(2, 1).resize(1, k));
  names.Cell("OneCountsM", at.offset(2, 1).resize(1, k + 1));
  r.Write(kOneWayHead, at);
  WriteHeadings(r, at.offset(1, 1), k, "OneSel");
  r.Write(kOneWayRight, at.offset(0, k));
  Centre(at.offset(1, 0).resize(1, k + 3));
  const Range first = at.offset(2, 1);
  r.Write(kOneWayCount, first, Across(k, [&](std::int32_t, ReportNames& row) { row.Cell("Head", at.offset(1, 1)); }));
  r.Write(kOneWayShare, first.offset(1, 0),
          Across(k + 2, [&](std::int32_t, ReportNames& row) { row.Cell("C", first); }));
  Percent(at.offset(3, 1).resize(1, k + 2));
  DrawTableGrid(at.offset(1, 0).resize(3, k + 3), true, true);
}

// ---- Two-way table, at (5, 13): selectors, heading row, k blocks of nine rows, totals and
// the test ----

constexpr ReportCell kTwoWayHead[] = {
    LabelCell(0, 0, {"双因子表：两个类别变量", "Two-way table: two categorical variables"}, kBold),
    LabelCell(1, 0, {"行", "Row"}),
    Selector(1, 1, "RowSel"),
    LabelCell(2, 0, {"列", "Column"}),
    Selector(2, 1, "ColSel"),
    GridFrame(1, 0, 2, 2),
    LabelCell(3, 0, {"行", "Row"}),
    LabelCell(3, 1, {"项目", "Items"}),
};

constexpr Bilingual kItems[] = {
    {"计数", "Count"},
    {"% 行", "% of Row"},
    {"% 列", "% of Column"},
    {"% 总和", "% of Total"},
    {"检验比率", "Test Ratio"},
    {"期望计数", "Expected Cell Count"},
    {"残差", "Residual"},
    {"标准化残差", "Standardized Residual"},
    {"对卡方的贡献", "Contribution to Chi-Square Statistic"},
};

std::string kItemsOf(std::int32_t m, std::int32_t lang) { return std::string(kItems[m].in(lang)); }

// The label column over the 9k body rows, filled down: the row variable's category b + 1 on
// the first row of block b while b is below that variable's own category count; {i} is the
// body row from 1.
constexpr ReportCell kRowLabel[] = {
    FormulaCell(0, 0, "",
                "=IF(OR(ROW({i}:{i})>VLOOKUP({RowSel},{CountLookup},2,FALSE)*9,,MOD(ROW({i}:{i}),9)<>1),\"\","
                "OFFSET({FirstUnique},MOD(TRUNC((ROW({i}:{i})-1)/9,0),VLOOKUP({RowSel},{CountLookup},2,FALSE)),"
                "MATCH({RowSel},{VarNames},0)-1,1,1))"),
};

// A block's category cells from its first category column, filled across after its counts
// (kCellCount). {L} is the block's label, {H} the column heading and {CT} the column's
// count in the Total row (rows fixed), {RowTotal} the block's own total, {~C} the block's Count
// in the column, {~R} its Test Ratio, {~E} its expected count and {~D} its residual.
constexpr ReportCell kShares[] = {
    FormulaCell(1, 0, "", "=IF(ISERROR({~C}/{RowTotal}),\"\",{~C}/{RowTotal})"),
    FormulaCell(2, 0, "", "=IF(ISERROR({~C}/{CT}),\"\",{~C}/{CT})"),
    FormulaCell(3, 0, "", "=IF(ISERROR({~C}/{Grand}),\"\",{~C}/{Grand})"),
    FormulaCell(5, 0, "", "=IF(ISERROR({~R}*{Grand}),\"\",{~R}*{Grand})"),
};
constexpr ReportCell kRatio[] = {
    FormulaCell(4, 0, "", "=IF(ISERROR({RowTotal}*{CT}/{Grand}^2),\"\",{RowTotal}*{CT}/{Grand}^2)"),
};
constexpr ReportCell kResiduals[] = {
    FormulaCell(6, 0, "", "=IF(ISERROR({~C}-{~E}),\"\",{~C}-{~E})"),
    FormulaCell(7, 0, "", "=IF(ISERROR({~D}/{~E}^0.5),\"\",{~D}/{~E}^0.5)"),
    FormulaCell(8, 0, "", "=IF(ISERROR({~D}^2/{~E}),\"\",{~D}^2/{~E})"),
};
// From the block's Missing column: its count, the block total by the switch, the Missing Test
// Ratio (empty text while missing values are left out, which empties its expected count,
// residuals and contribution), the Total column's ratio and the contributions' sum.
constexpr ReportCell kBlockRight[] = {
    ArrayCell(0, 0, "", kMissingCellCount),
    FormulaCell(0, 1, "", "=IF({L}=\"\",\"\",IF(LEFT({MissingSwitch},1)=\"1\",SUM({Cats}),SUM({CatsM})))"),
    FormulaCell(4, 0, "",
                "=IF(LEFT({MissingSwitch},1)=\"1\",\"\",IF(ISERROR({RowTotal}*{MT}/{Grand}^2),\"\","
                "{RowTotal}*{MT}/{Grand}^2))"),
    FormulaCell(4, 1, "", "=IF(ISERROR({RowTotal}*{Grand}/{Grand}^2),\"\",{RowTotal}*{Grand}/{Grand}^2)"),
    FormulaCell(8, 1, "", "=SUM({Contribs})"),
};

// The Total rows from their first category column: each column's Count cells named one by
// one (a sum over the whole column would read the % of Column cells, which divide by this
// total: a circular reference).
constexpr ReportCell kTotalRows[] = {
    FormulaCell(0, 0, "", "=SUM({BlockCounts})"),
    FormulaCell(1, 0, "", "=IF(ISERROR({~T}/{Grand}),\"\",{~T}/{Grand})"),
    FormulaCell(2, 0, "", "=IF(ISERROR({~T}/{~T}),\"\",{~T}/{~T})"),
    FormulaCell(3, 0, "", "=IF(ISERROR({~T}/{Grand}),\"\",{~T}/{Grand})"),
};

// The test. Df counts the rows and the columns with a non-zero total, Missing among the
// columns while the switch counts it.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"Pearson卡方", "Pearson Chi-Square"}),
    FormulaCell(1, 1, "Chi", "=SUMIF({ItemLabels},{ContribLabel},{TotalColumn})"),
    LabelCell(2, 0, {"自由度", "Df"}),
    ArrayCell(2, 1, "Df",
              "=MAX(SUM(({ItemLabels}={CountLabel})*ISNUMBER({TotalColumn})*({TotalColumn}<>0))-1,0)*"
              "MAX(COUNTIF({TotalCats},\">0\")+IF(AND(LEFT({MissingSwitch},1)<>\"1\",N({TotalMissing})>0),1,0)-1,0)"),
    LabelCell(3, 0, {"P值", "P Value"}),
    FormulaCell(3, 1, "P", "=CHIDIST({Chi},{Df})"),
    FormulaCell(3, 2, "", "=IF({P}<={Alpha},\"*\",\"-\")", kCentre | kBold | kRedFont),
    LabelCell(4, 0, {"列联系数", "Contingency Coef"}),
    FormulaCell(4, 1, "", "=({Chi}/({Chi}+{Grand}))^0.5"),
    GridFrame(1, 0, 4, 3),
};

void WriteTwoWay(Report& r, const Range& at, std::int32_t k) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  r.Place(kTwoWayHead, at);
  names.Text("RV", names.Fill("OFFSET({Copy1},,MATCH({RowSel},{VarNames},0)-1)"));
  names.Text("CV", names.Fill("OFFSET({Copy1},,MATCH({ColSel},{VarNames},0)-1)"));
  r.Write(kTwoWayHead, at);

  // Heading row.
  const Range head = at.offset(3, 2);
  WriteHeadings(r, head, k, "ColSel");
  at.offset(3, 2 + k).setValue(fm::Value(std::string(ByLang<std::string>(lang, "缺失", "Missing"))));
  at.offset(3, 3 + k).setValue(fm::Value(std::string(ByLang<std::string>(lang, "合计", "Total"))));
  Centre(at.offset(3, 0).resize(1, k + 4));

  const Range body = at.offset(4, 0);
  Range total = at.offset(9 * k + 4, 0);  // the Total rows
  names.Cell("Grand", total.offset(0, 3 + k));
  names.Cell("ItemLabels", body.offset(0, 1).resize(9 * k, 1));
  names.Cell("TotalColumn", body.offset(0, 3 + k).resize(9 * k, 1));
  names.Cell("CountLabel", body.offset(0, 1));
  names.Cell("ContribLabel", body.offset(8, 1));
  names.Cell("TotalCats", total.offset(0, 2).resize(1, k));
  names.Cell("TotalMissing", total.offset(0, 2 + k));

  r.Write(kRowLabel, body, {.count = 9 * k, .filled = true});
  ShowAsCategories(r, body.resize(9 * k, 1));
  std::string blockCounts;
  for (std::int32_t b = 0; b < k; ++b) {
    const Range B = body.offset(9 * b, 0);
    const Range first = B.offset(0, 2);
    blockCounts += (b ? "," : "") + RowFixed(first);
    const std::string label = LocalRef(B);
    for (std::int32_t m = 0; m < 9; ++m)
      B.offset(m, 1).setFormula(
          FillWith(names, "=IF({Label}=\"\",\"\",{Item})", {{"Label", label}, {"Item", TextLiteral(kItems[m].in(lang))}}));
    ReportNames block(&names);
    block.Cell("L", B);
    block.Text("H", RowFixed(head));
    block.Text("CT", RowFixed(total.offset(0, 2)));
    block.Cell("MT", total.offset(0, 2 + k));
    block.Cell("RowTotal", B.offset(0, 3 + k));
    block.Cell("Cats", first.resize(1, k));
    block.Cell("CatsM", first.resize(1, k + 1));
    block.Cell("Contribs", B.offset(8, 2).resize(1, k + 1));
    auto cells = [&](std::int32_t, ReportNames& row) {
      row.Cell("C", first);
      row.Cell("R", first.offset(4, 0));
      row.Cell("E", first.offset(5, 0));
      row.Cell("D", first.offset(6, 0));
    };
    WriteRepeated(kCellCount, first, Across(k), block, lang);
    WriteRepeated(kBlockRight, B.offset(0, 2 + k), {.count = 1}, block, lang);
    WriteRepeated(kShares, first, Across(k + 2, cells), block, lang);
    WriteRepeated(kRatio, first, Across(k, cells), block, lang);
    WriteRepeated(kResiduals, first, Across(k + 1, cells), block, lang);
    Percent(first.offset(1, 0).resize(3, k + 2));
  }

  // Total rows.
  total.setValue(fm::Value(std::string(ByLang<std::string>(lang, "全部", "Total"))));
  for (std::int32_t m = 0; m < 4; ++m) total.offset(m, 1).setValue(fm::Value(std::string(kItems[m].in(lang))));
  names.Text("BlockCounts", blockCounts);
  r.Write(kTotalRows, total.offset(0, 2),
          Across(k + 2, [&](std::int32_t, ReportNames& row) { row.Cell("T", total.offset(0, 2)); }));
  Percent(total.offset(1, 2).resize(3, k + 2));
  Centre(body.resize(9 * k + 4, 1));
  DrawTableGrid(at.offset(3, 0).resize(9 * k + 5, k + 4), true, true);

  const Range stats = total.offset(4, 0);
  r.Place(kStatistics, stats);
  r.Write(kStatistics, stats);
  stats.offset(3, 2).addComment(std::string(ByLang<std::string>(lang, "行变量之间差异的显著性", "Significant in Row Variable")));
}

// ---- Three-way table, at (9k + 19, 13): selectors of the outer, inner and column variables,
// k outer blocks of k groups of four rows, four Total rows ----

constexpr ReportCell kThreeWayHead[] = {
    LabelCell(0, 0, {"三因子表：三个类别变量", "Three-way table: three categorical variables"}, kBold),
    Selector(1, 0, "OuterSel"),
    Selector(1, 1, "InnerSel"),
    Selector(1, 2, "ColSel3", kRight),
};

// The label columns over the 4k^2 body rows, filled down ({i} the body row from 1): the outer
// category on the first row of each outer block, the inner category on the first row of each
// group, within the outer variable's categories; the item names on every row.
constexpr ReportCell kThreeWayLabels[] = {
    FormulaCell(0, 0, "",
                "=IF(OR(MOD(ROW({i}:{i}),4*{MaxCell})<>1,ROW({i}:{i})>4*{MaxCell}*VLOOKUP({OuterSel},{CountLookup},2,"
                "FALSE)),\"\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})-1)/(4*{MaxCell}),0),VLOOKUP({OuterSel},"
                "{CountLookup},2,FALSE)),MATCH({OuterSel},{VarNames},0)-1,1,1))"),
    FormulaCell(0, 1, "",
                "=IF(OR(MOD(ROW({i}:{i}),4)<>1,ROW({i}:{i})>4*{MaxCell}*VLOOKUP({OuterSel},{CountLookup},2,FALSE)),"
                "\"\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})-1)/4,0),{MaxCell}),MATCH({InnerSel},{VarNames},0)-1,1,1))"),
    FormulaCell(0, 2, "",
                {"=IF(MOD(ROW({i}:{i}),4)=1,\"计数\",IF(MOD(ROW({i}:{i}),4)=2,\"% 行\",IF(MOD(ROW({i}:{i}),4)=3,"
                 "\"% 列\",IF(MOD(ROW({i}:{i}),4)=0,\"% 总和\",\"\"))))",
                 "=IF(MOD(ROW({i}:{i}),4)=1,\"Count\",IF(MOD(ROW({i}:{i}),4)=2,\"% of Row\",IF(MOD(ROW({i}:{i}),4)=3,"
                 "\"% of Column\",IF(MOD(ROW({i}:{i}),4)=0,\"% of Total\",\"\"))))"}),
};

// A group's cells from its first category column. {O} is the outer block's own label cell
// (by position, so re-pointed selectors count right), {I} the group's inner label, {H} the
// column heading, {CT} the column's Total count (rows fixed).
constexpr ReportCell kGroupCount[] = {
    ArrayCell(0, 0, "", "=IF(OR({O}=\"\",{I}=\"\",{H}=\"\"),\"\",SUM(({V1}<>\"\")*({V1}={O})*({V2}<>\"\")*({V2}={I})*({V3}<>\"\")*({V3}={H})))"),
};
constexpr ReportCell kGroupRight[] = {
    ArrayCell(0, 0, "", "=IF(OR({O}=\"\",{I}=\"\"),\"\",SUM(({V1}<>\"\")*({V1}={O})*({V2}<>\"\")*({V2}={I})*({V3}=\"\")))"),
    FormulaCell(0, 1, "", "=IF({I}=\"\",\"\",IF(LEFT({MissingSwitch},1)=\"1\",SUM({Cats}),SUM({CatsM})))"),
};
constexpr ReportCell kGroupShares[] = {
    FormulaCell(1, 0, "", "=IF(ISERROR({~C}/{RowTotal}),\"\",{~C}/{RowTotal})"),
    FormulaCell(2, 0, "", "=IF(ISERROR({~C}/{CT}),\"\",{~C}/{CT})"),
    FormulaCell(3, 0, "", "=IF(ISERROR({~C}/{Grand3}),\"\",{~C}/{Grand3})"),
};

void WriteItemNames(Range first, std::int32_t count, std::int32_t lang) {
  for (std::int32_t m = 0; m < count; ++m) Put(first.offset(m, 0), kItemsOf(m, lang));
}

void WriteThreeWay(Report& r, const Range& at, std::int32_t k) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  r.Place(kThreeWayHead, at);
  names.Text("V1", names.Fill("OFFSET({Copy1},,MATCH({OuterSel},{VarNames},0)-1)"));
  names.Text("V2", names.Fill("OFFSET({Copy1},,MATCH({InnerSel},{VarNames},0)-1)"));
  names.Text("V3", names.Fill("OFFSET({Copy1},,MATCH({ColSel3},{VarNames},0)-1)"));
  r.Write(kThreeWayHead, at);
  const Range R = at.offset(1, 0);
  const Range head = R.offset(0, 3);
  WriteHeadings(r, head, k, "ColSel3");
  Put(R.offset(0, 3 + k), ByLang<std::string>(lang, "缺失", "Missing"));
  Put(R.offset(0, 4 + k), ByLang<std::string>(lang, "合计", "Total"));
  Centre(R.resize(1, k + 5));
  R.offset(0, 2).setHorizontalAlignment(platform::xl::xlRight);

  const std::int32_t rows = 4 * k * k;
  const Range body = R.offset(1, 0);
  Range total = body.offset(rows, 0);
  r.Write(kThreeWayLabels, body, {.count = rows, .filled = true});
  ShowAsCategories(r, body.resize(rows, 2));
  names.Cell("Grand3", total.offset(0, 4 + k));
  std::string countCells;
  for (std::int32_t o = 0; o < k; ++o)
    for (std::int32_t g = 0; g < k; ++g) {
      const Range G = body.offset(4 * (o * k + g), 0);
      const Range first = G.offset(0, 3);
      countCells += (countCells.empty() ? "" : ",") + RowFixed(first);
      ReportNames group(&names);
      group.Cell("O", body.offset(4 * o * k, 0));
      group.Text("I", LocalRef(G.offset(0, 1), RefForm::A1ColumnAbsolute));
      group.Text("H", RowFixed(head));
      group.Text("CT", RowFixed(total.offset(0, 3)));
      group.Cell("RowTotal", G.offset(0, 4 + k));
      group.Cell("Cats", first.resize(1, k));
      group.Cell("CatsM", first.resize(1, k + 1));
      WriteRepeated(kGroupCount, first, Across(k), group, lang);
      WriteRepeated(kGroupRight, G.offset(0, 3 + k), {.count = 1}, group, lang);
      WriteRepeated(kGroupShares, first, Across(k + 2, [&](std::int32_t, ReportNames& row) { row.Cell("C", first); }),
                    group, lang);
      Percent(first.offset(1, 0).resize(3, k + 2));
    }

  Put(total, ByLang<std::string>(lang, "全部", "Total"));
  WriteItemNames(total.offset(0, 2), 4, lang);
  ReportNames totals(&names);
  totals.Text("BlockCounts", countCells);
  totals.Cell("Grand", total.offset(0, 4 + k));
  WriteRepeated(kTotalRows, total.offset(0, 3),
                Across(k + 2, [&](std::int32_t, ReportNames& row) { row.Cell("T", total.offset(0, 3)); }), totals, lang);
  Percent(total.offset(1, 3).resize(3, k + 2));
  Centre(body.resize(rows + 4, 2));
  DrawTableGrid(R.resize(rows + 5, k + 5), true, true);
}

// ---- Layered two-way tables, at (4k^2 + 9k + 26, 13): k layers of k row-category blocks of
// five lines, a Total block and a Statistics block, each layer a chi-square test of its own ----

constexpr ReportCell kLayersHead[] = {
    LabelCell(0, 0, {"分层变量：每层都是独立双因子表", "Layering Variables"}, kBold),
    Selector(1, 0, "LayerSel"),
    Selector(1, 1, "LRowSel"),
    Selector(1, 2, "LColSel", kRight),
};

// The layer and row labels over the 5k(k + 2) body rows, filled down: the layer's category on
// its first row, the block's row category (or "Total", "Statistics") on the block's first row.
constexpr ReportCell kLayerLabels[] = {
    FormulaCell(0, 0, "",
                "=IF(OR(ROW({i}:{i})>5*({MaxCell}+2)*VLOOKUP({LayerSel},{CountLookup},2,FALSE),MOD(ROW({i}:{i}),5*("
                "{MaxCell}+2))<>1),\"\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})-1)/(5*({MaxCell}+2)),0),VLOOKUP({LayerSel},"
                "{CountLookup},2,FALSE)),MATCH({LayerSel},{VarNames},0)-1,1,1))"),
    FormulaCell(0, 1, "",
                {"=IF(OR(MOD(ROW({i}:{i}),5)<>1,ROW({i}:{i})>5*({MaxCell}+2)*VLOOKUP({LayerSel},{CountLookup},2,FALSE)),"
                 "\"\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+1,\"统计量\",IF(MOD(ROW({i}:{i}),5*({MaxCell}"
                 "+2))=5*{MaxCell}+1,\"全部\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})-1)/5,0),{MaxCell}+2),MATCH({LRowSel},"
                 "{VarNames},0)-1,1,1))))",
                 "=IF(OR(MOD(ROW({i}:{i}),5)<>1,ROW({i}:{i})>5*({MaxCell}+2)*VLOOKUP({LayerSel},{CountLookup},2,FALSE)),"
                 "\"\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+1,\"Statistics\",IF(MOD(ROW({i}:{i}),5*("
                 "{MaxCell}+2))=5*{MaxCell}+1,\"Total\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})-1)/5,0),{MaxCell}+2),MATCH("
                 "{LRowSel},{VarNames},0)-1,1,1))))"}),
};
// The item names of the blocks' lines and the statistics' names, each row by its own number.
constexpr ReportCell kLayerItemName[] = {
    FormulaCell(0, 2, "",
                {"=IF(MOD(ROW({i}:{i}),5)=1,\"计数\",IF(MOD(ROW({i}:{i}),5)=2,\"% 行\",IF(MOD(ROW({i}:{i}),5)=3,"
                 "\"% 列\",IF(MOD(ROW({i}:{i}),5)=4,\"% 总和\",\"对卡方的贡献\"))))",
                 "=IF(MOD(ROW({i}:{i}),5)=1,\"Count\",IF(MOD(ROW({i}:{i}),5)=2,\"% of Row\",IF(MOD(ROW({i}:{i}),5)=3,"
                 "\"% of Column\",IF(MOD(ROW({i}:{i}),5)=4,\"% of Total\",\"Contribution to Chi-Square Statistic\""
                 "))))"}),
};
constexpr ReportCell kLayerStatName[] = {
    FormulaCell(0, 2, "",
                {"=IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+1,\"Pearson卡方\",IF(MOD(ROW({i}:{i}),5*("
                 "{MaxCell}+2))=5*({MaxCell}+1)+2,\"自由度\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+3,"
                 "\"P值\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+4,\"显著性\",\"列联系数\"))))",
                 "=IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+1,\"Pearson Chi-Square\",IF(MOD(ROW({i}:{i}),5*("
                 "{MaxCell}+2))=5*({MaxCell}+1)+2,\"Df\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+3,"
                 "\"P Value\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2))=5*({MaxCell}+1)+4,\"Significance\","
                 "\"Contingency Coef\"))))"}),
};

// A row-category block from its first category column: counts of the layer's own label {L},
// the row label {RL} and heading {H}; row total; the three shares; the contributions of the
// categories, and of Missing while the switch counts it.
constexpr ReportCell kLayerCount[] = {
    ArrayCell(0, 0, "", "=IF(OR({L}=\"\",{RL}=\"\",{H}=\"\"),\"\",SUM(({W1}<>\"\")*({W1}={L})*({W2}<>\"\")*({W2}={RL})*({W3}<>\"\")*({W3}={H})))"),
};
constexpr ReportCell kLayerRight[] = {
    ArrayCell(0, 0, "", "=IF(OR({L}=\"\",{RL}=\"\"),\"\",SUM(({W1}<>\"\")*({W1}={L})*({W2}<>\"\")*({W2}={RL})*({W3}=\"\")))"),
    ArrayCell(0, 1, "",
              "=IF(OR({L}=\"\",{RL}=\"\"),\"\",IF(LEFT({MissingSwitch},1)=\"1\",SUM({Cats}),SUM({CatsM})))"),
};
constexpr ReportCell kLayerShares[] = {
    FormulaCell(1, 0, "", "=IF(ISERROR({~C}/{RowTotal}),\"\",{~C}/{RowTotal})"),
    FormulaCell(2, 0, "", "=IF(ISERROR({~C}/{CT}),\"\",{~C}/{CT})"),
    FormulaCell(3, 0, "", "=IF(ISERROR({~C}/{LGrand}),\"\",{~C}/{LGrand})"),
};
constexpr ReportCell kLayerContrib[] = {
    FormulaCell(4, 0, "",
                "=IF(ISERROR(({RowTotal}*{CT}/{LGrand}-{~C})^2/({RowTotal}*{CT}/{LGrand})),\"\",({RowTotal}*{CT}/"
                "{LGrand}-{~C})^2/({RowTotal}*{CT}/{LGrand}))"),
};
constexpr ReportCell kLayerMissingContrib[] = {
    FormulaCell(4, 0, "",
                "=IF(LEFT({MissingSwitch},1)=\"1\",\"\",IF(ISERROR(({RowTotal}*{CT}/{LGrand}-{~C})^2/({RowTotal}*{CT}/"
                "{LGrand})),\"\",({RowTotal}*{CT}/{LGrand}-{~C})^2/({RowTotal}*{CT}/{LGrand})))"),
};
// The Total block's contribution line: the blocks' contributions of the column.
constexpr ReportCell kLayerContribTotal[] = {
    FormulaCell(4, 0, "", "=SUMIF({ItemLabels},{OwnItemLabel},{~Column})"),
};
// The layer's test, from its first category column; empty text only for a layer without data.
constexpr ReportCell kLayerStatistics[] = {
    FormulaCell(0, 0, "LChi", "=IF(N({LGrand})=0,\"\",SUM({ContribTotals}))"),
    ArrayCell(1, 0, "LDf",
              "=MAX(SUM(({LayerItems}={CountLabel})*ISNUMBER({LayerTotals})*({LayerTotals}<>0))-1,0)*MAX(COUNTIF("
              "{TotalCats},\">0\")+IF(AND(LEFT({MissingSwitch},1)<>\"1\",N({TotalMissing})>0),1,0)-1,0)"),
    FormulaCell(2, 0, "LP", "=IF(ISERROR(CHIDIST({LChi},{LDf})),\"\",CHIDIST({LChi},{LDf}))"),
    FormulaCell(3, 0, "", "=IF({LP}=\"\",\"\",IF({LP}<={Alpha},\"*\",\"-\"))", kCentre | kBold | kRedFont),
    FormulaCell(4, 0, "", "=IF(ISERROR(({LChi}/({LChi}+{LGrand}))^0.5),\"\",({LChi}/({LChi}+{LGrand}))^0.5)"),
};

void WriteLayers(Report& r, const Range& at, std::int32_t k) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  r.Place(kLayersHead, at);
  names.Text("W1", names.Fill("OFFSET({Copy1},,MATCH({LayerSel},{VarNames},0)-1)"));
  names.Text("W2", names.Fill("OFFSET({Copy1},,MATCH({LRowSel},{VarNames},0)-1)"));
  names.Text("W3", names.Fill("OFFSET({Copy1},,MATCH({LColSel},{VarNames},0)-1)"));
  r.Write(kLayersHead, at);
  const Range H = at.offset(1, 0);
  const Range head = H.offset(0, 3);
  WriteHeadings(r, head, k, "LColSel");
  Put(H.offset(0, 3 + k), ByLang<std::string>(lang, "缺失", "Missing"));
  Put(H.offset(0, 4 + k), ByLang<std::string>(lang, "合计", "Total"));
  Centre(H.resize(1, k + 5));
  H.offset(0, 2).setHorizontalAlignment(platform::xl::xlRight);

  const std::int32_t per = 5 * (k + 2), rows = k * per;
  const Range body = H.offset(1, 0);
  r.Write(kLayerLabels, body, {.count = rows, .filled = true});
  ShowAsCategories(r, body.resize(rows, 2));
  for (std::int32_t g = 0; g < k; ++g) {
    const Range layer = body.offset(g * per, 0);
    const std::int32_t first = g * per;  // body rows before the layer
    r.Write(kLayerItemName, layer,
            {.count = 5 * (k + 1), .bind = [&](std::int32_t i, ReportNames& row) {
               row.Text("i", std::to_string(first + i + 1));
             }});
    r.Write(kLayerStatName, layer.offset(5 * (k + 1), 0),
            {.count = 5, .bind = [&](std::int32_t i, ReportNames& row) {
               row.Text("i", std::to_string(first + 5 * (k + 1) + i + 1));
             }});

    const Range totalRow = layer.offset(5 * k, 0);
    ReportNames lay(&names);
    lay.Cell("L", layer);
    lay.Text("H", RowFixed(head));
    lay.Text("CT", RowFixed(totalRow.offset(0, 3)));
    lay.Cell("LGrand", totalRow.offset(0, 4 + k));
    std::string countCells;
    for (std::int32_t b = 0; b < k; ++b) {
      const Range B = layer.offset(5 * b, 0);
      const Range firstCell = B.offset(0, 3);
      countCells += (b ? "," : "") + RowFixed(firstCell);
      ReportNames block(&lay);
      block.Text("RL", LocalRef(B.offset(0, 1), RefForm::A1ColumnAbsolute));
      block.Cell("RowTotal", B.offset(0, 4 + k));
      block.Cell("Cats", firstCell.resize(1, k));
      block.Cell("CatsM", firstCell.resize(1, k + 1));
      auto cells = [&](std::int32_t, ReportNames& row) { row.Cell("C", firstCell); };
      WriteRepeated(kLayerCount, firstCell, Across(k), block, lang);
      WriteRepeated(kLayerRight, B.offset(0, 3 + k), {.count = 1}, block, lang);
      WriteRepeated(kLayerShares, firstCell, Across(k + 2, cells), block, lang);
      WriteRepeated(kLayerContrib, firstCell, Across(k, cells), block, lang);
      WriteRepeated(kLayerMissingContrib, B.offset(0, 3 + k), {.count = 1, .bind = [&](std::int32_t, ReportNames& row) {
                                                                  row.Cell("C", B.offset(0, 3 + k));
                                                                  row.Text("CT", RowFixed(totalRow.offset(0, 3 + k)));
                                                                }},
                    block, lang);
      Percent(firstCell.offset(1, 0).resize(3, k + 2));
    }
    // The Total block: the blocks' counts added cell by cell (a sum over the column would read
    // the % of Column lines, which divide by this total), shares, the contributions' sums.
    ReportNames totals(&lay);
    totals.Text("BlockCounts", countCells);
    totals.Cell("Grand", totalRow.offset(0, 4 + k));
    WriteRepeated(kTotalRows, totalRow.offset(0, 3),
                  Across(k + 2, [&](std::int32_t, ReportNames& row) { row.Cell("T", totalRow.offset(0, 3)); }), totals,
                  lang);
    Percent(totalRow.offset(1, 3).resize(3, k + 2));
    totals.Cell("ItemLabels", layer.offset(0, 2).resize(5 * k, 1));
    totals.Cell("OwnItemLabel", totalRow.offset(4, 2));
    WriteRepeated(kLayerContribTotal, totalRow.offset(0, 3),
                  Across(k + 1, [&](std::int32_t, ReportNames& row) {
                    row.Cell("Column", layer.offset(0, 3).resize(5 * k, 1));
                  }),
                  totals, lang);

    const Range stats = layer.offset(5 * (k + 1), 3);
    ReportNames test(&lay);
    test.Place(kLayerStatistics, stats);
    test.Cell("ContribTotals", totalRow.offset(4, 3).resize(1, k + 1));
    test.Cell("LayerItems", layer.offset(0, 2).resize(5 * k, 1));
    test.Cell("LayerTotals", layer.offset(0, 4 + k).resize(5 * k, 1));
    test.Cell("CountLabel", layer.offset(0, 2));
    test.Cell("TotalCats", totalRow.offset(0, 3).resize(1, k));
    test.Cell("TotalMissing", totalRow.offset(0, 3 + k));
    WriteCells(kLayerStatistics, stats, test, lang);
    stats.offset(3, 0).addComment(
        std::string(ByLang<std::string>(lang, "行变量之间差异的显著性", "Significant in Row Variable")));
  }
  Centre(body.resize(rows, 2));
  DrawTableGrid(H.resize(rows + 1, k + 5), true, true);
}

}  // namespace Dorn_TableCross_cpp

bool TableCrossTable(const Range& RowRange, const Range& ColumnRange, const Range& LayerRange,
                     const CrossTableOptions& o) {
  using namespace Dorn_TableCross_cpp;
  return RunReport(o.output, [&](Report& r) {
    const Bilingual overlap{"数据范围和输出范围重叠！", "Overlap for data range and output range!"};
    std::optional<Range> rows = r.Data(RowRange, Holds::Anything, overlap);
    std::optional<Range> cols = r.Data(ColumnRange, Holds::Anything, overlap);
    std::optional<Range> layers = r.Data(LayerRange, Holds::Anything, overlap);
    if (!rows || !cols || !layers) return false;
    const std::int32_t n = rows->rows().count();
    if (cols->rows().count() != n || layers->rows().count() != n)
      return r.Refuse({"行、列和分层变量范围的行数必须相同！",
                       "The row, column and layer ranges must have the same number of rows!"});
    for (const Range& input : {*rows, *cols, *layers})
      if (!NoErrorValue(r, input)) return false;
    // Every table is sized for the largest category count, counted as the lists count.
    const std::int32_t k = std::max({DistinctCount(*rows), DistinctCount(*cols), DistinctCount(*layers)});
    if (k == 0) return r.Refuse({"三个变量中都没有类别！", "None of the three variables holds a category!"});
    if (!r.Begin(std::max(n + 2, 9 * k * k + 19 * k + 28), k + 18)) return false;
    const Range& A = r.Anchor();
    const Range inputs[] = {*rows, *cols, *layers};
    WriteCategoryFrame(r, kShape, inputs, n, o.IncludeMissing);
    const Range other = A.offset(0, OtherColumn(kShape));
    r.Place(kLevel, other);
    r.Write(kLevel, other);
    r.Fill("Alpha", o.Alpha);
    const std::int32_t t = TablesColumn(kShape);
    WriteOneWay(r, A.offset(0, t), k);
    r.Names().Cell("TopK", r.Names().Cells("FirstUnique").resize(k, 1));
    WriteTwoWay(r, A.offset(5, t), k);
    WriteThreeWay(r, A.offset(9 * k + 19, t), k);
    WriteLayers(r, A.offset(4 * k * k + 9 * k + 26, t), k);
    for (auto [selector, variable] : kSelectors) r.Fill(selector, variable);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
