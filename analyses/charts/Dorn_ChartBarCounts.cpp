// The bar chart of counts of unique values: a copy of the K data columns beside a "No." column
// of combination numbers, the distinct values of each column and their number, then how many
// rows hold each value of a chosen column ("Simple"), each combination of values of c chosen
// columns for c = 2..K ("Cluster"), and each combination of c - 1 chosen columns stacked by
// the values of one more ("Cluster-Stack"); every table's columns are chosen in selector
// cells, Y1, Y2, ... in order to begin with. A stacked column chart over each table.
//
// A row counts for a combination when each chosen column equals its category, compared
// column by column; an empty cell is no value and matches no category.

#include <cmath>
#include <string>
#include <vector>

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_shared.h"
#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "core/category_lists.h"
#include "core/key_criteria.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_table.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/formula/reference.h"
#include "platform/formula/value.h"
#include "platform/sheet/worksheet.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;
namespace ch = platform::chart;


constexpr ReportCell kCopyHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, {"序号", "No."}, kCentre),
};
constexpr ReportCell kUniqueHead[] = {LabelCell(0, 0, {"唯一值", "Unique Value"}, kBold)};
constexpr ReportCell kCategoryHead[] = {
    LabelCell(0, 0, {"种类数", "Category"}, kBold),
    LabelCell(1, 0, {"变量", "Variable"}, kCentre),
    LabelCell(1, 1, {"种类数", "Category"}, kCentre),
};
// The number of distinct values of column i ({Column}, its list).
constexpr ReportCell kCategoryRow[] = {
    LabelCell(2, 0, "Y{i}"),
    FormulaCell(2, 1, "", R"(=CountA({Column})-CountIf({Column},""))"),
};
constexpr ReportCell kSimpleHead[] = {
    LabelCell(0, 0, {"简单", "Simple"}, kBold),
    LabelCell(1, 1, {"计数", "Count"}, kCentre),
};
constexpr ReportCell kClusterTitle[] = {LabelCell(0, 0, {"聚类", "Cluster"}, kBold)};
constexpr ReportCell kStackTitle[] = {LabelCell(0, 0, {"聚类-堆叠", "Cluster-Stack"}, kBold)};
constexpr ReportCell kCountHead[] = {LabelCell(0, 0, {"计数", "Count"}, kCentre)};

// The copy under "No." and Y1..YK, its rows numbered on to M^K (the combination numbers); the
// distinct values of each column and their number; "Simple"; a "Cluster" table for each c =
// 2..K (c chosen columns, a row per combination of their values) and a "Cluster-Stack" table
// for each (c - 1 chosen columns down, the values of one more across), each after a spacer;
// the block keeps 300 rows and 90 columns. {Copy} is the copy's first column, {CopyHead} its
// heads, {Unique} the distinct values under {UniqueHead}, {Categories} the table of their
// numbers, which the formulas look up.
constexpr ReportBand kBands[] = {
    {"Copy"},
    {.name = "Unique", .spaced = true},
    {.name = "Category", .spaced = true},
    {.name = "Simple", .spaced = true},
    {.name = "Cluster", .spaced = true, .copies = "tables", .spacedCopies = true},
    {.name = "Stack", .copies = "tables", .spacedCopies = true},
};
constexpr PlanEntry kEntries[] = {
    BandTable("Copy", kCopyHead),
    BandCopies("Copy", kYColumnHead, {.count = "K", .stepRows = 0, .stepCols = 1}, 0, 1),
    BandArea("Copy", "Numbers", 2, 0, "numbered", 1),
    BandArea("Copy", "CopyCells", 2, 1, "N", "K"),
    BandArea("Copy", "Copy", 2, 1, "N", 1),
    BandArea("Copy", "CopyHead", 1, 1, 1, "K"),
    BandFrame("Copy", 1, 0, {"numbered", 1}, {"K", 1}),
    BandTable("Unique", kUniqueHead),
    BandCopies("Unique", kYColumnHead, {.count = "K", .stepRows = 0, .stepCols = 1}),
    BandArea("Unique", "Unique", 2, 0, "N", "K"),
    BandArea("Unique", "UniqueHead", 1, 0, 1, "K"),
    BandFrame("Unique", 1, 0, {"N", 1}, "K"),
    BandTable("Category", kCategoryHead),
    BandCopies("Category", kCategoryRow, {.count = "K", .bind = "CategoryOf"}),
    BandArea("Category", "Categories", 1, 0, {"K", 1}, 2),
    BandFrame("Category", 1, 0, {"K", 1}, 2),
    BandTable("Simple", kSimpleHead),
    BandArea("Simple", "SimpleSelector", 1, 0, 1, 1),
    BandArea("Simple", "SimpleRows", 2, 0, "M", 2),
    BandFrame("Simple", 1, 0, {"M", 1}, 2),
    BandCopies("Cluster", kClusterTitle, {.count = "first", .stepRows = 0}),
    BandArea("Cluster", "ClusterHeads", 1, 0, 1, {"c", 1}),
    BandArea("Cluster", "ClusterRows", 2, 0, "rows", {"c", 1}),
    BandFrame("Cluster", 1, {"rows", 1}),
    BandCopies("Stack", kStackTitle, {.count = "first", .stepRows = 0}),
    BandArea("Stack", "StackHeads", 0, 0, 2, SizedSum(0, "c1", 1, "M")),
    BandArea("Stack", "StackRows", 2, 0, "rows1", SizedSum(0, "c1", 1, "M")),
    BandFrame("Stack", 1, {"rows1", 1}),
};
constexpr ReportPlan kPlan{kBands, kEntries, 300, 90};

