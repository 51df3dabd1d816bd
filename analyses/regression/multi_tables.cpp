#include "analyses/regression/multi_tables.h"

#include <algorithm>

#include "analyses/regression/regression_data.h"
#include "analyses/regression/shared_tables.h"
#include "core/references.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/format.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr ReportCell kHead[] = {
    LabelCell(0, 0, "{Title}", kBold),
    LabelCell(2, 0, {"数据", "Data"}, kBold),
    LabelCell(3, 0, {"回归系数置信水平", "Confidence Level for R"}),
    InputCell(3, 1, "alpha", kPlain, kLevelRule),
    LabelCell(4, 0, "{CountLabel}"),
    ValueCell(4, 1, "k"),
    LabelCell(6, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(7, 0, {"变量", "Variable"}),
    LabelCell(8, 0, {"数据个数", "Count"}),
    FormulaCell(8, 1, "n", "=Count({Y})"),
    LabelCell(9, 0, {"均值", "Mean"}),
};
// One column of the statistics a regressor ({Xi}).
constexpr ReportCell kMeanColumn[] = {
    LabelCell(7, 1, "{Reg}{i}"),
    FormulaCell(9, 1, "", "=Average({Xi})"),
};

// LinEst's five rows transposed: a row a coefficient, X_k first, the intercept last.
constexpr ReportCell kLinEstHead[] = {
    LabelCell(0, 0, {"Linest函数的输出", "Output of Linest Function"}, kBold),
    LabelCell(1, 1, {"回归系数", "Regression Coef."}),
    LabelCell(1, 2, {"标准误差", "Standard Error"}),
    LabelCell(1, 3, {"R平方/标准误差", "R Square / Standard Error"}),
    LabelCell(1, 4, {"F统计量/自由度", "F Statistic/ df"}),
    LabelCell(1, 5, {"平方和", "Sum of Square"}),
    StyleArea(1, 0, 1, 6, kHeaderRow),
};
constexpr ReportCell kLinEstLabel[] = {LabelCell(2, 0, "{Reg}{j}")};

constexpr ReportCell kMatrixHead[] = {
    LabelCell(0, 0, {"平方和矩阵", "Matrix for Sum of Square"}, kBold),
};
constexpr ReportCell kMatrixColumnLabel[] = {LabelCell(1, 1, "{Reg}{i}")};
constexpr ReportCell kMatrixRowLabel[] = {LabelCell(2, 0, "{Reg}{i}", kCentre)};
// S(j, m), the centred sum of cross-products of X_j with X_m (or Y).
constexpr ReportCell kMatrixCell[] = {
    ArrayCell(0, 0, "", "=Sum(({Xj}-{MeanXj})*({Vm}-{MeanVm}))"),
};

constexpr ReportCell kReducedTitle[] = {
    LabelCell(0, 0, {"忽略某自变量X后的回归系数", "Regression Coefficient After Ignore One Independent Variable"}, kBold),
};

constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"回归统计量", "Regression Statistics"}, kBold),
    LabelCell(1, 0, {"回归系数R", "Multiple R"}),
    FormulaCell(1, 1, "MultipleR", "={LinEstR2}^0.5"),
    LabelCell(2, 0, {"回归系数R平方", "R Square"}),
    FormulaCell(2, 1, "RSquare", "={LinEstR2}"),
    LabelCell(3, 0, {"调整了的R平方", "Adjusted R Square"}),
    FormulaCell(3, 1, "AdjustedRSquare", "=1-(1-{RSquare})*({n}-1)/{ResDf}"),
    LabelCell(4, 0, {"标准误差", "Standard Error"}),
    FormulaCell(4, 1, "StandardError", "={LinEstS}"),
    LabelCell(5, 0, {"截距", "Intercept"}),
    FormulaCell(5, 1, "Intercept", "={LinEstB0}"),
};
// The slope of X_i ({B}: its row of LinEst's output); "Slope X^" in every report.
constexpr ReportCell kSlope[] = {
    LabelCell(6, 0, {"斜率X^{i}", "Slope X^{i}"}),
    FormulaCell(6, 1, "", "={B}"),
};

