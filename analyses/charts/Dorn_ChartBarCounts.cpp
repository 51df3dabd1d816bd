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
#include "core/Dorn_Func.h"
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
    LabelCell(1, 0, {"序号", "No."}),
};
constexpr ReportCell kYLabel[] = {LabelCell(0, 0, "Y{i}")};
constexpr ReportCell kUniqueHead[] = {LabelCell(0, 0, {"唯一值", "Unique Value"}, kBold)};
constexpr ReportCell kCategoryHead[] = {
    LabelCell(0, 0, {"种类数", "Category"}, kBold),
    LabelCell(1, 0, {"变量", "Variable"}, kCentre),
    LabelCell(1, 1, {"种类数", "Category"}, kCentre),
};
constexpr ReportCell kSimpleTitle[] = {LabelCell(0, 0, {"简单", "Simple"}, kBold)};
constexpr ReportCell kClusterTitle[] = {LabelCell(0, 0, {"聚类", "Cluster"}, kBold)};
constexpr ReportCell kStackTitle[] = {LabelCell(0, 0, {"聚类-堆叠", "Cluster-Stack"}, kBold)};
constexpr ReportCell kCountHead[] = {LabelCell(0, 0, {"计数", "Count"}, kCentre)};

// M to the power c, held at the sheet's row count once past it.
std::int64_t Power(std::int64_t M, std::int32_t c) {
  std::int64_t p = 1;
  for (std::int32_t i = 0; i < c; ++i) p = std::min<std::int64_t>(p * M, fm::kMaxRows + 1LL);
  return p;
}

// Where the tables stand, from the anchor.
struct CountsLayout {
  std::int32_t K = 0, M = 0, N = 0;
  std::vector<std::int64_t> F, S;  // first columns of the cluster and cluster-stack tables, by c
  std::int64_t rows = 0, cols = 0;

  CountsLayout(std::int32_t k, std::int32_t m, std::int32_t n) : K(k), M(m), N(n), F(k + 2), S(k + 2) {
    cols = 2 * K + 9;
    if (K >= 2) {
      F[2] = 2 * K + 9;
      for (std::int32_t c = 2; c < K; ++c) F[c + 1] = F[c] + c + 2;
      S[2] = F[K] + K + 2;
      for (std::int32_t c = 2; c < K; ++c) S[c + 1] = S[c] + c + M;
      cols = S[K] + K + M;
    }
    rows = std::max<std::int64_t>(N, Power(M, K)) + 2;
  }
};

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
constexpr std::string_view kChosenColumn = "Offset({Copy},,Match({Column},{CopyHead},0)-1)";
// The number of distinct values of column {Head}.
constexpr std::string_view kLevels = "VLookup({Head},{Categories},2,False)";
// The distinct values of the column {Selector} names.
constexpr std::string_view kSimpleValues = "=Offset({Unique},,Match({Selector},{UniqueHead},0)-1)";
// The rows of a listed value, compared as the list compares them ("="): a COUNTIF criterion
// would take the number 7 and the text "7", listed apart, each for both.
constexpr std::string_view kSimpleCount = "=If({Value}=\"\",0,Sum({Matches}))";
constexpr std::string_view kLevelCount = "=CountA({Column})-CountIf({Column},\"\")";
// The category of column {Head} in the row whose "No." is {No}: the combinations like an
// odometer, the last header fastest ({Product} their number, {Rest} that of the headers after
// this one); "" past their number.
constexpr std::string_view kCombination =
    "=If({No}>{Product},\"\",Offset({Unique},Mod(TRUNC(({No}-1)/{Rest},0),{Levels}),Match({Head},{UniqueHead},0)-1,1,1))";
// A row matching category {Value} in the chosen column {Chosen}; an empty cell matches none.
constexpr std::string_view kMatch = "({Chosen}={Value})*({Chosen}<>\"\")";
constexpr std::string_view kMatchCount = "=Sum({Matches})";
constexpr std::string_view kStackValues = "=Transpose(Offset({Unique},,+Match({By},{UniqueHead},0)-1))";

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

}  // namespace