// M to the power c, held at the sheet's row count once past it.
std::int64_t Power(std::int64_t M, std::int32_t c) {
  std::int64_t p = 1;
  for (std::int32_t i = 0; i < c; ++i) p = std::min<std::int64_t>(p * M, fm::kMaxRows + 1LL);
  return p;
}

// A selector cell: the data column `label` names, with the in-cell list of the columns' labels.
void Selector(Range cell, const std::string& label, const std::string& columns) {
  cell.setValue(fm::Value(label));
  cell.validation().add(platform::sheet::xlValidateList, std::nullopt, std::nullopt, columns);
}

// The formulas of the tables, over the names the report binds: {Copy} the copy's first
// column, {CopyHead} its header, {Unique} the distinct values, {UniqueHead} their header,
// {Categories} the table of their numbers.
//
// The copy's column whose label is {Column}.
constexpr std::string_view kChosenColumn = kJoinedText<"Offset({Copy},,Match(",
                                                       kLookupKey<"{Column}">, ",{CopyHead},0)-1)">;
// The number of distinct values of column {Head}.
constexpr std::string_view kLevels = kJoinedText<"VLookup(", kLookupKey<"{Head}">,
                                                 ",{Categories},2,False)">;
// The distinct values of the column {Selector} names.
constexpr std::string_view kSimpleValues = kJoinedText<"=Offset({Unique},,Match(",
                                                       kLookupKey<"{Selector}">,
                                                       ",{UniqueHead},0)-1)">;
// The rows of a listed value, compared as the list compares them ("="): a COUNTIF criterion
// would take the number 7 and the text "7", listed apart, each for both.
constexpr std::string_view kSimpleCount = "=If({Value}=\"\",0,Sum({Matches}))";
// The category of column {Head} in the row whose "No." is {No}: the combinations like an
// odometer, the last header fastest ({Product} their number, {Rest} that of the headers after
// this one); "" past their number.
constexpr std::string_view kCombination =
    kJoinedText<"=If({No}>{Product},\"\",Offset({Unique},Mod(TRUNC(({No}-1)/{Rest},0),{Levels}),Match(",
                kLookupKey<"{Head}">, ",{UniqueHead},0)-1,1,1))">;
// A row matching category {Value} in the chosen column {Chosen}; an empty cell matches none.
constexpr std::string_view kMatch = "({Chosen}={Value})*({Chosen}<>\"\")";
constexpr std::string_view kMatchCount = "=Sum({Matches})";
constexpr std::string_view kStackValues =
    kJoinedText<"=Transpose(Offset({Unique},,+Match(", kLookupKey<"{By}">, ",{UniqueHead},0)-1))">;

// The copy's column named in the cell `column` refers to.
std::string ChosenColumn(const ReportNames& names, std::string column) {
  return FillWith(names, kChosenColumn, {{"Column", std::move(column)}});
}