constexpr ReportCell kTestsHead[] = {
    LabelCell(0, 0, {"斜率的t检验", "t Test for Slope"}, kBold),
    LabelCell(1, 1, {"系数", "Coefficients"}),
    LabelCell(1, 2, {"标准误差", "Standard Error"}),
    LabelCell(1, 3, {"t统计量", "t Statistic"}),
    LabelCell(1, 4, {"t临界值", "t Critical"}),
    LabelCell(1, 5, {"p值", "P-Value"}),
    LabelCell(1, 6, {"显著性", "Significance"}),
    LabelCell(1, 7, {"置信区间下限", "CI Lower Limit"}),
    LabelCell(1, 8, {"置信区间上限", "CI Upper Limit"}),
    StyleArea(1, 0, 1, 9, kHeaderRow),
    LabelCell(2, 0, {"截距", "Intercept"}),
};
// The t test of one coefficient ({B} from the regression statistics, {SE} from LinEst) and
// its interval at the tests' level; none for a regressor LinEst leaves out (standard error 0)
// or an exact fit.
constexpr ReportCell kTestRow[] = {
    FormulaCell(2, 1, "Coef", "={B}"),
    FormulaCell(2, 2, "CoefSE", "={SE}"),
    FormulaCell(2, 3, "T", R"(=If(Or({CoefSE}=0,{AnovaSSE}<=1E-12*{AnovaSST}),"",{Coef}/{CoefSE}))"),
    FormulaCell(2, 4, "TCrit", "=TInv({alpha},{ResDf})"),
    FormulaCell(2, 5, "P", R"(=If({T}="","",TDist(Abs({T}),{ResDf},2)))"),
    FormulaCell(2, 6, "",
                {R"(=If({P}="","",If({P}<{alpha},"显著","不显著")))",
                 R"(=If({P}="","",If({P}<{alpha},"Significant","Insignificant")))"},
                kVerdict),
    FormulaCell(2, 7, "", R"(=If({T}="","",{Coef}-{CoefSE}*{TCrit}))"),
    FormulaCell(2, 8, "", R"(=If({T}="","",{Coef}+{CoefSE}*{TCrit}))"),
};
constexpr ReportCell kTestLabel[] = {LabelCell(3, 0, "{Reg}{i}")};

// b_i·√(S_xx / S_yy): the slope in standard deviations of Y per standard deviation of X_i.
constexpr ReportCell kStandardisedRow[] = {
    LabelCell(1, 0, "{Reg}{i}"),
    ArrayCell(1, 1, "", "=(Sum(({Xi}-{MeanXi})^2)/Sum(({Y}-{MeanY})^2))^0.5*{Bi}"),
};

constexpr ReportCell kPartialFHead[] = {
    LabelCell(0, 0, {"偏F检验法", "Partial F Test Criterion"}, kBold),
    LabelCell(1, 1, {"自由度", "df"}),
    LabelCell(1, 2, {"偏回归平方和", "Partial Regression Sum of Square"}),
    LabelCell(1, 3, {"平均平方和", "Mean Sum of Square"}),
    LabelCell(1, 4, {"F统计量", "F Statistic"}),
    LabelCell(1, 5, {"F临界值", "F Critical"}),
    LabelCell(1, 6, {"p值", "P-Value"}),
    LabelCell(1, 7, {"显著性", "Significance"}),
    StyleArea(1, 0, 1, 8, kHeaderRow),
};

std::string Number(std::int32_t i) { return std::to_string(i); }

}  // namespace

MultiLayout::MultiLayout(std::int32_t regressors) : k(regressors), labels(regressors + 7) {
  matrix = k + 15;
  reduced = 2 * k + 18;
  statistics = k * (k + 2) + 20;
  equation = k * (k + 3) + 26;
  anova = k * (k + 3) + 28;
  tests = k * (k + 3) + 34;
  standardised = k * (k + 4) + 38;
  partialF = k * (k + 5) + 41;
  durbinWatson = k * (k + 7) + 46;
  intervals = k * (k + 7) + 52;
  rows = k * (k + 7) + 67;
  columns = std::max(k + 16, 2 * k + 10);
}

MultiTables::MultiTables(const Range& anchor, std::int32_t n, const MultiLayout& layout, const MultiNaming& naming,
                         std::string title)
    : anchor_(anchor), n_(n), m_(layout), naming_(naming), title_(std::move(title)) {
  Build();
}

std::string_view MultiTables::Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

void MultiTables::Add(std::vector<ReportCell> cells, const Range& at, std::optional<Repeat> repeat) {
  sections_.push_back({std::move(cells), at, std::move(repeat)});
}

