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
#include <array>
#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/joined_text.h"
#include "core/key_criteria.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_plan.h"

namespace Dorn_Table {

namespace Dorn_TableCross_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace fm = platform::formula;

constexpr ReportCell kCopyHeads[] = {
    LabelCell(1, 0, {"行", "Row"}, kBold | kCentre),
    LabelCell(1, 1, {"列", "Column"}, kBold | kCentre),
    LabelCell(1, 2, {"分层", "Layer"}, kBold | kCentre),
};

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

// The columns of the copies the selectors name, by the names the tables read them by.
constexpr std::pair<std::string_view, std::string_view> kSelected[] = {
    {"G1", "OneSel"}, {"RV", "RowSel"},   {"CV", "ColSel"},  {"V1", "OuterSel"}, {"V2", "InnerSel"},
    {"V3", "ColSel3"}, {"W1", "LayerSel"}, {"W2", "LRowSel"}, {"W3", "LColSel"},
};

// The level of significance under the missing-values switch of the frame's "Other" block.
constexpr ReportCell kLevel[] = {
    LabelCell(3, 0, {"显著性水平", "Level of Significance"}),
    InputCell(4, 0, "Alpha", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(1, 0, 4, 1),
};

// The Missing and Total headings right of the k category headings, from (row, col + k).
constexpr ReportCell kRightHeads[2][2] = {
    {LabelCell(3, 2, {"缺失", "Missing"}), LabelCell(3, 3, {"合计", "Total"})},
    {LabelCell(1, 3, {"缺失", "Missing"}), LabelCell(1, 4, {"合计", "Total"})},
};
// The looks of a block's three rows of shares, from its first category column.
constexpr ReportCell kSharesLook[] = {
    StyleArea(1, 0, 1, 1, kPercent),
    StyleArea(2, 0, 1, 1, kPercent),
    StyleArea(3, 0, 1, 1, kPercent),
};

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

constexpr PlanName kOneWayNames[] = {{"OneCounts", 2, 1, 1, "k"}, {"OneCountsM", 2, 1, 1, {"k", 1}}};
constexpr PlanName kOneWayHeading[] = {{"Head", -1, 0}};
constexpr PlanName kOneWayCountAbove[] = {{"C", -1, 0}};
constexpr PlanEntry kOneWayEntries[] = {
    Named(BandTable("Tables", kOneWayHead), kOneWayNames),
    BandArea("Tables", "OneHeadings", 1, 1, 1, "k"),
    Shifted(BandTable("Tables", kOneWayRight), "k"),
    BandStyle("Tables", 1, 0, 1, {"k", 3}, kCentre),
    Named(BandCopies("Tables", kOneWayCount, {.count = 1, .across = "k"}, 2, 1), kOneWayHeading),
    Named(BandCopies("Tables", kOneWayShare, {.count = 1, .across = {"k", 2}}, 3, 1), kOneWayCountAbove),
    BandStyle("Tables", 3, 1, 1, {"k", 2}, kPercent),
    BandFrame("Tables", 1, 0, 3, {"k", 3}),
};

// ---- Two-way table, at (5, 13): selectors, heading row, k blocks of nine rows, totals and
// the test ----

constexpr auto kTwoWayHead =
    Joined(TwoWaySelectors({"双因子表：两个类别变量", "Two-way table: two categorical variables"},
                           "RowSel", "ColSel", kSelectorList),
           TwoWayLabelHeads({"项目", "Items"}));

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

// The label column over the 9k body rows, filled down.
constexpr auto& kRowLabel = kTwoWayLabelColumn<"RowSel", "9">;

// A block's category cells from its first category column, filled across after its counts
// (kCellCount). {L} is the block's label, {H} the column heading and {CT} the column's
// count in the Total row (rows fixed), {RowTotal} the block's own total, {~C} the block's Count
// in the column, {~R} its Test Ratio, {~E} its expected count and {~D} its residual.
// The shares of a block's counts, below them: of its row total {RowTotal}, of its column's
// total {CT} and of the table's total {Grand}.
template <TextPiece Grand>
constexpr std::array<ReportCell, 3> SharesOf() {
  return {FormulaCell(1, 0, "", "=IF(ISERROR({~C}/{RowTotal}),\"\",{~C}/{RowTotal})"),
          FormulaCell(2, 0, "", "=IF(ISERROR({~C}/{CT}),\"\",{~C}/{CT})"),
          FormulaCell(3, 0, "",
                      kJoinedText<"=IF(ISERROR({~C}/{", Grand, "}),\"\",{~C}/{", Grand, "})">)};
}
constexpr auto kShares =
    Joined(SharesOf<"Grand">(),
           std::array{FormulaCell(5, 0, "", "=IF(ISERROR({~R}*{Grand}),\"\",{~R}*{Grand})")});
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

// A block's item names, shown while it has a label; the Total rows' names.
constexpr std::array<ReportCell, 9> ItemNames() {
  constexpr Bilingual kShown[] = {
      {"=IF({L}=\"\",\"\",\"计数\")", "=IF({L}=\"\",\"\",\"Count\")"},
      {"=IF({L}=\"\",\"\",\"% 行\")", "=IF({L}=\"\",\"\",\"% of Row\")"},
      {"=IF({L}=\"\",\"\",\"% 列\")", "=IF({L}=\"\",\"\",\"% of Column\")"},
      {"=IF({L}=\"\",\"\",\"% 总和\")", "=IF({L}=\"\",\"\",\"% of Total\")"},
      {"=IF({L}=\"\",\"\",\"检验比率\")", "=IF({L}=\"\",\"\",\"Test Ratio\")"},
      {"=IF({L}=\"\",\"\",\"期望计数\")", "=IF({L}=\"\",\"\",\"Expected Cell Count\")"},
      {"=IF({L}=\"\",\"\",\"残差\")", "=IF({L}=\"\",\"\",\"Residual\")"},
      {"=IF({L}=\"\",\"\",\"标准化残差\")", "=IF({L}=\"\",\"\",\"Standardized Residual\")"},
      {"=IF({L}=\"\",\"\",\"对卡方的贡献\")", "=IF({L}=\"\",\"\",\"Contribution to Chi-Square Statistic\")"},
  };
  std::array<ReportCell, 9> out{};
  for (std::int32_t m = 0; m < 9; ++m) out[m] = FormulaCell(m, 1, "", kShown[m]);
  return out;
}
constexpr auto kBlockItems = ItemNames();
constexpr std::array<ReportCell, 5> TotalNames(std::int32_t col) {
  std::array<ReportCell, 5> out{};
  out[0] = LabelCell(0, 0, {"全部", "Total"});
  for (std::int32_t m = 0; m < 4; ++m) out[m + 1] = LabelCell(m, col, kItems[m]);
  return out;
}
constexpr auto kTwoWayTotalNames = TotalNames(1);

// The names of the two-way table: the Total rows under its k blocks of nine rows, the items
// and totals of the body; a block's from its first category column: its label {L}, count
// {C}, Test Ratio {R}, expected count {E}, residual {D}, row total and category cells; the
// Total rows' first count {T}.
constexpr PlanName kTwoWayNames[] = {
    {"Grand", {"k", 4, 9}, {"k", 3}},   {"ItemLabels", 4, 1, {"k", 0, 9}}, {"TotalColumn", 4, {"k", 3}, {"k", 0, 9}},
    {"CountLabel", 4, 1},               {"ContribLabel", 12, 1},           {"TotalCats", {"k", 4, 9}, 2, 1, "k"},
    {"TotalMissing", {"k", 4, 9}, {"k", 2}}, {"MT", {"k", 4, 9}, {"k", 2}}, {"TwoWayTotalFirst", {"k", 4, 9}, 2},
};
constexpr PlanName kBlockLabel[] = {{"L", 0, 0}};
constexpr PlanName kTwoWayBlock[] = {
    {"L", 0, -2},         {"C", 0, 0},         {"R", 4, 0},           {"E", 5, 0},
    {"D", 6, 0},          {"RowTotal", 0, {"k", 1}}, {"Cats", 0, 0, 1, "k"}, {"CatsM", 0, 0, 1, {"k", 1}},
    {"Contribs", 8, 0, 1, {"k", 1}},
};
constexpr PlanName kTotalFirst[] = {{"T", 0, 0}};
constexpr Copies Blocks(std::string_view bind, Sized across = {}) {
  return {.count = "k", .stepRows = 9, .bind = bind, .across = across};
}
constexpr PlanEntry kTwoWayEntries[] = {
    Named(Below(BandTable("Tables", kTwoWayHead)), kTwoWayNames),
    Within(BandArea("Tables", "TwoHeadings", 3, 2, 1, "k")),
    Shifted(Within(BandTable("Tables", kRightHeads[0])), "k"),
    Within(BandStyle("Tables", 3, 0, 1, {"k", 4}, kCentre)),
    Within(BandCopies("Tables", kRowLabel, {.count = {"k", 0, 9}, .filled = true}, 4)),
    Within(BandArea("Tables", "TwoWayLabels", 4, 0, {"k", 0, 9}, 1)),
    Within(Named(BandCopies("Tables", kBlockItems, {.count = "k", .stepRows = 9}, 4), kBlockLabel)),
    Within(Named(BandCopies("Tables", kCellCount, Blocks("TwoWayCounts", "k"), 4, 2), kTwoWayBlock)),
    Shifted(Within(Named(BandCopies("Tables", kBlockRight, Blocks("TwoWayBlock"), 4, 2), kTwoWayBlock)), "k"),
    Within(Named(BandCopies("Tables", kShares, Blocks("TwoWayBlock", {"k", 2}), 4, 2), kTwoWayBlock)),
    Within(Named(BandCopies("Tables", kRatio, Blocks("TwoWayBlock", "k"), 4, 2), kTwoWayBlock)),
    Within(Named(BandCopies("Tables", kResiduals, Blocks("TwoWayBlock", {"k", 1}), 4, 2), kTwoWayBlock)),
    Within(BandCopies("Tables", kSharesLook, Blocks({}, {"k", 2}), 4, 2)),
    Within(BandTable("Tables", kTwoWayTotalNames, {"k", 4, 9})),
    Within(Named(BandCopies("Tables", kTotalRows, {.count = 1, .bind = "TwoWayTotal", .across = {"k", 2}}, {"k", 4, 9}, 2),
               kTotalFirst)),
    Within(BandCopies("Tables", kSharesLook, {.count = 1, .across = {"k", 2}}, {"k", 4, 9}, 2)),
    Within(BandStyle("Tables", 4, 0, {"k", 4, 9}, 1, kCentre)),
    Within(BandFrame("Tables", 3, 0, {"k", 5, 9}, {"k", 4})),
    Within(BandTable("Tables", kStatistics, {"k", 8, 9})),
    Within(BandArea("Tables", "TwoWayMark", {"k", 11, 9}, 2, 1, 1)),
};

// ---- Three-way table, at (9k + 19, 13): selectors of the outer, inner and column variables,
// k outer blocks of k groups of four rows, four Total rows ----

// The head of a table of three variables under its title: the selectors of its two row
// variables and of its column variable.
constexpr std::array<ReportCell, 4> ThreeSelectors(Bilingual title, std::string_view first,
                                                   std::string_view second,
                                                   std::string_view column) {
  return {LabelCell(0, 0, title, kBold), Selector(1, 0, first), Selector(1, 1, second),
          Selector(1, 2, column, kRight)};
}
// The counts of a group of a table of three variables from its first category column: the
// rows of the copies {V1}, {V2}, {V3} whose first two variables are the group's categories
// {First} and {Second} and whose third is the column's heading {H}; in the Missing column,
// those whose third is empty. Empty text while a category or the heading is empty.
template <TextPiece First, TextPiece Second, TextPiece V>
inline constexpr std::string_view kGroupCountOf =
    kJoinedText<"=IF(OR({", First, "}=\"\",{", Second, "}=\"\",{H}=\"\"),\"\",SUM(({", V,
                "1}<>\"\")*({", V, "1}={", First, "})*({", V, "2}<>\"\")*({", V, "2}={", Second,
                "})*({", V, "3}<>\"\")*({", V, "3}={H})))">;
template <TextPiece First, TextPiece Second, TextPiece V>
inline constexpr std::string_view kGroupMissingOf =
    kJoinedText<"=IF(OR({", First, "}=\"\",{", Second, "}=\"\"),\"\",SUM(({", V, "1}<>\"\")*({", V,
                "1}={", First, "})*({", V, "2}<>\"\")*({", V, "2}={", Second, "})*({", V,
                "3}=\"\")))">;

constexpr auto kThreeWayHead =
    ThreeSelectors({"三因子表：三个类别变量", "Three-way table: three categorical variables"},
                   "OuterSel", "InnerSel", "ColSel3");

// The label columns over the 4k^2 body rows, filled down ({i} the body row from 1): the outer
// category on the first row of each outer block, the inner category on the first row of each
// group, within the outer variable's categories; the item names on every row.
constexpr ReportCell kThreeWayLabels[] = {
    FormulaCell(0, 0, "",
                kJoinedText<"=IF(OR(MOD(ROW({i}:{i}),4*{MaxCell})<>1,ROW({i}:{i})>4*{MaxCell}*VLOOKUP(",
                            kLookupKey<"{OuterSel}">,
                            ",{CountLookup},2,FALSE)),\"\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})"
                            "-1)/(4*{MaxCell}),0),VLOOKUP(",
                            kLookupKey<"{OuterSel}">, ",{CountLookup},2,FALSE)),MATCH(",
                            kLookupKey<"{OuterSel}">, ",{VarNames},0)-1,1,1))">),
    FormulaCell(0, 1, "",
                kJoinedText<"=IF(OR(MOD(ROW({i}:{i}),4)<>1,ROW({i}:{i})>4*{MaxCell}*VLOOKUP(",
                            kLookupKey<"{OuterSel}">,
                            ",{CountLookup},2,FALSE)),\"\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})"
                            "-1)/4,0),{MaxCell}),MATCH(",
                            kLookupKey<"{InnerSel}">, ",{VarNames},0)-1,1,1))">),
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
    ArrayCell(0, 0, "", kGroupCountOf<"O", "I", "V">),
};
constexpr ReportCell kGroupRight[] = {
    ArrayCell(0, 0, "", kGroupMissingOf<"O", "I", "V">),
    FormulaCell(0, 1, "", "=IF({I}=\"\",\"\",IF(LEFT({MissingSwitch},1)=\"1\",SUM({Cats}),SUM({CatsM})))"),
};
constexpr auto kGroupShares = SharesOf<"Grand3">();

// The three-way table's groups from their first category column, k groups of four rows in
// each of the k outer blocks: the outer block's label {O}, the group's inner label, count,
// row total and category cells; the Total rows' first count {T} and total {Grand}.
constexpr PlanName kGroup[] = {
    {"O", 0, -3, 1, 1, true},       {"InnerLabel", 0, -2}, {"C", 0, 0}, {"RowTotal", 0, {"k", 1}},
    {"Cats", 0, 0, 1, "k"},         {"CatsM", 0, 0, 1, {"k", 1}},
};
constexpr PlanName kThreeWayNames[] = {{"Grand3", {"kk4", 2}, {"k", 4}}, {"ThreeTotalFirst", {"kk4", 2}, 3}};
constexpr PlanName kThreeWayTotal[] = {{"T", 0, 0}, {"Grand", 0, {"k", 1}}};
constexpr auto kThreeWayTotalNames = TotalNames(2);
constexpr Copies Groups(std::string_view bind, Sized across = {}) {
  return {.count = "k", .stepRows = 4, .bind = bind, .across = across, .groups = "k", .groupRows = {"k", 0, 4}};
}
constexpr PlanEntry kThreeWayEntries[] = {
    Named(Below(BandTable("Tables", kThreeWayHead)), kThreeWayNames),
    Within(BandArea("Tables", "ThreeHeadings", 1, 3, 1, "k")),
    Shifted(Within(BandTable("Tables", kRightHeads[1])), "k"),
    Within(BandStyle("Tables", 1, 0, 1, {"k", 5}, kCentre)),
    Within(BandStyle("Tables", 1, 2, 1, 1, kRight)),
    Within(BandCopies("Tables", kThreeWayLabels, {.count = "kk4", .filled = true}, 2)),
    Within(BandArea("Tables", "ThreeWayLabels", 2, 0, "kk4", 2)),
    Within(Named(BandCopies("Tables", kGroupCount, Groups("ThreeWayCounts", "k"), 2, 3), kGroup)),
    Shifted(Within(Named(BandCopies("Tables", kGroupRight, Groups("ThreeWayGroup"), 2, 3), kGroup)), "k"),
    Within(Named(BandCopies("Tables", kGroupShares, Groups("ThreeWayGroup", {"k", 2}), 2, 3), kGroup)),
    Within(BandCopies("Tables", kSharesLook, Groups({}, {"k", 2}), 2, 3)),
    Within(BandTable("Tables", kThreeWayTotalNames, {"kk4", 2})),
    Within(Named(BandCopies("Tables", kTotalRows, {.count = 1, .bind = "ThreeWayTotal", .across = {"k", 2}}, {"kk4", 2}, 3),
               kThreeWayTotal)),
    Within(BandCopies("Tables", kSharesLook, {.count = 1, .across = {"k", 2}}, {"kk4", 2}, 3)),
    Within(BandStyle("Tables", 2, 0, {"kk4", 4}, 2, kCentre)),
    Within(BandFrame("Tables", 1, 0, {"kk4", 5}, {"k", 5})),
};

// ---- Layered two-way tables, at (4k^2 + 9k + 26, 13): k layers of k row-category blocks of
// five lines, a Total block and a Statistics block, each layer a chi-square test of its own ----

constexpr auto kLayersHead = ThreeSelectors(
    {"分层变量：每层都是独立双因子表", "Layering Variables"}, "LayerSel", "LRowSel", "LColSel");

// The layer and row labels over the 5k(k + 2) body rows, filled down: the layer's category on
// its first row, the block's row category (or "Total", "Statistics") on the block's first row.
constexpr ReportCell kLayerLabels[] = {
    FormulaCell(0, 0, "",
                kJoinedText<"=IF(OR(ROW({i}:{i})>5*({MaxCell}+2)*VLOOKUP(",
                            kLookupKey<"{LayerSel}">,
                            ",{CountLookup},2,FALSE),MOD(ROW({i}:{i}),5*({MaxCell}+2)"
                            ")<>1),\"\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})-1)/(5*({MaxCell}+2)"
                            "),0),VLOOKUP(",
                            kLookupKey<"{LayerSel}">, ",{CountLookup},2,FALSE)),MATCH(",
                            kLookupKey<"{LayerSel}">, ",{VarNames},0)-1,1,1))">),
    FormulaCell(0, 1, "",
                {kJoinedText<"=IF(OR(MOD(ROW({i}:{i}),5)<>1,ROW({i}:{i})>5*({MaxCell}+2)*VLOOKUP(",
                             kLookupKey<"{LayerSel}">,
                             ",{CountLookup},2,FALSE)),\"\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2)"
                             ")=5*({MaxCell}+1)+1,\"统计量\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2)"
                             ")=5*{MaxCell}+1,\"全部\",OFFSET({TopK},MOD(TRUNC((ROW({i}:{i})"
                             "-1)/5,0),{MaxCell}+2),MATCH(",
                             kLookupKey<"{LRowSel}">, ",{VarNames},0)-1,1,1))))">,
                 kJoinedText<"=IF(OR(MOD(ROW({i}:{i}),5)<>1,ROW({i}:{i})>5*({MaxCell}+2)*VLOOKUP(",
                             kLookupKey<"{LayerSel}">,
                             ",{CountLookup},2,FALSE)),\"\",IF(MOD(ROW({i}:{i}),5*({MaxCell}+2)"
                             ")=5*({MaxCell}+1)+1,\"Statistics\",IF(MOD(ROW({i}:{i})"
                             ",5*({MaxCell}+2))=5*{MaxCell}+1,\"Total\",OFFSET({TopK},"
                             "MOD(TRUNC((ROW({i}:{i})-1)/5,0),{MaxCell}+2),MATCH(",
                             kLookupKey<"{LRowSel}">, ",{VarNames},0)-1,1,1))))">}),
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
    ArrayCell(0, 0, "", kGroupCountOf<"L", "RL", "W">),
};
constexpr ReportCell kLayerRight[] = {
    ArrayCell(0, 0, "", kGroupMissingOf<"L", "RL", "W">),
    ArrayCell(0, 1, "",
              "=IF(OR({L}=\"\",{RL}=\"\"),\"\",IF(LEFT({MissingSwitch},1)=\"1\",SUM({Cats}),SUM({CatsM})))"),
};
constexpr auto kLayerShares = SharesOf<"LGrand">();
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

// The layers' body from its first row: k layers of 5(k + 2) rows ("per"), each k row-category
// blocks of five lines, a Total block and a Statistics block. A block's names from its first
// category column: the layer's label {L} and its Total block's grand total {LGrand}, first
// count and Missing count (of its group's first block), the block's row label, count, row total
// and category cells; the Total block's first count {T}, total {Grand} and the items and first
// column of the layer's blocks; the Statistics' cells of the layer.
constexpr PlanName kLayerBlock[] = {
    {"L", 0, -3, 1, 1, true},
    {"LGrand", {"k", 0, 5}, {"k", 1}, 1, 1, true},
    {"LayerTotalFirst", {"k", 0, 5}, 0, 1, 1, true},
    {"RowLabel", 0, -2},
    {"C", 0, 0},
    {"RowTotal", 0, {"k", 1}},
    {"Cats", 0, 0, 1, "k"},
    {"CatsM", 0, 0, 1, {"k", 1}},
};
constexpr PlanName kLayerMissing[] = {
    {"L", 0, -3, 1, 1, true},       {"LGrand", {"k", 0, 5}, {"k", 1}, 1, 1, true},
    {"MissingTotal", {"k", 0, 5}, "k", 1, 1, true}, {"RowLabel", 0, -2},
    {"C", 0, "k"},                  {"RowTotal", 0, {"k", 1}},
};
constexpr PlanName kLayerTotal[] = {
    {"T", 0, 0},
    {"Grand", 0, {"k", 1}},
    {"ItemLabels", {"k", 0, -5}, -1, {"k", 0, 5}, 1},
    {"OwnItemLabel", 4, -1},
    {"Column", {"k", 0, -5}, 0, {"k", 0, 5}, 1},
};
constexpr PlanName kLayerTest[] = {
    {"LGrand", -5, {"k", 1}},
    {"ContribTotals", -1, 0, 1, {"k", 1}},
    {"LayerItems", {"k", -5, -5}, -1, {"k", 0, 5}, 1},
    {"LayerTotals", {"k", -5, -5}, {"k", 1}, {"k", 0, 5}, 1},
    {"CountLabel", {"k", -5, -5}, -1},
    {"TotalCats", -5, 0, 1, "k"},
    {"TotalMissing", -5, "k"},
    {"Mark", 3, 0},
};
constexpr Copies LayerBlocks(std::string_view bind, Sized across = {}) {
  return {.count = "k", .stepRows = 5, .bind = bind, .across = across, .groups = "k", .groupRows = "per"};
}
constexpr Copies Layers(std::string_view bind, Sized across = {}) {
  return {.count = 1, .bind = bind, .across = across, .groups = "k", .groupRows = "per"};
}
constexpr PlanEntry kLayersEntries[] = {
    Below(BandTable("Tables", kLayersHead)),
    Within(BandArea("Tables", "LayerHeadings", 1, 3, 1, "k")),
    Shifted(Within(BandTable("Tables", kRightHeads[1])), "k"),
    Within(BandStyle("Tables", 1, 0, 1, {"k", 5}, kCentre)),
    Within(BandStyle("Tables", 1, 2, 1, 1, kRight)),
    Within(BandCopies("Tables", kLayerLabels, {.count = "rows", .filled = true}, 2)),
    Within(BandArea("Tables", "LayerLabels", 2, 0, "rows", 2)),
    Within(BandCopies("Tables", kLayerItemName,
                    {.count = {"k", 5, 5}, .groups = "k", .groupRows = "per", .numberRows = true}, 2)),
    Within(BandCopies("Tables", kLayerStatName,
                    {.count = 5, .groups = "k", .groupRows = "per", .numberRows = true, .from = {"k", 6, 5}},
                    {"k", 7, 5})),
    Within(Named(BandCopies("Tables", kLayerCount, LayerBlocks("LayerCounts", "k"), 2, 3), kLayerBlock)),
    Shifted(Within(Named(BandCopies("Tables", kLayerRight, LayerBlocks("LayerBlock"), 2, 3), kLayerBlock)), "k"),
    Within(Named(BandCopies("Tables", kLayerShares, LayerBlocks("LayerBlock", {"k", 2}), 2, 3), kLayerBlock)),
    Within(Named(BandCopies("Tables", kLayerContrib, LayerBlocks("LayerBlock", "k"), 2, 3), kLayerBlock)),
    Shifted(Within(Named(BandCopies("Tables", kLayerMissingContrib, LayerBlocks("LayerMissing"), 2, 3), kLayerMissing)),
          "k"),
    Within(BandCopies("Tables", kSharesLook, LayerBlocks({}, {"k", 2}), 2, 3)),
    Within(Named(BandCopies("Tables", kTotalRows, Layers("LayerTotal", {"k", 2}), {"k", 2, 5}, 3), kLayerTotal)),
    Within(BandCopies("Tables", kSharesLook, Layers({}, {"k", 2}), {"k", 2, 5}, 3)),
    Within(Named(BandCopies("Tables", kLayerContribTotal, Layers({}, {"k", 1}), {"k", 2, 5}, 3), kLayerTotal)),
    Within(Named(BandCopies("Tables", kLayerStatistics, Layers("LayerTest"), {"k", 7, 5}, 3), kLayerTest)),
    Within(BandStyle("Tables", 2, 0, "rows", 2, kCentre)),
    Within(BandFrame("Tables", 1, 0, {"rows", 1}, {"k", 5})),
};

// The frame, the level of significance under its switch, and the four tables, each under the
// one before it.
constexpr PlanEntry kFrameMore[] = {
    BandTable("Other", kLevel),
    BandArea("Unique", "TopK", 2, 0, "k", 1),
};
constexpr auto kEntries = Joined(CategoryFrame(kCopyHeads), std::to_array(kFrameMore), std::to_array(kOneWayEntries),
                                      std::to_array(kTwoWayEntries), std::to_array(kThreeWayEntries),
                                      std::to_array(kLayersEntries));
constexpr ReportPlan kPlan{kFrameBands, kEntries};

// The binders of the tables' copies: the headings {H} and totals {CT} with their rows fixed, the
// row labels {I} and {RL} with their columns, the first counts {BlockCounts} of the blocks a
// Total block adds up; each layer's test marked with its note.
std::vector<PlanHook> TableHooks(Report& r, std::int32_t k, std::string& twoWay, std::string& threeWay,
                                 std::vector<std::string>& layers) {
  ReportNames& names = r.Names();
  const std::int32_t lang = r.Language();
  const auto first = [&](std::string_view name) { return RowFixed(names.Cells(name).resize(1, 1)); };
  const auto add = [](std::string& list, const ReportNames& block) {
    list += (list.empty() ? "" : ",") + RowFixed(block.Cells("C"));
  };
  const auto inner = [](const ReportNames& block, std::string_view name) {
    return LocalRef(block.Cells(name), RefForm::A1ColumnAbsolute);
  };
  const std::string significant(ByLang<std::string>(lang, "行变量之间差异的显著性", "Significant in Row Variable"));
  const auto twoWayBlock = [=](ReportNames& b) {
    b.Text("H", first("TwoHeadings"));
    b.Text("CT", first("TwoWayTotalFirst"));
  };
  const auto threeWayGroup = [=](ReportNames& g) {
    g.Text("I", inner(g, "InnerLabel"));
    g.Text("H", first("ThreeHeadings"));
    g.Text("CT", first("ThreeTotalFirst"));
  };
  // A layer's block, its column's Total count {CT} that of the cell named `total`.
  const auto layerBlock = [=](ReportNames& b, std::string_view total) {
    b.Text("RL", inner(b, "RowLabel"));
    b.Text("H", first("LayerHeadings"));
    b.Text("CT", RowFixed(b.Cells(total)));
  };
  return {
      {"OneHeadings", [&](const Range& at) { WriteHeadings(r, at, "OneSel"); }},
      {"TwoHeadings", [&](const Range& at) { WriteHeadings(r, at, "ColSel"); }},
      {"ThreeHeadings", [&](const Range& at) { WriteHeadings(r, at, "ColSel3"); }},
      {"LayerHeadings", [&](const Range& at) { WriteHeadings(r, at, "LColSel"); }},
      {"TwoWayLabels", [&](const Range& at) { ShowAsCategories(r, at); }},
      {"ThreeWayLabels", [&](const Range& at) { ShowAsCategories(r, at); }},
      {"LayerLabels", [&](const Range& at) { ShowAsCategories(r, at); }},
      {"TwoWayMark", [=](const Range& at) { Range(at).addComment(significant); }},
      {.name = "TwoWayBlock", .bind = [=](std::int32_t, ReportNames& b) { twoWayBlock(b); }},
      {.name = "TwoWayCounts",
       .bind = [=, &twoWay](std::int32_t, ReportNames& b) {
         twoWayBlock(b);
         add(twoWay, b);
       }},
      {.name = "TwoWayTotal", .bind = [&](std::int32_t, ReportNames& t) { t.Text("BlockCounts", twoWay); }},
      {.name = "ThreeWayGroup", .bind = [=](std::int32_t, ReportNames& g) { threeWayGroup(g); }},
      {.name = "ThreeWayCounts",
       .bind = [=, &threeWay](std::int32_t, ReportNames& g) {
         threeWayGroup(g);
         add(threeWay, g);
       }},
      {.name = "ThreeWayTotal", .bind = [&](std::int32_t, ReportNames& t) { t.Text("BlockCounts", threeWay); }},
      {.name = "LayerBlock", .bind = [=](std::int32_t, ReportNames& b) { layerBlock(b, "LayerTotalFirst"); }},
      {.name = "LayerCounts",
       .bind = [=, &layers](std::int32_t i, ReportNames& b) {
         layerBlock(b, "LayerTotalFirst");
         add(layers[i / k], b);  // the blocks of layer i / k
       }},
      {.name = "LayerMissing", .bind = [=](std::int32_t, ReportNames& b) { layerBlock(b, "MissingTotal"); }},
      {.name = "LayerTotal", .bind = [&](std::int32_t g, ReportNames& t) { t.Text("BlockCounts", layers[g]); }},
      // The note is the mark's own, written with it.
      {.name = "LayerTest", .bind = [=](std::int32_t, ReportNames& t) { t.Cells("Mark").addComment(significant); }},
  };
}

}  // namespace Dorn_TableCross_cpp

bool TableCrossTable(const Range& RowRange, const Range& ColumnRange, const Range& LayerRange,
                     const CrossTableOptions& o) {
  using namespace Dorn_TableCross_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::optional<std::array<Range, 3>> inputs =
        ThreeVariables(r, RowRange, ColumnRange, LayerRange, Holds::Anything,
                       {"行、列和分层变量范围的行数必须相同！",
                        "The row, column and layer ranges must have the same number of rows!"});
    if (!inputs) return false;
    const auto& [rows, cols, layers] = *inputs;
    const std::int32_t n = rows.rows().count();
    // Every table is sized for the largest category count, counted as the lists count.
    const std::int32_t k =
        std::max({DistinctCount(rows), DistinctCount(cols), DistinctCount(layers)});
    if (k == 0)
      return r.Refuse({"三个变量中都没有类别！", "None of the three variables holds a category!"});
    ReportLayout lay(r, kPlan,
                     {{"n", n}, {"lists", 3}, {"third", 1}, {"k", k}, {"kk4", 4LL * k * k}, {"per", 5 * (k + 2)},
                      {"rows", 5LL * k * (k + 2)}});
    if (!lay.Begin()) return false;
    ReportNames& names = r.Names();
    NameSwitch(r, o.IncludeMissing);
    for (auto [name, selector] : kSelected) names.Text(name, SelectedColumn(r, selector));
    std::string twoWay, threeWay;
    std::vector<std::string> layerCounts(k);
    std::vector<PlanHook> hooks = FrameHooks(r, *inputs, n);
    for (PlanHook& h : TableHooks(r, k, twoWay, threeWay, layerCounts))
      hooks.push_back(std::move(h));
    lay.Write(hooks);
    r.Fill("Alpha", o.Alpha.value);
    for (auto [selector, variable] : kSelectors) r.Fill(selector, variable);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