// The matches of each chosen column and its category, joined as one product.
std::string Matches(const ReportNames& names, const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string test;
  for (const auto& [column, value] : pairs) {
    if (!test.empty()) test += '*';
    test += FillWith(names, kMatch, {{"Chosen", column}, {"Value", value}});
  }
  return test;
}

// The tables' formulas over the report's names ({Copy}, {CopyHead}, {Unique}, {UniqueHead},
// {Categories}) and the selector cells, which name the chosen columns.
struct CountTables {
  Report& r;
  std::int32_t K, M;
  std::string columns;  // the selectors' in-cell list: Y1,Y2,...

  std::string Lookup(const Range& h) const { return FillWith(r.Names(), kLevels, {{"Head", LocalRef(h)}}); }

  // The category of header `at` of `heads` in the row whose "No." is `no`: the combinations
  // like an odometer, the last header fastest; "" past their number.
  std::string Combination(const std::vector<Range>& heads, std::size_t at, const std::string& no) const {
    std::string prod, rest;
    for (std::size_t i = 0; i < heads.size(); ++i) {
      prod += (i > 0 ? "*" : "") + Lookup(heads[i]);
      if (i > at) rest += (i > at + 1 ? "*" : "") + Lookup(heads[i]);
    }
    rest = rest.empty() ? "1" : "(" + rest + ")";
    return FillWith(r.Names(), kCombination,
                    {{"No", no}, {"Product", prod}, {"Rest", rest}, {"Levels", Lookup(heads[at])}, {"Head", LocalRef(heads[at])}});
  }

  // Writes the combinations of `heads` across the first cells of each row of `rows` and
  // returns, row by row, the chosen columns and the cells of their categories.
  std::vector<std::vector<std::pair<std::string, std::string>>> Combinations(const std::vector<Range>& heads,
                                                                             const Range& rows) const {
    const Range numbers = r.Names().Cells("Numbers");
    std::vector<std::vector<std::pair<std::string, std::string>>> all;
    for (std::int32_t row = 1; row <= rows.rows().count(); ++row) {
      const std::string no = LocalRef(numbers.cells(row, 1), RefForm::A1ColumnAbsolute);
      auto& pairs = all.emplace_back();
      for (std::size_t k = 0; k < heads.size(); ++k) {
        Range cell = rows.cells(row, static_cast<std::int32_t>(k) + 1);
        cell.setFormula(Combination(heads, k, no));
        pairs.emplace_back(ChosenColumn(r.Names(), LocalRef(heads[k])), LocalRef(cell, RefForm::A1Relative));
      }
    }
    return all;
  }

  // The selector cells of the first `count` columns from `first`, choosing Y1, Y2, ...
  std::vector<Range> Selectors(const Range& first, std::int32_t count, bool centred) const {
    std::vector<Range> heads;
    for (std::int32_t k = 1; k <= count; ++k) {
      heads.push_back(first.cells(1, k));
      Selector(heads.back(), "Y" + std::to_string(k), columns);
      if (centred) heads.back().setHorizontalAlignment(platform::xl::xlHAlignCenter);
    }
    return heads;
  }

  // Simple: the values of the chosen column and the rows holding each.
  void Simple(const Range& at) const {
    const std::string sel = LocalRef(r.Names().Cells("SimpleSelector"), RefForm::A1RowAbsolute);
    at.columns(1).setFormulaArray(FillWith(r.Names(), kSimpleValues, {{"Selector", sel}}));
    for (std::int32_t j = 1; j <= M; ++j) {
      const std::string value = LocalRef(at.cells(j, 1), RefForm::A1Relative);
      at.cells(j, 2).setFormulaArray(FillWith(
          r.Names(), kSimpleCount, {{"Value", value}, {"Matches", Matches(r.Names(), {{ChosenColumn(r.Names(), sel), value}})}}));
    }
  }

  // Cluster c (copy j, c = j + 2): c chosen columns, one row per combination of their values.
  void ClusterHeads(std::int32_t j, const Range& at) const {
    Selectors(at, j + 2, true);
    r.Write(kCountHead, at.cells(1, j + 3));
  }
  void ClusterRows(std::int32_t j, const Range& at, const Range& heads) const {
    const std::int32_t c = j + 2;
    const auto rows = Combinations(Heads(heads, c), at);
    for (std::int32_t row = 1; row <= static_cast<std::int32_t>(rows.size()); ++row)
      at.cells(row, c + 1).setFormulaArray(FillWith(r.Names(), kMatchCount, {{"Matches", Matches(r.Names(), rows[row - 1])}}));
  }