void MultiTables::Build() {
  const std::int32_t k = m_.k, L = m_.labels;
  auto span = [](auto& table) { return std::vector<ReportCell>(std::begin(table), std::end(table)); };
  auto regressors = [k](std::int32_t stepRows, std::int32_t stepCols,
                        std::function<void(std::int32_t, ReportNames&)> bind = {}) {
    return Repeat{.count = k, .stepRows = stepRows, .stepCols = stepCols, .bind = std::move(bind)};
  };

  // Head and statistics: a column a regressor, then Y.
  const Range head = Cell(0, L);
  Add(span(kHead), head);
  Add(span(kMeanColumn), head, regressors(0, 1, [this](std::int32_t i, ReportNames& row) {
        row.Text("Xi", LocalRef(DataColumn(i + 1)));
      }));
  Add({LabelCell(7, k + 1, "Y"), FormulaCell(9, k + 1, "MeanY", "=Average({Y})"),
       StyleArea(7, 0, 1, k + 2, kHeaderRow), StyleArea(9, 0, 1, k + 2, kBottomLine)},
      head);

  // LinEst, its rows labelled X_k down to X_1, then the intercept.
  const Range linest = Cell(11, L);
  Add(span(kLinEstHead), linest);
  Add(span(kLinEstLabel), linest, regressors(1, 0, [k](std::int32_t i, ReportNames& row) {
        row.Text("j", Number(k - i));
      }));
  Add({LabelCell(k + 2, 0, {"截距", "Intercept"}), StyleArea(k + 2, 0, 1, 6, kBottomLine),
       // LinEst's F of an exact fit is no number: the empty text; its #N/A beyond the first two
       // coefficients' statistics stand as LinEst gives them.
       ArrayCell(2, 1, "LinEst", R"(=Transpose(If(IsNA(LinEst({Y},{X},,True)),NA(),IfError(LinEst({Y},{X},,True),""))))",
                 kPlain, k + 1, 5)},
      linest);

  // The sums of squares and cross-products of the regressors and Y.
  const Range matrix = Cell(m_.matrix, L);
  Add(span(kMatrixHead), matrix);
  Add(span(kMatrixColumnLabel), matrix, regressors(0, 1));
  Add(span(kMatrixRowLabel), matrix, regressors(1, 0));
  Add({LabelCell(1, k + 1, "Y"), StyleArea(1, 0, 1, k + 2, kHeaderRow), StyleArea(k + 1, 0, 1, k + 2, kBottomLine)},
      matrix);
  for (std::int32_t j = 1; j <= k; ++j)
    Add(span(kMatrixCell), matrix.offset(1 + j, 1),
        Repeat{.count = k + 1, .stepRows = 0, .stepCols = 1, .bind = [this, j](std::int32_t i, ReportNames& row) {
                 row.Text("Xj", LocalRef(DataColumn(j)));
                 row.Text("MeanXj", LocalRef(Cell(9, m_.labels + j)));
                 row.Text("Vm", LocalRef(DataColumn(i + 1)));
                 row.Text("MeanVm", LocalRef(Cell(9, m_.labels + i + 1)));
               }});

  // The reduced models: block i leaves X_i out and shows the normal equations of the others.
  // Its slopes are LinEst's fit of Y on the others, as the full model's are, not the inverse
  // of the block's matrix: on strongly collinear regressors (the powers of one X) that
  // matrix is singular to working precision while the fit keeps its digits. LinEst gives
  // the slopes last regressor first, so the columns go to it in reverse and its row comes
  // out in the block's order, the intercept after the slopes, beyond the block's cells.
  // The block's regression sum of squares is the full one less X_i's partial sum of squares,
  // what the reduced model's own sum is in exact arithmetic, without its cancellation on
  // nearly collinear regressors. A single regressor leaves no model to reduce.
  Add(span(kReducedTitle), Cell(m_.reduced, L));
  if (k == 1)
    Add({LabelCell(1, 0, {"只有一个自变量，不能忽略！", "Only an independent variable, can not be ignored."})},
        Cell(m_.reduced, L));
  for (std::int32_t i = 1; k > 1 && i <= k; ++i) {
    std::vector<std::int32_t> kept;  // the others, last first, so that LinEst's row is in order
    for (std::int32_t j = k; j >= 1; --j)
      if (j != i) kept.push_back(j - 1);
    std::vector<ReportCell> block = {
        LabelCell(0, 0, {"回归系数", "Regression Coefficient"}),
        LabelCell(0, 1, {"{Reg}{Ignored}被忽略", "{Reg}{Ignored} is Ignored"}),
        LabelCell(0, k + 1, "Y"),
        LabelCell(0, k + 2, {"平方和", "Sum of Square"}),
        StyleArea(0, 0, 1, k + 3, kHeaderRow),
        StyleArea(k - 1, 0, 1, k + 3, kBottomLine),
        ArrayCell(1, 0, "", Keep("=Transpose(LinEst({Y}," + SelectedColumns(anchor_.offset(1, 1).resize(n_, k), kept) + "))"), kPlain, k - 1, 1),
        FormulaCell(1, k + 2, "",
                    Keep(R"(=If({PartialSS)" + Number(i) + R"(}="","",{SSR}-{PartialSS)" + Number(i) + "})")),
    };
    std::int32_t r = 0;
    for (std::int32_t j = 1; j <= k; ++j) {
      if (j == i) continue;
      ++r;
      block.push_back(LabelCell(r, 1, Keep(std::string(naming_.regressor) + Number(j)), kCentre));
      block.push_back(FormulaCell(r, k + 1, "", Keep("={SY" + Number(j) + "}")));
      std::int32_t c = 0;
      for (std::int32_t l = 1; l <= k; ++l) {
        if (l == i) continue;
        ++c;
        if (r == 1) block.push_back(LabelCell(0, 1 + c, Keep(std::string(naming_.regressor) + Number(l))));
        block.push_back(FormulaCell(r, 1 + c, "", Keep("={S" + Number(j) + "_" + Number(l) + "}")));
      }
    }
    // Written as a repeat of one, so that each block's names are its own.
    Add(std::move(block), Cell(m_.reduced + 1 + k * (i - 1), L),
        Repeat{.count = 1, .bind = [i](std::int32_t, ReportNames& row) { row.Text("Ignored", Number(i)); }});
  }

  // Regression statistics, the slopes in the order of the data block's columns.
  const Range statistics = Cell(m_.statistics, L);
  Add(span(kStatistics), statistics);
  Add(span(kSlope), statistics, regressors(1, 0, [this, k](std::int32_t i, ReportNames& row) {
        row.Text("B", LocalRef(Cell(k + 12 - i, m_.labels + 1)));
      }));
  Add({NameArea(5, 1, k + 1, 1, "Coefficients")}, statistics);

  // The equation: a plus sign before a slope that is not negative; a negative one brings its
  // minus, a zero one stands as +0 (a regressor LinEst leaves out among them).
  std::string equation = R"(="Y="&{Intercept})";
  for (std::int32_t i = 1; i <= k; ++i) {
    const std::string slope = "{Slope" + Number(i) + "}";
    equation += R"(&If()" + slope + R"(>=0,"+","")&)" + slope + R"(&")" + std::string(naming_.regressor) +
                Number(i) + R"(")";
  }
  Add({LabelCell(0, 0, {"回归方程", "Regression Equation"}), FormulaCell(0, 1, "Equation", Keep(equation))},
      Cell(m_.equation, L));

  // The analysis of variance with LinEst's residual degrees of freedom: the regression's count
  // the regressors it keeps, k when it keeps all.
  const Range anova = Cell(m_.anova, L);
  Add(std::vector<ReportCell>(AnovaTable().begin(), AnovaTable().end()), anova);
  Add({FormulaCell(2, 1, "RegDf", "={TotalDf}-{ResDf}"), FormulaCell(3, 1, "ResDf", "={LinEstDf}"),
       FormulaCell(4, 2, "AnovaSST", "={AnovaSSR}+{AnovaSSE}")},
      anova);

  // The t tests of the intercept and the slopes.
  const Range tests = Cell(m_.tests, L);
  Add(span(kTestsHead), tests);
  Add(span(kTestRow), tests, Repeat{.count = k + 1, .bind = [this, k](std::int32_t j, ReportNames& row) {
                                      row.Text("B", LocalRef(Cell(m_.statistics + 5 + j, m_.labels + 1)));
                                      row.Text("SE", LocalRef(Cell(k + 13 - j, m_.labels + 2)));
                                    }});
  Add(span(kTestLabel), tests, regressors(1, 0));
  Add({StyleArea(2, 0, k + 1, 1, kCentre), StyleArea(k + 2, 0, 1, 9, kBottomLine)}, tests);

  // The standardised coefficients and the largest in magnitude.
  const Range standardised = Cell(m_.standardised, L);
  Add({LabelCell(0, 0, {"标准回归系数", "Standard Regression Coefficient"}, kBold),
       LabelCell(k + 1, 0, {"绝对值最大值", "Maximum Absolute Value"}),
       NameArea(1, 1, k, 1, "StdCoefs"), ArrayCell(k + 1, 1, "StdMax", "=Max(Abs({StdCoefs}))"),
       StyleArea(1, 0, k + 1, 1, kCentre), StyleArea(1, 0, 1, 2, kTopLine), StyleArea(k + 1, 0, 1, 2, kBottomLine)},
      standardised);
  Add(span(kStandardisedRow), standardised, regressors(1, 0, [this](std::int32_t i, ReportNames& row) {
        row.Text("Xi", LocalRef(DataColumn(i + 1)));
        row.Text("MeanXi", LocalRef(Cell(9, m_.labels + i + 1)));
        row.Text("Bi", LocalRef(Cell(m_.tests + 3 + i, m_.labels + 1)));
      }));

  // The partial F tests and the coefficients of partial determination. A regressor's partial
  // sum of squares is t²·MSE, what SSR less the reduced model's SSR is in exact arithmetic,
  // without the cancellation of that difference on nearly collinear regressors.
  const Range partial = Cell(m_.partialF, L);
  Add(span(kPartialFHead), partial);
  Add({LabelCell(0, 0, "{Reg}{i}"), NumberCell(0, 1, 1), NameArea(0, 1, 1, 1, "Df"),
       FormulaCell(0, 2, "PartialSS", R"(=If({Ti}="","",{Ti}^2*{MSE}))"),
       FormulaCell(0, 3, "PartialMS", R"(=If({PartialSS}="","",{PartialSS}/{Df}))"),
       FormulaCell(0, 4, "PartialF", R"(=If({PartialSS}="","",{PartialMS}/{MSE}))"),
       FormulaCell(0, 5, "", "=FInv({alpha},{Df},{ResDf})"),
       FormulaCell(0, 6, "PartialP", R"(=If({PartialF}="","",FDist({PartialF},{Df},{ResDf})))"),
       FormulaCell(0, 7, "",
                   {R"(=If({PartialP}="","",If({PartialP}<{alpha},"显著","不显著")))",
                    R"(=If({PartialP}="","",If({PartialP}<{alpha},"Significant","Insignificant")))"},
                   kVerdict),
       LabelCell(k + 2, 0, "{Reg}{i}"),
       FormulaCell(k + 2, 1, "", R"(=If({PartialSS}="","",{PartialSS}/({AnovaSSE}+{PartialSS})))")},
      partial.offset(2, 0), regressors(1, 0, [this](std::int32_t i, ReportNames& row) {
        row.Text("Ti", LocalRef(Cell(m_.tests + 3 + i, m_.labels + 3)));
      }));
  Add({StyleArea(2, 0, k, 1, kCentre), StyleArea(k + 1, 0, 1, 8, kBottomLine),
       LabelCell(k + 3, 0, {"偏判定系数", "Coefficient of Partial Determination"}, kBold),
       StyleArea(k + 4, 0, k, 1, kCentre), StyleArea(k + 4, 0, 1, 2, kTopLine),
       StyleArea(2 * k + 3, 0, 1, 2, kBottomLine)},
      partial);
}