bool DrawBarChartCounts(const Range& Data, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    std::optional<Range> data = r.Data(Data, Holds::Anything);
    if (!data) return false;
    const std::int32_t lang = o.language;
    const std::int32_t K = data->columns().count(), N = data->rows().count();
    const std::vector<std::int32_t> counts = CountCategories(data->values(), K);
    std::int32_t M = 0;
    for (std::int32_t c : counts) M = std::max(M, c);
    if (M == 0) return r.Refuse({"数据范围中没有任何值！", "The data range holds no value!"});
    const CountsLayout lay(K, M, N);
    const Range& A = r.Anchor();
    if (!FitsSheet(r, lay.rows, lay.cols)) return false;
    std::string columns;
    for (std::int32_t i = 1; i <= K; ++i) columns += (i > 1 ? ",Y" : "Y") + std::to_string(i);
    for (std::int32_t i = 1; i <= K; ++i) r.DefineName("D_" + std::to_string(i), A.offset(2, i).resize(N, 1));
    if (!r.Begin(std::max<std::int32_t>(lay.rows, 300), std::max<std::int32_t>(lay.cols, 90))) return false;
    const std::int64_t MK = Power(M, K);
    const std::int32_t numbered = static_cast<std::int32_t>(std::max<std::int64_t>(N, MK));

    // The copy under "No." and Y1..YK, the rows numbered on to M^K: the combination numbers.
    r.Write(kCopyHead, A);
    r.Write(kYLabel, A.offset(1, 1), {.count = K, .stepRows = 0, .stepCols = 1});
    A.offset(1, 0).resize(1, K + 1).setHorizontalAlignment(platform::xl::xlHAlignCenter);
    fm::Array numbers(numbered, 1);
    for (std::int32_t j = 0; j < numbered; ++j) numbers.at(j, 0) = fm::Value(static_cast<double>(j + 1));
    A.offset(2, 0).resize(numbered, 1).setValue(numbers);
    Range copy = A.offset(2, 1).resize(N, K);
    Range copyHead = A.offset(1, 1).resize(1, K);
    PasteValues(*data, copy);
    DrawTableGrid(A.offset(1, 0).resize(numbered + 1, K + 1), true, true);
    A.offset(0, K + 1).entireColumn().setColumnWidth(1);

    // The distinct values of each column.
    Range unique = A.offset(2, K + 2).resize(N, K);
    Range uniqueHead = A.offset(1, K + 2).resize(1, K);
    ReportNames f(&r.Names());
    f.Cell("Copy", copy.columns(1));
    f.Cell("CopyHead", copyHead);
    f.Cell("Unique", unique);
    f.Cell("UniqueHead", uniqueHead);
    r.Write(kUniqueHead, A.offset(0, K + 2));
    r.Write(kYLabel, uniqueHead, {.count = K, .stepRows = 0, .stepCols = 1});
    uniqueHead.setHorizontalAlignment(platform::xl::xlHAlignCenter);
    for (std::int32_t i = 1; i <= K; ++i)
      unique.columns(i).setFormulaArrayEach(DistinctListFormula(copy.columns(i), A.row() + 1));
    DrawTableGrid(A.offset(1, K + 2).resize(N + 1, K), true, true);
    A.offset(0, 2 * K + 2).entireColumn().setColumnWidth(1);

    // Their number, the lookup table of every count below.
    Range category = A.offset(1, 2 * K + 3).resize(K + 1, 2);
    r.Write(kCategoryHead, A.offset(0, 2 * K + 3));
    r.Write(kYLabel, A.offset(2, 2 * K + 3), {.count = K, .stepRows = 1, .stepCols = 0});
    for (std::int32_t i = 1; i <= K; ++i)
      A.offset(i + 1, 2 * K + 4).setFormula(FillWith(f, kLevelCount, {{"Column", LocalRef(unique.columns(i))}}));
    DrawTableGrid(category, true, true);
    A.offset(0, 2 * K + 5).entireColumn().setColumnWidth(1);
    f.Cell("Categories", category);
    auto lookup = [&](const Range& h) { return FillWith(f, kLevels, {{"Head", LocalRef(h)}}); };

    // Simple: the values of the chosen column and the rows holding each.
    Range simple = A.offset(1, 2 * K + 6).resize(M + 1, 2);
    Range selector = simple.cells(1, 1);
    r.Write(kSimpleTitle, A.offset(0, 2 * K + 6));
    Selector(selector, "Y1", columns);
    r.Write(kCountHead, simple.cells(1, 2));
    selector.setHorizontalAlignment(platform::xl::xlHAlignCenter);
    const std::string sel = LocalRef(selector, RefForm::A1RowAbsolute);
    if (M > 0) {
      simple.offset(1, 0).resize(M, 1).setFormulaArray(FillWith(f, kSimpleValues, {{"Selector", sel}}));
      for (std::int32_t j = 1; j <= M; ++j) {
        const std::string value = LocalRef(simple.cells(j + 1, 1), RefForm::A1Relative);
        simple.cells(j + 1, 2).setFormulaArray(
            FillWith(f, kSimpleCount, {{"Value", value}, {"Matches", Matches(f, {{ChosenColumn(f, sel), value}})}}));
      }
    }
    DrawTableGrid(simple, true, true);
    A.offset(0, 2 * K + 8).entireColumn().setColumnWidth(1);

    // The category of header `at` of `heads` in the row whose "No." is `no`: the combinations
    // like an odometer, the last header fastest; "" past their number.
    auto combination = [&](const std::vector<Range>& heads, std::size_t at, const std::string& no) {
      std::string prod, rest;
      for (std::size_t i = 0; i < heads.size(); ++i) {
        prod += (i > 0 ? "*" : "") + lookup(heads[i]);
        if (i > at) rest += (i > at + 1 ? "*" : "") + lookup(heads[i]);
      }
      rest = rest.empty() ? "1" : "(" + rest + ")";
      return FillWith(f, kCombination,
                      {{"No", no}, {"Product", prod}, {"Rest", rest}, {"Levels", lookup(heads[at])},
                       {"Head", LocalRef(heads[at])}});
    };

    // Cluster tables: c chosen columns, one row per combination of their values.
    std::vector<Range> clusters(K + 1, A), stacks(K + 1, A);
    if (K >= 2) r.Write(kClusterTitle, A.offset(0, static_cast<std::int32_t>(lay.F[2])));
    for (std::int32_t c = 2; c <= K; ++c) {
      const std::int32_t F = static_cast<std::int32_t>(lay.F[c]);
      const std::int32_t rows = static_cast<std::int32_t>(Power(M, c));
      clusters[c] = A.offset(1, F).resize(rows + 1, c + 1);
      std::vector<Range> heads;
      for (std::int32_t k = 1; k <= c; ++k) {
        heads.push_back(A.offset(1, F + k - 1));
        Selector(heads.back(), "Y" + std::to_string(k), columns);
        heads.back().setHorizontalAlignment(platform::xl::xlHAlignCenter);
      }
      r.Write(kCountHead, A.offset(1, F + c));
      for (std::int32_t row = 1; row <= rows; ++row) {
        const std::string no = LocalRef(A.offset(row + 1, 0), RefForm::A1ColumnAbsolute);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::int32_t k = 1; k <= c; ++k) {
          Range cell = A.offset(row + 1, F + k - 1);
          cell.setFormula(combination(heads, k - 1, no));
          pairs.emplace_back(ChosenColumn(f, LocalRef(heads[k - 1])), LocalRef(cell, RefForm::A1Relative));
        }
        A.offset(row + 1, F + c).setFormulaArray(FillWith(f, kMatchCount, {{"Matches", Matches(f, pairs)}}));
      }
      DrawTableGrid(clusters[c], true, true);
      A.offset(0, F + c + 1).entireColumn().setColumnWidth(1);
    }

    // Cluster-stack tables: c - 1 chosen columns down, the values of one more across.
    if (K >= 2) r.Write(kStackTitle, A.offset(0, static_cast<std::int32_t>(lay.S[2])));
    for (std::int32_t c = 2; c <= K; ++c) {
      const std::int32_t S = static_cast<std::int32_t>(lay.S[c]);
      const std::int32_t rows = static_cast<std::int32_t>(Power(M, c - 1));
      stacks[c] = A.offset(1, S).resize(rows + 1, c - 1 + M);
      std::vector<Range> heads;
      for (std::int32_t k = 1; k <= c - 1; ++k) {
        heads.push_back(A.offset(1, S + k - 1));
        Selector(heads.back(), "Y" + std::to_string(k), columns);
      }
      Range stackBy = A.offset(0, S + c - 1);
      Selector(stackBy, "Y" + std::to_string(c), columns);
      Range across = A.offset(1, S + c - 1).resize(1, std::max(M, 1));
      if (M > 0)
        across.setFormulaArray(FillWith(f, kStackValues, {{"By", LocalRef(stackBy)}}));
      const std::string byColumn = ChosenColumn(f, LocalRef(stackBy));
      for (std::int32_t row = 1; row <= rows; ++row) {
        const std::string no = LocalRef(A.offset(row + 1, 0), RefForm::A1ColumnAbsolute);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::int32_t k = 1; k <= c - 1; ++k) {
          Range cell = A.offset(row + 1, S + k - 1);
          cell.setFormula(combination(heads, k - 1, no));
          pairs.emplace_back(ChosenColumn(f, LocalRef(heads[k - 1])), LocalRef(cell, RefForm::A1Relative));
        }
        for (std::int32_t a = 1; a <= M; ++a) {
          auto all = pairs;
          all.emplace_back(byColumn, LocalRef(across.cells(1, a)));
          A.offset(row + 1, S + c - 2 + a).setFormulaArray(FillWith(f, kMatchCount, {{"Matches", Matches(f, all)}}));
        }
      }
      DrawTableGrid(stacks[c], true, true);
      A.offset(0, S + c - 1 + M).entireColumn().setColumnWidth(1);
    }
    r.Finish();

    // The charts one below the other from the cell M^K + 3 rows below the anchor.
    const double H = ChartHeight(A, 16);
    Range top = A.offset(static_cast<std::int32_t>(MK) + 3, 0);
    ReportNames& names = r.Names();
    std::vector<std::string> chartNames;
    auto draw = [&](std::string name, Bilingual title, bool legend, std::int32_t slot, std::span<const SeriesSpec> series) {
      const ChartSpec spec{.name = chartNames.emplace_back(std::move(name)),
                           .type = ch::xlColumnStacked,
                           .title = title,
                           .legend = legend ? ch::xlLegendPositionTop : 0};
      ch::Chart& chart = r.Draw(spec, ColumnSlot({top.left(), top.top(), 350, H}, slot), series);
      for (long s = 1; s <= chart.SeriesCollection().Count(); ++s) chart.SeriesCollection(s).HasDataLabels(true);
      chart.Axes(ch::xlValue).MajorUnit(1);
      chart.ChartTitle().Font().Size(lang == kLangChinese ? 9 : 8);
    };
    chartNames.reserve(2 * K);
    const std::int32_t Mn = std::max(M, 1);
    BarSeries simpleSeries("Simple");
    names.Cell("SimpleCategories", simple.offset(1, 0).resize(Mn, 1));
    simpleSeries.Add(names, selector, simple.offset(1, 1).resize(Mn, 1), "SimpleCategories");
    draw("TavoxStat_BarSimpleChart", {"简单", "Simple"}, false, 0, simpleSeries.Specs());
    for (std::int32_t k = 1; k < K; ++k) {
      const Range& t = clusters[k + 1];
      const std::int32_t rows = t.rows().count() - 1;
      BarSeries series("Cluster" + std::to_string(k) + "_");
      const std::string categories = "Cluster" + std::to_string(k) + "Categories";
      names.Cell(categories, t.offset(1, 0).resize(rows, k + 1));
      series.Add(names, t.cells(1, k + 2), t.offset(1, k + 1).resize(rows, 1), categories);
      draw("TavoxStat_BarClusterChart" + std::to_string(k), {"聚类", "Cluster"}, false, k, series.Specs());
    }
    if (M <= kMaxSeries) {
      for (std::int32_t k = 1; k < K; ++k) {
        const Range& t = stacks[k + 1];
        const std::int32_t rows = t.rows().count() - 1;
        BarSeries series("Stack" + std::to_string(k) + "_");
        const std::string categories = "Stack" + std::to_string(k) + "Categories";
        names.Cell(categories, t.offset(1, 0).resize(rows, k));
        for (std::int32_t j = 1; j <= M; ++j)
          series.Add(names, t.cells(1, k + j), t.offset(1, k + j - 1).resize(rows, 1), categories);
        draw("TavoxStat_BarStackChart" + std::to_string(k), {"聚类-堆叠", "Cluster-Stack"}, true, K - 1 + k,
             series.Specs());
      }
    }
    if (M > kMaxSeries && K >= 2)
      r.Notice(TooManySeriesNotice({"聚类-堆叠图", "cluster-stack chart"}, M, lang));
    return true;
  });
}

}  // namespace Dorn_Chart