  // Cluster-stack c (copy j, c = j + 2): c - 1 chosen columns down, the values of one more across.
  void StackHeads(std::int32_t j, const Range& at) const {
    const std::int32_t c = j + 2;
    Selectors(at.rows(2), c - 1, false);
    Range stackBy = at.cells(1, c);
    Selector(stackBy, "Y" + std::to_string(c), columns);
    at.cells(2, c).resize(1, M).setFormulaArray(FillWith(r.Names(), kStackValues, {{"By", LocalRef(stackBy)}}));
  }
  void StackRows(std::int32_t j, const Range& at, const Range& heads) const {
    const std::int32_t c = j + 2;
    const std::string byColumn = ChosenColumn(r.Names(), LocalRef(heads.cells(1, c)));
    const auto rows = Combinations(Heads(heads.rows(2), c - 1), at);
    for (std::int32_t row = 1; row <= static_cast<std::int32_t>(rows.size()); ++row)
      for (std::int32_t a = 1; a <= M; ++a) {
        auto all = rows[row - 1];
        all.emplace_back(byColumn, LocalRef(heads.cells(2, c - 1 + a)));
        at.cells(row, c - 1 + a).setFormulaArray(FillWith(r.Names(), kMatchCount, {{"Matches", Matches(r.Names(), all)}}));
      }
  }

  static std::vector<Range> Heads(const Range& first, std::int32_t count) {
    std::vector<Range> heads;
    for (std::int32_t k = 1; k <= count; ++k) heads.push_back(first.cells(1, k));
    return heads;
  }
};

// The charts one below the other from the row below the last cluster table (the simple
// table's without any): simple, a cluster chart per cluster table, a stacked one per
// cluster-stack table.
void DrawCountCharts(Report& r, ReportLayout& lay, std::int32_t K, std::int32_t M) {
  const std::int32_t lang = r.Language();
  const double H = ChartHeight(r.Anchor(), 16);
  const double left = r.Anchor().left(), top = lay.Under(K >= 2 ? "Cluster" : "Simple", 1).top();
  ReportNames& names = r.Names();
  std::vector<std::string> chartNames;
  auto draw = [&](std::string name, Bilingual title, bool legend, std::int32_t slot, std::span<const SeriesSpec> series) {
    const ChartSpec spec{.name = chartNames.emplace_back(std::move(name)),
                         .type = ch::xlColumnStacked,
                         .title = title,
                         .legend = legend ? ch::xlLegendPositionTop : 0};
    ch::Chart& chart = r.Draw(spec, ColumnSlot({left, top, 350, H}, slot), series);
    for (long s = 1; s <= chart.SeriesCollection().Count(); ++s) chart.SeriesCollection(s).HasDataLabels(true);
    chart.Axes(ch::xlValue).MajorUnit(1);
    chart.ChartTitle().Font().Size(lang == kLangChinese ? 9 : 8);
  };
  chartNames.reserve(2 * K);
  BarSeries simpleSeries("Simple");
  simpleSeries.AddTableColumn(names, names.Cells("SimpleSelector"), names.Cells("SimpleRows"), 1, "SimpleCategories");
  draw("TavoxStat_BarSimpleChart", {"简单", "Simple"}, false, 0, simpleSeries.Specs());
  for (std::int32_t k = 1; k < K; ++k) {
    const ReportNames& table = lay.CopyNames("Cluster", k - 1);
    BarSeries series("Cluster" + std::to_string(k) + "_");
    series.AddTableColumn(names, table.Cells("ClusterHeads").cells(1, k + 2), table.Cells("ClusterRows"), k + 1,
                          "Cluster" + std::to_string(k) + "Categories");
    draw("TavoxStat_BarClusterChart" + std::to_string(k), {"聚类", "Cluster"}, false, k, series.Specs());
  }
  if (M <= kMaxSeries) {
    for (std::int32_t k = 1; k < K; ++k) {
      const ReportNames& table = lay.CopyNames("Stack", k - 1);
      const Range rows = table.Cells("StackRows");
      BarSeries series("Stack" + std::to_string(k) + "_");
      const std::string categories = "Stack" + std::to_string(k) + "Categories";
      names.Cell(categories, rows.resize(rows.rows().count(), k));
      for (std::int32_t j = 1; j <= M; ++j) series.Add(names, table.Cells("StackHeads").cells(2, k + j), rows.columns(k + j), categories);
      draw("TavoxStat_BarStackChart" + std::to_string(k), {"聚类-堆叠", "Cluster-Stack"}, true, K - 1 + k, series.Specs());
    }
  }
  if (M > kMaxSeries && K >= 2) r.Notice(TooManySeriesNotice({"聚类-堆叠图", "cluster-stack chart"}, M, lang));
}

}  // namespace