void MultiTables::NameCells(ReportNames& names) {
  const std::int32_t k = m_.k, L = m_.labels;
  names.Text("Title", title_);
  names.Text("Reg", std::string(naming_.regressor));
  names.Cell("Y", DataColumn(k + 1));
  names.Cell("X", anchor_.offset(1, 1).resize(n_, k));
  names.Cell("Design", anchor_.offset(1, 0).resize(n_, k + 1));
  names.Cell("Predicted", DataColumn(k + 2));
  names.Cell("Residuals", DataColumn(k + 3));
  names.Cell("PILower", DataColumn(k + 4));
  names.Cell("PIUpper", DataColumn(k + 5));
  names.Cell("LinEstR2", Cell(13, L + 3));
  names.Cell("LinEstS", Cell(14, L + 3));
  names.Cell("LinEstDf", Cell(14, L + 4));
  names.Cell("SSR", Cell(13, L + 5));
  names.Cell("SSE", Cell(14, L + 5));
  names.Cell("LinEstB0", Cell(k + 13, L + 1));
  names.Cell("Means", Cell(9, L + 1).resize(1, k));
  names.Cell("SMatrix", Cell(m_.matrix + 2, L + 1).resize(k, k));
  for (std::int32_t j = 1; j <= k; ++j) {
    names.Cell("SY" + Number(j), Cell(m_.matrix + 1 + j, 2 * k + 8));
    for (std::int32_t l = 1; l <= k; ++l)
      names.Cell("S" + Number(j) + "_" + Number(l), Cell(m_.matrix + 1 + j, L + l));
    names.Cell("Slope" + Number(j), Cell(m_.statistics + 5 + j, L + 1));
    names.Cell("PartialSS" + Number(j), Cell(m_.partialF + 1 + j, L + 2));
  }
}

void MultiTables::Place(Report& r) {
  NameCells(r.Names());
  for (const Section& s : sections_)
    if (!s.repeat) r.Place(s.cells, s.at);
}

void MultiTables::Write(Report& r, double alpha, const DWBounds* bounds) {
  r.Names().Text("CountLabel", std::string(naming_.countLabel.in(r.Language())));
  for (const Section& s : sections_) {
    if (s.repeat)
      r.Write(s.cells, s.at, *s.repeat);
    else
      r.Write(s.cells, s.at);
  }
  r.Fill("alpha", alpha);
  r.Fill("k", m_.k);
  // The largest standardised coefficient in magnitude, whatever its sign, is marked.
  Range coefficients = r.Names().Cells("StdCoefs");
  coefficients.formatConditions().remove();
  sh::FormatCondition& mark = coefficients.formatConditions().add(
      sh::xlExpression, std::nullopt,
      r.Names().Fill("=ABS(" + LocalRef(coefficients.resize(1, 1), RefForm::A1Relative) + ")={StdMax}"));
  mark.setFontBold(true);
  mark.setFontItalic(true);
  mark.setFontColor(sh::rgb(0, 0, 255));
  if (bounds) WriteDurbinWatson(r, Cell(m_.durbinWatson, m_.labels), *bounds);
}