bool DrawBarChartCounts(const Range& Data, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    std::optional<Range> data = r.Data(Data, Holds::Anything);
    if (!data) return false;
    const std::int32_t K = data->columns().count(), N = data->rows().count();
    const std::vector<std::int32_t> categories = CountCategories(data->values(), K);
    std::int32_t M = 0;
    for (std::int32_t c : categories) M = std::max(M, c);
    if (M == 0) return r.Refuse({"数据范围中没有任何值！", "The data range holds no value!"});
    // Table c (copy c - 2) of the clusters: c chosen columns, M^c rows; of the cluster-stacks
    // c - 1 and M^(c - 1); the titles over the first of each.
    std::vector<std::int64_t> c, rows, c1, rows1, first;
    for (std::int32_t t = 2; t <= K; ++t) {
      c.push_back(t);
      rows.push_back(Power(M, t));
      c1.push_back(t - 1);
      rows1.push_back(Power(M, t - 1));
      first.push_back(t == 2);
    }
    const std::int64_t numbered = std::max<std::int64_t>(N, Power(M, K));
    const PlanCount counts[] = {{"K", K}, {"N", N}, {"M", M}, {"numbered", numbered}, {"tables", std::max(K - 1, 0)}};
    const PlanCountEach each[] = {{"c", c}, {"rows", rows}, {"c1", c1}, {"rows1", rows1}, {"first", first}};
    const PlanExtent held = ReportLayout::Measure(kPlan, counts, each);
    if (!FitsSheet(r, held.rows, held.cols)) return false;
    ReportLayout lay(r, kPlan, counts, each);
    ReportNames& names = r.Names();
    const Range copy = names.Cells("CopyCells");
    for (std::int32_t i = 1; i <= K; ++i) r.DefineName("D_" + std::to_string(i), copy.columns(i));
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;

    std::string columns;
    for (std::int32_t i = 1; i <= K; ++i) columns += (i > 1 ? ",Y" : "Y") + std::to_string(i);
    const CountTables tables{r, K, M, columns};
    lay.Write({
        {"Numbers", [&](const Range& at) { WriteNumbers(at, static_cast<std::int32_t>(numbered)); }},
        {"CopyCells", [&](const Range& at) { PasteValues(*data, at); }},
        {"Unique", [&](const Range& at) {
           for (std::int32_t i = 1; i <= K; ++i)
             WriteFirstAppearances(copy.columns(i), at.columns(i));
         }},
        {.name = "CategoryOf", .bind = [&](std::int32_t i, ReportNames& row) {
           row.Text("Column", LocalRef(names.Cells("Unique").columns(i + 1)));
         }},
        {"SimpleSelector", [&](const Range& at) { tables.Selectors(at, 1, true); }},
        {"SimpleRows", [&](const Range& at) { tables.Simple(at); }},
        {.name = "ClusterHeads", .writeEach = [&](std::int32_t j, const Range& at) { tables.ClusterHeads(j, at); }},
        {.name = "ClusterRows", .writeEach = [&](std::int32_t j, const Range& at) {
           tables.ClusterRows(j, at, lay.CopyNames("Cluster", j).Cells("ClusterHeads"));
         }},
        {.name = "StackHeads", .writeEach = [&](std::int32_t j, const Range& at) { tables.StackHeads(j, at); }},
        {.name = "StackRows", .writeEach = [&](std::int32_t j, const Range& at) {
           tables.StackRows(j, at, lay.CopyNames("Stack", j).Cells("StackHeads"));
         }},
    });
    r.Finish();
    DrawCountCharts(r, lay, K, M);
    return true;
  });
}

}  // namespace Dorn_Chart