namespace {

// The intercept's standard error of LinEst's fit with the regressors moved to `x0`.
std::string InterceptSE(std::int32_t k, std::string_view x0) {
  return "Index(LinEst({Y},{X}-" + std::string(x0) + ",True,True),2," + Number(k + 1) + ")";
}

std::string CentredLeverage(std::string_view x0) {
  const std::string d = std::string(x0) + "-{Means}";
  return "1/{n}+MMult(MMult(" + d + ",MInverse({SMatrix})),Transpose(" + d + "))";
}

}  // namespace

std::string LeverageAt(std::int32_t k, std::string_view x0) {
  return "IfError(" + CentredLeverage(x0) + ",(" + InterceptSE(k, x0) + "/{StandardError})^2)";
}

std::string PredictionHalfWidth(std::int32_t k, std::string_view x0, std::string_view t) {
  return std::string(t) + "*IfError((1+" + CentredLeverage(x0) + ")^0.5*{StandardError},({StandardError}^2+" +
         InterceptSE(k, x0) + "^2)^0.5)";
}

Repeat DesignRows(const Range& anchor, std::int32_t k, std::int32_t n) {
  return {.count = n, .bind = [anchor, k](std::int32_t i, ReportNames& row) {
            row.Text("Row", LocalRef(anchor.offset(i + 1, 0).resize(1, k + 1)));
            row.Text("RowX", LocalRef(anchor.offset(i + 1, 1).resize(1, k)));
            row.Text("y", LocalRef(anchor.offset(i + 1, k + 1)));
            row.Text("yhat", LocalRef(anchor.offset(i + 1, k + 2)));
          }};
}

std::vector<ReportCell> DesignFit(std::int32_t k) {
  return {ArrayCell(1, k + 2, "", "=MMult({Row},{Coefficients})"), ArrayCell(1, k + 3, "", "={y}-{yhat}")};
}

}  // namespace Dorn_Regression
